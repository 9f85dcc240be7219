// The monster kinds ("mt") that set up, walk or die otherwise than an ordinary monster.
#include <map>
#include <utility>

#include "data/GlobalFunction.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/run/FightManager.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/sound/NewSoundManager.h"
#include "meta/ChapterTaskManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Helicopter.h"
#include "monsters/kinds/KindSteps.h"
#include "platform/core/Timers.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr float kGroundSeekerLift = 0.3f;
constexpr float kHelicopterFade = 1.2f;
constexpr int kChickenDown = 1;

// An unset list becomes an empty vector, so callers need to check only the size.
std::vector<Vec3> pointsOf(const CfgList<Vec3>& list) {
    return list ? list.items() : std::vector<Vec3>{};
}

// Turns a kind that flies in with the player's heading.
void faceAsPlayer(MonsterObject& m) {
    const PlayerObject* player = FightManager::_player.get();
    if (player && player->baseObject) m.angle = player->baseObject->eulerAngles();
}

// Those around it within its attack range, other than itself, that live.
template <typename Visit>
void forEachInRange(MonsterObject& m, const std::vector<Ref<MonsterObject>>& around, Visit visit) {
    for (const Ref<MonsterObject>& other : around) {
        if (other.get() == &m || other->isDead) continue;
        // The distance counts height as well, and a monster exactly at attackRange is still
        // visited.
        if (glm::distance(other->getCurPosition(), m.getCurPosition()) > m.attackRange) continue;
        visit(*other);
    }
}

// The kinds that glide straight toward where they head.
void glide(MonsterObject& m) {
    m.Translate();
}

KindRules ordinary() {
    return {
        .layer = [](MonsterObject& m) { m.layerAsFighter(); },
        .emerge = [](MonsterObject& m) { m.emergeAsFighter(); },
        .splashesAtHeadShot = true,
        .facesTargetAtSetUp = true,
        .turnsToCast = true,
        .turnsAsItGoes = true,
    };
}

// Shares the fighter's emerging with the ordinary kind, but leaves the layer step and the flags at
// their defaults.
KindRules dancer() {
    return {.emerge = [](MonsterObject& m) { m.emergeAsFighter(); }};
}

// The shop car drives in on the timeline that the wave's sixth number names.
KindRules shopCar() {
    return {.emerge = [](MonsterObject& m) {
        const FloatList* row = FightManager::CurMaxWaveCfg();
        // The size is tested before the sixth number is read. A shorter row or a zero there starts
        // no timeline; a row ending 0, 7 with six numbers starts timeline 7.
        if (row && row->size() >= 6 && (*row)[5] != 0) m.OnLoadTimeLine(static_cast<int>((*row)[5]));
    }};
}

// Emerging only marks the skill as complete; unlike a fighter it does not go through
// emergeAsFighter.
KindRules directCaster() {
    return {
        .layer = [](MonsterObject& m) { m.setBaseLayer(LayerHelper::Idx_Enemy); },
        .emerge = [](MonsterObject& m) { m.isskillcomplete(true); },
    };
}

KindRules itemLayer() {
    return {.layer = [](MonsterObject& m) { m.setBaseLayer(LayerHelper::Idx_Item); }, .thunderProof = true};
}

// Heads for the fixed point in fiextargetpos and is removed through DelayRemove once it arrives,
// so reaching the point ends its life.
KindRules passerBy() {
    return {
        .targetPos = [](MonsterObject& m) { return m.fiextargetpos; },
        .arrive = [](MonsterObject& m) { m.DelayRemove({}); },
        .splashesAtHeadShot = true,
    };
}

KindRules capturer() {
    return {
        .targetPos = [](MonsterObject&) -> Vec3 {
            const Ref<MonsterObject>& target = FightManager::ArrestMonster;
            // Without a target the answer is the origin, which it does not glide to, because the
            // translate step below also requires a target.
            if (!target) return kZero;
            // The spine is the preferred aim; a target that has no such mount is approached at its
            // own position.
            const Handle<Node> spine = target->GetObjectPendant(BodyPoint::Spine);
            return spine ? spine->position() : target->getCurPosition();
        },
        .arrive =
            [](MonsterObject& m) {
                // The exchange sets pathed and returns its old value, so the catch runs on the
                // first arrival and later arrivals do nothing.
                if (!std::exchange(m.pathed, true)) m.catchArrestTarget();
            },
        // It glides only while the monster it comes for is still there to catch.
        .translate =
            [](MonsterObject& m) {
                const Ref<MonsterObject>& target = FightManager::ArrestMonster;
                // The glide also stops once arrested is set, even if the target still exists.
                if (target && !target->isDisposed && !m.arrested) m.Translate();
            },
        .splashesAtHeadShot = true,
        .facesTargetAtSetUp = true,
        .turnsToCast = true,
    };
}

// The aim is the terrain picked from its current position, raised by the lift: ground at height 2
// gives 2.3. It is worked out again on each call, so it follows the monster. On arrival the body
// is only hidden; this step does not remove the monster.
KindRules groundSeeker() {
    return {
        .layer = [](MonsterObject& m) { m.layerAsFighter(); },
        .targetPos =
            [](MonsterObject& m) { return SceneProxy::PickTerrainPos(m.getCurPosition()) + kUp * kGroundSeekerLift; },
        .arrive =
            [](MonsterObject& m) {
                const Handle<Node> body = m.animatorComponent ? m.animatorComponent->TargetAnimatorObject() : nullptr;
                if (body) body->setActive(false);
            },
        .translate = glide,
        .splashesAtHeadShot = true,
        .movesInHeight = true,
    };
}

KindRules airdrop() {
    return {
        .setUp =
            [](MonsterObject& m) {
                // The landing point lies dropdis straight below the set-up position: from height
                // 10 with dropdis 8 it lands at 2. It is stored once here, and targetPos goes on
                // returning it.
                m.DropPos = m.position - kUp * m.MonsterCfg->dropdis;
                faceAsPlayer(m);
            },
        .targetPos = [](MonsterObject& m) { return m.DropPos; },
        .arrive = [](MonsterObject& m) { m.PopPanel(); },
        .translate = glide,
        .movesInHeight = true,
        .neverTurns = true,
    };
}

KindRules helicopter() {
    return {
        .setUp =
            [](MonsterObject& m) {
                // The tables are copied into this monster's own state, so the steps below read the
                // copies.
                m.copter().DropBoomerList = pointsOf(m.MonsterCfg->dropboomer);
                m.copter().FlyPosList = pointsOf(m.MonsterCfg->flymove);
                // Entry 1 is the start and entry 2 the point that targetPos heads for; entry 0 is
                // not read here. A list too short for either falls back to the origin, so two
                // entries give a start but no flight point.
                m.position = m.copter().FlyPosList.size() >= 2 ? m.copter().FlyPosList[1] : kZero;
            },
        .targetPos =
            [](MonsterObject& m) { return m.copter().FlyPosList.size() >= 3 ? m.copter().FlyPosList[2] : kZero; },
        .arrive =
            [](MonsterObject& m) {
                m.copter().bDropBoomer = m.copter().bDropBoomRand = false;
                // A number above zero means the rotor sound is playing. It is set back to zero
                // after the stop, so that another arrival does not stop the same number twice.
                if (GlobalFunction::Helicopter_Fly5 > 0) {
                    NewSoundManager::Instance().stop(GlobalFunction::Helicopter_Fly5, StopMode::Fade, kHelicopterFade);
                    GlobalFunction::Helicopter_Fly5 = 0;
                }
                // The removal comes last, after the steps that still use the monster's state.
                FightManager::RemoveObject(&m);
            },
        .translate = glide,
        .turnsToCast = true,
        .turnsAsItGoes = true,
    };
}

KindRules plane() {
    return {
        .setUp =
            [](MonsterObject& m) {
                faceAsPlayer(m);
                m.InitParadrop();
                // The sound's number is kept in a global, not in the monster, and the helicopter's
                // arrival step uses that same global to fade the sound out.
                GlobalFunction::Helicopter_Fly5 = NewSoundManager::Instance().playSound(kHelicopterSound, 1, true, 1);
            },
    };
}

KindRules cow() {
    return {
        .setUp =
            [](MonsterObject& m) {
                // Eating is scheduled only when the row has at least three entries. The timer
                // follows the fight's rate, so it stands still while the fight is paused.
                if (m.MonsterCfg->eat && m.MonsterCfg->eat.size() > 2) {
                    timers().add(m.eatDelay(), 1, {&m, &MonsterObject::MonsterEat},
                                 {.scaled = true, .rate = &FightManager::Timerate});
                }
            },
        .death =
            [](MonsterObject& m, const std::vector<Ref<MonsterObject>>&) {
                // Losing a cow takes one off the task's progress, but only if that task is
                // present.
                if (ChapterTaskManager::hasTask(EChapterTaskType::Protect_Dairy)) {
                    ChapterTaskManager::addProgress(EChapterTaskType::Protect_Dairy, -1);
                }
                // Without this a pending timer would still call MonsterEat on the dead cow.
                timers().remove(&m, &MonsterObject::MonsterEat);
                m.playAnimation(EAnimatorState::Dead);
            },
        .thunderProof = true,
    };
}

KindRules deathBlast() {
    return {
        .death =
            [](MonsterObject& m, const std::vector<Ref<MonsterObject>>& around) {
                // The camp changes before the blow, so the damage is worked out with the monster
                // already on the player's side. strikeAround itself does not compare camps.
                m.camp = kPlayerCamp;
                KindSteps::strikeAround(m, around);
            },
        .splashesAtHeadShot = true,
        .blowsFromItsPlace = true,
    };
}

KindRules convert() {
    return {
        .death =
            [](MonsterObject& m, const std::vector<Ref<MonsterObject>>&) {
                // Death turns it over to the player's camp with attacking allowed, and it stays in
                // the fight until the scheduled removal takes it out.
                m.canAttack(true);
                m.camp = kPlayerCamp;
                m.scheduleRemoval();
            },
        .splashesAtHeadShot = true,
    };
}

KindRules chicken() {
    return {
        .death =
            [](MonsterObject& m, const std::vector<Ref<MonsterObject>>&) {
                // The state number goes straight to the animator rather than through
                // playAnimation; without an animator the removal is still scheduled.
                if (m.animatorComponent) m.animatorComponent->SetAnimatorInt("State", kChickenDown);
                m.scheduleRemoval();
            },
        .splashesAtHeadShot = true,
    };
}

KindRules deathBuffer() {
    return {
        .death =
            [](MonsterObject& m, const std::vector<Ref<MonsterObject>>& around) {
                if (!m.MonsterCfg->buf) return;
                // The buff goes to living neighbours of its own camp that have a buffer component.
                // The dying monster is skipped by forEachInRange, and its delayed removal follows
                // after the buffs are handed out.
                forEachInRange(m, around, [&](MonsterObject& other) {
                    if (other.camp == m.camp && other.bufferComponent)
                        other.bufferComponent->AddBuff(m.MonsterCfg->buf);
                });
                m.DelayRemove(Value());
            },
        .splashesAtHeadShot = true,
    };
}

KindRules grass() {
    // The first number of sumParam is what the fight manager receives.
    return {.death = [](MonsterObject& m, const std::vector<Ref<MonsterObject>>&) {
        FightManager::SetGrass(m.sumParam.valueOr(0));
    }};
}

KindRules tutorialTarget() {
    return {
        .death = [](MonsterObject& m, const std::vector<Ref<MonsterObject>>&) { m.dieAsTutorialTarget(); },
        .facesTargetAtSetUp = true,
        .turnsToCast = true,
        .turnsAsItGoes = true,
        .tutorialTarget = true,
    };
}

}  // namespace

// The table is built on the first call and then shared by every monster of a kind. The rules
// therefore capture nothing and get the monster as an argument; anything that belongs to one
// monster must be kept in that monster. The returned reference stays valid for the rest of the
// program.
const KindRules& kindRulesOf(int kind) {
    static const std::map<int, KindRules> table{
        {MonsterKind::Ordinary, ordinary()},
        {MonsterKind::DeathBlast, deathBlast()},
        {MonsterKind::PasserBy, passerBy()},
        {MonsterKind::Convert, convert()},
        {MonsterKind::Chicken, chicken()},
        {MonsterKind::Capturer, capturer()},
        {MonsterKind::DeathBuffer, deathBuffer()},
        {MonsterKind::GroundSeeker, groundSeeker()},
        {MonsterKind::TutorialNails, tutorialTarget()},
        {MonsterKind::TutorialMine, tutorialTarget()},
        {MonsterKind::TutorialSpring, tutorialTarget()},
        {MonsterKind::LightningProof, {.thunderProof = true}},
        {MonsterKind::Cow, cow()},
        {MonsterKind::Plane, plane()},
        {MonsterKind::Airdrop, airdrop()},
        {MonsterKind::Grass, grass()},
        {MonsterKind::Helicopter, helicopter()},
        {MonsterKind::DirectCaster, directCaster()},
        {MonsterKind::ItemLayer, itemLayer()},
        {MonsterKind::Dancer, dancer()},
        {MonsterKind::ShopCar, shopCar()},
    };
    static const KindRules none;
    const auto found = table.find(kind);
    // A kind that is not listed gets the default rules, not those of the ordinary kind, so a new
    // fighter kind needs its own entry.
    return found != table.end() ? found->second : none;
}

bool MonsterObject::isTutorialTarget() const {
    return kindRulesOf(monsterTYpe).tutorialTarget;
}

CopterState& MonsterObject::copter() {
    return state<CopterState>();
}

const CopterState& MonsterObject::copter() const {
    return state<CopterState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
