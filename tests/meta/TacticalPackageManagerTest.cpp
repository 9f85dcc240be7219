/*
 * These tests cover the supplies of TacticalPackageManager: buying and levelling them, picking
 * them up in a fight, and the daily free ones. A supply has to be opened before it can be bought.
 * During a fight the manager works on slots of its own, chosen by FightManager::isFighting, and
 * the equipment set outside returns afterwards.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "meta/TacticalPackageManager.h"
#include "support/Process.h"
#include "support/game/GameDriver.h"
#include "support/game/Items.h"

namespace GameWorld {
namespace {

using Tactics = TacticalPackageManager;
using support::GameDriver;
using support::kChiliBottle;
using support::kEmptyScene;
using testing::ElementsAre;

constexpr int kPopcorn = 5002;

TEST(Tactics, BuyingStopsAtTheBagsLimitAndLevellingAtItsCost) {
    GameDriver game({.scene = kEmptyScene});
    EXPECT_EQ(Tactics::GetBuyMoney(kChiliBottle), 0);
    Tactics::OpenDefaultEquip(kChiliBottle);
    const int price = Tactics::GetBuyMoney(kChiliBottle);
    // There is money for one more than the bag holds, and the loop tries that many times. With a
    // limit of 5, six purchases are tried and the price of one must remain.
    game.player().Money = (Tactics::GetHold(kChiliBottle) + 1) * price;
    for (int i = 0; i <= Tactics::GetHold(kChiliBottle); ++i) Tactics::Buy(kChiliBottle, price);
    EXPECT_EQ(game.player().Money, price);

    Tactics::Level(kChiliBottle);
    EXPECT_EQ(Tactics::GetTactPagLevel(kChiliBottle), 1);
    game.player().Money = 0;
    // The first attempt had no materials and left the level at 1. Now exactly the price of level 2
    // is granted, so money of 0 at the end means that it was taken in full.
    PlayerManager::addItem(*Tactics::GetLevelCost(kChiliBottle, 2), false, 1);
    Tactics::Level(kChiliBottle);
    EXPECT_EQ(Tactics::GetTactPagLevel(kChiliBottle), 2);
    EXPECT_EQ(game.player().Money, 0);
}

TEST(Tactics, APickUpFillsTheFightsSlotAndLastsOnlyForThatFight) {
    GameDriver game({.scene = kEmptyScene});
    // The repeated id and the unknown 999 must not fill further slots, so one popcorn remains and
    // -1 marks the empty slots.
    for (const int id : {kPopcorn, kPopcorn, 999}) Tactics::Equip(id, true);
    DataManager::fight = makeRef<FightData>();
    FightManager::isFighting = true;
    Tactics::OpenDefaultEquip(kChiliBottle);
    Tactics::addItem(kChiliBottle, 2);
    EXPECT_THAT(Tactics::GetEquip(), ElementsAre(kChiliBottle, -1, -1));
    EXPECT_EQ(Tactics::GetParaDropItem(), kChiliBottle);

    Tactics::saveTactNum();
    // Clearing between saving and reading proves that the two picked up come back from the saved
    // numbers. Using one then leaves one.
    Tactics::Clear();
    Tactics::ReadTactNum();
    EXPECT_TRUE(Tactics::costItem(kChiliBottle, 1));
    EXPECT_EQ(Tactics::GetTactPagData(kChiliBottle)->num(), 1);

    FightManager::isFighting = false;
    EXPECT_THAT(Tactics::GetEquip(), ElementsAre(kPopcorn, -1, -1));
    // Ending the fight drops what was picked up, so there is nothing left to use.
    Tactics::result();
    EXPECT_FALSE(Tactics::costItem(kChiliBottle, 1));
}

TEST(Tactics, FiveSuppliesADayAlsoOverARestart) {
    const auto claimThree = [] {
        for (int i = 0; i < 3; ++i) {
            // The item has to be named before each call, since VoideBack takes no argument.
            Tactics::VoideItem = kChiliBottle;
            Tactics::VoideBack();
        }
    };
    support::inOwnProcess([&] {
        GameDriver game({.scene = kEmptyScene});
        claimThree();
        DataManager::saveData(true);
    });
    GameDriver game({.scene = kEmptyScene});
    claimThree();
    // Six claims over two sessions give five items, so the first session's three must have been
    // counted in the save.
    EXPECT_EQ(PlayerManager::getItemNum(kChiliBottle), 5);
}

}  // namespace
}  // namespace GameWorld
