/*
 * Plays the opening story as a chain of pages. `Play` starts a page's transition, caption typing
 * and characters; the end of the transition starts a wait, and `onNext` then raises `playIdx` and
 * plays the following page. Taps shorten this chain, with the engine's time scale doubling as the
 * record of whether the page was tapped already. Leaving opens the next screen and hides this one,
 * and `OnHided` releases the models, stops the timers and restores the speed.
 */
#include "screens/lobby/DOpeningPanel.h"

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/sound/SoundManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "services/CloudSaveManager.h"
#include "services/LogEventManager.h"
#include "ui/renders/ModelRender.h"
#include "ui/renders/SkeletonRender.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr const char* kCaptions[DOpeningPanel::kPages] = {"n20", "n34", "n21", "n22", "n24",
                                                          "n28", "n37", "n35", "n36"};
constexpr const char* kPageModel = "Effect/179/Effect_179.prefab";
constexpr Vec3 kPageModelPosition{0, 0, 600};
constexpr float kPageModelScale = 100;
/// The page model belongs to the sunny pages before the first zombie.
constexpr int kPagesWithModel = 3;

constexpr float kWaitAfterPage = 5;
constexpr float kTypingInterval = 0.05f;
constexpr float kFastScale = 2;

constexpr int kStoryShown = 1000;
// Log ids are a base plus 100 for each page: page 3 logs 1300 when it starts and 1350 when its
// caption is complete.
constexpr int kPageStarted = 1000;
constexpr int kCaptionTyped = 1050;
constexpr int kStepsPerPage = 100;
constexpr int kStoryLeft = 1900;
constexpr int kSecondPartPage = 4;
constexpr int kThirdPartPage = 7;
constexpr int kCountedTaps[] = {1, 5, 10};

constexpr int kFirstChapter = 1;
constexpr int kFirstLevel = 1;
constexpr int kFirstMaxWave = 1;

struct RoleSlot {
    int role;
    const char* scene;
    const char* holder;
};
// The order matters: `actCharacters` addresses the roles by their index in this table, so role 305
// is slot 5.
constexpr RoleSlot kRoleSlots[] = {
    {300, "n17", "pos0"}, {301, "n17", "pos1"}, {302, "n17", "pos2"}, {303, "n17", "pos3"},
    {304, "n17", "pos4"}, {305, "n23", "pos0"}, {306, "n29", "pos0"},
};
constexpr float kShopScale = 160;
constexpr float kFarScale = 85;
constexpr Vec3 kStandingPoint{0, 0, 1};

}  // namespace

REGISTER_PANEL(DOpeningPanel);

void DOpeningPanel::CreateComponents() {
    for (int page = 0; page < kPages; ++page) {
        ui::Transition& transition = this->transition(fmt::format("t{}", page));
        transition.setUnscaledTime(false);
        transitions.emplace_back(transition);
        _talk.emplace_back(child<ui::Text>(kCaptions[page]));
        _print.push_back(_talk.back());
    }
    m_tap = child<ui::Button>("m_tap");
    m_tap->onClick.add(this, &DOpeningPanel::onClickDown);
    skipBtn = child<ui::Button>("n39");
    skipBtn->onClick.add(this, [this] {
        LogEventManager::sendUIClick("Storyline", "Skip");
        onClickClose();
    });
    bind(holder, "m_model");
    makeRoles();
}

void DOpeningPanel::makeRoles() {
    for (const RoleSlot& slot : kRoleSlots) {
        const Handle<ui::Graph> place = child<ui::Component>(slot.scene).child<ui::Graph>(slot.holder);
        _skeleton.push_back(makeRef<SkeletonRender>(slot.role, place));
    }
}

void DOpeningPanel::OnShowed() {
    LogEventManager::sendLog(kStoryShown);
    // A second showing in the same run finds the roles of the first one removed.
    if (_skeleton.empty()) makeRoles();
    changeMode();
    playIdx = 0;
    Play(playIdx);
    const TextList& music = GlobalConfigManager::ChapterCfg2()->uiaud;
    // The list is indexed by chapter, so it needs at least two elements before entry 1 can be
    // read.
    if (music.size() > kFirstChapter) SoundManager::play(music[kFirstChapter], SoundType::Music, false);
    GameWorld::Instance().destroyLoading();
    LogEventManager::sendAttribution("1_part0_story_lv");
}

void DOpeningPanel::changeMode() {
    if (!_model) _model = makeRef<ModelRender>();
    holder->setVisible(true);
    _model->change(kPageModel, *holder, kPageModelPosition, Vec3(kPageModelScale), kZero, false);
}

void DOpeningPanel::Play(int idx) {
    if (idx >= kPages) return;
    Log::error("playIdx:{},{}", playIdx, clocks().time());
    holder->setVisible(playIdx < kPagesWithModel);
    // Each page starts at normal speed, even if the last one was sped up. `onClickDown` also
    // relies on this: a scale of 1 means that the page has had no tap yet.
    clocks().setTimeScale(1);
    // The caption fades in whole; its typing starts once it is fully there.
    transitions[playIdx]->play({this, &DOpeningPanel::onPageTransitionEnded});
    _start = false;
    timers().every(kTypingInterval, this, &DOpeningPanel::onPrint);
    actCharacters(idx);

    LogEventManager::sendLog(kPageStarted + kStepsPerPage * idx);
    if (idx == kSecondPartPage) LogEventManager::sendAttribution("1_part1_story_lv");
    if (idx == kThirdPartPage) LogEventManager::sendAttribution("1_part2_story_lv");
}

void DOpeningPanel::onPageTransitionEnded() {
    // The wait counts from the end of the transition, so until then there is no pending `onNext`
    // for a tap to skip.
    timers().after(kWaitAfterPage, this, &DOpeningPanel::onNext);
}

// Sets up the characters that a page changes; pages 5, 6 and 8 keep what is there. Slots 0 to 4
// serve the first four pages and are dropped on page 4, where slot 5 takes over until slot 6
// replaces it on page 7. The helpers pass over an emptied slot.
void DOpeningPanel::actCharacters(int page) {
    const auto place = [this](int slot, float scale) {
        if (_skeleton[slot]) _skeleton[slot]->change(kStandingPoint, Vec3(scale));
    };
    const auto removeSlot = [this](int slot) {
        if (!_skeleton[slot]) return;
        // The slot is set to null rather than erased, because erasing would shift the later
        // indices.
        _skeleton[slot]->remove();
        _skeleton[slot] = nullptr;
    };
    const auto act = [this](int slot, auto play) {
        if (_skeleton[slot]) play(*_skeleton[slot]);
    };
    switch (page) {
        case 0:
            act(0, [](SkeletonRender& role) { role.playAct3(true); });
            place(0, kShopScale);
            break;
        case 1: act(0, [](SkeletonRender& role) { role.startMake(false); }); break;
        case 2:
            act(1, [](SkeletonRender& role) { role.idle(true); });
            place(1, kShopScale);
            act(3, [](SkeletonRender& role) { role.startMake(false); });
            place(3, kShopScale);
            break;
        case 3:
            act(2, [](SkeletonRender& role) { role.startMake(false); });
            place(2, kShopScale);
            act(4, [](SkeletonRender& role) { role.idle(true); });
            place(4, kShopScale);
            break;
        case 4:
            for (int slot = 0; slot <= 4; ++slot) removeSlot(slot);
            act(5, [](SkeletonRender& role) { role.startMake(false); });
            place(5, kFarScale);
            break;
        case 7:
            removeSlot(5);
            act(6, [](SkeletonRender& role) { role.idle(true); });
            place(6, kFarScale);
            break;
        default: break;
    }
}

void DOpeningPanel::onPrint() {
    if (!isShowing()) return;
    // The last caption may still be typing once its page is over.
    const int page = std::min(playIdx, kPages - 1);
    // `_start` marks whether this page's typing has begun; `Play` clears it, so the first tick
    // with the caption fully visible starts the effect once.
    if (!_start) {
        if (_talk[page]->alpha() < 1) return;
        _start = true;
        _print[page]->startTyping();
    }
    if (_print[page]->typeNext()) return;
    timers().remove(this, &DOpeningPanel::onPrint);
    LogEventManager::sendLog(kCaptionTyped + kStepsPerPage * page);
}

void DOpeningPanel::onNext() {
    if (!isShowing()) return;
    // After page 8 this becomes 9, which starts nothing; the last picture stays, and later taps
    // are only counted.
    ++playIdx;
    if (playIdx < kPages) Play(playIdx);
}

void DOpeningPanel::onClickDown() {
    ++_clickNum;
    // Only the 1st, 5th and 10th taps are reported, the fifth as "5_click".
    if (std::ranges::count(kCountedTaps, _clickNum) > 0) {
        LogEventManager::sendUIClick("Storyline", fmt::format("{}_click", _clickNum));
    }
    // After the last page there is no caption left to finish: the tap is only counted.
    if (playIdx >= kPages) return;
    // The first tap completes the caption and sets the scale to 2. The next one takes the other
    // branch, which acts only while the wait is pending; during the transition it has no effect.
    if (clocks().timeScale() == 1) {
        finishCaption();
        clocks().setTimeScale(kFastScale);
    } else if (timers().isPending(this, &DOpeningPanel::onNext)) {
        // The pending call is removed before the direct one, or it would fire later and skip a
        // page.
        timers().remove(this, &DOpeningPanel::onNext);
        onNext();
    }
}

void DOpeningPanel::finishCaption() {
    _start = false;
    _print[playIdx]->finishTyping();
    timers().remove(this, &DOpeningPanel::onPrint);
    LogEventManager::sendLog(kCaptionTyped + kStepsPerPage * playIdx);
}

void DOpeningPanel::onClickClose() {
    LogEventManager::sendLog(kStoryLeft);
    if (DataManager::player->comguide) {
        PanelMgr::ShowPanel("DMainPanel", true);
    } else {
        FightManager::enter(kFirstChapter, kFirstLevel, kFirstMaxWave);
    }
    hide();
}

void DOpeningPanel::OnHided() {
    ChapterManager::PlayAudUI(false);
    if (_model) {
        _model->remove();
        _model = nullptr;
    }
    for (Ref<SkeletonRender>& role : _skeleton) {
        if (role) role->remove();
    }
    // Emptied as a whole, which is what tells `OnShowed` to build the roles again.
    _skeleton.clear();
    timers().removeAll(this);
    // The player may leave on a page running at double speed, and the scale belongs to the whole
    // engine, so it must not outlast the story.
    clocks().setTimeScale(1);
    CloudSaveManager::Init();
    LogEventManager::sendAttribution("1_part3_story_lv");
}

}  // namespace GameWorld::UI::Panel
