#pragma once

#include "data/config/MonsterCfg.h"
#include "fight/actors/FightObject.h"

namespace GameWorld::GameScripts::GameObjects {

class EffectObject;

/// A monster of a wave, built by `MonsterManager` from its table row and its wave entry, and pooled by id.
class MonsterObject : public FightObject {
public:
    // ---- Set-up: the data of one life, emergence, target point, pendants, elude windows, phase skills.

    /// Its kind of behaviour.
    int aiType = 0;
    /// Its row of the monster table.
    int monsterid = 0;
    const CfgByClass::MonsterCfg::C_m_cfg* MonsterCfg = nullptr;

    // ---- The AI step: per-frame update, movement, skill choice, animation ends, evasion, buff reactions.

    // ---- Damage intake, death and removal, the weak-point sequence, hit reactions.

    /// Takes a hit whose damage the caller has worked out. Answers whether the hit was taken, even for 0; false when
    /// it was refused or swallowed before the hit points. `collision` and `colider_l` may be absent.
    bool onTakeDamage(Ref<BaseObject> origobj, int damage, const Collision* collision,
                      Handle<Collider> colider_l) override;

    /// The whole death: drops, blasts, the fall, the kind's consequences, the kill count and the removal.
    void DeadHandle(const Collision* collision, Ref<BaseObject> origobj);
    /// Drops a gold row [_, pieces, total value] around the drop point.
    void dropGold(const IntList& gold, bool talentAdd);
    /// The timer form: its own `gold`, with the talent bonus.
    void dropGoldLater();
    /// Tells its summoner that it is gone; once per life.
    void ResetSummon();
    /// Models 6 and 22.
    bool isPumpkin() const;
    /// The end of the tombstone boss's death close-up.
    void OnDeadClose();
    void onRemove() override;

    // The weak-point window.
    void onQTESkilltStart(int skillid);
    void onQTESkilltEnd(int skillid);
    /// Shows or hides the marked parts; `rmeove` is not read.
    void setQtePartVisible(bool val, bool rmeove);

    // Hit tests and reactions.

    /// Whether the hit was on the head bone.
    bool isHeadShot(const Collision* collision) const;
    /// The same for a ray-cast collider's name.
    bool isHeadShot(const std::string& part) const;
    /// Whether a hit may count as a head shot at all.
    bool IsHeadShot(const Collision* collision) const;
    static bool IsElude(const Collision* collision);
    /// Breaks off a ragdoll part that has taken enough.
    void Skeleton(Ref<BaseObject> origobj, const Collision* collision, int damage);
    /// A boss's buffs at hit-point thresholds, each once a life.
    void PostureHandle();
    /// A push aside, along `dir` over `re`.
    void aside(Vec3 dir, float re, float repelSpeed);
    /// Throws the ragdoll up.
    void BlowHandle(Ref<BaseObject> origobj);
    /// The next link of a lightning chain, and its stretched effect.
    void addThunder(MonsterObject& target, int effect);
    void onThunder(EffectObject& effect);
    /// The tombstone boss crumbles with its hit points.
    void tombstone();
    /// The cow's hit points go into the resume record.
    void SaveHp();
    /// The current hit points in ten-thousandths of the maximum, which posture thresholds are compared with.
    int hpRate() const;

    /// Hits in the walking phase of the unreal mode.
    int wait = 0;
    /// The last lightning link's target, by gid so that a pooled one is not followed.
    int _thunderGid = 0;

    /// Whether chained lightning may leap to it.
    bool CanLightning() const;

    // The last hit that it took.
    Vec3 _HitPoint = kZero;
    Handle<Collider> _HitCollider;
    /// Whether that hit recorded a collider.
    bool _colider_l = false;
};

}  // namespace GameWorld::GameScripts::GameObjects
