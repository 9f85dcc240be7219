/*
 * Starts the treasure box's leave, either because its time is up or because it was shot down, and
 * makes sure that the second case overrides the first.
 */
#include "monsters/kinds/TreasureBox.h"

#include "fight/buffs/BufferComponent.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/KindSteps.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::startLeave(const Value& obj) {
    box().boxCanMove = false;
    if (bufferComponent) bufferComponent->RemoveAll();
    if (hasActiveRagdoll()) {
        // Only the type counts: a bool, even false, means a kill.
        if (obj.is<bool>()) {
            box().leaveState = ELeaveState::Kill;
            // In Attack_loop the box is already waiting to go, so the wait is cut short. In
            // Attack_start the running animation is left to end by itself.
            if (curState == EAnimatorState::Attack_loop) {
                timers().remove(this, &MonsterObject::leaveTime);
                leaveEnd();
            } else if (curState != EAnimatorState::Attack_start) {
                playAnimation(EAnimatorState::Attack_start);
            }
            // A normal leave still pending would later overwrite Kill.
            timers().remove(this, &MonsterObject::startLeave);
        } else {
            box().leaveState = ELeaveState::Normal;
            playAnimation(EAnimatorState::Attack_start);
        }
    }
    timers().remove(this, &MonsterObject::boxRandPos);
}

}  // namespace GameWorld::GameScripts::GameObjects
