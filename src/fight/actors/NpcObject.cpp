/*
 * Runs an ally that acts by itself: once set up it takes full health, an animator and a weapon
 * from its config row, walks its path, then faces the nearest ordinary monster and plays the
 * skills that are ready. The weapon comes from the pool or from a load, and both ways end in
 * mountWeapon. ismoveing holds back the fighting until moveComplete clears it. On death, the goals
 * of the stage are looked at before the object leaves the scene.
 */
#include "fight/actors/NpcObject.h"

#include "fight/components/AnimatorComponent.h"
#include "fight/components/AnimatorEventComonent.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillComponent.h"
#include "frame/Pool.h"
#include "frame/assets/AssetProxy.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/SceneProxy.h"
#include "meta/ChapterTaskManager.h"
#include "meta/TalkManager.h"
#include "monsters/MonsterView.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clocks.h"
#include "platform/scene/NodeTweens.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr int kFirstSkill = 2;
constexpr float kSearchRadius = 1000;
constexpr int kProtectTheHostage = 4;
constexpr float kLookAhead = 0.8f;
constexpr int kSamplesPerSegment = 10;
constexpr float kChestHeight = 1.2f;

}  // namespace

std::string NpcObject::getResLoadPath() const {
    return resPathCombine(fmt::format("Npc/{0}/A_P_Npc_{0}.prefab", objectResid));
}

std::string NpcObject::getAnimatorPath(int id) const {
    return resPathCombine(fmt::format("Weapon/{0}/A_C_Weapon_{0}.controller", id));
}

std::string NpcObject::weaponAddress() const {
    // This address is also the pool key in parkWeapon, so the weapon id in npccfg must stay the
    // same while a weapon is mounted, or the model would be filed under another weapon.
    return resPathCombine(fmt::format("Weapon/{0}/A_P_Weapon_{0}.prefab", npccfg ? npccfg->weap : 0));
}

void NpcObject::onLoadObjectPrefabed(Node& model) {
    FightObject::onLoadObjectPrefabed(model);
    // Needed before a weapon arrives, since mountWeapon hangs the weapon under this node.
    _root = model.findDeep("root");
}

void NpcObject::onInitObject() {
    FightObject::onInitObject();
    maxhp = getAttValue(kMaxHp);
    // setHp caps at kMaxHp, so the attributes must be filled in before this runs; otherwise the
    // NPC would start with 0 health.
    setHp(getAttValue(kMaxHp));
    curSkill = kFirstSkill;
    if (!npccfg) return;
    if (npccfg->weap > 0) changeAnimator(npccfg->weap);
    if (npccfg->move) setMove(npccfg->move->pos, npccfg->move->t);
    createWeap();
}

void NpcObject::setMove(const CfgList<Vec3>& points, float time) {
    std::vector<Vec3> path;
    for (const Vec3& point : points.rows()) path.push_back(point);
    // Without points or a model no walk starts, so moveComplete does not run and its talk is not
    // opened.
    if (path.empty() || !loadObject) return;
    // The shell still waits out of sight, and the walk would start from there.
    loadObject->setPosition(path.front());
    const PathOptions options{.isCurved = false, .samplesPerSegment = kSamplesPerSegment, .lookAhead = kLookAhead};
    tweenPath(*loadObject, std::move(path), time, options)
        .ease(Ease::Linear)
        .onComplete(this, &NpcObject::moveComplete);
    playAnimation(EAnimatorState::Walk);
    ismoveing = true;
}

void NpcObject::moveComplete() {
    playAnimation(EAnimatorState::Idle);
    ismoveing = false;
    if (npccfg && npccfg->move && npccfg->move->talk_e > 0) TalkManager::talk(npccfg->move->talk_e, nullptr);
}

void NpcObject::createWeap() {
    if (const Handle<Node> pooled = Pool::getItemByClass<Node>(weaponAddress())) return mountWeapon(pooled);
    // The weapon id travels with the request and comes back as the second argument of
    // onLoadWeapon, which uses it in the log.
    AssetProxy::Load(weaponAddress(), npccfg->weap, {this, &NpcObject::onLoadWeapon});
}

void NpcObject::onLoadWeapon(const Value& weapon, const Value& id) {
    const Handle<Node> model = weapon.handle<Node>();
    if (!model) {
        Log::warning("资源加载失败:{}", id.toInt());
        return;
    }
    // The load can finish after the NPC has been removed. The model then goes to the pool instead
    // of onto a disposed object.
    if (isDisposed) return parkWeapon(model);
    mountWeapon(model);
}

void NpcObject::mountWeapon(Handle<Node> weapon) {
    // A different weapon still in hand goes back to the pool first. The comparison keeps a weapon
    // that is mounted a second time from being parked while in use.
    if (_weapon && _weapon != weapon) parkWeapon(_weapon);
    _weapon = weapon;
    if (_root) weapon->setParent(_root);
    weapon->setActive(true);
    _weaponAni = weapon->findComponentInChildren<Animator>(Search::All);
    if (_weaponAni) _weaponAni->node().findOrAddComponent<AnimatorEventComonent>();
    UObjectHelper::Normalize(weapon);
}

void NpcObject::parkWeapon(Handle<Node> weapon) {
    weapon->setActive(false);
    // Moving the node under the recycle node takes it out of the NPC's own tree, so it no longer
    // follows that model.
    SceneProxy::AddObjectToNode(SceneProxy::kRecycleNode, weapon, false, false);
    Pool::recover(weaponAddress(), weapon);
}

void NpcObject::onUpdate() {
    if (!initanictrcple || ismoveing || !npccfg || !npccfg->isat) return;
    const Ref<FightObject> target = getMonster();
    // The test applies to the nearest monster alone: while that one has not emerged, the NPC waits
    // and does not turn to one farther away.
    if (!target || !hasEmerged(*target) || target->isDead) return;
    if (const Handle<Node> body = animatorComponent ? animatorComponent->targetAnimatorTrans : nullptr) {
        const Vec3 aim = target->getCurPosition();
        // Aiming at the body's own height turns it about the vertical axis only; a higher or lower
        // monster would otherwise tilt it.
        body->lookAt({aim.x, body->position().y, aim.z});
    }
    for (const int skill : npccfg->skills.rows()) {
        // The loop does not stop at the first success, so each listed skill that canPlay allows at
        // its turn is started, in the order of the config.
        if (skillComponent->canPlay(skill)) PlaySkill(skill, false);
    }
}

void NpcObject::onRemove() {
    // A walk that outlived its life would carry the pooled model about and start its talk.
    if (loadObject) tweens().kill(*loadObject);
    FightObject::onRemove();
    ismoveing = false;
}

Ref<FightObject> NpcObject::getMonster() const {
    Ref<FightObject> nearest;
    // Starting at the search radius means a monster must be strictly nearer than that to be
    // chosen. At equal distances the one visited first stays.
    float best = kSearchRadius;
    const Vec3 here = getCurPosition();
    FightManager::EachEnemyAround(*this, here, kSearchRadius, kSearchRadius, kMonsterCamp, [&](FightObject& monster) {
        if (!isOrdinaryMonster(monster)) return true;
        const float distance = glm::distance(here, monster.getCurPosition());
        if (distance < best) {
            best = distance;
            nearest = Ref<FightObject>(&monster);
        }
        return true;
    });
    return nearest;
}

Ref<BaseObject> NpcObject::getAtttarget() {
    return getMonster();
}

Handle<Node> NpcObject::getgetAtttargetTrans() {
    const Ref<FightObject> target = getMonster();
    if (!target) return nullptr;
    // getgetAtttargetPos reads the monster back from here to find its chest. When there is no
    // target, the earlier value stays, so the returned node has to be checked first.
    aimMonster = target.get();
    if (target->animatorComponent && target->animatorComponent->targetAnimatorTrans) {
        return target->animatorComponent->targetAnimatorTrans;
    }
    return target->loadObject;
}

// Shots that fly at their target would otherwise make for the world's origin.
Vec3 NpcObject::getgetAtttargetPos() {
    const Handle<Node> body = getgetAtttargetTrans();
    if (!body) return kZero;
    const Ref<FightObject> target = aimMonster.get();
    const Handle<Node> chest = target ? target->GetObjectPendant(BodyPoint::Chest) : nullptr;
    // Without a chest point the aim lies 1.2 above the body node, so a body at height 0.5 is aimed
    // at 1.7.
    return chest ? chest->position() : body->position() + kUp * kChestHeight;
}

void NpcObject::onAnimatorEnd(EAnimatorState state) {
    if (state == EAnimatorState::Attack_end) {
        // The cooldown runs from the end of the attack animation: an attack that ends at time 10
        // with a cooldown of 3 stores 13.
        skillComponent->setTime(curSkill, skillComponent->getCurskillCD(curSkill) + clocks().time());
    }
    playAnimation(EAnimatorState::Idle);
}

bool NpcObject::playAnimation(EAnimatorState state, bool reset, int lay) {
    const bool played = FightObject::playAnimation(state, reset, lay);
    // The weapon's animator follows only when the body has accepted the state, so the two do not
    // drift apart.
    if (!played || !_weaponAni) return played;
    if (reset) _weaponAni->play(nameOfState(state), lay, 0);
    if (_weaponAni->node().isActive()) _weaponAni->setInt("State", static_cast<int>(curState));
    return played;
}

bool NpcObject::onTakeDamage(Ref<BaseObject> origobj, int damage, const Collision* collision,
                             Handle<Collider> collider) {
    // Health drops only when the base class returns true; setHp keeps it from going below 0.
    if (FightObject::onTakeDamage(origobj, damage, collision, collider)) setHp(_hp - damage);
    isDead = _hp < 1;
    if (!isDead) return true;
    const C_c_cfg_list_cond* objectives =
        ChapterTaskManager::getTaskCond(FightManager::CurChapter, FightManager::CurLevel);
    if (objectives) {
        // The rows of the goal list are counted from 1, so index 0 is passed over.
        for (int index = 1; index < objectives->main.size(); ++index) {
            const bool protects = objectives->main[index].valueOr(1) == kProtectTheHostage;
            const bool met =
                ChapterTaskManager::isRowComplete(FightManager::CurChapter, FightManager::CurLevel, index, true);
            // A protection goal that is still unmet when the NPC dies calls reach; other goals do
            // not.
            if (protects && !met) FightManager::reach();
        }
    }
    FightManager::RemoveObject(this);
    return true;
}

}  // namespace GameWorld::GameScripts::GameObjects
