// What each special kind prepares for itself at spawn and at emergence. Their steps in the fight are their own files.
#include "data/GlobalFunction.h"
#include "fight/actors/PlayerObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectObject.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightManager.h"
#include "frame/assets/AssetProxy.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/sound/NewSoundManager.h"
#include "frame/sound/SoundManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Balloon.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/GrassHider.h"
#include "monsters/kinds/Helicopter.h"
#include "monsters/kinds/Lemon.h"
#include "monsters/kinds/TreasureBox.h"
#include "monsters/kinds/Watermelon.h"
#include "platform/animation/Timeline.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

// Special kinds are placed and given their starting state here, first by monster type, then by AI
// type, and again when they emerge. Kinds without a branch of their own go through step tables,
// where an empty step means there is nothing extra to do. Much of the later behaviour is started
// by one-shot timers that run at the fight's time rate, and a repeating action adds its own next
// timer. Per-kind state is reached through accessors such as balloon() and box().
constexpr float kEscortBehind = 2;
/// Straight behind, its walk to the captive would pass through the player's eye, the lens filled with it.
constexpr float kEscortAside = 2;
constexpr float kWatermelonLead = 2;

void addFightTimer(float seconds, MonsterObject& monster, void (MonsterObject::*method)(const Value&)) {
    timers().add(seconds, 1, {&monster, method}, {.scaled = true, .rate = &FightManager::Timerate});
}

}  // namespace

// The first matching branch ends the setup, so a kind handled by name, or one with plb of at least
// 1, never reaches its setUp step in the table.
void MonsterObject::initKindByType() {
    const PlayerObject* player = FightManager::_player.get();
    if (monsterTYpe == MonsterKind::ShopCar) {
        if (loadObject) playableDirector = loadObject->findComponentInChildren<TimelinePlayer>(Search::All);
        return;
    }
    if (monsterTYpe == MonsterKind::Capturer) {
        if (player && player->baseObject) {
            // With the player at x 10, z 10, forward along z and right along x, the start is x 12,
            // z 8. Only x and z are taken from it.
            const Vec3 start = player->getCurPosition() - player->baseObject->forward() * kEscortBehind +
                               player->baseObject->right() * kEscortAside;
            position.x = start.x;
            position.z = start.z;
        }
        // The height comes from the terrain at the captive's position, not at the escort's own
        // start, and stays as it was when there is no captive.
        if (const Ref<MonsterObject>& target = FightManager::ArrestMonster) {
            position.y = SceneProxy::PickTerrainY(target->getCurPosition());
        }
        SoundManager::play(kHelicopterSound, static_cast<SoundType>(1));
        return;
    }
    if (MonsterCfg->plb >= 1) {
        if (loadObject) playableDirector = loadObject->findComponentInChildren<TimelinePlayer>(Search::All);
        return;
    }
    if (const auto step = kindRulesOf(monsterTYpe).setUp) step(*this);
}

void MonsterObject::initKindByAiType() {
    if (const auto step = behaviourOf(aiType).setUp) step(*this);
    if (monsterTYpe == MonsterKind::Chicken) {
        FightManager::Chicken = this;
        // Index 1 is the second skill, hence the size check. With one skill or none, curSkill is
        // left alone.
        if (MonsterCfg->sk.size() > 1) curSkill = MonsterCfg->sk[1];
    }
}

void MonsterObject::emergeByAiType() {
    // A kind with its own emerge step skips CheckHPSkill here, so such a step has to call it
    // itself if the kind needs it.
    if (const auto step = behaviourOf(aiType).emerge) return step(*this);
    CheckHPSkill();
}

float MonsterObject::eatDelay() const {
    return static_cast<float>(rng().between(MonsterCfg->eat[1], MonsterCfg->eat[2]));
}

// Each run adds the timer for the next one with a newly drawn delay. A dead monster returns before
// that, which ends the chain.
void MonsterObject::MonsterEat(const Value& /*obj*/) {
    if (isDead) return;
    playAnimation(EAnimatorState::Idle2);
    addFightTimer(eatDelay(), *this, &MonsterObject::MonsterEat);
}

void MonsterObject::InitParadrop() {
    if (MonsterCfg->detme > 0) {
        timers().add(MonsterCfg->detme, 1, {this, &MonsterObject::DropParad},
                     {.scaled = true, .rate = &FightManager::Timerate});
    }
}

void MonsterObject::InitBalluteRnder() {
    const Handle<Node> body = animatorComponent ? animatorComponent->targetAnimatorTrans : nullptr;
    // The renderer is looked for on the third child, so at least three children are needed.
    // Otherwise the BalluteRender guards below skip the hiding.
    if (body && body->childCount() > 2) balloon().BalluteRender = body->child(2).findComponent<Renderer>();
    balloon().CurBalluteHp = MonsterCfg->b_hp;
    UpdateBalluteRender();
    if (balloon().BalluteRender) balloon().BalluteRender->node().setActive(false);
    balloon().BalluteTrans = optionalMount(BodyPoint::Ballute);
    // The mount waits on the logic layer until BalluteInit moves it to the enemy layer.
    if (balloon().BalluteTrans && balloon().BalluteTrans->layer() != LayerHelper::Idx_Logic) {
        balloon().BalluteTrans->setLayer(LayerHelper::Idx_Logic);
    }
}

void MonsterObject::BalluteInit() {
    if (rigidbody) rigidbody->setKinematic(true);
    isskillcomplete(false);
    canAttack(false);
    playAnimation(EAnimatorState::Idle2);
    balloon().Rising = true;
    // The goal is measured from the terrain and not from the current height: ground at 3 with
    // rising_h 5 gives 8, wherever the body is now.
    balloon().RisingPos = SceneProxy::PickTerrainPos(getCurPosition()) + kUp * MonsterCfg->rising_h;
    balloon().CurBalluteHp = MonsterCfg->b_hp;
    // The scripted opening monster is left on the layer InitBalluteRnder gave it.
    if (balloon().BalluteTrans && monsterid != kMonsterScriptedOpening) {
        balloon().BalluteTrans->setLayer(LayerHelper::Idx_Enemy);
    }
}

void MonsterObject::InitWatermelon() {
    isskillcomplete(false);
    canAttack(false);
    melon().HitTagret = false;
    pskid = 0;
    if (const PlayerObject* player = FightManager::_player.get(); player && player->baseObject) {
        // The target is a point two units in front of the player as he stands now. It is computed
        // once here, so a later move of the player does not shift it by itself.
        melon().WameMoveTargetPos = player->getCurPosition() + player->baseObject->forward() * kWatermelonLead;
    }
    if (puppetComponent) puppetComponent->SetPuppetMode(RagdollMode::Kinematic);
    if (animatorComponent && animatorComponent->targetAnimatorTrans) {
        animatorComponent->targetAnimatorTrans->setLayer(LayerHelper::Idx_Enemy);
    }
    if (rigidbody) rigidbody->freeze = Freeze::All;
    playAnimation(EAnimatorState::Elude_start);
}

void MonsterObject::InitSwimming() {
    isWatch = false;
    UpdateSwimming();
    timers().add(MonsterCfg->Watch_s, 1, {this, &MonsterObject::SwimmWatch},
                 {.scaled = true, .rate = &FightManager::Timerate});
}

void MonsterObject::InitIntera() {
    grass().Predive = false;
    grass().Jumping = false;
    grass().search_grass = false;
    isskillcomplete(false);
    grass().PreJump = false;
    grass().target_grass = {};
}

void MonsterObject::initBoxMonster() {
    ContinueKillManager::Instance().timeStep = 0;
    box().leaveState = ELeaveState::Null;
    // The table packs two delays in tenths of a second into one number: 3015 is 3.0 s and 1.5 s.
    const int watch = static_cast<int>(MonsterCfg->Watch_s);
    // Integer division drops the last two digits, and the cast before dividing by 10 keeps the
    // tenths. So 2507 gives 25, then 2.5 s, and the remainder 7 gives 0.7 s. The second delay
    // cannot exceed 9.9 s.
    const int normalTenths = watch / 100;
    box().normalLeaveTime = static_cast<float>(normalTenths) / 10;
    box().killLeaveTime = static_cast<float>(watch % 100) / 10;
    timers().add(MonsterCfg->Watch_e, 1, {this, &MonsterObject::startLeave},
                 {.scaled = true, .rate = &FightManager::Timerate});
    if (!chaptercfg || !chaptercfg->randps) return;
    const CfgList<Vec3>& points = chaptercfg->randps;
    // Entry 0 is skipped, as it is in boxRandPos. The point within one unit of the spawn place is
    // remembered, so that the first move does not choose the place where the box already stands.
    for (int index = 1; index < points.size(); ++index) {
        if (distance(SceneProxy::PickTerrainPos(points[index]), position) < 1) {
            box().lastRandIndex = index;
            break;
        }
    }
}

void MonsterObject::boxRandPos(const Value& /*obj*/) {
    // Once leaving has begun, no new target may be given.
    if (box().leaveState != ELeaveState::Null) return;
    if (chaptercfg && chaptercfg->randps) {
        const CfgList<Vec3>& points = chaptercfg->randps;
        const int count = points.size();
        if (count > 1) {
            int index = rng().between(1, count - 1);
            if (index == box().lastRandIndex) {
                // A repeated draw moves to a neighbour. With five points and last index 3, drawing
                // 3 gives 2; with last index 1, drawing 1 gives 2. With two points only index 1
                // exists, so it is used again.
                if (index > 1) {
                    --index;
                } else if (index < count - 1) {
                    ++index;
                }
            }
            randPos = SceneProxy::PickTerrainPos(points[index]);
            box().lastRandIndex = index;
        }
    }
    // This also runs when there was no list to draw from, and the target is then whatever randPos
    // already held.
    box().boxCanMove = true;
    box().targetBoxPos = randPos;
}

void MonsterObject::InitLemon() {
    const Handle<Node> body = animatorComponent ? animatorComponent->targetAnimatorTrans : nullptr;
    // The shield is found by the body's own name plus a suffix: a body called "Melon" needs a
    // descendant called "Melon_1". Renaming either node breaks the lookup, and the shield is then
    // skipped.
    if (body) lemon().tfLemonShield = body->findDeep(body->name() + "_1");
    lemon().tfBoneLemonSheild = GetObjectPendant(std::string("Prop1"));
    // A pooled lemon may have died while its shield was away.
    if (lemon().tfLemonShield) lemon().tfLemonShield->setActive(lemon().ShieldBack);
    if (lemon().tfBoneLemonSheild) lemon().tfBoneLemonSheild->setActive(lemon().ShieldBack);
}

void MonsterObject::OnLoadTimeLine(int id) {
    const std::string address =
        resPathCombine(fmt::format("Monster/{0}/A_P_Monster_{0}_Root_Timeline_{1}.playable", objectResid, id));
    AssetProxy::Load(address, address, {this, &MonsterObject::TimeLineLoaded});
}

}  // namespace GameWorld::GameScripts::GameObjects
