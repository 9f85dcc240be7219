#pragma once

#include "data/config/MonsterCfg.h"
#include "fight/actors/FightObject.h"
#include "platform/scene/Component.h"

namespace platform {
class Line;
class Material;
class Muscle;
class Timeline;
}  // namespace platform

namespace GameWorld::GameScripts::GameObjects {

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

    // The per-frame update and the AI step (MonsterObjectAiUpdate.cpp).

    void onUpdate() override;
    /// The actor's own frame work and the AI step, unless the fight is paused.
    void onUpdate_Profiler();
    /// Stills the animator and the pendant while either pause holds.
    void PauseCallBack(bool timepause, bool otherpause) override;
    /// Stops an agent that is walking.
    void PauseAIPath();
    /// Decides, once a frame, whether it stands, walks, dodges or casts; then runs its kind's own step.
    void aiUpdate();
    /// The step of its special kind, by `aiType`.
    void updateAiType();
    /// Raises the ragdoll's mapping weight after a landing.
    void updateMasterWeight();
    /// Sinks it on the water stages once it wades too far out.
    void UpdateTransfromPos();
    /// Whom it attacks: the chicken, the hostage, the nearest dairy monster or the player.
    Ref<BaseObject> getAtttarget();
    /// The target's animated body, or else its model; null without a fighting target.
    Handle<Node> getgetAtttargetTrans();
    /// Where it walks to.
    Vec3 getgetAtttargetPos();
    /// Where its target stands; zero without one.
    Vec3 GetAttackTargetPos();
    /// A watching kind watches while farther from its target than the table's "appear" and not burned.
    bool CanWatch();
    void WatchEvent();
    /// The first and ninth stages of chapter 1 have water.
    static bool HasWater();

    // Movement (MonsterObjectAiMovement.cpp).

    /// One frame of walking toward its movement target.
    void Translate();
    /// Hands the point to the navigation agent; false when it may not path now.
    bool StartPath(float x, float y, float z, float speed);
    /// Arrival: what it means depends on why it was walking.
    void translateComplete();
    /// Whether the ground is within `CheckGroundDis` below it; kept in `sigd`.
    bool isGround();
    /// The end of a walk along `way`.
    void moveComplete();
    /// Sends a summoner to 2 m behind a leader; true when it now walks there.
    bool CheckSkillWay();
    /// Walks the body along terrain points over `time` seconds.
    void setWay(const std::vector<Vec3>& points, float time);
    /// Metres a second, boosts included.
    float GetCurSpeed();
    bool canwalk();
    /// The local Euler angles of its animated body, or of its model.
    Vec3 GetRota();
    /// The end of a run-away: it leaves the fight, perhaps leaving others in its place.
    void rapidDead();
    /// The airdrop carrier has arrived.
    void PopPanel();
    /// Goes for a level pick-up.
    void onSearchPick();
    void onAttackStatr() override;
    /// Puts the pick-up in its hands.
    void bindPick();
    void beginAttack();
    void CrabMoveComplete();
    /// The carried pick-up has flown off as a projectile.
    void removePick();
    void onloadCages(Handle<Node> obj, const Value& data);

    /// Draws a monster's agent path; a debugging aid that no game path attaches.
    class NavMeshLine : public Component {
    public:
        void onStarted() override;
        void onUpdate() override;
        /// A line from `begin` to `end`, relative to the monster's height, in the body's local space.
        void Draw(Vec3 begin, Vec3 end);

        Handle<MonsterObject> Monster;
        Handle<Node> line;
        Handle<Line> _lineRenderer;
    };

    // Skill choice and attacks (MonsterObjectAiSkills.cpp).

    /// Above 0 a skill to cast, 0 nothing ready, -1 the first skills are out of reach.
    int getNextSkill();
    /// Whether skill `id` (0: the current one) reaches its target from here.
    bool isAttRange(int id);
    /// Drops `simp` from the usable skills until they are given back.
    void SetSkillImpose(const IntList& simp);
    /// The cast of a skill chosen by the AI step.
    void castSkill();
    void onAttackRealStart(int state, const IntList& parm) override;
    void onAnimatorEventBack(const IntList& parm) override;
    void onLoopEnd(const Value& obj);
    /// Ends an attack: with `cd` its cooldown starts.
    void SetAttack(bool cd);
    /// The pumpkin's hits left for each weapon.
    void initBlowPum();
    /// The spawner's hand `index` (1 left, 2 right) spawns, or throws what it holds.
    void SpawnMonster(int index);
    /// False when the throw of skill 124 took the place of the attack.
    bool BikiniSkill();
    void BikiniPickup();
    void BikiniAttack();
    void DropParad(const Value& obj);
    /// Starts a burn tutorial.
    void Guide();
    /// Back to where it stood after a weak-point window.
    void onMonsterReturn();
    void onMonsterReturnComplete();

    // Animation ends and defence poses (MonsterObjectAiAnimation.cpp).

    void onAnimatorEnd(EAnimatorState state) override;
    void SpringAniCheck(bool end);
    /// Counts a hit on body part `mp` toward a defence pose.
    void UpdateKeepDamage(const std::string& mp, int dama);
    void KeepEnd();
    void ExecuteKeep();

    // Evasion and boss AI levels (MonsterObjectAiEvasion.cpp). A `mode` is an `EEludeMode`.

    /// A hit on bone `part` may open or close an elude.
    void checkElude(const std::string& part, int damage);
    void eludeHeadHandle(int mode, std::string part, int damage);
    void eludeDodge(int damage);
    /// True when the hit has broken the last of `parts`.
    bool damageHnalde(const std::string& partkey, int damage, OrderedMap<std::string, C_m_cfg_elud_head_part>& parts);
    void eludeEnd(int mode, bool effect, bool recove);
    void eludeEndTime(int mode);
    /// A burning branch ends the head elude.
    void RemoveBranch();
    bool CanUnrealWalk();
    void UpdateUnrealEffect();
    void aiLevelCheck();

    // Buff reactions, look and small queries (MonsterObjectAiBuffs.cpp).

    void onBufferExuct(int buffid, int md);
    void onBufferHandle(int buffid);
    void onBufferRemove(int buffid, int md);
    void onBufferEffectLoad(Handle<Node> effect);
    void FlashWhite();
    void WhiteUpdate();
    void SetFlame(float val);
    /// The thicket monster comes out of hiding.
    void DestroyThick();
    void changeMaterial(const std::string& name, int bufferid, bool changetex);
    void setMaterial(Handle<Material> material, int bufferid, bool changetex);
    void LoadMaterialComplete(Handle<Material> obj, const Value& data);
    void onMuscleRemoved(Muscle& muscle);
    void showBloodText(const std::string& text, float x, float y, float z, int type);
    void showCirclePro(bool blood, bool bloodUI);
    void refReshObject() override;
    Vec3 getBindPos(int kind);
    /// Where its off-screen arrow points.
    Vec3 getUIShowPosition();
    Vec3 GetDropItemPos();
    int getPlayerDamage();
    /// The strawberry.
    bool isCaomei();
    void UpdateTkData(int damage);
    static void ClearTotalHP();

    // Close-up ends, timelines, the dance end and removal (MonsterObjectAiCloseUps.cpp).

    void onCloseUpComplete();
    void onRefreshMonster(const Value& data);
    void onRefcom();
    void SummonFlySpel(bool fly);
    void TimeLineLoaded(Handle<Timeline> obj, const Value& data);
    void PlayTimeLine(Handle<Timeline> asset);
    void PlayTimeLineded(const Value& data);
    void DanceOver();
    void DelayRemove(const Value& data);
    void Sink(const Value& data);

    // The special kinds' steps, each built in its own file under kinds/.

    void ParabRun();
    void SetParabPlay();
    void InitParab(int skill, Handle<Node> target, Vec3 targetpos);
    void CrabUpdate();
    void BikiniUpdate();
    void CarbBindToOther(MonsterObject& other, const std::string& poit, Handle<Node> target, Vec3 rot);
    void CheckSpringGround();
    void HelmetBossSkill(int skill);
    void growthRightWeap(const Value& obj);
    void CheckBoomerGround();
    /// The healer's aura.
    void updateHealAura();
    /// The nail trap, mine, spring trap and falling boomer.
    void updateTrap();
    void OnRissing();
    void BalluetDropGround();
    void BlowBallute(const Value& obj);
    void BalluteMoveComplete();
    void BalluteSummonComplete();
    void UpdatePitaya();
    void StartAccumukator(bool start);
    void WamelonMoveComplete(bool fly);
    void WamelonBreakRoll(bool paralysis);
    void UpdateSwimming();
    void SwimmWatch_End(const Value& obj);
    int GetDeepArea();
    void SearchGrass();
    void InteraPlaySkillEnd(int skil);
    void InteraAttackEnd();
    void InteraJumpComplete();
    void InteraWatchEnd();
    void InteraPreWatchEnd(const Value& obj);
    void LemonAttack();
    void GrapeAttack();
    void GarbageAttackComplete();
    void LemonAttackComplete();
    void BasketBossAttackComplete();
    void BasketBossDodgeComplete();
    void GarbageStartMove();
    void prepareLeave();
    void removeBox();
    void boxMoveComplete();
    void UpdateRangeMonsterEffect();

    // ---- Damage intake, death and removal, the weak-point sequence, hit reactions.

    /// Whether chained lightning may leap to it.
    bool CanLightning() const;

    // The last hit that it took.
    Vec3 _HitPoint = kZero;
    Handle<Collider> _HitCollider;
    /// Whether that hit recorded a collider.
    bool _colider_l = false;
};

}  // namespace GameWorld::GameScripts::GameObjects
