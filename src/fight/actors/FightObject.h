#pragma once

#include <map>
#include <vector>

#include "data/config/CfgTypes.h"
#include "fight/actors/BaseObject.h"
#include "fight/actors/EAnimatorState.h"
#include "fight/actors/LifeLink.h"
#include "platform/core/OrderedMap.h"

namespace platform {
class AnimatorController;
}

namespace GameWorld::GameScripts::GameObjects {

/// The sides of a fight, as `camp` holds them. In a query `kAnyCamp` takes every side.
inline constexpr int kAnyCamp = 0;
inline constexpr int kMonsterCamp = 1;
inline constexpr int kPlayerCamp = 2;

class BufferComponent;
class BufferObject;
class PuppetComponent;
class SkillComponent;
class SkillObject;
class EffectObject;
class PickUpObject;

/// An actor that fights: the player, a friend or a monster.
///
/// Attributes come as keys id × 100 + kind (0 base, 1 rate in 1/10000, any other a flat bonus); the live value of an
/// id is max(0, flat + base × (1 + rate / 10000)).
class FightObject : public BaseObject {
public:
    using EAnimatorState = GameObjects::EAnimatorState;

    /// The player's aim line for throw weapons.
    enum class EHelpIneState { Idle = 0, Down = 1, Up = 2 };

    /// A skill whose front state loops until its main state follows.
    struct Loopani {
        EAnimatorState fani = EAnimatorState::Null;
        EAnimatorState curani = EAnimatorState::Null;
    };

    /// A place to stand around an actor, for a monster that comes to fight it.
    struct PathHelper : Shared {
        Vec3 pos;  ///< offset from the owner
        bool occ = false;
        Handle<FightObject> owner;
        Handle<FightObject> occOwner;
        Vec3 GetPos() const;
    };

    // Attribute ids that have a meaning here.
    static constexpr int kMaxHp = 1;
    static constexpr int kHealBase = 3;
    static constexpr int kSpeed = 4;
    static constexpr int kHpChange = 21;
    static constexpr int kHeal = 23;

    FightObject() = default;

    void onUpdate() override;
    void onRemove() override;
    /// A shield absorbs the whole hit and answers false; the base never changes `hp`.
    bool onTakeDamage(Ref<BaseObject> origobj, int damage, const Collision* collision,
                      Handle<Collider> collider) override;
    void onLoadObjectPrefabed(Node& model) override;

    // Hooks that the subclasses fill in.

    /// The address of an animator controller by id; empty for none.
    virtual std::string getAnimatorPath(int /*id*/) const { return {}; }
    virtual void AnimatorControllerInitComple();
    virtual void onInitObject();
    /// The spawn position is applied 0.2 s after loading.
    virtual void ondelaySetPos();
    /// A skill of this actor hit a scene object, or plain scenery. `dele` asks for the projectile to go.
    virtual void onSkillHitObject(const Collision* collision, Ref<BaseObject> orig, Ref<BaseObject> hitobj, bool dele,
                                  Handle<Collider> collider);
    virtual void onSkillHitObject(const Collision* collision, Ref<BaseObject> orig, Handle<Node> hitobj, bool dele,
                                  Handle<Collider> collider);
    /// Answers whether the state was started. With `reset` it starts over even if it is playing. Before the
    /// controller is ready it only records the wish.
    virtual bool playAnimation(EAnimatorState state, bool reset = false, int lay = 0);
    /// A clip that does not loop has run out.
    virtual void onAnimatorEnd(EAnimatorState /*state*/) {}
    /// Gets the event kinds that have no hook of their own; the base plays kind 103's sound.
    virtual void onAnimatorEventBack(const IntList& param);
    virtual void onReloadStart() {}
    virtual void onAttackStatr() {}
    /// Animator speed: 0 while the fight is frozen, else the speed attribute's ratio when `isauto`, else `speed`.
    virtual void UpdateAnimatorSpeed(bool isauto, float speed);
    virtual void onQTESkilltStart(int /*skillid*/) {}
    /// A looping skill phase has run its time.
    virtual void onLoopEnd() {}
    virtual void onQTESkilltEnd(int skillid);
    /// The frame on which the blow lands or the shot leaves: casts `curSkill`.
    virtual void onAttackRealStart(int state, const IntList& parm);
    /// Lets the caster adjust a projectile that it has just made.
    virtual void OnSkillParamAdd(SkillObject& /*skill*/) {}
    /// Sets the tables anew from attribute keys.
    virtual void initBaseAtt(const OrderedMap<int, int>& att);
    void initBaseAtt(const OrderedMap<int16_t, int>& att);
    /// The string-keyed form adds to the live values unconditionally.
    void initBaseAtt(const OrderedMap<std::string, Value>& att);
    /// Adds `value` under an attribute key. Id 21 changes the hit points instead.
    virtual void updateAtt(int type, int value);
    virtual void onBufferExuct(int /*buffid*/, int /*md*/) {}
    virtual void onBufferHandle(int /*buffid*/) {}
    virtual void onBufferRemove(int /*buffid*/, int /*md*/) {}
    virtual void onBufferEffectLoad(EffectObject& /*effect*/) {}
    virtual Ref<BaseObject> getAtttarget() { return nullptr; }
    virtual Handle<Node> getgetAtttargetTrans() { return nullptr; }
    virtual Vec3 getgetAtttargetPos() { return kZero; }
    virtual void updateHelpLine(EHelpIneState /*state*/) {}

    // What buffs, projectiles and the ragdoll ask of it; only monsters answer more than the defaults.

    /// Wears a buff's look, the material `name`, on its model.
    virtual void changeMaterial(const std::string& /*name*/, int /*bufferid*/, bool /*changetex*/) {}
    /// Puts back the materials that a buff's look replaced.
    virtual void recoverMaterial() {}
    /// The share of a buff's time that it holds the buff for.
    virtual float buffTimeRate() const { return 1; }
    /// Its hit points have changed outside a hit: its hit-point head shows them.
    virtual void refreshHpHead() {}
    /// Where the hit that it last took struck it.
    struct Strike {
        Handle<Collider> collider;
        Vec3 point;
    };
    virtual std::optional<Strike> lastStrike() const { return std::nullopt; }
    /// Whether its AI may start an attack.
    virtual void canAttack(bool /*value*/) {}
    /// Whether skill `id` (0: the current one) reaches its target from here.
    virtual bool isAttRange(int /*id*/) { return true; }
    /// Its projectile has taken the pick-up that it carried as its body.
    virtual void removePick() {}
    /// A projectile that flies back to it has arrived.
    virtual void onShotReturned() {}
    /// The pick-up that it carries to throw as its projectile, or null.
    virtual PickUpObject* carriedPickUp() const { return nullptr; }
    /// Piercing shots pass through it.
    virtual bool CanThrough() const { return true; }
    /// Metres a second that it moves at now, boosts included.
    virtual float GetCurSpeed() const { return static_cast<float>(getAttValue(kSpeed)) / 100; }

    // Attributes.

    /// Clamped to 0 … attribute 1.
    int hp() const { return _hp; }
    void setHp(int value);
    int getAttValue(int type) const;
    int getBaseAttValue(int type) const;
    int getRateAttValue(int type) const;
    /// Adds each value of a table of attribute keys, times `rate` (truncated).
    void addAtt(const OrderedMap<int, int>& att, float rate);
    void subAtt(const OrderedMap<int, int>& att, float rate);

    bool isEnemy(const FightObject* fv) const;
    bool isParalysis() const;
    /// The valid shield buff, or none.
    BufferObject* hasShield() const;

    /// Where its animated model is, or else its shell.
    Vec3 getCurPosition() const;
    Vec3 GetForward() const;

    // Animation.

    /// Loads or takes from the pool the animator controller `id` and puts it on the model.
    void changeAnimator(int id);
    void PauseAnim(bool pause);
    /// `Null` for a name that is no state's.
    static EAnimatorState getAnimatorIdByName(std::string_view name);
    /// Casts a skill: its front state first when it has one.
    void PlaySkill(int skillid, bool reset = false);
    /// Takes an event's data, [_, kind, arguments...], to the hook for its kind.
    void dispatchAnimatorEvent(const IntList& param);

    // Stand points.

    void InitPathPoint(int pathid);
    /// The free stand point nearest to `pos`, or none.
    Ref<PathHelper> GetPath(Vec3 pos) const;

    Ref<PuppetComponent> puppetComponent;
    Ref<SkillComponent> skillComponent;
    Ref<BufferComponent> bufferComponent;
    /// Whether it gets a ragdoll component.
    bool isActivePuppet = false;

    OrderedMap<int, int> _att;
    OrderedMap<int16_t, int> _base_att;
    OrderedMap<int16_t, int> _rate_att;
    OrderedMap<int16_t, int> _point_att;

    /// Its side; 0 is none.
    int camp = 0;
    /// "init animator controller complete": the controller is in place and its clips have their events.
    bool initanictrcple = false;
    /// Live buffs by special mode.
    OrderedMap<int, int> specialMd;
    int _hp = 0;
    /// Its hit points when it spawned.
    int maxhp = 0;
    int hprate = 0;
    int curSkill = 0;
    bool isDead = false;
    EAnimatorState curState = EAnimatorState::Null;
    bool isDeathing = false;
    /// Which blow of the attack this is.
    int attIndex = 0;
    /// The shell is activated with this once loaded.
    bool visible = true;
    /// Where mount points were when an animation asked to remember them.
    OrderedMap<int, Vec3> aniPoint;
    /// Reach: monsters subtract it from their distance to it.
    float strds = 0;
    int _animatorControllID = 0;
    bool isInitedPosition = false;
    /// The states by name, filled on first use.
    static inline std::map<std::string, EAnimatorState, std::less<>> animationbyname;
    /// The last sound that an animation played.
    int SoundId = 0;
    std::optional<Loopani> loopani;
    std::vector<Ref<PathHelper>> PathPoints;

private:
    void assignController(Ref<AnimatorController> controller);
    void replayState();
    void qteTimeUp(const Value& skillid) { onQTESkilltEnd(skillid.toInt()); }
    void onControllerArrived(const Value& controller, const Value& id, const std::string& address,
                             const LifeLink<FightObject>& life);
    /// Sets the animator's "AttSpeed" to what its weak points ask for, if they do.
    void useWeakPointAttackSpeed();
};

}  // namespace GameWorld::GameScripts::GameObjects
