/*
 * Runs a boss that can hold a skill back until its weapons have grown and can close up to send
 * bullets back. HelmetBossSkill either starts a skill at once or parks its number in the shared
 * weapons() state, where HelmetSkillGrothComplete picks it up. HelmetElude stores the rebound
 * damage there too and arms the timer that ends the closed state. While the closed loop plays,
 * HelmetRebound answers a skill with a bullet, pooled or loaded first, and both routes end in
 * ShootSkill.
 */
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/ReboundBullectMoveComponent.h"
#include "fight/weapons/SkillObject.h"
#include "frame/Pool.h"
#include "frame/assets/AssetProxy.h"
#include "frame/scenes/SceneProxy.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/GrownWeapons.h"
#include "platform/core/Log.h"
#include "platform/core/Timers.h"
#include "platform/scene/Node.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

/// The helmet boss's skill that waits for its two weapons.
constexpr int kGrowingSkill = 126;
constexpr int kClosedHelmet = 81;
constexpr const char* kSkillNode = "Skill";

/// What a rebound bullet needs while its model loads.
struct ReboundWish {
    Vec3 point;
    std::string address;
    int bossGid = 0;
    int damage = 0;
};

std::string projectileAddress(int resource) {
    // The number goes in twice, as folder and as file name: 12 gives
    // Actor/Prefabs/Skill/12/A_P_Skill_12.prefab. The same string serves as the pool key and as
    // the load path.
    return fmt::format("Actor/Prefabs/Skill/{0}/A_P_Skill_{0}.prefab", resource);
}

}  // namespace

void MonsterObject::HelmetBossSkill(int skill) {
    pskid = 0;
    weapons().helmet_skill = skill;
    if (skill == kGrowingSkill) {
        playAnimation(S::Idle);
        growthRightWeap(true);
    } else {
        PlaySkill(skill, true);
    }
}

void MonsterObject::HelmetSkillGrothComplete() {
    PlaySkill(weapons().helmet_skill, true);
}

void MonsterObject::HelmetElude(int idx) {
    // Entry 2 of the row is how long the helmet stays closed, entry 3 the damage of the bullets it
    // returns.
    const FloatList& row = MonsterCfg->hsk[idx];
    weapons().ReboundDamage = static_cast<int>(row.valueOr(3));
    if (timers().isPending(this, &MonsterObject::HelmetEludeEnd)) {
        // Closed already: it stays closed, for the new phase's time.
        timers().remove(this, &MonsterObject::HelmetEludeEnd);
    } else {
        playAnimation(S::Elude_start);
        EffectsManager::PlayEff(objectGid, kClosedHelmet, {this, [this](EffectObject& effect) {
                                                               // The effect arrives through a callback, so the boss
                                                               // may be dead or the fight over by then; only a live
                                                               // boss in a running fight keeps the link.
                                                               if (isDead || !FightManager::isFighting) {
                                                                   EffectsManager::Remove(effect, false);
                                                               } else {
                                                                   weapons().ReboundEff = effect;
                                                               }
                                                           }});
    }
    timers().add(row.valueOr(2), 1, {this, &MonsterObject::HelmetEludeEnd},
                 {.scaled = true, .rate = &FightManager::Timerate});
}

void MonsterObject::HelmetEludeEnd(const Value&) {
    // The link can be empty here, for instance when the callback has not delivered the effect.
    if (EffectObject* effect = weapons().ReboundEff.get()) EffectsManager::Remove(*effect, false);
    weapons().ReboundEff = {};
    playAnimation(S::Elude_end);
}

bool MonsterObject::HelmetRebound(SkillObject& skill) {
    // Bullets bounce only in the loop, not during the opening or closing clip; false tells the
    // caller that nothing was sent back.
    if (curState != S::Elude_loop || !skill.SkillCfg) return false;
    const std::string address = projectileAddress(skill.SkillCfg->r);
    if (const Handle<Node> pooled = Pool::getItemByClass<Node>(address)) {
        ShootSkill(*pooled, _HitPoint, *this, address, weapons().ReboundDamage);
    } else {
        // The wish records the hit point, damage and boss id now, because they may have changed
        // when the load ends.
        AssetProxy::Load(address, Value(ReboundWish{_HitPoint, address, objectGid, weapons().ReboundDamage}),
                         {this, &MonsterObject::HelmetReboundSkill});
    }
    return true;
}

void MonsterObject::ShootSkill(Node& obj, Vec3 pos, MonsterObject& owner, const std::string& path, int damage) {
    // The bullet sets off when it becomes active, so it waits inactive until it knows who sent it.
    obj.setActive(false);
    // A pooled bullet may still carry its mover, so one is added only when none is found.
    Handle<ReboundBullectMoveComponent> mover = obj.findComponent<ReboundBullectMoveComponent>();
    if (!mover) mover = obj.addComponent<ReboundBullectMoveComponent>();
    mover->owner = &owner;
    mover->path = path;
    mover->damage = damage;
    SceneProxy::AddObjectToNode(kSkillNode, obj);
    obj.setPosition(pos);
    obj.setActive(true);
}

void MonsterObject::HelmetReboundSkill(const Value& uobj, const Value& data) {
    const Handle<Node> bullet = uobj.handle<Node>();
    if (!bullet) {
        Log::warning("资源加载失败:{0}", getResLoadPath());
        return;
    }
    const ReboundWish& wish = data.as<ReboundWish>();
    // The boss may have died or changed its id during the load; the bullet then goes to the pool,
    // inactive, instead of flying.
    if (isDead || objectGid != wish.bossGid) {
        bullet->setActive(false);
        Pool::recover(wish.address, bullet);
        return;
    }
    ShootSkill(*bullet, wish.point, *this, wish.address, wish.damage);
}

}  // namespace GameWorld::GameScripts::GameObjects
