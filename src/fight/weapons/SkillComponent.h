#pragma once

#include <map>
#include <string>

#include "Game.h"
#include "data/config/SkillCfg.h"

namespace platform {
class Collider;
class Node;
struct Collision;
}  // namespace platform

namespace GameWorld::GameScripts::GameObjects {

class BaseObject;
class FightObject;
class SkillObject;

/// What a projectile reports when it touches a scene object: (collision, projectile, what it hit, whether the
/// projectile should go, the collider). The owner decides on damage and removal.
using SkillHitObjectAction = Callback<const Collision*, Ref<BaseObject>, Ref<BaseObject>, bool, Handle<Collider>>;
/// The same for a plain engine object: scenery.
using SkillHitGameObjectAction = Callback<const Collision*, Ref<BaseObject>, Handle<Node>, bool, Handle<Collider>>;

/// Every fighting actor's skills: the skill table's answers, the cool-downs, and the projectiles that a cast builds and
/// launches. The actor decides when to cast.
class SkillComponent : public Shared {
public:
    explicit SkillComponent(Handle<FightObject> owner);
    void initCom(Handle<FightObject> owner);

    /// Casts with projectiles; a count of the gun's projectiles per shot for the player.
    void playSkill(int skillid, const Callback<SkillObject&>& onCreate = {});
    /// An instant area skill around the owner.
    void playSkill2(int skillid);
    /// Builds one projectile; a skill missing from the table builds none.
    void initSkill(int skillid, const Callback<SkillObject&>& onCreate = {});
    void Parse(const SkillCfg::C_s_cfg& cfg, int skillid, const Callback<SkillObject&>& onCreate = {});

    // Cool-downs, in seconds of game time.

    bool canPlay(int skillid);
    /// Callers pass now + `getCurskillCD`.
    void setTime(int skillid, float time);
    float getTime(int skillid) const;

    /// Applies the buffs that a two-stage cast grants as it begins.
    void AdvancingHandle(int skillid);
    /// The first animation of a two-stage cast, or -1.
    int getFanimatId(int skillid);
    int getAnimatorid(int skillid) const;
    float getlooptime(int skillid) const;
    /// The owner's live summons of the skill reached the most that it allows.
    bool isSumUpperLimit(int skillid) const;
    /// `dcoe` of the skill built last, not below 0.
    float getDamageCoe() const;

    // Table answers; neutral for a skill that the table lacks.

    static const SkillCfg::C_s_cfg* getCurSkillCfg(int skillid);
    float getCurskillCD(int skillid) const;
    std::string getAudio(int skillid) const;
    float attRange(int skillid) const;
    static float getMainCD(int skillid);
    const IntRows* getAdvBuffer(int skillid) const;
    const IntRows* getAttBuffer(int skillid) const;
    bool isQTE(int skillid) const;
    static int skilltype(int skillid);
    float QTETime(int skillid) const;
    static int GetSkillIcon(int skillid);
    static int GetSkillUseNum(int skillid);
    static float GetSkillRang(int skillid);
    static float GetSkillBuffRange(int skillid);
    static int GetSkillBuffID(int skillid);
    static int GetSkillRangeBuf(int skillid);
    static Vec3 GetPosition(int skillid);
    static int GetSkillQte(int skillid);
    static int GetSkillPick(int skillid);
    static int getEff(int skillid);
    static float getAtkDis(int skillid);
    static float getGoBackTime(int skillid);
    static bool getGoBack(int skillid);

    Handle<FightObject> owner;
    /// The projectile built last.
    Ref<SkillObject> curSkill;
    /// Bound by the owner to its `onSkillHitObject` overloads; handed to every projectile.
    SkillHitObjectAction onHitBaseObjectAction;
    SkillHitGameObjectAction onHitGameObjectAction;
    /// No skill of this owner may start before this time.
    float nexttime = 0;
    /// Skill id to the time at which it is ready again.
    std::map<int, float> cdList;
    float tempTime = 0;
    bool temCan = false;
    /// Skill id to its first animation, shared by every component.
    static inline std::map<int, int> aniskillid;
};

}  // namespace GameWorld::GameScripts::GameObjects
