// The grass-hider runs to a grass monster, jumps into it, pops out to attack, dives back and reappears from a random
// grass monster. The grass plays the same jump, watch and attack animations as the monster inside it.
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/weapons/SkillComponent.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/GrassHider.h"
#include "monsters/kinds/KindSteps.h"
#include "platform/physics/Ragdoll.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

constexpr float kGrassSearchRange = 100;
constexpr float kJumpDistance = 1;

}  // namespace

// Null when no patch was chosen, when the linked life has ended, or when the patch is dead but
// still present. Callers therefore need no death check of their own.
Ref<MonsterObject> MonsterObject::liveTargetGrass() const {
    Ref<MonsterObject> target = grass().target_grass.ofLife();
    if (!target || target->isDead) return nullptr;
    return target;
}

// Runs on every update: finds a patch when there is none, then starts the jump once the monster is
// near enough. It waits for emergeEnd, so nothing is searched while the monster is still coming
// up.
void MonsterObject::SearchGrass() {
    if (!emergeEnd) return;
    if (!liveTargetGrass() && !grass().PreJump && !grass().Jumping) {
        // A gid that is set although no live patch answers to it means the patch was lost, so the
        // old state is cleared before a new one is chosen.
        if (grass().target_grass.gid() != 0) InteraGrassDead();
        Ref<MonsterObject> nearest;
        float best = kGrassSearchRange;
        const Vec3 here = getCurPosition();
        for (const Ref<MonsterObject>& candidate : FightManager::GetMonterTypes(MonsterKind::Grass)) {
            const float d = distance(here, candidate->getCurPosition());
            // The limit shrinks to the best distance so far: with patches at 40, 60 and 25 the
            // first is taken, the second skipped and the third wins. One beyond 100 is never
            // taken.
            if (candidate->isDead || d > best) continue;
            best = d;
            nearest = candidate;
        }
        if (nearest) {
            grass().target_grass = nearest.get();
            grass().search_grass = true;
            // The place is kept as a copy, so the run and the jump check below go by where the
            // patch stood when it was chosen.
            grass().grass_pos = nearest->getCurPosition();
        }
    }
    if (grass().search_grass && distance(getCurPosition(), grass().grass_pos) < kJumpDistance) InteraJump();
}

void MonsterObject::InteraJump() {
    // The distance check passes on each update near the patch; PreJump keeps the jump from
    // starting over every time.
    if (!grass().search_grass || grass().PreJump) return;
    grass().PreJump = true;
    playAnimation(S::Jump);
    GrassPlayAni(S::Jump);
}

// Shared end of the jump in and of the watch at a new patch. It frees the monster to attack, gives
// the puppet its active mode, and sets the Watch_e timer after which InteraPreWatchEnd tries to
// dive.
void MonsterObject::InteraJumpComplete() {
    grass().Jumping = false;
    grass().PreJump = false;
    isskillcomplete(true);
    if (puppetComponent) puppetComponent->SetPuppetMode(RagdollMode::Active);
    timers().add(MonsterCfg->Watch_e, 1, {this, &MonsterObject::InteraPreWatchEnd}, KindSteps::fightRate());
}

void MonsterObject::InteraPlaySkillEnd(int skil) {
    const SkillCfg::C_s_cfg* skill = SkillComponent::getCurSkillCfg(skil);
    // A negative value leaves the grass in the animation it has.
    if (skill && skill->at >= 0) GrassPlayAni(static_cast<EAnimatorState>(skill->at));
}

void MonsterObject::InteraAttackEnd() {
    startCooldown();
    playAnimation(S::Idle);
    // While it is still heading for a patch the skill stays unfinished.
    if (!grass().search_grass) isskillcomplete(true);
}

// Dives back if the patch still lives and no skill is running. During a skill it only leaves
// Predive raised and returns. The dive itself marks the skill unfinished, which lasts until
// InteraJumpComplete at the next patch.
void MonsterObject::InteraPreWatchEnd(const Value& /*obj*/) {
    if (!liveTargetGrass()) {
        isskillcomplete(false);
        return;
    }
    grass().Predive = true;
    if (!isskillcomplete()) return;
    isskillcomplete(false);
    grass().Predive = false;
    if (puppetComponent) puppetComponent->SetPuppetMode(RagdollMode::Disabled);
    playAnimation(S::Watch_end);
    GrassPlayAni(S::Watch_end);
}

void MonsterObject::InteraWatchEnd() {
    GrassPlayAni(S::Idle);
    // The end of this wait runs InteraStartWatch, which brings the monster out at a patch drawn at
    // random.
    timers().add(MonsterCfg->Watch_s, 1, {this, &MonsterObject::InteraStartWatch});
}

void MonsterObject::InteraStartWatch(const Value& /*obj*/) {
    const std::vector<Ref<MonsterObject>> patches = FightManager::GetMonterTypes(MonsterKind::Grass);
    if (patches.empty()) {
        // With no grass left near the player it would wait inside a grass that is gone.
        InteraGrassDead();
        SearchGrass();
        return;
    }
    // The draw is over all listed patches, so the one it dived into can come up again.
    const Ref<MonsterObject>& patch = patches[rng().below(0, static_cast<int>(patches.size()))];
    grass().target_grass = patch.get();
    if (animatorComponent && animatorComponent->targetAnimatorTrans) {
        // The body is moved before the watch animation starts, so that it rises at the new patch
        // and not at the old one.
        animatorComponent->targetAnimatorTrans->setPosition(patch->getCurPosition());
    }
    playAnimation(S::Watch);
    GrassPlayAni(S::Watch);
}

void MonsterObject::InteraGrassDead() {
    // A wait still running would otherwise move the body to a patch after the state was reset.
    timers().remove(this, &MonsterObject::InteraStartWatch);
    grass().Predive = false;
    grass().Jumping = false;
    grass().search_grass = false;
    // A jump cut short by the lost grass never ends, so it must not keep the next search waiting.
    grass().PreJump = false;
    playAnimation(S::Idle);
    isskillcomplete(false);
    grass().target_grass = {};
}

void MonsterObject::GrassPlayAni(EAnimatorState state) {
    if (const Ref<MonsterObject> target = liveTargetGrass()) target->playAnimation(state);
}

void MonsterObject::InteraMoveComplete() {
    // Ends the run but keeps target_grass, which the animations and the later dive still need.
    grass().search_grass = false;
}

void MonsterObject::InteraDead() {
    Ref<MonsterObject> other;
    FightManager::HasMonterAiType(aiType, other);
    // The end of the grass is set going when the lookup finds no other monster of this aiType.
    if (!other || other.get() == this) FightManager::delay_grass_end();
}

Behaviour grassHiderBehaviour() {
    return {
        .emerge = [](MonsterObject& m) { m.InitIntera(); },
        .update = [](MonsterObject& m) { m.SearchGrass(); },
        .ownMove =
            [](MonsterObject& m) {
                if (!m.grass().search_grass) return;
                m.isMove = true;
                // Walking must not replace the Jump animation, because the end of that animation
                // is what calls InteraJumpComplete.
                if (!m.grass().Jumping && !m.grass().PreJump) m.playAnimation(EAnimatorState::Walk);
            },
        .moveTarget = [](const MonsterObject& m) -> std::optional<Vec3> {
            if (m.grass().search_grass) return m.grass().grass_pos;
            return std::nullopt;
        },
        .arrive = [](MonsterObject& m) { m.InteraMoveComplete(); },
        .attackEnd = [](MonsterObject& m) { m.InteraAttackEnd(); },
        .animationEnd =
            [](MonsterObject& m, EAnimatorState state) {
                // Coming out at a patch ends like a jump, so the cycle of watch, dive and wait
                // begins again from here.
                if (state == EAnimatorState::Watch) {
                    m.playAnimation(EAnimatorState::Watch_loop);
                    m.InteraJumpComplete();
                    return true;
                }
                if (state == EAnimatorState::Jump) {
                    m.endJump();
                    m.InteraJumpComplete();
                    return true;
                }
                if (state != EAnimatorState::Watch_end) return false;
                m.InteraWatchEnd();
                return true;
            },
        .clearAtDeath = [](MonsterObject& m) { m.InteraDead(); },
    };
}

GrassHiderState& MonsterObject::grass() {
    return state<GrassHiderState>();
}

const GrassHiderState& MonsterObject::grass() const {
    return state<GrassHiderState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
