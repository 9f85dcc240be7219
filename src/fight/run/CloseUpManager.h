#pragma once

#include <vector>

#include "Game.h"
#include "data/config/CloseUpCfg.h"
#include "platform/animation/CameraBrain.h"

namespace platform {
class Node;
class VirtualCamera;
}  // namespace platform

namespace GameWorld {
class ScreenEffectScript;
}

namespace GameWorld::GameScripts::Manager {

/// Hands the fight's view to a second camera at dramatic moments: it blends in, frames a target, may show the
/// monster's card, and blends back. Its timers count real time, so they run while it keeps the fight paused.
class CloseUpManager {
public:
    /// Finds the two cameras under the launcher and the main camera's brain.
    static void init();
    /// Puts both cameras under `parent`, the normal one at the local `euler` angles.
    static void setCmaeraTrans(Handle<Node> parent, Vec3 euler);

    /// Starts close-up `close_id` on `target`. `param` is shown on the card when it is a monster's row;
    /// `onCloseAction` runs once the view has arrived.
    static void Closer(Handle<Node> target, int close_id, Value param, Action onCloseAction, bool pause, bool follow,
                       bool blur);
    static void CloserComplete();
    /// Blends back, then runs `onRestoreAction` and the others added.
    static void Restore(Action onRestoreAction = nullptr);
    static void AddRestoreAction(Action action);
    static void blendComplete();
    /// The close camera follows and looks at `target`.
    static void setFollow(Handle<Node> target);
    static void updateCamera2pos(Vec3 position);
    static void RadialBlur(bool on);
    static void GaussBlur(bool on);
    /// The timer forms of the two, with a bool as their parameter.
    static void RadialBlurValue(const Value& on);
    static void GaussBlurValue(const Value& on);
    /// Leaving a fight: drops a running close-up, its timers and its callbacks.
    static void cancel();

    /// 0 running, 1 returning.
    static inline int state = 0;
    static inline Handle<Node> MainCameraCM1, MainCameraCM2;
    static inline Handle<Node> MainCameraCM1Trans, MainCameraCM2Trans;
    static inline Handle<CameraBrain> MainCameraBrain;
    /// The normal view, and the close one.
    static inline Handle<VirtualCamera> Camera1Virtual, Camera2Virtual;
    /// The close camera's follow and aim stages: here both are the close camera itself.
    static inline Handle<VirtualCamera> closeTransposer, closeComposer;
    static inline const CloseUpCfg::C_c_CloseUpCfg* closecfg = nullptr;
    static inline CameraBlend blendsetting;
    /// A close-up is on screen.
    static inline bool isRun = false;
    static inline Value _param;
    static inline bool _blur = false;
    static inline Action _onCloseAction;
    static inline std::vector<Action> _onRestoreAction;
    static inline Handle<ScreenEffectScript> blur;

private:
    static void restoreLater();
    static void setBlur(bool on, bool gauss);
};

}  // namespace GameWorld::GameScripts::Manager
