/*
 * Runs the lobby over the chapter map: a scroll pane drives the map, and buttons around it lead to
 * other panels. The map's progress rate goes from 0 at the start of a chapter to 1 at its end,
 * while the pane counts from the top, so the two are converted with 1 - rate throughout. OnShowed
 * loads the map, places it and refreshes each button; after that, notifications refresh single
 * parts. While the panel shows, a step on each frame keeps the map's stage labels off the side
 * buttons and the tab bar.
 */
#include "screens/lobby/DFightEnter.h"

#include <algorithm>
#include <optional>

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/scenes/SceneRoot.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/DirectGiftManager.h"
#include "meta/RollManager.h"
#include "meta/SigninManager.h"
#include "meta/TaskManager.h"
#include "meta/TimeToolManager.h"
#include "platform/core/Timers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/services/Device.h"
#include "platform/ui/ScenePanel.h"
#include "platform/ui/Ui.h"
#include "screens/progression/DCollectPanel.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightEnter);

namespace {

/// Once the player has come this far along the funnel, each visit to the lobby is reported.
constexpr int kFunnelBeforeLobby = 1899;
constexpr int kFunnelLobby = 2050;
/// The chapter map's scene ids are the chapter's plus this.
constexpr int kMapSceneIds = 100;
/// The second gun collection opens here, whatever the table says.
constexpr int kSecondCollectionStage = 1006;
/// A collection past this has paid its final reward.
constexpr int kCollectionDone = 9;
// Both collections' bars count up to this; later parts leave them full.
constexpr int kCollectionParts = 4;
constexpr int kRollClockParts = 2;

constexpr const char* kHighlight = "Effect/174/Effect_174_3.prefab";
constexpr Vec3 kHighlightPosition{0, 0, 600};
constexpr Vec3 kHighlightScale{50, 50, 50};

/// Between a label of the map shifted aside and the side column it leaves.
constexpr float kSideGap = 8;

/// The indexes of `chapter_mov`.
enum MapMove { AfterFlightBack = 2, DelayBeforeMove = 3, ScrollTime = 4 };

float mapMove(MapMove index) {
    return GlobalConfigManager::FightCfg2()->chapter_mov[index];
}

PlayerData& player() {
    return *DataManager::player;
}

int levelsCleared() {
    // The stage part of the progress key: 3 * kStagesPerChapter + 7 gives 7. Just after entering a
    // chapter it is 0.
    return player().chapter % kStagesPerChapter;
}

/// Whether a guide leads the player on from this progress, in which case the map stays where it is.
bool isGuidedProgress(int progress) {
    const IntList& levels = GlobalConfigManager::FightCfg2()->guideChapterLevel;
    // Row 0 is not compared; the guide's levels start at 1.
    for (int i = 1; i < levels.size(); ++i) {
        if (levels[i] == progress) return true;
    }
    return false;
}

/// Where the shown buttons of a side column lie; nothing when none shows.
std::optional<Rect> shownExtent(const ui::Component& column) {
    // Measures the buttons and not the column itself, so the room left by a hidden button is free
    // for labels.
    if (!column.isShown()) return {};
    std::optional<Rect> extent;
    for (const Handle<ui::Object>& child : column.children()) {
        if (!child->isShown()) continue;
        const Rect box = child->rootBounds();
        if (!extent) {
            extent = box;
            continue;
        }
        // Grows the box to cover both: spans of 0 to 80 and 10 to 100 become 0 to 100.
        const Vec2 low(std::min(extent->x, box.x), std::min(extent->y, box.y));
        const Vec2 high(std::max(extent->max().x, box.max().x), std::max(extent->max().y, box.max().y));
        extent = Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return extent;
}

/// The top of the lobby's tab bar, while it shows.
std::optional<float> tabBarTop() {
    // The panel is fetched only while it shows, since the result is used without a null check.
    if (!PanelMgr::IsShow("DMainPanel")) return {};
    const Handle<ui::Object> bar = PanelMgr::GetPanel("DMainPanel")->findChild("m_btns");
    if (!bar || !bar->isShownOnStage()) return {};
    return bar->rootBounds().y;
}

bool overlaps(const Rect& a, const std::optional<Rect>& b) {
    // An absent column overlaps nothing. The comparisons are strict, so boxes that merely touch at
    // an edge do not count as overlapping.
    return b && a.x < b->max().x && b->x < a.max().x && a.y < b->max().y && b->y < a.max().y;
}

}  // namespace

// These are the ids the panel listens for; a new case in HandleNotification needs its id here as
// well.
DFightEnter::DFightEnter()
    : BasePanel(NAME,
                {ID_ChapterAwdSuc, ID_ChapterSceneLoaded, ID_ChapterChange, ID_ChapterPlaneBack, ID_UpdateChapterReward,
                 ID_UpdateChapterScroll, ID_ChapterScrollLevel, ID_ChapterPlaneIn, ID_UpdateTaskAward,
                 ID_UpdateDailyAward, ID_UpdateGunColl, ID_UpdateGunColl1, ID_UpdateSigninAwad, ID_SpanDay,
                 ID_UpdateDirectGift, ID_UpdateChapterMap, ID_RollTimeChange, ID_RollTimeEnd, ID_RollNumChange}) {}

void DFightEnter::CreateComponents() {
    bind(m_scroll, "m_scroll");
    bind(ChapterReward, "ChapterReward");
    ChapterRewardStatus = ChapterReward->controller("status");
    bind(m_model, "ChapterReward/m_model");
    bind(m_task, "m_task");
    m_taskRed = m_task->controller("c1");
    bind(n37, "n37");
    bind(n11, "n11");
    bind(n11Bar, "n11/n12");
    bind(n43, "n43");
    bind(n43Bar, "n43/n12");
    // Each entry wears the weapon that its collection pays.
    n11->setIcon(
        GlobalFunction::getItemIconPth(DCollectPanel::finalReward(GlobalConfigManager::FightCfg2()->chapter_coll)));
    n43->setIcon(
        GlobalFunction::getItemIconPth(DCollectPanel::finalReward(GlobalConfigManager::FightCfg2()->chapter_coll1)));
    bind(m_qiandao, "m_qiandao");
    bind(m_qiandaoRed, "m_qiandao/TipTag");
    bind(m_libao, "m_libao");
    bind(m_libaoRed, "m_libao/TipTag");
    bind(n42, "n42");
    bind(n14, "n42/n14");
    n42Cooling = n42->controller("c1");
    bind(n42Red, "n42/TipTag");

    ChapterReward->onClick.add(this, &DFightEnter::onChapterReward);
    m_task->onClick.add(this, &DFightEnter::onTask);
    n37->onClick.add(this, &DFightEnter::onSetting);
    n11->onClick.add(this, &DFightEnter::onColl);
    n43->onClick.add(this, &DFightEnter::onColl1);
    m_qiandao->onClick.add(this, &DFightEnter::onSignin);
    m_libao->onClick.add(this, &DFightEnter::onGift);
    n42->onClick.add(this, &DFightEnter::onRoll);
    // The two columns are reached through one known button of each, and keepLabelsClearOfTheSides
    // measures all their children.
    sideL = ChapterReward->parent();
    sideR = n37->parent();

    ui::ScrollPane& pane = m_scroll->scrollPane();
    // 1 is the bottom of the pane, which is the start of the chapter.
    pane.setPercentY(1);
    pane.onScroll.add(this, &DFightEnter::onScroll);
    // The time is set on the class and not on this pane, so whoever starts an animated scroll sets
    // the time it wants first.
    ui::ScrollPane::setAnimationTime(mapMove(ScrollTime));
    ChapterManager::m_scroll = m_scroll;
}

void DFightEnter::OnShowed() {
    if (player().node_index > kFunnelBeforeLobby) LogEventManager::sendLog(kFunnelLobby);
    PanelMgr::VisableComponent(NAME, this);
    // When the map is there already, its answer arrives inside this call.
    ChapterManager::LoadScene(player().chapter_select + kMapSceneIds);
    updateStar();
    resetPos();
    NotificationIDsMgr::send(ID_FightEnterShowed);
    setScrollEnabled(true);
    // Until the map has brought its camera, the main camera stays on and the loading screen stays
    // up. Once there is one, it takes over from the main camera.
    if (ChapterManager::_camera) {
        GameWorld::Instance().destroyLoading();
        if (const Handle<Camera> main = CameraManager::MainCamera()) main->setEnabled(false);
        ChapterManager::_camera->setEnabled(true);
        if (const Handle<SceneRoot> root = SceneProxy::getCurSceneRoot()) root->node().setActive(true);
    }
    PanelMgr::hide("DOpeningPanel");
    updateTaskRed();
    updateColl();
    updateColl1();
    // The flag is read and cleared in one step, so one request leads to one release of memory and
    // not to one on each showing.
    if (std::exchange(_gc, false)) {
        GlobalFunction::print("开始GC");
        releaseUnusedMemory();
        GlobalFunction::print("结束GC");
    }
    updateSigninRed();
    updateGiftRed();
    UpdateRollBtnShow();
    // Run once directly so that the labels are in place before the first frame's tick.
    keepLabelsClearOfTheSides();
    timers().everyFrame(this, &DFightEnter::keepLabelsClearOfTheSides);
}

void DFightEnter::OnHided() {
    timers().remove(this, &DFightEnter::onDelayMove);
    // The step must stop before the labels are released, or it would shift them again on the next
    // frame.
    timers().remove(this, &DFightEnter::keepLabelsClearOfTheSides);
    releaseLabels();
    removeRewardHighlight();
}

void DFightEnter::HandleNotification(int notify_id, const Value& arg) {
    switch (notify_id) {
        case ID_ChapterAwdSuc:
        case ID_UpdateChapterReward: updateStar(); break;
        case ID_ChapterSceneLoaded: onSceneLoaded(); break;
        case ID_ChapterChange: resetPos(); break;
        case ID_ChapterPlaneBack:
            // The flight back has its own scroll time, which stays in force until another one is
            // set.
            ui::ScrollPane::setAnimationTime(mapMove(AfterFlightBack));
            setScrollEnabled(true);
            break;
        case ID_UpdateChapterScroll: setScrollEnabled(arg.as<bool>()); break;
        case ID_ChapterScrollLevel: scrollToLevel(arg.toInt()); break;
        // The move that onSceneLoaded delays with a timer is started here at once.
        case ID_ChapterPlaneIn: onDelayMove(); break;
        case ID_UpdateTaskAward:
        case ID_UpdateDailyAward: updateTaskRed(); break;
        case ID_UpdateGunColl: updateColl(); break;
        case ID_UpdateGunColl1: updateColl1(); break;
        case ID_UpdateSigninAwad: updateSigninRed(); break;
        case ID_SpanDay:
            updateSigninRed();
            UpdateRollBtnShow();
            // The new day has taken yesterday's claims and gift counts away.
            updateTaskRed();
            updateGiftRed();
            break;
        case ID_UpdateDirectGift: updateGiftRed(); break;
        // A changed map needs the same work as a fresh showing, from loading the scene to the last
        // red dot, so OnShowed must bear being run while the panel is already up.
        case ID_UpdateChapterMap: OnShowed(); break;
        case ID_RollTimeChange:
        case ID_RollTimeEnd:
        case ID_RollNumChange: UpdateRollBtnShow(); break;
        default: break;
    }
}

void DFightEnter::onSceneLoaded() {
    // Taken and cleared together, so that loading the scene again without a newly cleared stage
    // does not start the move a second time.
    if (std::exchange(FightManager::_PassChapter, false)) {
        // The guide that takes over from here moves the map itself, and says no more.
        if (isGuidedProgress(player().chapter)) return;
        // onDelayMove gives dragging back. If the panel hides first and the timer is dropped, the
        // next OnShowed does so.
        setScrollEnabled(false);
        ui::ScrollPane::setAnimationTime(mapMove(ScrollTime));
        timers().after(mapMove(DelayBeforeMove), this, &DFightEnter::onDelayMove);
    }
    PlayerManager::showFightGoto();
    updateStar();
}

void DFightEnter::onDelayMove() {
    // Aims at the stage after the last one cleared. A rate of 0.25 scrolls to 0.75 from the top,
    // and the scroll events on the way carry the map along through onScroll.
    const float rate = ChapterManager::GetChapterRate(levelsCleared() + 1);
    m_scroll->scrollPane().setPercentY(1 - rate, ui::Scroll::Animated);
    setScrollEnabled(true);
}

void DFightEnter::resetPos() {
    const PlayerData& record = player();
    float rate = 0;
    // When the map plays its entrance, the rate stays 0 and the view starts at the bottom.
    if (!ChapterManager::m_playIn) {
        if (!ChapterManager::getChapter(record.chapter_select)) return;
        const int lastFight = stageKey(FightManager::CurChapter, FightManager::CurLevel);
        // After a replay the map stays with the stage just fought: with progress at 2-5 and a
        // fight at 2-3, it shows stage 3. A fight at 2-5 is not below the progress and falls
        // through to the next cases.
        if (lastFight > 0 && lastFight < record.chapter && FightManager::CurChapter == record.chapter_select) {
            rate = ChapterManager::GetChapterRate(FightManager::CurLevel);
        } else if (FightManager::_PassChapter) {
            // Stops at the stage just cleared, so that the delayed move has a way to travel to the
            // next one.
            rate = ChapterManager::GetChapterRate(levelsCleared());
        } else if (record.chapter_select < record.chapter / kStagesPerChapter) {
            // A chapter before the one in progress is finished, so it is shown from its end.
            rate = 1;
        } else {
            rate = ChapterManager::GetChapterRate(levelsCleared() + 1);
        }
    }
    m_scroll->scrollPane().setPercentY(1 - rate);
    // Called directly because the pane may raise no scroll event, for instance when it already
    // stood at this position.
    ChapterManager::playTime(rate);
}

void DFightEnter::onScroll() {
    // Scrolling up raises the rate: a pane at 0.75 from the top plays the map at 0.25.
    ChapterManager::playTime(1 - m_scroll->scrollPane().percent().y);
}

void DFightEnter::scrollToLevel(int level) {
    m_scroll->scrollPane().setPercentY(1 - ChapterManager::GetChapterRate(level));
    onScroll();
}

void DFightEnter::setScrollEnabled(bool enabled) {
    m_scroll->scrollPane().setDraggable(enabled);
}

void DFightEnter::updateStar() {
    const ChapterCfg& table = *GlobalConfigManager::ChapterCfg2();
    // Looks through every chapter, not just the selected one, and the first claimable box wins.
    // Chapters and boxes both count from 1.
    for (int chapter = 1; chapter < table.cawd.size(); ++chapter) {
        for (int index = 1; index < table.cawd[chapter].size(); ++index) {
            if (ChapterManager::canGetChapterStarAward(chapter, index) != ChapterManager::Claimable) continue;
            const int star = table.cawd[chapter][index].star;
            // The same number goes in twice, so the count reads as full for the box that is
            // waiting.
            ChapterReward->setText(GlobalConfigManager::getContent("equip_39", star, star));
            ChapterRewardStatus->setPage(1);
            showRewardHighlight();
            return;
        }
    }

    const int chapter = player().chapter_select;
    const int stars = ChapterManager::getChapterStar(chapter);
    // Past the last box, the count goes on to the chapter's whole.
    int goal = ChapterManager::getChapterStarTotal(chapter);
    if (const CfgList<ChapterCfg::C_c_cawd>* boxes = table.cawd.find(chapter)) {
        for (const ChapterCfg::C_c_cawd& box : boxes->rows()) {
            // The first box above the current count becomes the goal, which relies on the boxes
            // being in rising order. With boxes at 10, 20 and 30, 14 stars aim for 20, and 35
            // stars keep the chapter's total.
            if (box.star <= stars) continue;
            goal = box.star;
            break;
        }
    }
    ChapterReward->setText(GlobalConfigManager::getContent("equip_39", stars, goal));
    ChapterRewardStatus->setPage(0);
    removeRewardHighlight();
}

void DFightEnter::showRewardHighlight() {
    // updateStar runs on many occasions while a box is waiting, and the effect is built just once.
    if (_model) return;
    _model = makeRef<ModelRender>();
    m_model->setVisible(true);
    _model->change(kHighlight, *m_model, kHighlightPosition, kHighlightScale);
}

void DFightEnter::removeRewardHighlight() {
    // Does nothing without a highlight, so updateStar and OnHided can both call it freely.
    if (!_model) return;
    _model->remove();
    _model = nullptr;
    m_model->setVisible(false);
}

void DFightEnter::updateTaskRed() {
    // One dot stands for three sources, so it goes out only when none of them has anything left to
    // claim.
    const bool claimable = TaskManager::hasReadDily() || TaskManager::hasReadGrow() || TaskManager::hasDailyPointAwd();
    m_taskRed->setPage(claimable ? 1 : 0);
}

// The collections and the roll also answer to the panel table, which holds them back while their screens are to come.
void DFightEnter::updateColl() {
    const IntRows& collection = GlobalConfigManager::FightCfg2()->chapter_coll;
    const int parts = player()._coll;
    // Hidden until the progress key reaches the second value of row 1, and again once the count
    // passes kCollectionDone: at 9 the entry still shows, at 10 it is gone. The size is tested
    // before row 1 is read.
    const bool shown = parts <= kCollectionDone && collection.size() > 1 && player().chapter >= collection[1][1] &&
                       PanelMgr::isComponentOpen(NAME, "n11");
    n11->setVisible(shown);
    // The bar is full at 4, and counts from 5 to 9 leave it there.
    if (shown) n11Bar->setValue(static_cast<float>(std::min(parts, kCollectionParts)));
}

void DFightEnter::updateColl1() {
    const int parts = player()._coll1;
    // The same rule as updateColl, except that the opening stage is the constant and not a table
    // value.
    const bool shown = parts <= kCollectionDone && player().chapter >= kSecondCollectionStage &&
                       PanelMgr::isComponentOpen(NAME, "n43");
    n43->setVisible(shown);
    if (shown) n43Bar->setValue(static_cast<float>(std::min(parts, kCollectionParts)));
}

void DFightEnter::updateSigninRed() {
    m_qiandaoRed->setVisible(SigninManager::hasRead());
}

void DFightEnter::updateGiftRed() {
    m_libaoRed->setVisible(DirectGiftManager::hasRead());
}

void DFightEnter::UpdateRollBtnShow() {
    if (!RollManager::isOpen()) return;
    const int perDay = GlobalConfigManager::ChapterCfg2()->Roll->num;
    // With 5 rolls a day, the fifth one hides the button until the count is reset.
    const bool rollsLeft = player().roll_num < perDay;
    // The dot asks for a tap, so it shows only when a roll can be made now, not during the
    // cooldown.
    n42Red->setVisible(rollsLeft && !RollManager::IsCd());
    n42->setVisible(rollsLeft && PanelMgr::isComponentOpen(NAME, "n42"));
    if (!rollsLeft) return;
    if (RollManager::IsCd()) {
        // The time left is written anew on each call, so the clock moves only as often as the roll
        // notifications arrive.
        n14->setText(TimeToolManager::GetHMSBySecondsStr4(RollManager::Time(), kRollClockParts));
        n42Cooling->setPage(1);
    } else {
        n42Cooling->setPage(0);
    }
}

void DFightEnter::keepLabelsClearOfTheSides() {
    // Measured afresh on each call, because buttons come and go with their notifications and the
    // map moves beneath them.
    const std::optional<Rect> left = shownExtent(*sideL);
    const std::optional<Rect> right = shownExtent(*sideR);
    const std::optional<float> barTop = tabBarTop();
    for (const Handle<ui::Component>& stage : ui::ScenePanel::stagesDrawn(false)) {
        // One that fills the screen is a picture behind the lobby, not a label.
        if (stage->size() == ui::root().size()) continue;
        // The last frame's shift and hiding are undone before measuring; otherwise the label's own
        // offset would be taken for its place on the map.
        stage->setPosition({});
        stage->setVisible(true);
        const Rect seen = stage->rootBounds();
        const float width = ui::root().size().x;
        // Wholly off one side of the screen, a label stays there and is not pulled back in by the
        // clamp below.
        if (seen.max().x <= 0 || seen.x >= width) continue;
        // As under the top bar, one that reaches under the tab bar hides until the map scrolls it out.
        if (barTop && seen.max().y > *barTop) {
            stage->setVisible(false);
            continue;
        }

        // Whole across the screen, where the camera leaves one at its edge.
        Rect moved = seen;
        // On a screen 1080 wide, a label 200 wide at x = 950 moves to 880. The inner max keeps the
        // upper bound from going below 0 for a label wider than the screen, as std::clamp
        // requires.
        moved.x = std::clamp(moved.x, 0.0f, std::max(width - moved.width, 0.0f));
        if (overlaps(moved, left)) {
            moved.x = left->max().x + kSideGap;
        } else if (overlaps(moved, right)) {
            moved.x = right->x - kSideGap - moved.width;
        }
        // Tested again after the shift, since stepping clear of one column can push a label into
        // the other or past the edge. One that finds no room is hidden.
        const bool fits = moved.x >= 0 && moved.max().x <= width && !overlaps(moved, left) && !overlaps(moved, right);
        if (fits) {
            // The position is an offset from the label's natural place: from x = -20 to 158, it is
            // 178.
            stage->setPosition({moved.x - seen.x, 0});
        } else {
            stage->setVisible(false);
        }
    }
}

void DFightEnter::releaseLabels() {
    for (const Handle<ui::Component>& stage : ui::ScenePanel::stagesDrawn(false)) {
        // The labels belong to the map and not to this panel, so they are handed back unshifted
        // and visible.
        stage->setPosition({});
        stage->setVisible(true);
    }
}

void DFightEnter::onChapterReward() {
    // Passes the selected chapter along, as the panel it should open with.
    PanelMgr::ShowPanel("DChapterRewardPanel", player().chapter_select);
}

void DFightEnter::onTask() {
    PanelMgr::ShowPanel("DTaskMainPanel");
}

void DFightEnter::onSetting() {
    PanelMgr::ShowPanel("DSettingMainPanel");
}

void DFightEnter::onColl() {
    PanelMgr::ShowPanel("DCollectPanel");
}

void DFightEnter::onColl1() {
    PanelMgr::ShowPanel("DCollectPanel1");
}

void DFightEnter::onSignin() {
    PanelMgr::ShowPanel("DSigninpanel");
}

void DFightEnter::onGift() {
    PanelMgr::ShowPanel("DChapterGiftPanel");
}

void DFightEnter::onRoll() {
    PanelMgr::ShowPanel("DFightRollPanel");
}

}  // namespace GameWorld::UI::Panel
