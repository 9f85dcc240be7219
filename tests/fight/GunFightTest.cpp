#include <gtest/gtest.h>

#include "data/player/EquipData.h"
#include "data/player/PlayerData.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillComponent.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/host/Screen.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using support::FightStart;

constexpr int kLeftGun = 0, kRightGun = 50;
constexpr int kGrenadeItem = 5002, kGrenadeSkill = 502;
constexpr int kSeedMissile = 2050;
constexpr int kZombie = 1;
constexpr int kPistolShot = 101;

std::vector<Ref<MonsterObject>> liveMonsters() {
    std::vector<Ref<MonsterObject>> found;
    if (!GameWorld::Instance().Cur_Scene) return found;
    for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
        if (const Ref<MonsterObject> monster = object.as<MonsterObject>(); monster && !monster->isDead) {
            found.push_back(monster);
        }
    }
    return found;
}

std::vector<Ref<SkillObject>> liveSkills(int skillId) {
    std::vector<Ref<SkillObject>> found;
    if (!GameWorld::Instance().Cur_Scene) return found;
    for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
        const Ref<SkillObject> skill = object.as<SkillObject>();
        if (skill && skill->skillId == skillId && !skill->isDisposed) found.push_back(skill);
    }
    return found;
}

/// Holds a finger on the fight view and drags it, frame by frame, until the view's centre lies on `target`: the way a
/// player keeps the reticle on a zombie.
class Aim {
public:
    explicit Aim(FightStart& fight) : fight_(fight) {
        at_ = screen().size() * 0.5f;
        fight_.press(at_);
    }
    ~Aim() { fight_.release(); }

    /// One frame of dragging toward the point.
    void toward(Vec3 target) {
        GunManager& gun = GunManager::Instance();
        const PlayerObject& player = *FightManager::_player;
        const Handle<Node> eye = CloseUpManager::MainCameraCM1Trans;
        if (!eye || !player._root2) {
            fight_.step();
            return;
        }
        const Handle<Node> frame = player._root2->parent();
        const Quat toLocal = frame ? glm::conjugate(frame->rotation()) : kNoRotation;
        const Vec3 d = toLocal * (target - eye->position());
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = -glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
        const float sensitivity = std::max(0.001f, gun.touchSensitivity);
        const Vec2 step =
            glm::clamp(Vec2((yaw - gun.targetAngles.y) / sensitivity, -(pitch - gun.targetAngles.x) / sensitivity),
                       Vec2(-40), Vec2(40));
        at_ += step;
        fight_.move(at_);
    }

private:
    FightStart& fight_;
    Vec2 at_;
};

void wearGuns(PlayerData& player) {
    player.BodyEquip[kLeftGun] = makeRef<EquipData>(101, true);
    player.BodyEquip[kRightGun] = makeRef<EquipData>(301, true);
    player._curWeapon = kLeftGun;
}

// The finger stays down, wherever it lies, while the view is dragged onto the zombie: the gun empties its magazine at
// it and reloads, by its own animations.
TEST(GunFight, AHeldDragOnAZombieFiresEmptiesTheMagazineAndReloads) {
    FightStart fight({}, wearGuns);
    ASSERT_TRUE(fight.enterStage(1));
    GunManager& gun = GunManager::Instance();
    ASSERT_EQ(gun.CurGunId, 101);
    const int full = gun.ToallBullet;
    ASSERT_GT(full, 1);
    ASSERT_TRUE(fight.stepUntil([] { return !liveMonsters().empty(); }, 30));
    bool emptied = false, hit = false, flew = false, hurt = false;
    int frames = 0;
    {
        Aim aim(fight);
        while (!(emptied && gun.CurBullet_Num() == full) && ++frames < 60 * 60) {
            const std::vector<Ref<MonsterObject>> monsters = liveMonsters();
            if (monsters.empty()) {
                const Vec3 ahead = FightManager::_player->getCurPosition() + Vec3(0, 0, 12);
                MonsterManager::CreateMonsterByid(kZombie, false, ahead, {});
                fight.step();
                continue;
            }
            aim.toward(monsters.front()->getCurPosition() + Vec3(0, 1.2f, 0));
            hit = hit || gun.CheckHitEnemy();
            flew = flew || !liveSkills(kPistolShot).empty();
            hurt = hurt || monsters.front()->hp() < monsters.front()->maxhp;
            emptied = emptied || gun.CurBullet_Num() == 0;
        }
    }
    EXPECT_TRUE(hit);
    EXPECT_TRUE(flew);
    EXPECT_TRUE(hurt);
    EXPECT_TRUE(emptied);
    EXPECT_EQ(gun.CurBullet_Num(), full);
}

TEST(GunFight, EachGunKeepsItsMagazine) {
    FightStart fight({}, wearGuns);
    ASSERT_TRUE(fight.enterStage(1));
    GunManager& gun = GunManager::Instance();
    PlayerObject& player = *FightManager::_player;
    gun.CurBullet_Num(5);
    ASSERT_EQ(player.changeGun(kRightGun, true), 301);
    EXPECT_EQ(gun.CurBullet_Num(), gun.ToallBullet);
    gun.CurBullet_Num(2);
    ASSERT_TRUE(fight.stepUntil([&] { return player.curState != EAnimatorState::Change; }, 5));
    ASSERT_EQ(player.changeGun(kLeftGun, true), 101);
    EXPECT_EQ(gun.CurBullet_Num(), 5);
    EXPECT_EQ(gun.changeGun(kLeftGun), 0);
    ASSERT_EQ(player.changeGun(kRightGun, true), 301);
    EXPECT_EQ(gun.CurBullet_Num(), 2);
}

}  // namespace
}  // namespace GameWorld
