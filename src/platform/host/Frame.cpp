/*
 * Advances the game by one frame as a fixed sequence of stages, from the clock through input,
 * finished requests, fixed steps, interface and components to drawing and clean-up. The stages
 * share no local data; they meet in global objects such as clocks() and componentCalls(). Moving a
 * stage therefore changes what the later ones find in the same frame.
 */
#include "platform/host/Frame.h"

#include "platform/animation/Animation.h"
#include "platform/assets/Request.h"
#include "platform/audio/Audio.h"
#include "platform/core/Clocks.h"
#include "platform/core/Routine.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/host/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/ComponentCalls.h"
#include "platform/scene/Scene.h"
#include "platform/services/Adverts.h"
#include "platform/services/Cloud.h"
#include "platform/services/Http.h"
#include "platform/ui/Root.h"

namespace platform {
namespace {

void takeInput() {
    input().beginFrame();
    adverts().update();
}

void deliverCompletions() {
    HttpRequest::completeFinished();
    cloud().completeFinished();
    updateAssetRequests();
    audio().update(clocks().realDelta());
}

void runFixedSteps() {
    // A frame may take several fixed steps or none, so FixedUpdate and physics do not run in a
    // fixed ratio to Update.
    while (clocks().takeFixedStep()) {
        componentCalls().run(FrameHook::FixedUpdate);
        stepPhysics(Clocks::kFixedDelta);
    }
    showBodies(clocks().fixedStepFraction());
}

void update() {
    componentCalls().run(FrameHook::Update);
    timers().update();
    tweens().update();
    routines().update();
}

void animate() {
    updateAnimation();
}

void lateUpdate() {
    componentCalls().run(FrameHook::LateUpdate);
    updateFollowers();
}

void endFrame() {
    routines().updateAtEndOfFrame();
    // Destruction is finished only after drawing and the end-of-frame routines have run.
    scenes().finishDestruction();
    freeRetiredObjects();
}

}  // namespace

void runFrame(float realDelta, const std::function<void()>& draw) {
    clocks().advance(realDelta);
    takeInput();
    deliverCompletions();
    componentCalls().startNew();
    runFixedSteps();
    guarded(ui::updateInterface);
    update();
    animate();
    lateUpdate();
    if (draw) guarded(draw);
    endFrame();
}

}  // namespace platform
