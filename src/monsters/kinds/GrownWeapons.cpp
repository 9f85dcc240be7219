/*
 * Gives monsters weapons that grow in their hands, and parts that wear down under hits. Set-up
 * looks up each hand's weapon, animator and effect and hides them; growth then shows the effect,
 * waits on a timer and swaps in the weapon. The pumpkin and helmet boss tables connect these steps
 * to emerging, attacking and eluding. Part damage runs separately: points are kept per collider
 * name in the same GrownWeapons state and shown through a material value, until the leader's reset
 * or scattering.
 */
#include "monsters/kinds/GrownWeapons.h"

#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/KindSteps.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr float kGrowthSeconds = 1;
constexpr const char* kThreshold = "_Threshold";
/// `broken`[1]: each hit takes one point, whatever its damage.
constexpr int kByHits = 2;
constexpr float kScatter = 5;

// Holds references into the monster's GrownWeapons, so findWeapon fills that state directly. Use
// it as a short-lived argument, since it must not outlive the state.
struct Hand {
    Handle<Node>& weapon;
    Handle<Animator>& animator;
    Handle<Node>& effect;
};

// Any missing link, be it mount, holder or weapon, leaves null handles, and the later steps check
// for them. A repeated call looks everything up afresh and hides it again.
void findWeapon(Handle<Node> mount, const char* holder, const char* weaponName, const char* effectName, Hand hand) {
    const Handle<Node> root = mount ? mount->find(holder) : nullptr;
    hand.weapon = root ? root->find(weaponName) : nullptr;
    hand.effect = root ? root->find(effectName) : nullptr;
    hand.animator = hand.weapon ? hand.weapon->findComponent<Animator>() : nullptr;
    if (hand.effect) hand.effect->setActive(false);
    // Stopped so that the weapon's animation waits for showGrown, which sets the speed back to 1.
    if (hand.animator) hand.animator->speed = 0;
    if (hand.weapon) hand.weapon->setActive(false);
}

/// The weapon appears out of its growth effect; false when the hand has no weapon to show.
bool showGrown(const Hand& hand) {
    if (!hand.weapon || !hand.animator) return false;
    if (hand.effect) hand.effect->setActive(false);
    hand.weapon->setActive(true);
    hand.animator->speed = 1;
    return true;
}

}  // namespace

// ---- Grown weapons.

void MonsterObject::initPumpkin(bool initPum) {
    findWeapon(GetObjectPendant(BodyPoint::LeftHand), "l_r", "l_w", "l_e",
               {weapons().l_w, weapons().l_a, weapons().l_e});
    findWeapon(GetObjectPendant(BodyPoint::RightHand), "r_r", "r_w", "r_e",
               {weapons().r_w, weapons().r_a, weapons().r_e});
    if (initPum) initBlowPum();
}

void MonsterObject::InitHelmetBoss() {
    initPumpkin(false);
}

// Whether the left hand follows depends on obj holding a bool, not on its value: false would chain
// it as well. With the chain the right weapon shows after one second and the left after two.
void MonsterObject::growthRightWeap(const Value& obj) {
    if (weapons().r_e) weapons().r_e->setActive(true);
    // Read now and captured by value, because obj is a reference that may be gone when the timer
    // fires.
    const bool thenLeft = obj.is<bool>();
    timers().after(kGrowthSeconds, this, [this, thenLeft] {
        showGrown({weapons().r_w, weapons().r_a, weapons().r_e});
        if (thenLeft) growthLeftWeap({});
    });
}

void MonsterObject::growthLeftWeap(const Value&) {
    if (weapons().l_e) weapons().l_e->setActive(true);
    timers().after(kGrowthSeconds, this, [this] {
        // showGrown returns early when the hand has no weapon or animator, so the effect is
        // switched off here for that case too.
        if (weapons().l_e) weapons().l_e->setActive(false);
        showGrown({weapons().l_w, weapons().l_a, weapons().l_e});
        // The helmet boss goes straight on to its helmet skill once the left hand is done.
        if (aiType == AiType::HelmetBoss) {
            PlaySkill(weapons().helmet_skill, true);
        } else {
            SetAttack(false);
        }
    });
}

// ---- Breakable parts.

void MonsterObject::UpdatePumBorken(const Collision* collision, int damage) {
    if (!collision && !_colider_l) return;
    if (!MonsterCfg || !MonsterCfg->broken) return;
    const IntList& broken = MonsterCfg->broken;
    const float whole = static_cast<float>(broken.valueOr(2));
    const std::string part = _HitColliderName;
    // A part starts at full points on its first hit. Without this line the map would create it at
    // zero, as if already broken.
    if (!weapons().PumBorkenData.contains(part)) weapons().PumBorkenData[part] = whole;
    float& points = weapons().PumBorkenData[part];
    // Never falls below zero. With broken[1] = 2 and broken[2] = 5, a hit of 30 damage takes 5 to
    // 4 and the threshold to 0.8; in the other mode, with 100 points, the same hit leaves 70 and
    // 0.7.
    points = std::max(0.0f, points - (broken.valueOr(1) == kByHits ? 1.0f : static_cast<float>(damage)));
    // The points are already counted; without the collider's object there is just nothing to
    // redraw.
    if (!_HitColliderObject) return;
    const Handle<Renderer> look = _HitColliderObject->findComponentInChildren<Renderer>(Search::All);
    // The check on whole also keeps the division below from dividing by zero.
    if (look && look->material() && look->material()->hasProperty(kThreshold) && whole > 0) {
        look->material()->setFloat(kThreshold, points / whole);
    }
}

// Puts a leader back to unbroken: thresholds at 1, bodies held by the animation again, and no
// points stored, so the next hit on a part starts from full.
void MonsterObject::RemovePumBorken() {
    if (aiType != AiType::Leader || !loadObject) return;
    loadObject->forEachNode([](Node& node) {
        if (const Handle<Renderer> look = node.findComponent<Renderer>()) {
            if (look->material() && look->material()->hasProperty(kThreshold))
                look->material()->setFloat(kThreshold, 1);
        }
        if (const Handle<RigidBody> body = node.findComponent<RigidBody>()) body->setKinematic(true);
    });
    weapons().PumBorkenData.clear();
}

void MonsterObject::AddforcePum() {
    if (aiType != AiType::Leader || !loadObject) return;
    const Vec3 centre = loadObject->position();
    loadObject->forEachNode([centre](Node& node) {
        const Handle<RigidBody> body = node.findComponent<RigidBody>();
        if (!body) return;
        // Must come before the impulse, since a kinematic body does not react to forces.
        body->setKinematic(false);
        const Vec3 at = node.position();
        const float r = rng().real(-1.0f, 1.0f);
        // The direction is made unit length, so each part gets the same strength however far out
        // it lies. For a part one unit above the centre, r = 0 gives (0, 5, 0) and r = 1 about
        // (2.9, 2.9, 2.9).
        body->addImpulse(kScatter * normalized(Vec3(at.x + r - centre.x, at.y - centre.y, at.z + r - centre.z)));
    });
    // Its parts lie scattered, so this object is not taken again.
    canRecove = false;
}

namespace {

// An attack event of three entries throws the weapon of hand parm[2] (1 the left).
bool throwsWeapon(const IntList& parm) {
    // Tests the size before callers read parm[2]; an absent or shorter list means an attack
    // without a throw.
    return parm && parm.size() >= 3;
}

}  // namespace

Behaviour pumpkinBehaviour() {
    return {
        .setUp = [](MonsterObject& m) { m.initPumpkin(true); },
        .emerge = [](MonsterObject& m) { m.growthRightWeap(true); },
        // A weapon thrown with no hits left lands no blow.
        .attackStart = [](MonsterObject& m, int,
                          const IntList& parm) { return !throwsWeapon(parm) || m.throwWeapon(parm[2] == 1) > 0; },
        .attackEnd =
            [](MonsterObject& m) {
                m.playAnimation(EAnimatorState::Idle);
                m.SetAttack(true);
                // No value is passed along, so this regrows the right hand alone, unlike the
                // emerge step, whose true brings the left one after it.
                timers().add(m.MonsterCfg ? m.MonsterCfg->grow : 0, 1, {&m, &MonsterObject::growthRightWeap});
            },
    };
}

Behaviour helmetBossBehaviour() {
    return {
        .setUp = [](MonsterObject& m) { m.initPumpkin(false); },
        .attackStart =
            [](MonsterObject& m, int, const IntList& parm) {
                // The result of the throw is not used here: the attack goes on even when the
                // weapon has no hits left.
                if (throwsWeapon(parm)) m.throwWeapon(parm[2] == 1);
                return true;
            },
        .castForward = [](MonsterObject& m) { m.HelmetBossSkill(m.pskid); },
        .hpSkill = [](MonsterObject& m, int row) { m.HelmetElude(row); },
        // It always holds its elude's loop, under its helmet.
        .animationEnd =
            [](MonsterObject& m, EAnimatorState state) {
                if (state == EAnimatorState::Elude_start) {
                    m.holdEludeLoop();
                    return true;
                }
                if (state != EAnimatorState::Elude_end) return false;
                // Leaving the elude goes through the shared step, and true reports the animation's
                // end as handled.
                KindSteps::endEludeReady(m);
                return true;
            },
    };
}

GrownWeapons& MonsterObject::weapons() {
    return state<GrownWeapons>();
}

const GrownWeapons& MonsterObject::weapons() const {
    return state<GrownWeapons>();
}

}  // namespace GameWorld::GameScripts::GameObjects
