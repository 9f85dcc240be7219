/*
 * Runs live fights with a finger held on the screen, to check and picture how weapons, shots and
 * damage numbers look against a zombie. FightStart sets up the player through a callback and
 * enters stage 1. A test then waits for the weapon to be ready, spawns a zombie ahead, waits until
 * it is initialised and placed, and presses at mid-screen. From there dragToward steers the view
 * by moving that finger, and the aiming loops rely on it to move the fight on, as they make no
 * other stepping call.
 */
#include <gtest/gtest.h>

#include "data/player/EquipData.h"
#include "data/player/PlayerData.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/host/Screen.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "ui/renders/HeadRender2.h"

namespace GameWorld {
namespace {

using support::FightStart;

constexpr int kZombie = 1;

// The reload button counts the rounds of what is in hand; a weapon that fires none shows no count.
bool showsARoundCount() {
    return support::childOf("DFightPanel", "m_addBullet/m_bullet_cur").isShownOnStage();
}

// Searches the objects of the current scene. One that is disposed or not yet initialised does not
// count, so a true answer means there is a live projectile to picture.
bool isFlying(int skillId) {
    for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
        const Ref<SkillObject> skill = object.as<SkillObject>();
        if (skill && skill->skillId == skillId && !skill->isDisposed && skill->isInitized) return true;
    }
    return false;
}

/// Drags a held finger until the view's centre lies on `target`.
void dragToward(FightStart& fight, Vec2& finger, Vec3 target) {
    // Needs a finger already pressed, a player and a main camera. It works as a feedback loop:
    // each call measures how far the view is still off and shifts the finger by that much.
    GunManager& gun = GunManager::Instance();
    const PlayerObject& player = *FightManager::_player;
    const Handle<Node> eye = CloseUpManager::MainCameraCM1Trans;
    const Handle<Node> frame = player._root2 ? player._root2->parent() : nullptr;
    // The conjugate of a unit rotation is its inverse, so this turns a world direction into the
    // axes of the player root's parent. Without a parent the world axes are used as they are.
    const Quat toLocal = frame ? glm::conjugate(frame->rotation()) : kNoRotation;
    const Vec3 d = toLocal * (target - eye->position());
    // Yaw is 0 along +z and grows toward +x, so d = (1, 0, 1) gives 45 degrees. Pitch is negative
    // upward: d = (0, 1, 1) gives -45.
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = -glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
    // The floor keeps the division below from blowing up at a sensitivity of zero.
    const float sensitivity = std::max(0.001f, gun.touchSensitivity);
    // Degrees still to turn, divided by the sensitivity, give the finger's travel. At a
    // sensitivity of 0.1 an error of 10 degrees asks for 100 but is clamped to 40, so a big turn
    // is spread over several calls.
    finger += glm::clamp(Vec2((yaw - gun.targetAngles.y) / sensitivity, -(pitch - gun.targetAngles.x) / sensitivity),
                         Vec2(-40), Vec2(40));
    fight.move(finger);
}

// Each weapon in the hand as it fires at a zombie, its projectile on the way.
TEST(WeaponsFiring, EachWeaponFiresAtAZombie) {
    FightStart fight({}, [](PlayerData& player) {
        player.BodyEquip[0] = makeRef<EquipData>(101, true);
        player._curWeapon = 0;
        for (const int item : {5002, 5003, 5006}) player.item[item] = 5;
    });
    ASSERT_TRUE(fight.enterStage(1));
    PlayerObject& player = *FightManager::_player;
    // Gun index (a body slot or an item), weapon id and what it fires.
    struct Shown {
        int index, weapon, skill;
        bool thrown;
    };
    const Shown weapons[] = {{0, 101, 101, false},   {201, 201, 201, false}, {301, 301, 301, false},
                             {401, 401, 401, false}, {5002, 502, 502, true}, {5003, 503, 503, false},
                             {5006, 506, 506, true}};
    for (const Shown& shown : weapons) {
        SCOPED_TRACE(shown.weapon);
        // Slot 0 is in hand from the set-up, so the first row needs no change of weapon.
        if (shown.index != 0) {
            ASSERT_EQ(player.changeGun(shown.index, true), shown.weapon);
        }
        // The aiming loop has a fixed number of turns, so the change of weapon must be over before
        // it starts.
        ASSERT_TRUE(fight.stepUntil([&] { return player._weapon && player.curState == EAnimatorState::Idle; }, 5));
        const Ref<MonsterObject> zombie =
            MonsterManager::CreateMonsterByid(kZombie, false, player.getCurPosition() + Vec3(0.6f, 0, 9), {});
        ASSERT_TRUE(fight.stepUntil([&] { return zombie->isInitized && zombie->isInitedPosition; }, 5));
        fight.stepSeconds(0.5f);
        Vec2 finger = screen().size() * 0.5f;
        fight.press(finger);
        bool fired = false;
        for (int i = 0; i < 60 * 4 && !fired; ++i) {
            dragToward(fight, finger, zombie->getCurPosition() + Vec3(0, 1.2f, 0));
            // A thrown weapon leaves the hand on release, after 41 turns of aiming; the turns left
            // over are for spotting it in flight.
            if (shown.thrown && i == 40) fight.release();
            fired = isFlying(shown.skill);
        }
        // Thrown things are shown high in their arc, bullets as they leave.
        fight.step(shown.thrown || shown.skill == 503 ? 14 : 1);
        // Not an ASSERT, so a weapon that fails to fire still gets its picture and the later ones
        // still run.
        EXPECT_TRUE(fired);
        fight.savePicture(fmt::format("weapon-{}", shown.weapon));
        EXPECT_TRUE(showsARoundCount());
        if (!shown.thrown) fight.release();
        fight.stepSeconds(1.5f);
        // A zombie left alive would still be standing there when the next weapon is tried.
        if (!zombie->isDead) FightManager::RemoveObject(zombie);
    }
}

// The knife as it slashes, and the net and the crab's claw as they are held.
TEST(WeaponsFiring, TheKnifeSlashesAndTheNetAndClawAreHeld) {
    FightStart fight({}, [](PlayerData& player) {
        player.BodyEquip[0] = makeRef<EquipData>(101, true);
        player._curWeapon = 0;
    });
    ASSERT_TRUE(fight.enterStage(1));
    PlayerObject& player = *FightManager::_player;
    // Naming std::pair once is enough, since the list's element type is deduced from its first
    // entry.
    for (const auto& [item, weapon] : {std::pair{1101, 601}, {8001, 701}, {9001, 801}}) {
        SCOPED_TRACE(weapon);
        ASSERT_EQ(player.changeGun(item, true), weapon);
        ASSERT_TRUE(fight.stepUntil([&] { return player._weapon && player.curState != EAnimatorState::Change; }, 5));
        const Ref<MonsterObject> zombie =
            MonsterManager::CreateMonsterByid(kZombie, false, player.getCurPosition() + Vec3(0.4f, 0, 3), {});
        ASSERT_TRUE(fight.stepUntil([&] { return zombie->isInitized && zombie->isInitedPosition; }, 5));
        Vec2 finger = screen().size() * 0.5f;
        fight.press(finger);
        for (int i = 0; i < 60 * 2; ++i) {
            dragToward(fight, finger, zombie->getCurPosition() + Vec3(0, 1.2f, 0));
            // The knife's loop ends early, but not before turn 22, so that an Attack_end seen at
            // the very start is not taken. The net and the claw are held for all 120 turns.
            if (weapon == 601 && player.curState == EAnimatorState::Attack_end && i > 20) break;
        }
        fight.step(6);
        if (weapon == 601) {
            EXPECT_EQ(player.curState, EAnimatorState::Attack_end);
        }
        fight.savePicture(fmt::format("weapon-{}", weapon));
        EXPECT_FALSE(showsARoundCount());
        fight.release();
        fight.stepSeconds(1);
        if (!zombie->isDead) FightManager::RemoveObject(zombie);
    }
}

// The pistol hits a zombie in the middle of the sight, and the numbers of its hits pop out of the point hit.
class DamageNumbers : public testing::TestWithParam<platform::PixelSize> {};

TEST_P(DamageNumbers, PopOutOfTheSight) {
    const platform::PixelSize shape = GetParam();
    const std::string name = fmt::format("damage-number-{}x{}", shape.width, shape.height);
    FightStart fight({.size = shape});
    ASSERT_TRUE(fight.enterStage(1));
    PlayerObject& player = *FightManager::_player;
    ASSERT_TRUE(fight.stepUntil([&] { return player._weapon && player.curState == EAnimatorState::Idle; }, 5));
    const Ref<MonsterObject> zombie =
        MonsterManager::CreateMonsterByid(kZombie, false, player.getCurPosition() + Vec3(0.3f, 0, 8), {});
    ASSERT_TRUE(fight.stepUntil([&] { return zombie->isInitized && zombie->isInitedPosition; }, 5));
    fight.stepSeconds(0.5f);
    Vec2 finger = screen().size() * 0.5f;
    fight.press(finger);
    const int full = zombie->hp();
    // Turns 1 at the first loss of health, however many hits follow, which both ends the loop and
    // satisfies the check after it.
    const auto numbers = [&] { return zombie->hp() < full ? 1u : 0u; };
    for (int i = 0; i < 60 * 4 && numbers() == 0; ++i)
        dragToward(fight, finger, zombie->getCurPosition() + Vec3(0, 1.2f, 0));
    ASSERT_GT(numbers(), 0u);
    fight.savePicture(name + "-shot");
    fight.step(6);
    fight.savePicture(name + "-0.1s");
    // With the 6 steps before, this makes 18, or 0.3 s at 60 steps a second. The finger stays down
    // through all three pictures.
    fight.step(12);
    fight.savePicture(name + "-0.3s");
    fight.release();
}

INSTANTIATE_TEST_SUITE_P(Shapes, DamageNumbers,
                         testing::Values(platform::PixelSize{540, 960}, platform::PixelSize{768, 1024}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace GameWorld
