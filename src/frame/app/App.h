#pragma once

#include "Game.h"
#include "frame/app/Whether.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace CoreFoundation {

/// The base of the run's one application component: two start-up phases that each end in a vote, and from then on
/// the fan-out of every frame.
class App : public Component {
public:
    /// The votes at the end of the two phases.
    static inline Event<Whether&> Preparing;
    static inline Event<Whether&> Initializing;
    static inline Event<App&> GameInitialized;
    static inline Event<> Initialized;

    static inline Event<> Updating;
    static inline Event<> LateUpdating;
    static inline Event<> FixedUpdating;

    static inline Event<bool> AppPaused;
    static inline Event<> Shuttingdown;
    /// Only an editor would ask before quitting, so the game never raises it.
    static inline Event<Whether&> QuitGuard;

    static Handle<App> Instance() { return instance; }
    static bool IsInitialized() { return instance && instance->isInitialized; }
    /// Whether the program may end. A running game never objects; it winds up in `Shutdown`.
    static bool Quit() { return true; }

    /// The phases. After a negative vote the last thing that they yield is `CoroutineState::Failed`.
    Routine Prepare();
    Routine Initialize();
    /// Declares the game ready, which starts the frame fan-out.
    void CallGameInitialized();

    void Pause(bool paused);

    /// These three drop every subscriber and every scene, and do nothing before initialisation.
    /// `Shutdown` leaves the application initialised, and `ResetEnv` tells nobody.
    void Shutdown();
    virtual void Reset();
    virtual void ResetEnv();
    /// Counts as initialised again, without running a phase.
    virtual void ReStartFinish();

protected:
    virtual Routine OnPreparing();
    virtual Routine OnInitializing();
    virtual void OnInitialized() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnPause(bool) {}
    virtual void OnShutdown() {}

    void onCreated() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onFixedUpdate() override;

private:
    bool canShutDown() const { return isInitialized && !isShuttingdown; }
    void finishInitializing();
    void windUp(bool unload);
    static void dropSubscribers();

    static inline Handle<App> instance;
    bool isInitialized = false;
    bool isShuttingdown = false;
};

}  // namespace CoreFoundation
