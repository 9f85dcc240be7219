/*
 * Checks the hit point and talent rules on a bare fight that is put together by hand, without
 * entering a stage. The hit points and the taken talents sit in the FightData record, while the
 * player holds the base attributes and the death flag; TalentManager changes both sides, and the
 * tests read the results from each. This state is static and shared, so every test first makes its
 * GameDriver and then calls startFight for a fresh record and player.
 */
#include <gmock/gmock.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/DataManager.h"
#include "support/game/GameDriver.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;
using Def = TalentManager::TalentDef;

/// A fight whose player has `most` hit points and is at full health.
FightData& startFight(int most) {
    DataManager::fight = makeRef<FightData>();
    FightManager::isFighting = true;
    FightManager::_player = makeRef<PlayerObject>();
    // Attribute 100 carries the base maximum: with 500 here, maxHp() reports 500 plus whatever the
    // talents add.
    FightManager::_player->initBaseAtt(OrderedMap<int, int>{{100, most}});
    DataManager::fight->hp = most;
    // DataManager::fight owns the record, so the reference holds only until another record is put
    // there.
    return *DataManager::fight;
}

TEST(FightHitPoints, AnExtraLifeTurnsAFatalHitIntoTheCountdown) {
    GameDriver game({.scene = kEmptyScene});
    FightData& fight = startFight(500);
    TalentManager::addTalent(Def::Life, 1);
    // 500 - 800 would be -300; the hit points stop at 0, and the extra life keeps the player from
    // being marked dead.
    TalentManager::updateHp(-800);
    EXPECT_EQ(fight.hp, 0);
    EXPECT_FALSE(FightManager::_player->isDead);
    EXPECT_EQ(fight._aliveCount, 0);
    EXPECT_TRUE(PanelMgr::IsShow("DFightCountDownPanel"));

    TalentManager::updateHp(500);
    EXPECT_EQ(fight.hp, 500) << "the saved player can be healed";
    TalentManager::updateHp(-800);
    EXPECT_TRUE(FightManager::_player->isDead) << "no extra life is left";
    TalentManager::updateHp(100);
    EXPECT_EQ(fight.hp, 0) << "the dead are not healed";
}

TEST(FightHitPoints, HealingStopsAtTheMaximumAndALowerMaximumCutsOnlyTheExcess) {
    GameDriver game({.scene = kEmptyScene});
    FightData& fight = startFight(500);
    TalentManager::updateHp(-100);
    // 400 + 300 would be 700, so the maximum of 500 cuts the healing short.
    TalentManager::updateHp(300);
    EXPECT_EQ(fight.hp, 500);
    TalentManager::addTalent(Def::Att2, 1);
    const int raised = TalentManager::maxHp();
    EXPECT_GT(raised, 500);
    // A higher maximum also brings the same amount of hit points. With the fallback of 100, 500
    // becomes 600, and taking the talent away cuts it back to 500.
    EXPECT_EQ(fight.hp, 500 + GlobalConfigManager::FightCfg2()->talent[Def::Att2].att.valueOr(100));
    TalentManager::subTalent(Def::Att2, 1);
    EXPECT_EQ(fight.hp, 500);
}

TEST(FightHitPoints, ADeploymentIsBoughtButNotKept) {
    GameDriver game({.scene = kEmptyScene});
    FightData& fight = startFight(500);
    fight.Money2 = 100;
    EXPECT_TRUE(TalentManager::buy(Def::deploy2, 0));
    EXPECT_EQ(fight.Money2, 100 - GlobalConfigManager::FightCfg2()->talent[Def::deploy2].m);
    EXPECT_EQ(fight.talent.count(Def::deploy2), 0u);
    fight.Money2 = 0;
    EXPECT_FALSE(TalentManager::buy(Def::Att1, 0)) << "not enough money";
}

TEST(FightHitPoints, AResumedFightTakesItsTalentsBackWithoutHealingAndKeepsItsGroups) {
    GameDriver game({.scene = kEmptyScene});
    FightData& fight = startFight(500);
    fight.hp = 300;
    // Written straight into the map, as a loaded record has them, so their effects are not applied
    // until reapplyStored().
    fight.talent[Def::Att2] = 2;
    fight.talent[Def::Hot] = 1;
    TalentManager::reapplyStored();
    EXPECT_EQ(fight.hp, 300);
    EXPECT_EQ(TalentManager::maxHp(), 500 + 2 * GlobalConfigManager::FightCfg2()->talent[Def::Att2].att.valueOr(100));
    // The config gives the key for Hot, and mutex must name Hot under that key, so the claim on
    // the group is restored too.
    EXPECT_EQ(valueOr(TalentManager::mutex, GlobalConfigManager::FightCfg2()->talent_mutex.valueOr(Def::Hot)),
              int(Def::Hot));
}

TEST(FightHitPoints, ABuffTalentTakenBeforeThePlayerHoldsBuffsArrivesWithIt) {
    GameDriver game({.scene = kEmptyScene});
    startFight(500);
    ASSERT_FALSE(FightManager::_player->bufferComponent);
    TalentManager::addTalent(Def::Charm, 1);
    FightManager::_player->bufferComponent = makeRef<BufferComponent>(FightManager::_player.get());
    // With no component to take the buff when the talent was added, enterGame() has to deliver it.
    TalentManager::enterGame();
    EXPECT_TRUE(
        FightManager::_player->bufferComponent->hasValid(GlobalConfigManager::FightCfg2()->talent[Def::Charm].buff));
}

}  // namespace
}  // namespace GameWorld
