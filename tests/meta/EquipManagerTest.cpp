/*
 * Checks levelling, recovery, evolution, wearing, exchange and fragment combining in EquipManager
 * against the configuration tables. Nearly every case starts a game in an empty scene, sets the
 * player's money, items and pieces by hand, runs an operation and compares the player afterwards.
 * Expected costs and refunds are summed from the same tables the game reads, so a change of
 * balance there needs no new numbers here. Operations work on the pieces passed in, so a test
 * keeps its reference and reads the new level or id from it.
 */
#include <gmock/gmock.h>

#include "data/config/EquipCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "support/Process.h"
#include "support/game/GameDriver.h"
#include "support/game/Items.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;
using support::kSpareParts;

constexpr int16_t kHat = 1201;
constexpr int16_t kRifle = 201;
constexpr int16_t kFragment = 3002;
constexpr int kPlenty = 100'000;

const EquipCfg& table() {
    return *GlobalConfigManager::EquipCfg2();
}

Ref<EquipData> addPiece(int16_t id, int level = 1) {
    auto piece = makeRef<EquipData>(id, level, false);
    PlayerManager::addEquip(piece);
    return piece;
}

/// What the table asks of an item to bring a piece from level 1 to `level`.
int costToReach(int16_t id, int level, int item) {
    // Costs are found by the position of the piece's type, then by the level being left. The loop
    // therefore stops before `level`: reaching 3 adds rows 1 and 2, and reaching 1 costs nothing.
    // In each row, column 1 is the item and column 2 the amount.
    const int position = table().pos_idx[GlobalConfigManager::findItem(id)->Type];
    int total = 0;
    for (int from = 1; from < level; ++from) {
        for (const IntList& cost : table().lv[position][from].rows()) total += cost[1] == item ? cost[2] : 0;
    }
    return total;
}

// Rounds down once, on the whole sum and not per level: at a rate of 0.5, a total cost of 25 gold
// would give 12.
int goldRefund(int16_t id, int level) {
    return floorToInt(table().recoverRate[2] * static_cast<float>(costToReach(id, level, ItemId::Gold)));
}

TEST(Equipment, LevellingCostsAndRecoveringRefundsWhatTheTablesSay) {
    GameDriver game({.scene = kEmptyScene});
    const Ref<EquipData> rifle = addPiece(kRifle);
    game.player().item.clear();
    game.player().Money = kPlenty;
    // Gold alone must not buy a level; the items were cleared so that the spare parts are what is
    // lacking.
    EXPECT_FALSE(EquipManager::op_lv(rifle));
    game.player().item[kSpareParts] = kPlenty;
    // Runs until the first refusal. With plenty of both gold and parts that should be the top
    // level, which the next check confirms.
    while (EquipManager::op_lv(rifle)) {
    }

    const int top = table().lvMax[1];
    EXPECT_EQ(rifle->Level, top);
    EXPECT_EQ(game.player().Money, kPlenty - costToReach(kRifle, top, ItemId::Gold));
    EXPECT_EQ(PlayerManager::getItemNum(kSpareParts), kPlenty - costToReach(kRifle, top, kSpareParts));

    game.player().Money = 0;
    EXPECT_TRUE(EquipManager::op_recover(rifle, std::nullopt, false, true));
    EXPECT_FALSE(EquipManager::op_recover(rifle, std::nullopt, false, true)) << "it is gone";
    EXPECT_EQ(game.player().Money, goldRefund(kRifle, top));
    // Gold comes back at a rate, but spare parts come back in full: the balance returns to
    // `kPlenty`, plus the amount in the table's recovery row.
    EXPECT_EQ(PlayerManager::getItemNum(kSpareParts), kPlenty + table().recoverItem[EquipType::Gun][1][1][2]);
}

TEST(Equipment, EvolutionKeepsTheLevelRefundsTheMaterialsAndTakesTheirSlot) {
    GameDriver game({.scene = kEmptyScene});
    const Ref<EquipData> hat = addPiece(kHat, 4);
    const Ref<EquipData> worn = addPiece(kHat, 3);
    PlayerManager::updateBodyEquip(worn);
    const int slot = PlayerManager::getBodyEquipIndex(worn);
    // Two hats are too few and a third makes it possible. A piece that has already evolved does
    // not count as a match.
    EXPECT_FALSE(EquipManager::canCombie(hat));
    const Ref<EquipData> spare = addPiece(kHat);
    EXPECT_TRUE(EquipManager::canCombie(hat));
    EXPECT_FALSE(EquipManager::isCombie(hat, addPiece(kHat + 1)));

    game.player().item.clear();
    // One coin short is refused. The coin added next makes the price exact, so the money left at
    // the end is purely the refund for the worn hat's level 3; the level 1 spare refunds nothing.
    game.player().Money = table().combie_money[1] - 1;
    EXPECT_FALSE(EquipManager::op_combie({hat, spare, worn}));
    ++game.player().Money;
    const Ref<EquipData> before = EquipManager::op_combie({hat, spare, worn});

    // The result shows the piece as it was before, while `hat` itself has changed its id.
    EXPECT_EQ(before->id, kHat);
    EXPECT_EQ(hat->id, kHat + 1);
    EXPECT_EQ(hat->Level, 4);
    // `hat` lay in the bag, and moves into the body slot of the worn hat it consumed.
    EXPECT_EQ(PlayerManager::getBodyEquipIndex(hat), slot);
    EXPECT_EQ(game.player().Money, goldRefund(kHat, 3));
    EXPECT_EQ(PlayerManager::getItemNum(kSpareParts), costToReach(kHat, 3, kSpareParts));
    EXPECT_EQ(PlayerManager::getItemNum(kHat) + PlayerManager::getEquipBodyNum(kHat), 0);
    // This one is the evolved hat added for the `isCombie` check; the new one is counted on the
    // body.
    EXPECT_EQ(PlayerManager::getItemNum(kHat + 1), 1);
    EXPECT_EQ(PlayerManager::getEquipBodyNum(kHat + 1), 1);
}

TEST(Equipment, EveryLevelAndEveryEvolutionOfEveryPieceIsAGain) {
    GameDriver game({.scene = kEmptyScene});
    for (const auto& [key, base] : table().lv_att) {
        const auto id = static_cast<int16_t>(key);
        SCOPED_TRACE(id);
        const int main = base.att.begin()->first;
        ASSERT_GT(EquipManager::maxLv(id), 1);
        // Ends one short of the maximum because each pass also looks at `level + 1`.
        for (int level = 1; level < EquipManager::maxLv(id); ++level) {
            EXPECT_GT(EquipManager::lvNeed(id, level)->rowCount(), 0);
            EXPECT_GT(EquipManager::getScore(id, level + 1), EquipManager::getScore(id, level));
            EXPECT_GT(EquipManager::getLvAtt(id, level + 1)->at(main), EquipManager::getLvAtt(id, level)->at(main));
        }
        // Pieces without an evolution have no row here and are skipped.
        if (const IntList* evolution = table().combie_equip.find(id)) {
            EXPECT_GT(EquipManager::getScore((*evolution)[1], 1), base.s);
        }
    }
}

TEST(Equipment, ASecondGunMustBeOfAnotherType) {
    GameDriver game({.scene = kEmptyScene});
    addPiece(ItemId::StarterGun);
    EXPECT_FALSE(EquipManager::canWearEquip(ItemId::StarterGun));
    // Without an id the question covers the whole bag, so it turns true only once the rifle is
    // there.
    EXPECT_FALSE(EquipManager::canWearEquip());
    addPiece(kRifle);
    EXPECT_TRUE(EquipManager::canWearEquip(kRifle));
    EXPECT_TRUE(EquipManager::canWearEquip());
}

TEST(Equipment, AnExchangeKeepsItsLimitOverDaysAndRestarts) {
    constexpr int kTab = 2;
    constexpr int kOneOff = 5;
    // The purchase happens in a separate process, so the game below knows of it only from what was
    // saved.
    support::inOwnProcess([] {
        GameDriver game({.scene = kEmptyScene});
        int16_t currency = 0;
        const IntList& offer = *EquipManager::getExChangeItem(kTab, kOneOff, currency);
        game.player().Diamonds = 3 * offer[2];
        EXPECT_FALSE(EquipManager::op_exchange(kTab, kOneOff, INT32_MAX));
        EXPECT_TRUE(EquipManager::op_exchange(kTab, kOneOff, 1));
        EXPECT_EQ(game.player().Diamonds, 2 * offer[2]);
        EXPECT_EQ(PlayerManager::getItemNum(offer[1]), offer[4]);
    });
    GameDriver game({.scene = kEmptyScene, .clock = {2024, 6, 1, 9, 0, 0}});
    DataManager::onNextDay();
    // Diamonds for two more purchases were left, so it is the limit that refuses, even after the
    // daily change.
    EXPECT_FALSE(EquipManager::op_exchange(kTab, kOneOff, 1));
}

TEST(Equipment, FragmentsCombineAsOftenAsTheyLast) {
    GameDriver game({.scene = kEmptyScene});
    const int each = GlobalConfigManager::ItemComCfg2(kFragment)->n;
    const int pieces = countOf(game.player().equip);
    // If a piece takes 10 fragments, this gives 23: asking for 5 pieces makes 2 and leaves 3. The
    // last refusal needs `each` to be above 3.
    game.player().item[kFragment] = 2 * each + 3;
    EXPECT_TRUE(EquipManager::canItemCom());
    EXPECT_TRUE(EquipManager::op_itemCom(kFragment, 5));
    EXPECT_EQ(PlayerManager::getItemNum(kFragment), 3);
    EXPECT_EQ(countOf(game.player().equip), pieces + 2);
    EXPECT_FALSE(EquipManager::op_itemCom(kFragment, 1));
}

TEST(Equipment, IconAddresses) {
    EXPECT_EQ(EquipManager::getIconPath(2, 7005), "ui://HeadIcon/head_5");
    EXPECT_EQ(EquipManager::getIconPath(2, 8000), "ui://ItemIcon/icon_8000");
    EXPECT_EQ(EquipManager::getIconPath(16, 3), "ui://ShopMall/GoodsIcon_3");
    EXPECT_EQ(EquipManager::getIconPath(30, 3), "ui://battle_fight/kill_3");
    // Types without an address of their own, negative ones included, fall back to the fight icons.
    for (const int unknown : {-1, 0, 31}) EXPECT_EQ(EquipManager::getIconPath(unknown, 5), "ui://fightIcon/icon_5");
}

}  // namespace
}  // namespace GameWorld
