#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fight/actors/BaseObject.h"
#include "fight/actors/LifeLink.h"
#include "fight/weapons/ParabolaPath.h"
#include "fight/weapons/SkillComponent.h"
#include "platform/physics/Physics.h"

namespace platform {
class BoxCollider;
class Line;
class Trail;
class WaypointSet;
class WaypointPath;
}  // namespace platform

namespace GameWorld::GameScripts::GameObjects {

class FightObject;
class MonsterObject;
class ColliderComponent;

using SkillRow = SkillCfg::C_s_cfg;
using SkillSumRow = SkillCfg::C_s_cfg_sum;

/// One flying skill: a bullet, a thrown grenade or knife, a monster's missile, a returning shield, a summoning cast.
/// Built and launched by its caster's `SkillComponent`, pooled under "Skill_{id}".
class SkillObject : public BaseObject {
public:
    explicit SkillObject(int skillid = 0);

    // Flight (SkillObjectFlight.cpp).

    void onLoadObjectPrefabed(Node& model) override;
    void onUpdate() override;
    void onRemove() override;
    std::string getObjectTypeString() const override { return "Skill"; }
    std::string getResLoadPath() const override;
    /// Ends the flight: a returning projectile drops, any other goes.
    void onAutoRemove(const Value& param = {});
    /// A vessel's monster has finished with it.
    void VesselHandEnd() { onAutoRemove(); }
    void PlaySkill() { istrigger = true; }
    bool isSum() const { return static_cast<bool>(sumCfg); }
    float damagecoe() const;
    /// The owner while it is still in the life that cast this projectile.
    FightObject* liveOwner() const;

    // Hits, pierce and summons (SkillObjectHits.cpp).

    /// The collision handler, called by the model's collision relay.
    void OnCollisionEnterAct(const Collision& collision);
    /// Arrival at the target; `collision` may be absent.
    void TargetHandle(const Collision* collision = nullptr);
    /// Line damage of a split projectile.
    void EffectCollider(Collider& collider);
    /// The player has shot it. Always true.
    bool onTakeDamage(Ref<BaseObject> origobj, int damage, const Collision* collision,
                      Handle<Collider> collider) override;
    /// One player hit on a returning or stoppable projectile.
    void TakeHit();
    /// Finds a line of pierceable monsters ahead.
    bool InitThroughMonster();
    /// One frame of a pierced line.
    void OnRayCastCheckHit();
    /// Resolves a skill without a model at once.
    void DirectPlayskill();
    void sumMonster();
    /// A free random spawn slot of the caster's summons of a skill, or zero; `slot` is its index.
    Vec3 GetRandPos(int gid, int skillid, int& slot);
    static int getSumNumber(int gid, int skillid);
    static void setSumNumber(int gid, int skillid, int add);
    static std::vector<int>* getSumPosindex(int gid, int skillid);
    static void setSumPosindex(int gid, int skillid, int slot, int state);
    bool sumUpperLimit() const;
    void InitVessel();

    // Identity and table.
    int skillId = 0;
    const SkillRow* SkillCfg = nullptr;  ///< its row of the skill table
    LifeLink<FightObject> owner;         ///< in the life that cast it
    LifeLink<BaseObject> attTarget;
    int type = 0;
    const SkillSumRow* sumCfg = nullptr;
    int maxNum = -1;

    // Launch data from the caster.
    Vec3 ShotPos = kZero;    ///< muzzle of a player shot
    Vec3 TargetPos = kZero;  ///< aim point of a player shot, or the throw's target
    Vec3 RayPoint = kZero;   ///< the gun's last aim hit
    Vec3 DisperDir = kZero;  ///< split direction
    int skillindex = 0;      ///< number within its cast, from 1
    int weap_type = 0, use_item = 0, range = 0;
    float fam = 0;
    float _EndFireValue = 0;
    int _canThrough = 0;
    float _ThroughAtten = 0;
    int soundGid = -1;
    bool istrigger = false;

    // Motion.
    float speed = 0;
    float rospeed = 0;
    float temprat = 0;
    bool isDire = false;
    bool customRun = false;
    Ref<ParabolaPath> path;
    Vec3 SkillDir = kZero;
    float cullSpeedRatio = 1;
    bool isline = false;
    bool runend = false;
    Handle<Node> CloneObj;
    Handle<Line> linerender;
    float dis = 0;

    // Waypoint path.
    /// The paths to choose from; its node's body drops and is caught again on a return flight.
    Handle<WaypointSet> waypointManager;
    std::vector<Handle<WaypointPath>> pathManagers;
    std::vector<Vec3> road_data;
    Handle<Node> move_obj, rot_obj, rotangtrans;
    Vec3 move_forward = kZero;
    int next_step = 0;
    bool is_walking = false;
    float walk_time = 0, passed_time = 0;

    // Return flight.
    bool bGoBack = false;
    float goBackTime = 0;
    float skillBackTime = 0;
    bool bStartBack = false, bInitBackInfo = false;
    int beAttackdTime = 0;

    // Physics and hits.
    Handle<BoxCollider> boxCollider;
    Handle<ColliderComponent> colliderC;
    Handle<Node> TriggerTrans;
    Handle<RigidBody> TriggerRigidbody;
    float masss = -1;  ///< the model's own mass, once known
    int idx_layer = 0;
    LayerMask layermask = 0;
    bool isCollised = false, isatted = false;
    float attRange = 0;
    bool isCrush = false;
    int hp = 0;
    SkillHitObjectAction onHitBaseObjectAction;
    SkillHitGameObjectAction onHitGameObjectAction;

    // Mounts and sounds.
    std::string mpName;
    std::vector<std::string> mplist;
    Handle<Node> mpTrans;
    Handle<Trail> trailRenderer;
    int aulopId = -1;

    // The slow-projectile tutorial.
    bool blueGuide = false, blieGuideing = false;
    Handle<Node> blueTrans, aimEffTrans;

    // Pierce.
    float _CurAtten = 0;
    std::vector<Handle<FightObject>> _canThroughMonster;
    std::vector<RaycastHit> _Hit;
    std::vector<float> moveTotalTime;
    float CurSpeedTime = 0;
    bool InitThrough = false;
    RaycastHit _RaycastHit;
    Vec3 InitSkillPos = kZero;

    /// Caster gid to skill id to live summons.
    static std::map<int, std::map<int, int>>& sumMonsterList();
    /// Caster gid to skill id to slot states: 1 taken, 0 free.
    static std::map<int, std::map<int, std::vector<int>>>& posMonster();

private:
    // Steps of `onLoadObjectPrefabed`.
    void slowOrGuide(FightObject* caster);
    void takeBody(Node& model);
    void setUpPassThrough();
    void runInit();
    void InitDir();
    void onLinearRun();
    void onParabolaRun();
    void CustomInit();
    void onCustomRun();
    void WalkToNext();
    void UpdateSkillBackState();
    void UpdateSkillBack();
    /// A returning projectile has struck: it turns back after `goBackTime`.
    void startWayBack();
    void explodeWhenStill();
    void splitInTwo();
    void showAimMarker();
    /// This flight's direction, with its spread, worked out before the pierce scan.
    Vec3 launchDirection();
    bool isPlayerSkill() const;
    /// The target chosen at set-up, while it is still in that life.
    BaseObject* liveTarget() const;

    bool playerDirChosen_ = false;
    Vec3 chosenDir_ = kZero;
};

}  // namespace GameWorld::GameScripts::GameObjects
