/*
 * Runs the application's life: two phases with a vote each, the hand-over to running, the frame
 * events and the ways to wind up. `isInitialized` gates the frame methods and the shutdowns;
 * `GameInitialized` sets it by way of `finishInitializing`. In each frame step the virtual hook
 * comes before the subscribers.
 */
#include "frame/app/App.h"

#include "frame/app/Launcher.h"
#include "frame/input/InputManager.h"
#include "frame/scenes/SceneManager.h"

namespace CoreFoundation {
namespace {

bool everyoneAgrees(const Event<Whether&>& voters) {
    // The vote starts at true, so a phase without voters passes.
    Whether vote(Whether::Mode::And, true);
    voters.raise(vote);
    return vote.Value;
}

}  // namespace

void App::onCreated() {
    if (instance) reportSecondInstance(*this);
    instance = this;
}

Routine App::Prepare() {
    co_yield OnPreparing();
    if (!everyoneAgrees(Preparing)) co_yield CoroutineState::Failed;
}

Routine App::Initialize() {
    // Subscribed before the phase runs, so that `CallGameInitialized` finds it in place
    // afterwards.
    GameInitialized.add(this, &App::finishInitializing);
    SceneManager::Initialize();
    co_yield OnInitializing();
    if (!everyoneAgrees(Initializing)) co_yield CoroutineState::Failed;
}

Routine App::OnPreparing() {
    co_yield nextFrame;
}

Routine App::OnInitializing() {
    co_yield nextFrame;
}

void App::CallGameInitialized() {
    GameInitialized.raise(*this);
}

void App::finishInitializing() {
    // Unsubscribes first, so a second `CallGameInitialized` does not initialise again.
    GameInitialized.remove(this, &App::finishInitializing);
    isInitialized = true;
    OnInitialized();
    // `OnInitialized` may reset the application, which clears the flag; then the event is not
    // raised.
    if (isInitialized) Initialized.raise();
}

void App::onUpdate() {
    if (!isInitialized) return;
    // Input is updated first, so the hook and the subscribers work with this frame's state, and
    // the scenes follow last.
    InputManager::Update();
    OnUpdate();
    Updating.raise();
    SceneManager::Update();
}

void App::onLateUpdate() {
    if (!isInitialized) return;
    OnLateUpdate();
    LateUpdating.raise();
}

void App::onFixedUpdate() {
    if (!isInitialized) return;
    OnFixedUpdate();
    FixedUpdating.raise();
}

void App::Pause(bool paused) {
    OnPause(paused);
    AppPaused.raise(paused);
}

void App::Shutdown() {
    if (canShutDown()) windUp(false);
}

void App::Reset() {
    if (!canShutDown()) return;
    windUp(true);
    isInitialized = false;
}

void App::ResetEnv() {
    if (!canShutDown()) return;
    // Unlike `windUp`, this calls neither `OnShutdown` nor `Shuttingdown`.
    isInitialized = false;
    dropSubscribers();
    SceneManager::Shutdown(true);
}

void App::ReStartFinish() {
    isInitialized = true;
}

void App::windUp(bool unload) {
    // While the hook runs, `canShutDown` is false, so a `Shutdown` or `Reset` called from within
    // it returns at once instead of recursing.
    isShuttingdown = true;
    OnShutdown();
    isShuttingdown = false;
    Shuttingdown.raise();
    SceneManager::Shutdown(unload);
    // Has to follow `Shuttingdown`, or its subscribers would be gone before they hear of it.
    dropSubscribers();
}

void App::dropSubscribers() {
    for (Event<Whether&>* vote : {&Preparing, &Initializing, &QuitGuard}) vote->clear();
    for (Event<>* event : {&Initialized, &Updating, &LateUpdating, &FixedUpdating, &Shuttingdown}) event->clear();
    AppPaused.clear();
}

}  // namespace CoreFoundation
