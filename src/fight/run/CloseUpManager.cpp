/*
 * Runs a close-up as a chain of timers over static state. Closer hides the fight panels, sets the
 * blend and switches the second camera on; CloserComplete then shows the card and may schedule the
 * return; Restore switches the camera off, and blendComplete brings the panels back and runs the
 * queued actions. `isRun`, `state` and `closecfg` decide which of these steps may still act. The
 * kill streak's `timeStep` is held at 0 during a paused close-up and returns to 1 at its end.
 */
#include "fight/run/CloseUpManager.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightManager.h"
#include "frame/app/Launcher.h"
#include "frame/effects/PostEffects.h"
#include "frame/scenes/CameraManager.h"
#include "platform/animation/VirtualCamera.h"
#include "platform/core/Timers.h"
#include "platform/render/Camera.h"
#include "screens/fight/DFightTopPanel.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {

namespace {

/// Added to each blend before its end is acted on.
constexpr float kBlendMargin = 0.2f;

// Table styles count from 1 and the enum from 0, so style 1 gives value 0. Style 0 or less is also
// clamped to 0, and anything past the last becomes Custom.
CameraBlend blendOf(int style, float time) {
    const int number = std::clamp(style - 1, 0, static_cast<int>(BlendStyle::Custom));
    return {.style = static_cast<BlendStyle>(number), .time = time};
}

// The copy in `blendsetting` is kept even when no brain was found.
void setDefaultBlend(const CameraBlend& blend) {
    CloseUpManager::blendsetting = blend;
    if (CloseUpManager::MainCameraBrain) CloseUpManager::MainCameraBrain->defaultBlend = blend;
}

// Reads `_param` when it runs, so a delayed card shows whatever is stored at that moment.
void openCard() {
    PanelMgr::ShowPanel("DCloseUpPanel", CloseUpManager::_param);
}

}  // namespace

void CloseUpManager::init() {
    const Handle<Launcher> launcher = Launcher::Instance();
    if (!launcher) return;
    Node& root = launcher->node();
    MainCameraCM1 = MainCameraCM1Trans = root.find("Main Camera CM1");
    MainCameraCM2 = MainCameraCM2Trans = root.find("Main Camera CM2");
    // The close camera rests inactive; switching it on and off is what starts and ends a close-up.
    if (MainCameraCM2) MainCameraCM2->setActive(false);
    if (const Handle<Camera> camera = CameraManager::MainCamera()) {
        MainCameraBrain = camera->node().findComponent<CameraBrain>();
    }
    if (MainCameraCM1) Camera1Virtual = MainCameraCM1->findComponent<VirtualCamera>();
    if (MainCameraCM2) Camera2Virtual = MainCameraCM2->findComponent<VirtualCamera>();
    closeTransposer = closeComposer = Camera2Virtual;
}

void CloseUpManager::setCmaeraTrans(Handle<Node> parent, Vec3 euler) {
    for (const Handle<Node>& camera : {MainCameraCM1, MainCameraCM2}) {
        if (!camera) continue;
        camera->setParent(parent, Keep::Local);
        camera->setLocalPosition(kZero);
        camera->setLocalRotation(kNoRotation);
        camera->setLocalScale(kOne);
    }
    // Only the normal camera gets the angles; the close one keeps the neutral rotation set above.
    if (MainCameraCM1) MainCameraCM1->setLocalEulerAngles(euler);
}

void CloseUpManager::Closer(Handle<Node> target, int close_id, Value param, Action onCloseAction, bool pause,
                            bool follow, bool blur) {
    ContinueKillManager& streak = ContinueKillManager::Instance();
    streak.timeStep = 0;
    state = 0;
    _blur = blur;
    RadialBlur(blur);
    PanelMgr::hide("DFightTopPanel");
    PanelMgr::hide("DFightPanel");
    PanelMgr::hide("DFightDevice");

    _param = std::move(param);
    _onCloseAction = std::move(onCloseAction);
    if (target) updateCamera2pos(target->position());
    FightManager::pause(pause);
    // Undoes the stop above when the fight goes on, so the streak's window stands still only in a
    // paused close-up.
    if (!pause) streak.timeStep = 1;

    const auto& rows = GlobalConfigManager::CloseUpCfg()->cfg;
    // Usable ids run from 1 to size - 1, so with 5 rows 1 to 4 pass, and has() turns away gaps
    // among them. It must come before the indexing below.
    if (close_id <= 0 || close_id >= rows.size() || !rows.has(close_id)) return;
    closecfg = &rows[close_id];
    // Set before the close camera is switched on, since the brain needs the blend when the active
    // camera changes.
    setDefaultBlend(blendOf(closecfg->style_s, closecfg->time_s));

    if (target && Camera2Virtual) {
        Camera2Virtual->lookAt = target;
        if (follow) Camera2Virtual->follow = target;
        if (closeTransposer) closeTransposer->followOffset = closecfg->offset;
        if (closeComposer) closeComposer->aimOffset = closecfg->rotate;
    }
    if (MainCameraCM2) MainCameraCM2->setActive(true);
    isRun = true;
    // The margin lets the blend finish first: with a `time_s` of 0.5 the step runs after 0.7
    // seconds.
    timers().add(closecfg->time_s + kBlendMargin, 1, &CloseUpManager::CloserComplete);
}

void CloseUpManager::CloserComplete() {
    // A timer may fire after the close-up or the fight has ended; then there is nothing to show.
    if (!isRun || !FightManager::isFighting || !closecfg) return;
    // The card needs a monster's row in `_param` and a table row that does not switch the panel
    // off.
    if (_param.is<const MonsterCfg::C_m_cfg*>() && !closecfg->offpanel) {
        if (closecfg->delay > 0) {
            timers().add(closecfg->delay, 1, &openCard);
        } else {
            openCard();
        }
    }
    // With `resct` at 0 the view stays close until someone calls Restore.
    if (closecfg->resct > 0) timers().add(closecfg->resct, 1, &CloseUpManager::restoreLater);
    // The member is cleared before the action runs, so an action that starts another close-up
    // keeps the new callback it stores.
    if (_onCloseAction) std::exchange(_onCloseAction, nullptr)();
}

void CloseUpManager::restoreLater() {
    Restore();
}

void CloseUpManager::Restore(Action onRestoreAction) {
    // Unless a close-up is running and not yet returning, the call does nothing and its action is
    // not kept. While the view returns, AddRestoreAction can still queue one.
    if (!closecfg || !isRun || state == 1) return;
    state = 1;
    if (onRestoreAction) _onRestoreAction.push_back(std::move(onRestoreAction));
    setDefaultBlend(blendOf(closecfg->style_e, closecfg->time_e));
    if (MainCameraCM2) MainCameraCM2->setActive(false);
    timers().add(closecfg->time_e + kBlendMargin, 1, &CloseUpManager::blendComplete);
    // The blur goes halfway through the way back: with a `time_e` of 0.8 it ends at 0.4 seconds,
    // and blendComplete follows at 1.0.
    if (_blur)
        timers().add(closecfg->time_e * 0.5f, 1, TimerCallback(&CloseUpManager::RadialBlurValue), {.param = false});
}

void CloseUpManager::AddRestoreAction(Action action) {
    if (action) _onRestoreAction.push_back(std::move(action));
}

void CloseUpManager::blendComplete() {
    isRun = false;
    ContinueKillManager::Instance().timeStep = 1;
    DFightTopPanel::direct = true;
    PanelMgr::ShowPanel("DFightPanel", -1);
    PanelMgr::ShowPanel("DFightTopPanel", true);
    PanelMgr::ShowPanel("DFightDevice", true);
    PanelMgr::ShowPanel("DPosArrowPanel", true);
    FightManager::IscloseMonster = false;
    // The queue is taken out whole before it runs, so an action may add another without changing
    // the list being walked; the added one waits for the next return.
    const std::vector<Action> chain = std::exchange(_onRestoreAction, {});
    for (const Action& action : chain) {
        if (action) action();
    }
    FightManager::pause(false);
}

void CloseUpManager::setFollow(Handle<Node> target) {
    if (!Camera2Virtual) return;
    Camera2Virtual->follow = target;
    Camera2Virtual->lookAt = target;
}

void CloseUpManager::updateCamera2pos(Vec3 position) {
    if (MainCameraCM2) MainCameraCM2->setPosition(position);
}

void CloseUpManager::setBlur(bool on, bool gauss) {
    // Looked up on first need and then kept. Without a main camera or the component, the call has
    // no effect and a later one tries again.
    if (!blur) {
        if (const Handle<Camera> camera = CameraManager::MainCamera()) {
            blur = camera->node().findComponent<ScreenEffectScript>();
        }
    }
    if (!blur) return;
    // Both kinds of blur share this component, so the last call decides the kind, and switching
    // either one off ends the other too.
    blur->Gauss = gauss;
    if (blur->isEnabled() != on) blur->setEnabled(on);
}

void CloseUpManager::RadialBlur(bool on) {
    setBlur(on, false);
}

void CloseUpManager::GaussBlur(bool on) {
    setBlur(on, true);
}

void CloseUpManager::RadialBlurValue(const Value& on) {
    RadialBlur(on.valueOr(false));
}

void CloseUpManager::GaussBlurValue(const Value& on) {
    GaussBlur(on.valueOr(false));
}

// Timers go first, then the callbacks are dropped without being run. The hidden panels are not
// shown again, and the pause is not lifted here.
void CloseUpManager::cancel() {
    timers().remove(&CloseUpManager::CloserComplete);
    timers().remove(&CloseUpManager::blendComplete);
    timers().remove(&CloseUpManager::restoreLater);
    timers().remove(&openCard);
    _onCloseAction = nullptr;
    _onRestoreAction.clear();
    if (MainCameraCM2) MainCameraCM2->setActive(false);
    RadialBlur(false);
    isRun = false;
    state = 0;
    // Together with `isRun` at false, this makes a late CloserComplete or Restore return at once.
    closecfg = nullptr;
    FightManager::IscloseMonster = false;
    ContinueKillManager::Instance().timeStep = 1;
}

}  // namespace GameWorld::GameScripts::Manager
