/*
 * These tests buy talents through NewTalentManager on a fresh player and compare the outcome with
 * the loaded talent table. A purchase picks the talent itself and returns its id, or 0 when
 * nothing can be bought, and the tests use that 0 as their stop signal.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/NewTalentManager.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;

const TalentCfg& table() {
    return *GlobalConfigManager::TalentCfg2();
}

TEST(Talents, ALevelUpCostsGoldAndGivesItsAttribute) {
    GameDriver game({.scene = kEmptyScene});
    const OrderedMap<int, int> before = PlayerManager::GetAtt();
    game.player().Money = table().cost[1];
    const int id = NewTalentManager::onLevelTalent();
    ASSERT_NE(id, 0);
    EXPECT_EQ(NewTalentManager::UnlockTalentIdx, id);
    EXPECT_EQ(game.player().Money, 0);
    // Rows and columns count from 1 here: gain[1] is the attribute's id and gain[2] the amount
    // added at level 1.
    const IntList& gain = table().list[id].level[1].attr[1];
    EXPECT_EQ(PlayerManager::getPlayerAtt(gain[1]), valueOr(before, gain[1]) + gain[2]);
    EXPECT_EQ(NewTalentManager::onLevelTalent(), 0);
}

TEST(Talents, ThePlayersLevelAndThenTheTableCapTheTree) {
    GameDriver game({.scene = kEmptyScene});
    game.player().Money = INT32_MAX;
    for (const int level : {2, 5, 50}) {
        game.player().level = level;
        while (NewTalentManager::onLevelTalent() != 0) {
        }
        for (const auto& [id, reached] : game.player().Talent) {
            const int highest = NewTalentManager::GetTalentMaxLv(id);
            // At player level 2, a talent with a higher maximum must stand at 2 or 3 once buying
            // stops.
            EXPECT_GE(reached, std::min(level, highest)) << id;
            EXPECT_LE(reached, std::min(level + 1, highest)) << id;
        }
    }
    EXPECT_EQ(countOf(game.player().Talent), table().list.rowCount());
}

}  // namespace
}  // namespace GameWorld
