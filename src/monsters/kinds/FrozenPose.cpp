/*
 * Builds the behaviour table of a monster whose AI step does nothing but pause its animation. The
 * death blast is the shared strikeAround step, and once the monster is dead it blows from where it
 * stands. The end of the dance idle restores the body's layer first, so this happens even when no
 * base object is left to carry the glint.
 */
#include "monsters/kinds/FrozenPose.h"

#include "fight/components/AnimatorComponent.h"
#include "fight/effects/EffectsManager.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/SceneProxy.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/KindSteps.h"
#include "platform/render/Camera.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr int kFrozenPoseEffect = 23;

// Out of the dance, its body stands among the enemies again, and a glint shows it frozen.
void endDanceIdle(MonsterObject& m) {
    if (m.animatorComponent && m.animatorComponent->TargetAnimatorObject()) {
        const Handle<Node> body = m.animatorComponent->TargetAnimatorObject();
        body->setLayer(LayerHelper::Idx_Enemy);
        UObjectHelper::SyncLayer(body);
    }
    if (!m.baseObject) return;
    Vec3 at = m.getCurPosition();
    if (const Handle<Camera> camera = SceneProxy::GetMainCamera()) {
        // Half a unit towards the camera, then one up: with the body at (0, 0, 0) and the camera
        // at (0, 0, -10) the glint plays at (0, 1, -0.5).
        at += normalize(camera->node().position() - at) * 0.5f;
    }
    at.y += 1;
    EffectsManager::PlayEff(m.objectGid, kFrozenPoseEffect, {}, at);
}

}  // namespace

Behaviour frozenPoseBehaviour() {
    return {
        .aiStep = [](MonsterObject& m) { m.PauseAnim(true); },
        .danceIdleEnd = endDanceIdle,
        .deathBlast = KindSteps::strikeAround,
        .blowsFromItsPlace = [](const MonsterObject& m) { return m.isDead; },
        .keepsDeathEffect = true,
        .leavesAtDeath = true,
    };
}

}  // namespace GameWorld::GameScripts::GameObjects
