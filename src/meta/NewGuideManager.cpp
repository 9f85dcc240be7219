// Running a guide. What makes one due is in NewGuideManagerTriggers.cpp.

#include "meta/NewGuideManager.h"

#include <algorithm>
#include <charconv>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/effects/EffectObject.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "services/LogEventManager.h"
#include "ui/BasePanel.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr float kFirstCheckDelay = 0.3f;
constexpr float kPollInterval = 0.1f;

/// The funnel steps up to here belong to the opening, and guides log none before it is over.
constexpr int kLastOpeningNode = 204;
constexpr int kFirstStage = stageKey(1, 1);
constexpr int kLiftMode = 1;

// The planting lesson skips its middle when there is nothing left to plant.
constexpr int kPlantStep = 3;
constexpr int kStepAfterPlanting = 6;

// From its usual place on the map, the finger would miss the second stage.
constexpr float kSecondStageX = 466.23f;
constexpr Vec2 kSecondStageCorrected{473.22f, 1481.2f};

/// The lobby, and its tab whose stands a stage step points at.
constexpr const char* kLobby = "DMainPanel";
constexpr const char* kMapScreen = "DFightEnter";

/// The step of a throw lesson whose finger points at the bottle.
constexpr int kTakeTheBottleStep = 1;

/// These start at once, and leave it to the fight when to resume.
bool isThrowLesson(int type) {
    return type == NewGuideManager::Type_UseBurn || type == NewGuideManager::Type_UseBurn_2;
}

void hideOverlays() {
    PanelMgr::hide("DGuideNewPanel1");
    PanelMgr::hide("DGuideNewPanel");
}

// Without a parameter, showing a panel that is open would close it.
void openUnlessShown(const std::string& panelName) {
    if (!panelName.empty() && !PanelMgr::IsShow(panelName)) PanelMgr::ShowPanel(panelName);
}

void logFunnelStep(int node) {
    if (node > 0 && DataManager::player->node_index > kLastOpeningNode) LogEventManager::sendLog(node);
}

/// Takes "panel.path".
Handle<ui::Component> findWidget(const std::string& panelAndPath) {
    const std::vector<std::string> parts = split(panelAndPath, '.');
    const Handle<BasePanel> panel = PanelMgr::GetPanel(parts.at(0));
    if (!panel || !panel->content()) return nullptr;
    return GlobalFunction::GetChildDepth(panel->content(), parts.at(1));
}

bool isSelected(const std::string& panelAndPath) {
    const Handle<ui::Button> button = findWidget(panelAndPath).as<ui::Button>();
    return button && button->isSelected();
}

/// The content of a panel that is showing and has come to rest.
Handle<ui::Component> settledContent(const std::string& panelName) {
    const Handle<BasePanel> panel = PanelMgr::GetPanel(panelName);
    if (!panel || !PanelMgr::IsShow(panelName) || !panel->content()) return nullptr;
    const Handle<ui::Transition> opening = panel->content()->findTransition("open");
    return opening && opening->isPlaying() ? nullptr : panel->content();
}

bool contains(const std::vector<Handle<ui::Object>>& widgets, Handle<ui::Object> widget) {
    return std::ranges::find(widgets, widget) != widgets.end();
}

/// The walk of a path passes over names that it does not find, so a list's cell named by a place past its end is the
/// list itself. A lesson whose cell is always there may point at the list by a place that no cell is named.
bool isPastTheList(const Handle<ui::Object>& target, const std::string& path) {
    const Handle<ui::List> list = target.as<ui::List>();
    const std::string last = path.empty() ? path : split(path, '/').back();
    int place = 0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), place);
    return list && !last.empty() && error == std::errc() && end == last.data() + last.size() && place >= list->count();
}

bool isThere(const Handle<ui::Object>& target, const std::string& path) {
    return target->isShownOnStage() && (target == NewGuideManager::AssignObj || !isPastTheList(target, path));
}

/// A modal screen in front of the step's own takes a tap at this point, by its content or by its shade: the finger
/// would point through it at what the player cannot reach. `screen` holds the target, or is none for the map's stands.
bool isCovered(Vec2 rootPoint, const ui::Object* screen) {
    const Handle<ui::Object> hit = ui::root().objectAt(rootPoint);
    if (!hit || (screen && hit->isUnder(*screen))) return false;
    if (ui::root().isModalShade(*hit)) return true;
    for (const ui::Object* on = hit.get(); on; on = on->parent().get()) {
        const auto* window = dynamic_cast<const ui::Window*>(on);
        if (window && window->isModal()) return true;
    }
    return false;
}

Rect rectAt(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

void NewGuideManager::StartGuide(EGuideType eGuideType) {
    if (IsOpen) StartGuide(static_cast<int>(eGuideType));
}

void NewGuideManager::StartGuide(int type) {
    const auto& guides = GlobalConfigManager::GuideCfg()->cfg.items();
    if (isRunning() || type < 0 || type >= countOf(guides)) return;
    if (type == Type_Airc && PanelMgr::IsShow("DPlaceActivePanel")) return;
    if (type == Type_Talent && PanelMgr::IsShow("DItemGetPanel1")) return;

    GuideCfg = &guides[type];
    TotalStep = GuideCfg->size();
    CurGuideType = static_cast<EGuideType>(type);
    CurGuideIndex = 0;
    if (timers().isPending(&DelayCheckGuide)) return;
    timers().after(isThrowLesson(type) ? 0 : kFirstCheckDelay, &DelayCheckGuide);
}

void NewGuideManager::StopGuide() {
    timers().remove(&DelayCheckGuide);
    timers().remove(&OnCheckGuide);
    CurGuideType = Type_Null;
    CurGuideIndex = 0;

    // Hiding a panel may start the next guide, so what follows leaves the kind and the first check alone.
    hideOverlays();
    timers().remove(&DelayNext);
    releaseTargets();
    removeMarker();
    // A load that the end of the fight cuts short never calls back.
    LoadingEff = false;
}

void NewGuideManager::NextGuide() {
    Log::error("NextGuide last=>{},toal =>{}", CurGuideIndex, TotalStep);
    if (!isRunning()) return;
    timers().remove(&DelayNext);
    if (!isThrowLesson(CurGuideType)) FightManager::pause(false);
    if (!CurStepCfg) return;

    const Step& done = *CurStepCfg;
    removeMarker();
    ++CurGuideIndex;

    const Step* next = GetStepCfg(CurGuideType, CurGuideIndex);
    const bool fingerGlidesOn = next && next->smo > 0;
    if (!done.open.empty() && !IsComplete() && !fingerGlidesOn) PanelMgr::hide(done.open);
    openUnlessShown(done.epanel);

    if (done.delay > 0) {
        timers().every(done.delay, &OnCheckGuide);
    } else {
        OnCheckGuide();
    }
}

void NewGuideManager::DelayNext() {
    NextGuide();
}

const NewGuideManager::Step* NewGuideManager::GetStepCfg(EGuideType eGuideType, int index) {
    const CfgList<Step>* steps = GlobalConfigManager::GuideCfg()->cfg.find(eGuideType);
    return steps ? steps->find(index) : nullptr;
}

void NewGuideManager::DelayCheckGuide() {
    timers().every(kPollInterval, &OnCheckGuide);
}

void NewGuideManager::OnCheckGuide() {
    if (!IsOpen || !isRunning()) {
        timers().remove(&OnCheckGuide);
        return;
    }
    if (PanelMgr::IsShow("DLevelUpPanel")) {
        // No step changes while the fight's level-up choice is open, but the finger shown does not point through it.
        if (CurStepCfg && (!CurStepCfg->name.empty() || CurStepCfg->level > 0)) hideFinger(*CurStepCfg);
        return;
    }
    if (IsComplete()) {
        finishGuide();
        return;
    }
    for (int index = TotalStep - 1; index >= CurGuideIndex; --index) {
        if (IsCondition(index) && !showStep(index)) return;
    }
    hideFingerOffItsScreen();
}

// The step shown points into a screen that has gone, as a tab that the player has turned from, and no step that holds
// can be shown: its finger would point at nothing there. It comes back with the screen.
void NewGuideManager::hideFingerOffItsScreen() {
    const Step* shown = CurStepCfg;
    if (!shown || shown != &GuideCfg->items()[CurGuideIndex] || shown->name.empty()) return;
    if (!PanelMgr::IsShow(shown->name)) hideFinger(*shown);
}

void NewGuideManager::hideFinger(const Step& step) {
    if (step.open.empty() || step.mode == kLiftMode) return;
    if (PanelMgr::IsShow(step.open)) PanelMgr::hide(step.open);
}

void NewGuideManager::finishGuide() {
    const EGuideType finished = CurGuideType;
    releaseTargets();
    timers().remove(&OnCheckGuide);
    timers().remove(&DelayNext);
    FightManager::pause(false);
    ConstSaveGuide(finished);

    hideOverlays();
    CurGuideIndex = 0;
    CurGuideType = Type_Null;
    GuideAni = false;

    if (finished == Type_Plant) PlaceManager::addPlatGuide();
    if (finished == Type_Inten_2 || DataManager::player->chapter == kFirstStage) OnTriggerGuide();
}

bool NewGuideManager::IsCondition(int index) {
    if (index < 1 || index >= TotalStep) return false;
    const auto* cond = GuideCfg->items()[index].cond.get();
    if (!cond) return true;

    const PlayerData& player = *DataManager::player;
    if (cond->level > 0) return stageKey(player.chapter_select, player.level_select) == cond->level;
    if (cond->step > 0) return PlayerManager::getBodyEquip(cond->step) != nullptr;
    if (!cond->panel.empty()) return PanelMgr::IsShow(cond->panel);
    if (!cond->select.empty()) return isSelected(cond->select);
    if (!cond->btn.empty()) return wasClicked(cond->btn);
    if (cond->ani) return GuideAni;
    return cond->index >= 1 && CurGuideIndex > cond->index;
}

// Asking is what starts the watch.
bool NewGuideManager::wasClicked(const std::string& panelAndPath) {
    const Handle<ui::Object> widget = findWidget(panelAndPath);
    if (!widget) return false;
    if (contains(IsBtnClicks, widget)) return true;

    if (!contains(OnClicks, widget)) {
        OnClicks.push_back(widget);
        widget->onClick.add(&onWatchedClick);
    }
    return false;
}

void NewGuideManager::onWatchedClick(ui::TouchEvent& touch) {
    // The screen's own handler has run first, and may have stopped the guide or destroyed the widget.
    if (!touch.sender || std::erase(OnClicks, touch.sender) == 0) return;
    touch.sender->onClick.remove(&onWatchedClick);
    IsBtnClicks.push_back(touch.sender);
}

bool NewGuideManager::showStep(int index) {
    if (CurGuideType == Type_Plant && index == kPlantStep && isFirstPlotPlanted()) {
        CurGuideIndex = kStepAfterPlanting;
        return false;
    }

    const Step& step = GuideCfg->items()[index];
    CurStepCfg = &step;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBagItem2);
    // The finger on the bottle says that it is a tap; the throw's own steps say the rest.
    if (isThrowLesson(CurGuideType) && index == kTakeTheBottleStep) {
        NotificationIDsMgr::send(NotificationIDs::ID_ShowGuideDesc, std::string("Guide_0"));
    }
    logFunnelStep(step.node);

    if (step.ns <= 0) {
        timers().remove(&DelayNext);
    } else if (!timers().isPending(&DelayNext)) {
        timers().after(step.ns, &DelayNext);
    }
    if (step.reft != 0 && timers().intervalOf(&OnCheckGuide) != step.reft) timers().every(step.reft, &OnCheckGuide);

    // The finger on the gun switch cannot tell why: the fight's guide line does, until the switch. Each check says it
    // again, for a fight screen that was away at the last.
    if (CurGuideType == Type_Change_Gun) {
        NotificationIDsMgr::send(NotificationIDs::ID_ShowGuideDesc, std::string("Guide_rifle"));
    }
    if (!step.name.empty()) {
        pointAtWidget(step, index);
    } else if (step.level > 0) {
        pointAtStage(step, index);
    } else if (step.trans > 0) {
        showTransition(step, index);
    } else if (step.eff > 0) {
        return loadMarker(step.eff);
    }
    return false;
}

void NewGuideManager::pointAtWidget(const Step& step, int index) {
    const Handle<ui::Component> content = settledContent(step.name);
    if (!content) {
        NotificationIDsMgr::send(NotificationIDs::ID_HideGudieFinger, false);
        hideFingerOffItsScreen();
        return;
    }

    // The equipment screen answers this by naming the cell.
    if (step.step > 0 && !AssignObj) NotificationIDsMgr::send(NotificationIDs::ID_UpdateBagItem);
    Handle<ui::Object> target = AssignObj;
    if (!target) target = GlobalFunction::GetChildDepth(content, step.btn);
    if (!target || step.open.empty()) return;
    // A cell that the list does not have, or a button that shows only later: the step waits for it, and the finger of
    // the step before does not stay on what is no longer the way on.
    if (!isThere(target, step.btn)) {
        hideFinger(step);
        return;
    }
    // A popup over the target, as the star chests and their rewards over the main menu: the step waits for it to close.
    if (isCovered(target->rootBounds().center(), PanelMgr::GetPanel(step.name).get())) {
        hideFinger(step);
        return;
    }

    if (step.red > 0) {
        redDotCarrier_ = GlobalFunction::GetChildDepth(content, step.rc);
        ItemRener::showRed(redDotCarrier_, step.red - 1, 1);
    }
    if (target.as<ui::Button>() && !contains(ExecuteClicks, target)) {
        ExecuteClicks.push_back(target);
        target->onClick.add(&onTargetClick);
    }
    if (sortObj != target) putBackLifted();

    const bool isNewStep = std::exchange(CurGuideIndex, index) != index;
    if (step.mode == kLiftMode) {
        sortObj = target;
        SortParent = target->parent();
        PanelMgr::ShowPanel(step.open, Params{Value(), Value(), target});
    } else {
        PanelMgr::ShowPanel(step.open, Params{rectAt(target->toRoot(), step.size), isNewStep, Value()});
    }
}

void NewGuideManager::pointAtStage(const Step& step, int index) {
    const Handle<Node> stage = ChapterManager::GetLevelObj(step.level % kStagesPerChapter - 1);
    if (!stage || step.open.empty()) return;
    // The map lies behind every tab of the lobby, but its stands are the fight entry's: on another tab the finger would
    // point at whatever of that tab lies over the stand's spot.
    if (PanelMgr::IsShow(kLobby) && !PanelMgr::IsShow(kMapScreen)) {
        hideFinger(step);
        return;
    }

    Vec2 corner = ui::root().fromWorld(stage->position(), *ChapterManager::_camera);
    if (CurGuideType == Type_EnterChapter_1_2 && corner.x == kSecondStageX) corner = kSecondStageCorrected;
    if (isCovered(corner, nullptr)) {
        hideFinger(step);
        return;
    }
    FightManager::pause(step.pause);
    PanelMgr::ShowPanel(step.open, Params{rectAt(corner, step.size), index != CurGuideIndex, Value()});
}

void NewGuideManager::showTransition(const Step& step, int index) {
    openUnlessShown(step.open);
    FightManager::pause(step.pause);
    CurGuideIndex = index;
}

bool NewGuideManager::loadMarker(int effectId) {
    if (LoadingEff || (isMarkerShown() && GuideEffect->effid == effectId)) return false;

    removeMarker();
    LoadingEff = true;
    EffectsManager::PlayEff(0, effectId, &LoadGuideEffect);
    return true;
}

void NewGuideManager::LoadGuideEffect(EffectObject& eff) {
    LoadingEff = false;
    if (!CurStepCfg || CurStepCfg->eff != eff.effid) {
        EffectsManager::Remove(eff, false);
        return;
    }
    if (GuideEffect.get() != &eff) removeMarker();
    GuideEffect = eff;
}

bool NewGuideManager::isMarkerShown() {
    return bool(GuideEffect);
}

void NewGuideManager::removeMarker() {
    if (isMarkerShown()) EffectsManager::Remove(*GuideEffect, false);
    GuideEffect = {};
}

void NewGuideManager::putBackLifted() {
    const Handle<ui::Object> lifted = std::exchange(sortObj, nullptr);
    if (!lifted) return;
    if (SortParent && lifted->parent() != SortParent) SortParent->addChild(*lifted);
    lifted->setSortingOrder(sortIndex);
}

void NewGuideManager::onTargetClick(ui::TouchEvent& touch) {
    if (!CurStepCfg) return;
    const Step& step = *CurStepCfg;

    logFunnelStep(step.node_click);
    if (step.red > 0) {
        ItemRener::showRed(std::exchange(redDotCarrier_, nullptr), step.red - 1, 0);
        NotificationIDsMgr::send(NotificationIDs::ID_UpdateMainRed);
    }
    AssignObj = nullptr;
    if (touch.sender) touch.sender->onClick.remove(&onTargetClick);
    std::erase(ExecuteClicks, touch.sender);

    if (step.ns > 0 && !timers().isPending(&DelayNext)) {
        timers().after(step.ns, &DelayNext);
    } else {
        NextGuide();
    }
}

void NewGuideManager::releaseTargets() {
    for (const Handle<ui::Object>& target : std::exchange(ExecuteClicks, {})) {
        if (target) target->onClick.remove(&onTargetClick);
    }
    for (const Handle<ui::Object>& watched : std::exchange(OnClicks, {})) {
        if (watched) watched->onClick.remove(&onWatchedClick);
    }
    IsBtnClicks.clear();
    CurStepCfg = nullptr;
    AssignObj = nullptr;
}

}  // namespace GameWorld::GameScripts::Manager
