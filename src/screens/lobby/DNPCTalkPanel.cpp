/*
 * Runs a story talk line by line. `OnShowed` resets the state and picks the talk, `showTalks`
 * steps `talk_idx`, and `showLine` fills in the texts, the portraits and the timers that type the
 * line, calm the portraits and perhaps move on. Taps and a line's own timer meet in `showTalks`,
 * which past the last line plays the closing transition that hides the panel. `OnHided` then
 * undoes the pause, the blur and the hidden HUD before it runs the completion.
 */
#include "screens/lobby/DNPCTalkPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/TalkCompletion.h"
#include "services/LogEventManager.h"
#include "ui/renders/SkeletonRender.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kLeftSpeaks = 1;
constexpr int kNoRole = 0;
constexpr float kDefaultPortraitScale = 110;
constexpr Vec3 kStandingPoint{0, 0, 1};
constexpr float kTypingInterval = 0.05f;
constexpr float kIdleAfter = 2;

/// The talk whose first line sounds the alarm.
constexpr int kAlarmTalk = 5;
/// In this stage the talk runs beside the fight.
constexpr int kOpenChapter = 1;
constexpr int kOpenLevel = 7;
constexpr int kFightPanelKeepsItsMode = -1;

bool runsBesideTheFight() {
    return FightManager::CurChapter == kOpenChapter && FightManager::CurLevel == kOpenLevel;
}

}  // namespace

REGISTER_PANEL(DNPCTalkPanel);

void DNPCTalkPanel::CreateComponents() {
    bind(NPCImg1Con, "NPCImg1");
    NPCImg1 = NPCImg1Con->child<ui::Graph>("n0");
    bind(NPCImg2Con, "NPCImg2");
    NPCImg2 = NPCImg2Con->child<ui::Graph>("n0");
    bind(nametxt, "n15/nametxt");
    bind(talktxt, "n15/talktxt");
    _print = talktxt;
    bind(btnImg, "btnImg").onClick.add(this, &DNPCTalkPanel::onSelfClick);
    bind(_bg, "n11");
    bind(_bg2, "n15");
    bind(ctrll, "c1");
    for (auto [field, name] : {std::pair{&t0, "t0"}, {&t1, "t1"}, {&t2, "t2"}, {&t3, "t3"}, {&t4, "t4"}, {&t5, "t5"}}) {
        bind(*field, name);
    }
    NPCImg1->_key = kNoRole;
    NPCImg2->_key = kNoRole;
}

void DNPCTalkPanel::OnShowed() {
    // A talk opened over another one starts afresh, even over a closing one, whose end would hide it.
    timers().removeAll(this);
    t4->stop();
    clearPortraits();
    talk_idx = 0;
    c_T_Cfgs = nullptr;
    c_T_Cfg = nullptr;
    const Params* params = _params.tryAs<Params>();
    // A completion still held from a talk that this one replaces is passed in with the new one,
    // not simply overwritten.
    back = keepingEarlier(std::move(back), params && params->size() > 1 ? params->at(1).valueOr(Action()) : Action());
    talk_id = params && !params->empty() && params->at(0).isInteger() ? params->at(0).toInt() : 0;

    const auto& talks = GlobalConfigManager::TalkCfg2()->cfg;
    if (talk_id >= 0 && talk_id < talks.size()) {
        c_T_Cfgs = &talks[talk_id];
        showTalks();
    }
    if (FightManager::isFighting && !runsBesideTheFight()) FightManager::pause(true);
    CloseUpManager::GaussBlur(true);
    if (FightManager::isFighting) {
        PanelMgr::hide("DFightTopPanel");
        PanelMgr::hide("DFightPanel");
    }
}

void DNPCTalkPanel::showTalks() {
    // Element 0 is skipped because the index is raised before it is used: a list of 3 shows
    // elements 1 and 2, and the third call ends the talk. The guide belongs to the line being
    // left, so it is started before the index moves, for the last line too.
    const int lines = c_T_Cfgs ? c_T_Cfgs->size() : 0;
    if (talk_idx > 0 && talk_idx < lines && c_T_Cfg && c_T_Cfg->guide > 0) {
        NewGuideManager::StartGuide(c_T_Cfg->guide);
    }
    ++talk_idx;
    if (talk_idx >= lines) {
        endTalk();
        return;
    }
    c_T_Cfg = &(*c_T_Cfgs)[talk_idx];
    showLine(*c_T_Cfg);
}

void DNPCTalkPanel::showLine(const TalkCfg::C_t_cfg& line) {
    // `ty` counts from 1 and pages from 0; the clamp keeps an odd value on an existing page.
    ctrll->setPage(std::clamp(line.ty - 1, 0, ctrll->pageCount() - 1));
    nametxt->setText(GlobalConfigManager::getContent(line.n));
    talktxt->setText(GlobalConfigManager::getContent(line.ct));
    if (talk_idx == 1) t2->play();
    t3->play();
    if (talk_id == kAlarmTalk && talk_idx == 1) t5->play();
    if (talk_id == kAlarmTalk && talk_idx == 2) t5->play({.from = 0, .to = 0}, nullptr);

    const int side = line.ty == kLeftSpeaks ? kLeft : kRight;
    const int role = side == kLeft ? line.Img1 : line.Img2;
    putSpeakerInFront(side);
    changeRole(side, role);
    showPortrait(side, role, true);

    // With `t` at 0 there is no timer, and the line waits for a tap.
    if (line.t > 0) timers().after(line.t, this, &DNPCTalkPanel::showTalks);
    if (line.node > 0) LogEventManager::sendLog(line.node);
    _start = true;
    _print->startTyping();
    timers().every(kTypingInterval, this, &DNPCTalkPanel::onPrint);
    timers().after(kIdleAfter, this, &DNPCTalkPanel::onIdle);
}

void DNPCTalkPanel::putSpeakerInFront(int side) {
    ui::Object& speaker = side == kLeft ? *NPCImg1Con : *NPCImg2Con;
    ui::Object& listener = side == kLeft ? *NPCImg2Con : *NPCImg1Con;
    // The four layers take consecutive places from the lowest index that any of them holds. With
    // the listener at 5, the backgrounds at 2 and 6 and the speaker at 3, they end up at 2, 3, 4
    // and 5, the speaker last and so on top.
    const std::array<ui::Object*, 4> backToFront{&listener, _bg.get(), _bg2.get(), &speaker};
    ui::Component& root = *content();
    int index = root.indexOf(speaker);
    for (const ui::Object* layer : backToFront) index = std::min(index, root.indexOf(*layer));
    for (ui::Object* layer : backToFront) root.addChildAt(*layer, index++);
}

void DNPCTalkPanel::changeRole(int side, int role) {
    ui::Graph& holder = side == kLeft ? *NPCImg1 : *NPCImg2;
    // Consecutive lines by the same role do not replay the entrance. `clearPortraits` resets the
    // key, so a new talk plays it again.
    if (holder._key.valueOr(kNoRole) == role) return;
    holder._key = role;
    (side == kLeft ? t0 : t1)->play();
}

void DNPCTalkPanel::showPortrait(int slot, int role, bool talking) {
    Ref<SkeletonRender>& portrait = _portraits.at(slot);
    // The portrait is kept while the role stays the same; another role needs a new render, and the
    // old one must be removed first.
    if (portrait && portrait->_roleIndex != role) {
        portrait->remove();
        portrait = nullptr;
    }
    // A line without a role leaves its side empty.
    if (role <= kNoRole) return;
    if (!portrait) {
        portrait = makeRef<SkeletonRender>(role, slot == kLeft ? NPCImg1 : NPCImg2);
        portrait->unscaledTime = true;
        // A role with no entry, or with an entry of 0, gets the default scale of 110.
        const int* scale = GlobalConfigManager::TalkCfg2()->scale.find(role);
        portrait->change(kStandingPoint,
                         Vec3(scale && *scale != 0 ? static_cast<float>(*scale) : kDefaultPortraitScale));
    }
    if (talking) {
        portrait->startMake(true);
    } else {
        portrait->idle(true);
    }
}

void DNPCTalkPanel::onPrint() {
    // Nothing is typed until the text has faded in fully; after that each tick types on until
    // `typeNext` reports that nothing is left.
    if (talktxt->alpha() < 1 || _print->typeNext()) return;
    _start = false;
    timers().remove(this, &DNPCTalkPanel::onPrint);
    if (c_T_Cfg && c_T_Cfg->node2 > 0) LogEventManager::sendLog(c_T_Cfg->node2);
}

void DNPCTalkPanel::onIdle() {
    for (const Ref<SkeletonRender>& portrait : _portraits) {
        if (portrait) portrait->idle(true);
    }
}

void DNPCTalkPanel::onSelfClick() {
    // A talk that the table lacks stays until something hides it, and a finished one is already closing.
    if (!c_T_Cfgs || talk_idx >= c_T_Cfgs->size()) return;
    // A tap during typing only completes the line. One that comes later is ignored until `onIdle`
    // has run: with the text completed at 0.5 s, a tap at 1 s does nothing and one at 2.1 s moves
    // on.
    if (_start) {
        _start = false;
        _print->finishTyping();
        timers().remove(this, &DNPCTalkPanel::onPrint);
        return;
    }
    if (timers().isPending(this, &DNPCTalkPanel::onIdle)) return;
    // The line's own timer may still be pending; left alone, it would fire during the next line
    // and cut that one short.
    timers().remove(this, &DNPCTalkPanel::showTalks);
    showTalks();
}

void DNPCTalkPanel::endTalk() {
    // The panel hides only when the closing transition is over, so the cleanup in `OnHided` does
    // not wipe the portraits while they leave.
    t4->play({this, [this] { hide(); }});
    t0->playReverse();
    t1->playReverse();
}

void DNPCTalkPanel::clearPortraits() {
    for (ui::Graph* holder : {NPCImg1.get(), NPCImg2.get()}) holder->_key = kNoRole;
    for (Ref<SkeletonRender>& portrait : _portraits) {
        if (portrait) portrait->remove();
        portrait = nullptr;
    }
}

void DNPCTalkPanel::OnHided() {
    // Taken out first: the completion may open the next talk on this very screen.
    const Action complete = std::exchange(back, nullptr);
    timers().removeAll(this);
    if (FightManager::isFighting) FightManager::pause(false);
    clearPortraits();
    CloseUpManager::GaussBlur(false);
    if (FightManager::isFighting) {
        PanelMgr::ShowPanel("DFightPanel", kFightPanelKeepsItsMode);
        PanelMgr::ShowPanel("DFightTopPanel", true);
        PanelMgr::ShowPanel("DPosArrowPanel", true);
    }
    // Run last: a talk opened from here pauses, blurs and hides the HUD again, which the steps
    // above would otherwise undo.
    if (complete) complete();
}

}  // namespace GameWorld::UI::Panel
