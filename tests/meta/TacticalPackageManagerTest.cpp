#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "meta/TacticalPackageManager.h"
#include "support/Process.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;
using testing::ElementsAre;
using Tactics = TacticalPackageManager;

constexpr int kChili = 5006;
constexpr int kPopcorn = 5002;

TEST(Tactics, BuyingStopsAtTheBagsLimitAndLevellingAtItsCost) {
    GameDriver game({.scene = kEmptyScene});
    EXPECT_EQ(Tactics::GetBuyMoney(kChili), 0);
    Tactics::OpenDefaultEquip(kChili);
    const int price = Tactics::GetBuyMoney(kChili);
    game.player().Money = (Tactics::GetHold(kChili) + 1) * price;
    for (int i = 0; i <= Tactics::GetHold(kChili); ++i) Tactics::Buy(kChili, price);
    EXPECT_EQ(game.player().Money, price);

    Tactics::Level(kChili);
    EXPECT_EQ(Tactics::GetTactPagLevel(kChili), 1);
    game.player().Money = 0;
    PlayerManager::addItem(*Tactics::GetLevelCost(kChili, 2), false, 1);
    Tactics::Level(kChili);
    EXPECT_EQ(Tactics::GetTactPagLevel(kChili), 2);
    EXPECT_EQ(game.player().Money, 0);
}

TEST(Tactics, APickUpFillsTheFightsSlotAndLastsOnlyForThatFight) {
    GameDriver game({.scene = kEmptyScene});
    for (const int id : {kPopcorn, kPopcorn, 999}) Tactics::Equip(id, true);
    DataManager::fight = makeRef<FightData>();
    FightManager::isFighting = true;
    Tactics::OpenDefaultEquip(kChili);
    Tactics::addItem(kChili, 2);
    EXPECT_THAT(Tactics::GetEquip(), ElementsAre(kChili, -1, -1));
    EXPECT_EQ(Tactics::GetParaDropItem(), kChili);

    Tactics::saveTactNum();
    Tactics::Clear();
    Tactics::ReadTactNum();
    EXPECT_TRUE(Tactics::costItem(kChili, 1));
    EXPECT_EQ(Tactics::GetTactPagData(kChili)->num(), 1);

    FightManager::isFighting = false;
    EXPECT_THAT(Tactics::GetEquip(), ElementsAre(kPopcorn, -1, -1));
    Tactics::result();
    EXPECT_FALSE(Tactics::costItem(kChili, 1));
}

TEST(Tactics, FiveSuppliesADayAlsoOverARestart) {
    const auto claimThree = [] {
        for (int i = 0; i < 3; ++i) {
            Tactics::VoideItem = kChili;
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
    EXPECT_EQ(PlayerManager::getItemNum(kChili), 5);
}

}  // namespace
}  // namespace GameWorld
