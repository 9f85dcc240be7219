/*
 * Drives the player, and in one test a hostage, inside a stage that the fixture has entered, and
 * checks what damage, gun changes, throws, bullet time and a clamp leave behind. The tests call
 * the object's handlers directly and read the outcome from shared state: the fight record for hit
 * points, the notification log, the panels and the clocks. Guns, effects and scene nodes appear
 * only as the fight is stepped, so tests that need them wait with stepUntil before they act.
 */
#include <gtest/gtest.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/NpcObject.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/effects/EffectObject.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/CameraManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Clocks.h"
#include "platform/render/Camera.h"
#include "platform/services/Haptics.h"
#include "support/game/FightStart.h"
#include "support/game/NotificationLog.h"
#include "ui/PanelMgr.h"

namespace support {
namespace {

using namespace GameWorld;

/// A plain stage of chapter 2, entered.
class PlayerInFight : public testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so no test touches the player
    // of a stage that was not entered.
    void SetUp() override { ASSERT_TRUE(fight.enterStage(1)); }

    FightStart fight;
};

// The player's hit points live in the resume record, and a hit is felt and seen.
TEST_F(PlayerInFight, AHitTakesFromTheRecordsHitPointsShakesAndReddens) {
    PlayerObject& player = *FightManager::_player;
    const int full = DataManager::fight->hp;
    // More than 10 points are needed, or the hit of 10 would kill and the later check of isDead
    // would fail.
    ASSERT_GT(full, 10);
    // The count is taken before the hit, because pulses played earlier stay in the log; only
    // growth beyond it shows that this hit was felt.
    const size_t pulses = haptics().played().size();

    EXPECT_TRUE(player.onTakeDamage(nullptr, 10, nullptr, nullptr));
    EXPECT_EQ(DataManager::fight->hp, full - 10);
    EXPECT_TRUE(PanelMgr::IsShow("DFightRedPanel"));
    EXPECT_GT(haptics().played().size(), pulses);
    EXPECT_FALSE(player.isDead);

    EXPECT_TRUE(player.onTakeDamage(nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(DataManager::fight->hp, full - 10) << "a hit of nothing changes nothing";
}

// The three dodge chances are against plain monsters, against other kinds and against bosses.
TEST_F(PlayerInFight, AMonstersShotMissesWhenTheDodgeChanceBeatsTheRoll) {
    PlayerObject& player = *FightManager::_player;
    const Ref<MonsterObject> zombie = MonsterManager::CreateMonsterByid(2075, false, {0, 0, 8}, {});
    ASSERT_TRUE(zombie);
    const auto shot = makeRef<SkillObject>();
    shot->owner = zombie.get();
    const int full = DataManager::fight->hp;
    const auto dodgeChance = [](int chance) {
        // All three chances get the same value, so the outcome does not hang on which kind the
        // zombie counts as. The table is edited first and resetPlayerAtt runs after it, so that
        // the player's attributes are rebuilt from the new numbers. At 10000 the shot must miss,
        // at 0 it must hit.
        for (const int key : {4500, 4600, 4700}) GlobalConfigManager::FightCfg2()->player_att.edit()[key] = chance;
        PlayerManager::resetPlayerAtt();
    };

    dodgeChance(10000);
    // A dodged hit answers false, unlike a hit that a shield absorbs, which answers true with the
    // hit points untouched.
    EXPECT_FALSE(player.onTakeDamage(shot, 10, nullptr, nullptr));
    EXPECT_EQ(DataManager::fight->hp, full);
    dodgeChance(0);
    EXPECT_TRUE(player.onTakeDamage(shot, 10, nullptr, nullptr));
    EXPECT_EQ(DataManager::fight->hp, full - 10);
}

TEST_F(PlayerInFight, AShieldTakesAWholeHitAndIsGoneWhenSpent) {
    PlayerObject& player = *FightManager::_player;
    // The log is bound by reference before the blow, so the size read afterwards includes news
    // that arrives in between.
    const std::vector<Value>& shieldNews = NotificationLog::of(NotificationIDs::ID_UpdateShield);
    constexpr int kShield = 9;
    player.bufferComponent->AddBuff(kShield);
    ASSERT_TRUE(player.hasShield());
    const int full = DataManager::fight->hp;

    // The player answers that it was hit; its hit points say that the shield took it.
    EXPECT_TRUE(player.onTakeDamage(nullptr, 100, nullptr, nullptr));
    EXPECT_EQ(DataManager::fight->hp, full);
    EXPECT_EQ(shieldNews.size(), 1u);
    EXPECT_TRUE(PanelMgr::IsShow("DFightRedPanel")) << "the blow is felt all the same";
    // The shield is looked for only after a step of the fight. The blow of 100 used it up, and
    // none of the rest spilled over to the hit points.
    fight.step();
    EXPECT_FALSE(player.hasShield()) << "spent";

    EXPECT_TRUE(player.onTakeDamage(nullptr, 10, nullptr, nullptr));
    EXPECT_EQ(DataManager::fight->hp, full - 10);
}

// A temporary gun in the hand goes back to the gun before it once its magazine is spent.
TEST_F(PlayerInFight, ASpentTemporaryGunGivesTheHandBackToTheLastGun) {
    PlayerObject& player = *FightManager::_player;
    // Without this wait weapon_load could still be 0, and there would be no earlier gun for the
    // hand to return to.
    ASSERT_TRUE(fight.stepUntil([&] { return player.weapon_load != 0 && player.initanictrcple; }));
    const int gun = player.weapon_load;
    const std::vector<Value>& done = NotificationLog::of(NotificationIDs::ID_GunTempComplete);
    constexpr int kClampItem = 9001;
    // A change of gun answers with a number other than 0, here 801 for item 9001, while 0 means
    // that nothing changed.
    ASSERT_EQ(player.changeGun(kClampItem, true), 801);

    // The magazine has to be empty before the attack animation ends, since the end of the attack
    // is the moment at which the hand goes back to the last gun. The test reports that end itself
    // instead of playing the animation.
    GunManager::Instance().CurBullet_Num(0);
    player.onAnimatorEnd(EAnimatorState::Attack_end);
    EXPECT_EQ(player.weapon_load, gun);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(PlayerInFight, TheFightsAttributeGainsSurviveAGunChange) {
    PlayerObject& player = *FightManager::_player;
    ASSERT_TRUE(fight.stepUntil([&] { return player.weapon_load != 0 && player.initanictrcple; }));
    const int attack = player.getAttValue(2);
    // Key 200 belongs to attribute 2 (200 / 100), so the gain of 7 shows in getAttValue(2) and is
    // also recorded in _addAtt.
    player.updateAtt(200, 7);
    EXPECT_EQ(player.getAttValue(2), attack + 7);
    EXPECT_EQ(player._addAtt.at(200), 7);

    EXPECT_EQ(player.changeGun(GunManager::Instance().CurGunIdx, true), 0) << "the gun in hand is no change";

    constexpr int kCaptureNet = 8001;  // an item in the hand, as a temporary gun
    ASSERT_NE(player.changeGun(kCaptureNet, true), 0);
    // A gun change starts again from the player service's value and adds the recorded gain. A lost
    // gain would give + 0 here, one applied twice + 14.
    EXPECT_EQ(player.getAttValue(2), PlayerManager::getPlayerAtt(200) + 7) << "the gain is kept, and counted once";

    // The net shimmers in the hand until it is cast.
    ASSERT_TRUE(fight.stepUntil([&] { return static_cast<bool>(player.weapeff); }, 3));
    player.onAttackRealStart(16, {});
    EXPECT_FALSE(player.weapeff);
    EXPECT_TRUE(player.isremove);
}

TEST_F(PlayerInFight, AThrowIsAimedAlongAnArcToTheGroundWithinItsReach) {
    PlayerObject& player = *FightManager::_player;
    constexpr int kPopcornGrenade = 5002;
    ASSERT_EQ(player.changeGun(kPopcornGrenade, true), 502);
    ASSERT_TRUE(fight.stepUntil([&] { return player.lineRenderer && player.IdleEff; }, 5));
    EXPECT_EQ(player.range, 9) << "it starts at the third distance";
    EXPECT_GT(player.LineCount, 10);
    EXPECT_LT(std::abs(player.TargetPos.z - 9), 1.5f);

    // A range of 40 lies beyond the reach, so the Down update pulls it back to 16, brings up
    // cirmax and swaps the idle marker for the pressed one.
    player.range = 40;
    player.updateHelpLine(FightObject::EHelpIneState::Down);
    EXPECT_EQ(player.range, 16);
    EXPECT_TRUE(player.cirmax);
    EXPECT_FALSE(player.IdleEff->baseObject->isActive());
    EXPECT_TRUE(player.DownEff->baseObject->isActive());
    fight.savePicture("player-view-throw");

    // Letting go ends the aiming: the line and the idle marker are released, not just hidden.
    player.updateHelpLine(FightObject::EHelpIneState::Up);
    EXPECT_FALSE(player.lineRenderer);
    EXPECT_FALSE(player.IdleEff);
}

TEST_F(PlayerInFight, BulletTimeFollowsTheBulletToItsMarkAndGivesTheClockBack) {
    PlayerObject& player = *FightManager::_player;
    // The bullet model and the muzzle node arrive while the fight is stepped, and the muzzle's
    // position is read right below.
    ASSERT_TRUE(
        fight.stepUntil([&] { return player.BullectfFab && player.SpawnBulletTrans && player.isInitedPosition; }));
    const Vec3 mark = player.SpawnBulletTrans->position() + Vec3(0, 0, 9);
    player.BulletCamera(mark);
    EXPECT_TRUE(player.inbulletcamera);
    EXPECT_TRUE(player.BullectfFab->isActive());
    // The bullet starts 9 units from the mark and must have less than 5 left after 1.5 s. The time
    // scale is 0 meanwhile, so its flight cannot depend on scaled time.
    fight.stepSeconds(1.5f);
    EXPECT_EQ(clocks().timeScale(), 0);
    EXPECT_LT(glm::distance(player.BullectfFab->position(), mark), 5) << "halfway there on real time";
    const Node& eye = CameraManager::MainCamera()->node();
    // Both vectors have length 1, so a dot product above 0.99 keeps the bullet within about 8
    // degrees of the view's centre.
    EXPECT_GT(glm::dot(eye.forward(), normalized(player.BullectfFab->position() - eye.position())), 0.99f)
        << "the view rides with the bullet while the clock stands still";
    fight.savePicture("player-bullet-time");
    // After 3.3 s in all the flight is over: the bullet is hidden and the clock runs at 0.6 before
    // it returns to 1.
    fight.stepSeconds(1.8f);
    EXPECT_FALSE(player.BullectfFab->isActive());
    EXPECT_EQ(clocks().timeScale(), 0.6f);
    ASSERT_TRUE(fight.stepUntil([] { return clocks().timeScale() == 1; }, 5));
}

TEST_F(PlayerInFight, ACrabsClampHoldsTheViewAndLetsGo) {
    PlayerObject& player = *FightManager::_player;
    ASSERT_TRUE(fight.stepUntil([&] { return player.weapon_load != 0 && player.isInitedPosition; }));
    fight.stepSeconds(1);
    const int gun = player.weapon_load;
    const Handle<Node> rig = CloseUpManager::MainCameraCM1Trans;
    ASSERT_EQ(rig->parent(), player.CameraCon);
    const Vec3 rigPlace = rig->localPosition();
    // The qualified name calls FightObject's own version even if PlayerObject overrides it. The 5
    // is thus part of the attack read next, and would vanish if the clamp rebuilt the attributes
    // from the table.
    player.FightObject::updateAtt(200, 5);  // a live value that the player service's table does not hold
    const int attack = player.getAttValue(2);

    player.CrabClamp(true);
    EXPECT_EQ(rig->parent(), player.baseObject) << "the view is held still while the hands struggle";
    EXPECT_NE(player.weapon_load, gun) << "the hands take what the clamp gives them";
    EXPECT_NE(player.star_eular, kZero);
    const int held = player.weapon_load;
    // Were this second grip to remember the clamp's own gun as the one to give back, the weapon
    // check after the release would fail.
    player.CrabClamp(true);  // a second grip changes nothing
    EXPECT_EQ(player.weapon_load, held);

    player.CrabClamp(false);
    EXPECT_EQ(rig->parent(), player.CameraCon);
    EXPECT_EQ(rig->localPosition(), rigPlace);
    EXPECT_EQ(player.star_eular, kZero);
    EXPECT_EQ(player.weapon_load, gun);
    EXPECT_EQ(player.getAttValue(2), attack) << "the clamp's changes of hands keep the attributes as they stand";
}

// A stage about keeping a friend alive is decided when she falls.
TEST_F(PlayerInFight, AHostagesDeathDecidesAStageAboutProtectingHer) {
    constexpr int kProtectTheHostage = 4;
    // getTaskCond hands out a pointer to const, so the cast is what lets the test add an objective
    // to the current stage's own list.
    auto& objectives = const_cast<C_c_cfg_list_cond&>(
        *ChapterTaskManager::getTaskCond(FightManager::CurChapter, FightManager::CurLevel));
    objectives.main.edit().push_back({0, kProtectTheHostage, 0});

    // The hostage keeps a pointer to this local record, so it is declared before her and outlives
    // the reference held here.
    C_c_cfg_list_list_npc record;
    record.weap = record.id = 2025;
    const auto hostage = makeRef<NpcObject>();
    hostage->npccfg = &record;
    hostage->objectResid = record.id;
    hostage->camp = NpcObject::kCamp;
    hostage->position = {1, 0, 5};
    // The 50 given under key 100 is less than the 60 dealt below, so a single hit is enough to
    // kill her.
    hostage->initBaseAtt(OrderedMap<int, int>{{100, 50}});
    hostage->onInitialize();
    FightManager::AddSceneObject(hostage);
    ASSERT_TRUE(fight.stepUntil([&] { return hostage->isInitized; }));

    EXPECT_TRUE(hostage->onTakeDamage(nullptr, 60, nullptr, nullptr));
    EXPECT_TRUE(hostage->isDead);
    // The result stands as soon as the damage call returns, while her disposal is checked only
    // after another step.
    EXPECT_TRUE(FightManager::_result);
    fight.step();
    EXPECT_TRUE(hostage->isDisposed);
}

}  // namespace
}  // namespace support
