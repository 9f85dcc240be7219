/*
 * Holds the timed steps of the swimmer's look out of the water: one timer starts the look, a
 * second one starts the dive back, and both can be cancelled together.
 */
#include "monsters/kinds/Swimmer.h"

#include "fight/components/PuppetComponent.h"
#include "frame/helpers/LayerHelper.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Timers.h"
#include "platform/physics/Ragdoll.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::SwimmWatch(const Value& /*obj*/) {
    // The timer may fire after the swimmer has left deep water or died; the look is then dropped.
    if (GetDeepArea() != SwimmerState::kDeepWater) return;
    isWatch = true;
    playAnimation(EAnimatorState::Diving_watch);
}

void MonsterObject::SwimmWatch_End(const Value& /*obj*/) {
    if (puppetComponent) puppetComponent->SetPuppetMode(RagdollMode::Disabled);
    if (blueberry) blueberry->setLayer(LayerHelper::Idx_Logic);
    playAnimation(EAnimatorState::Diving_start);
}

void MonsterObject::ClearSwimming() {
    timers().remove(this, &MonsterObject::SwimmWatch);
    timers().remove(this, &MonsterObject::SwimmWatch_End);
}

}  // namespace GameWorld::GameScripts::GameObjects
