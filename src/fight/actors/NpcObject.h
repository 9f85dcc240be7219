#pragma once

#include "data/config/ChapterCfg.h"
#include "fight/actors/FightObject.h"

namespace platform {
class Animator;
}

namespace GameWorld::GameScripts::GameObjects {

/// A friend or hostage in a level: walks its path, then turns to the nearest monster and uses its skills. When it
/// dies and the stage is about protecting it, the stage is decided.
class NpcObject : public FightObject {
public:
    /// Its side: neither the player's nor any monster's.
    static constexpr int kCamp = 3;

    void onUpdate() override;
    void onRemove() override;
    bool onTakeDamage(Ref<BaseObject> origobj, int damage, const Collision* collision,
                      Handle<Collider> collider) override;
    void onLoadObjectPrefabed(Node& model) override;
    std::string getObjectTypeString() const override { return "Npc"; }
    std::string getResLoadPath() const override;
    std::string getAnimatorPath(int id) const override;
    void onInitObject() override;
    bool playAnimation(EAnimatorState state, bool reset = false, int lay = 0) override;
    void onAnimatorEnd(EAnimatorState state) override;
    Ref<BaseObject> getAtttarget() override;
    Handle<Node> getgetAtttargetTrans() override;
    /// The chest of the monster aimed at; without a target, nowhere (zero).
    Vec3 getgetAtttargetPos() override;

    /// Walks the points in `time` seconds.
    void setMove(const CfgList<Vec3>& points, float time);
    /// The nearest living enemy monster, or none.
    Ref<FightObject> getMonster() const;

    const CfgByClass::C_c_cfg_list_list_npc* npccfg = nullptr;
    bool ismoveing = false;
    Handle<Node> _weapon;
    Handle<Animator> _weaponAni;
    Handle<FightObject> aimMonster;
    Handle<Node> _root;

private:
    void moveComplete();
    void createWeap();
    void onLoadWeapon(const Value& weapon, const Value& id);
    void mountWeapon(Handle<Node> weapon);
    void parkWeapon(Handle<Node> weapon);
    std::string weaponAddress() const;
};

}  // namespace GameWorld::GameScripts::GameObjects
