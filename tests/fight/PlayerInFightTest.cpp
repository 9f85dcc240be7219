#include <gtest/gtest.h>

#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "meta/DataManager.h"
#include "platform/services/Haptics.h"
#include "support/game/FightStart.h"
#include "ui/PanelMgr.h"

namespace support {
namespace {

using namespace GameWorld;

// The player's hit points live in the resume record, and a hit is felt and seen.
TEST(PlayerInFight, AHitTakesFromTheRecordsHitPointsShakesAndReddens) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    PlayerObject& player = *FightManager::_player;
    const int full = DataManager::fight->hp;
    ASSERT_GT(full, 10);
    const size_t pulses = haptics().played().size();

    EXPECT_TRUE(player.onTakeDamage(nullptr, 10, nullptr, nullptr));
    EXPECT_EQ(DataManager::fight->hp, full - 10);
    EXPECT_TRUE(PanelMgr::IsShow("DFightRedPanel"));
    EXPECT_GT(haptics().played().size(), pulses);
    EXPECT_FALSE(player.isDead);

    EXPECT_TRUE(player.onTakeDamage(nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(DataManager::fight->hp, full - 10) << "a hit of nothing changes nothing";
}

TEST(PlayerInFight, TheFightsAttributeGainsSurviveAGunChange) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    PlayerObject& player = *FightManager::_player;
    ASSERT_TRUE(fight.stepUntil([&] { return player.weapon_load != 0 && player.initanictrcple; }));
    const int attack = player.getAttValue(2);
    player.updateAtt(200, 7);
    EXPECT_EQ(player.getAttValue(2), attack + 7);
    EXPECT_EQ(player._addAtt.at(200), 7);

    EXPECT_EQ(player.changeGun(GunManager::Instance().CurGunIdx, true), 0) << "the gun in hand is no change";

    constexpr int kCaptureNet = 8001;  // an item in the hand, as a temporary gun
    ASSERT_NE(player.changeGun(kCaptureNet, true), 0);
    EXPECT_EQ(player.getAttValue(2), PlayerManager::getPlayerAtt(200) + 7) << "the gain is kept, and counted once";
}

}  // namespace
}  // namespace support
