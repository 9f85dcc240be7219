/*
 * Decides what a hit does to a monster beyond the loss of hit points: whether it counts as a head
 * shot, whether a limb comes off, which posture buffs fire, and how a blast or a shove moves the
 * body. The limb and head tests share the last hit's collider data (`_HitColliderName`,
 * `_HitColliderObject`, `_colider_l`), so that must describe the current hit before they run.
 * Thresholds are compared on the scale of `hpRate`. The lightning link works in two steps, as the
 * target is stored first and read when the effect's callback runs. The remaining code feeds hit
 * points to the crumbling animation and to the fight data.
 */
#include "data/player/Ids.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PendantController.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectObject.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/SceneProxy.h"
#include "meta/DataManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/ArcFlight.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Watermelon.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Muscle.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"

namespace GameWorld::GameScripts::GameObjects {

namespace {

using Mode = MonsterObject::EEludeMode;

/// Its animator "State" while it crumbles.
constexpr int kTombstoneCrumbling = 5;
/// The guard's tray: a blast through it bursts it with its own effect.
constexpr int kPendantHidesBar = 2;
constexpr int kPendantEffect = 52;
constexpr int kUpwardSkill = 143;
constexpr float kUpwardReach = 5;

// An unknown bone gives an empty string, and the callers must test for that: an empty hit name
// would otherwise equal an empty bone and count as a head shot.
std::string headBone() {
    const auto name = PendantController::tryGetSkeletonName("Head");
    return name ? std::string(*name) : std::string();
}

// A blast's blow comes from where the monster that dealt it stands.
bool blowsFromItsPlace(const MonsterObject& monster) {
    // The rules of the monster type decide first; only when they say no is the optional step of
    // the AI type asked, and a missing step means no.
    if (kindRulesOf(monster.monsterTYpe).blowsFromItsPlace) return true;
    const auto step = behaviourOf(monster.aiType).blowsFromItsPlace;
    return step && step(monster);
}

}  // namespace

// Compares the bone that was hit with the head bone. With no collision it falls back on the stored
// `_HitColliderName`, which counts only while `_colider_l` is set. While the head elude mode is
// open and emergence is over, no hit is a head shot.
bool MonsterObject::isHeadShot(const Collision* collision) const {
    if (!collision && !_colider_l) return false;
    if (const_cast<MonsterObject*>(this)->isOpenElude(Mode::head) && emergeEnd) return false;
    const std::string bone = headBone();
    if (bone.empty()) return false;
    if (!collision) return bone == std::string(_HitColliderName);
    if (collision->node && collision->node->name() == bone) return true;
    return collision->collider && collision->collider->node().name() == bone;
}

bool MonsterObject::isHeadShot(const std::string& part) const {
    const std::string bone = headBone();
    return !bone.empty() && bone == part;
}

// Unlike `isHeadShot`, this compares no bone names: it only rules hits out, by the `offhead`
// setting and by the collider tags "balluet" and "elude". A null collision therefore yields true
// unless `offhead` is set.
bool MonsterObject::IsHeadShot(const Collision* collision) const {
    if (MonsterCfg && MonsterCfg->offhead) return false;
    if (collision && collision->collider && collision->collider->node().tag() == "balluet") return false;
    return !IsElude(collision);
}

bool MonsterObject::IsElude(const Collision* collision) {
    return collision && collision->collider && collision->collider->node().tag() == "elude";
}

// Wears down the toughness of the limb that was hit and tears it off at zero or below. With 1000
// maximum hit points, a hit of 250 costs 2500, so a limb of 5000 stands the first such hit and
// breaks on the second.
void MonsterObject::Skeleton(Ref<BaseObject> origobj, const Collision* collision, int damageTaken) {
    if (skDamage.empty() || !puppetComponent || !isActivePuppet || !(collision || _colider_l) || maxhp <= 0) return;
    bool broken = false;
    for (auto it = skDamage.begin(); it != skDamage.end(); ++it) {
        const auto bone = PendantController::tryGetSkeletonName(it->first);
        if (!bone || std::string(*bone) != std::string(_HitColliderName)) continue;
        const int left = it->second - static_cast<int>(static_cast<float>(damageTaken) / static_cast<float>(maxhp) *
                                                       static_cast<float>(kRateUnit));
        it.value() = left;
        broken = left <= 0;
        break;
    }
    if (!broken || !_HitColliderObject) return;
    const Handle<Muscle> muscle = _HitColliderObject->findComponent<Muscle>();
    if (!muscle) return;
    // Set only once a muscle to remove has been found, so a worn-out limb without one changes
    // nothing else on the monster.
    canRecove = false;
    const auto* attacker = dynamic_cast<const BaseObject*>(origobj.get());
    // The limb flies along the attacker's velocity; without an attacker that has a rigid body, the
    // monster's own is used, and without either the velocity is zero.
    const Handle<RigidBody> body = attacker && attacker->rigidbody ? attacker->rigidbody : rigidbody;
    const Vec3 velocity = body ? body->velocity() : kZero;
    puppetComponent->TryRemoveMuscleRecursive(muscle, normalize(velocity), length(velocity), _HitPoint,
                                              _HitCollider ? _HitCollider->body() : nullptr, MuscleRemoval::Explode);
}

// Posture thresholds and limb toughness are in ten-thousandths of the maximum hit points.
int MonsterObject::hpRate() const {
    // With 250 of 1000 hit points left this gives 2500. A maximum of zero or less gives 0 instead
    // of dividing by it.
    return maxhp > 0
               ? static_cast<int>(static_cast<float>(hp()) / static_cast<float>(maxhp) * static_cast<float>(kRateUnit))
               : 0;
}

// Row 0 is never read. Several rows can fire in one call: at a rate of 4000, a row of 7000 fires
// while one of 3000 waits.
void MonsterObject::PostureHandle() {
    const IntRows& rows = MonsterCfg->pt;
    if (rows.size() < 2) return;
    const int rate = hpRate();
    for (int i = rows.size() - 1; i >= 1; --i) {
        const IntList* row = rows.find(i);
        if (!row) continue;
        const int threshold = row->valueOr(1);
        // A row fires once the hit points have fallen to its share of the maximum.
        if (Posture.count(threshold) != 0 || threshold < rate) continue;
        // Marked by threshold and not by row, so a row fires once, and of two rows sharing a
        // threshold only the higher-numbered one does.
        Posture[threshold] = true;
        if (bufferComponent) bufferComponent->AddBuff(row->valueOr(2));
    }
}

// Starts a shove: pathing and attacks stop, and a pending skill is dropped so it cannot complete
// while the monster slides. The goal is `dir` times `re` from here, set on the terrain, so `re` is
// the distance only when `dir` has length 1.
void MonsterObject::aside(Vec3 dir, float re, float speed) {
    repeling = true;
    PauseAIPath();
    canAttack(false);
    if (pskid > 0) {
        isskillcomplete(false);
        pskid = 0;
    }
    RepelPos = SceneProxy::PickTerrainPos(getCurPosition() + dir * re);
    repelSpeed = speed;
}

void MonsterObject::BlowHandle(Ref<BaseObject> origobj) {
    if (!puppetComponent || !isActivePuppet || blowforce <= 0 || !puppetComponent->blowCDComple()) return;
    const Handle<Node> headMount = GetObjectPendant(BodyPoint::Head);
    const Vec3 head = headMount ? headMount->position() : getCurPosition();

    Vec3 source;
    bool straightUp = false;
    if (const auto* monster = dynamic_cast<const MonsterObject*>(origobj.get());
        monster && blowsFromItsPlace(*monster)) {
        source = monster->getCurPosition();
    } else if (const auto* skill = dynamic_cast<const SkillObject*>(origobj.get());
               skill && skill->SkillCfg && skill->SkillCfg->dtype == 1 && skill->LocalBaseTransform) {
        source = skill->LocalBaseTransform->position();
        if (skill->skillId == kUpwardSkill) {
            const Handle<Node> player = FightManager::_player ? FightManager::_player->loadObject : nullptr;
            // Without a player the stand-off is 6 on both flat axes, about 8.5 in length and so
            // beyond the reach of 5; the blow is then vertical only if the monster is still alive.
            const Vec3 flat = player ? head - player->position() : Vec3(kUpwardReach + 1);
            straightUp = glm::length(Vec3(flat.x, 0, flat.z)) <= kUpwardReach || !isDead;
        }
    } else {
        return;
    }
    if (aiType == AiType::Watermelon && (melon().WamelonMoveing || arc().isParabRun)) return;

    if (isOpenElude(Mode::head) && MonsterCfg->pend && MonsterCfg->pend->id == kPendantHidesBar) {
        if (pendantObject) {
            // Looked up on the pendant itself: the mount cache holds the monster's own "Effect".
            const Handle<Node> mount = pendantMount(BodyPoint::Effect);
            EffectsManager::PlayEff(objectGid, kPendantEffect, {}, (mount ? mount : pendantObject)->position());
        }
        eludeEnd(Mode::head, true, true);
    }
    if (puppetComponent->puppetController) puppetComponent->puppetController->canDown = true;
    // Aims from the source at a point 10 above the head, so that a blast from the side also lifts.
    // A source at (0,0,0) and a head at (4,2,0) give (4,12,0) before normalizing.
    Vec3 direction = head + kUp * 10.0f - source;
    if (straightUp) direction = Vec3(0, direction.y, 0);
    setShadow(false);
    puppetComponent->BlowUp(normalize(direction), blowforce);
    if (const auto step = behaviourOf(aiType).blownUp) step(*this);
}

// The target must be stored before the effect is requested, since `onThunder` reads it from the
// callback to learn where the link ends.
void MonsterObject::addThunder(MonsterObject& target, int effect) {
    target.FlashWhite();
    _thunderMonster = target;
    PlayEff(effect, objectGid, {this, &MonsterObject::onThunder});
}

void MonsterObject::onThunder(EffectObject& effect) {
    // A link whose target has since gone, or come back as another monster, is left unstretched.
    if (effect.isDisposed || isDisposed || !_thunderMonster || !effect.LocalBaseTransform) {
        return;
    }
    const auto clavicle = [](MonsterObject& monster) {
        const Handle<Node> mount = monster.GetObjectPendant(BodyPoint::Clavicle);
        return mount ? mount->position() : monster.getCurPosition();
    };
    const Vec3 from = clavicle(*this);
    const Vec3 to = clavicle(*_thunderMonster);
    Node& node = *effect.LocalBaseTransform;
    node.setPosition(from);
    // Two clavicles at the same point give no direction to look along, so the turn is skipped and
    // the link gets a length of 0.
    if (length(to - from) > 0) node.lookAt(to);
    const Vec3 scale = node.localScale();
    node.setLocalScale({scale.x, scale.y, glm::distance(to, from)});
    // The texture repeats along the stretched length as it did along the local x.
    for (const Handle<Particles>& particles : node.componentsInChildren<Particles>(Search::All)) {
        if (const Ref<Material>& material = particles->material()) material->setTextureRepeats(scale.x);
    }
}

void MonsterObject::tombstone() {
    if (!isTombstoneBoss() || !animatorComponent || maxhp <= 0) return;
    animatorComponent->SetAnimatorInt("State", kTombstoneCrumbling);
    // The blend runs from 0 at full hit points to 1 at none; 250 of 1000 left gives 0.75.
    animatorComponent->SetAnimatorFloat("Blend", 1 - static_cast<float>(hp()) / static_cast<float>(maxhp));
}

void MonsterObject::SaveHp() {
    // Stored under the integer in `sumParam`, the same key that `ReadHp` uses to restore the value
    // at set-up, so a cow without that integer is not kept.
    if (monsterTYpe != MonsterKind::Cow || !DataManager::fight || !sumParam.is<int>()) return;
    DataManager::fight->DairyMonster[sumParam.as<int>()] = hp();
}

}  // namespace GameWorld::GameScripts::GameObjects
