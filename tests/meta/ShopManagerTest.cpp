/*
 * These tests cover ShopManager's chests, gold, gem packs and products, and the stepped offers of
 * DirectGiftManager. They give the player an exact price, make a purchase and check what was taken
 * and what was granted, with prices read from the loaded tables. Others walk through the chest
 * pools themselves to check rules that the shipped data must keep. Some tests edit the loaded
 * table, which the managers then read.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/DirectGiftManager.h"
#include "meta/ShopManager.h"
#include "meta/TaskManager.h"
#include "meta/advManager.h"
#include "platform/core/Random.h"
#include "support/game/GameDriver.h"
#include "support/game/NotificationLog.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;

constexpr int kEpic = 3;

ShopCfg& table() {
    return *GlobalConfigManager::ShopCfg();
}

bool isEpic(const Ref<EquipData>& piece) {
    // The id must exist in the item table, since the result of the lookup is used without a check.
    return GlobalConfigManager::findItem(piece->id)->Qua == kEpic;
}

TEST(Shop, EveryTenthSuperChestAndOneOfTenAtOnceIsEpic) {
    GameDriver game({.scene = kEmptyScene});
    const auto& chests = table().box->list;
    auto& bag = game.player().equip;
    for (const uint64_t seed : {1, 2, 3}) {
        // Each seed runs through two full cycles of the guarantee, so the count is back at its
        // start when the next seed begins.
        rng().seed(seed);
        for (int opened = 1; opened <= 2 * chests[2].count; ++opened) {
            game.player().Diamonds = chests[2].money;
            ShopManager::op_prize(ShopManager::SuperChest, ShopManager::WithGems);
            EXPECT_EQ(game.player().Diamonds, 0);
            // The newest piece is at the back of the bag. If the count is 10, openings 10 and 20
            // must be epic and no other opening may be.
            EXPECT_EQ(isEpic(bag.back()), opened % chests[2].count == 0) << opened;
            if (opened != 4) continue;

            // Ten at once, in between, leave the count alone.
            const int before = countOf(bag);
            game.player().Diamonds = chests[3].money;
            // This happens in the middle of a cycle on purpose. If the ten chests moved the count,
            // the openings after the fourth would be epic at the wrong time and the check above
            // would fail.
            ShopManager::op_prize(ShopManager::TenSuperChests, ShopManager::WithGems);
            EXPECT_EQ(countOf(bag) - before, chests[3].c);
            EXPECT_EQ(std::count_if(bag.begin() + before, bag.end(), isEpic), 1);
        }
    }
}

TEST(Shop, ANewPlayersChestsAreFreeUntilFirstOpened) {
    GameDriver game({.scene = kEmptyScene});
    for (const int chest : {ShopManager::Chest, ShopManager::SuperChest}) {
        SCOPED_TRACE(chest);
        // getPrizeTime counts chests from 0, while op_prize and the table count them from 1, hence
        // the chest - 1. A value of 0 or less means that the chest can be opened for free.
        EXPECT_LE(ShopManager::getPrizeTime(chest - 1), 0);
        ShopManager::op_prize(chest, ShopManager::ForFree);
        EXPECT_EQ(ShopManager::getPrizeTime(chest - 1), table().box->list[chest].cd);
    }
}

TEST(Shop, AChestTakesItsPriceOrGivesNothing) {
    GameDriver game({.scene = kEmptyScene});
    const auto& chest = table().box->list[ShopManager::Chest];
    const int pieces = countOf(game.player().equip);
    // One gem short and without a key, both attempts must leave the bag unchanged.
    game.player().Diamonds = chest.money - 1;
    ShopManager::op_prize(ShopManager::Chest, ShopManager::WithGems);
    ShopManager::op_prize(ShopManager::Chest, ShopManager::WithKeys);
    EXPECT_EQ(countOf(game.player().equip), pieces);

    game.player().item[chest.id] = chest.c;
    ShopManager::op_prize(ShopManager::Chest, ShopManager::WithKeys);
    // The third argument replaces the usual price: money2 is charged here, which has to be covered
    // by the money - 1 gems still held.
    ShopManager::op_prize(ShopManager::Chest, ShopManager::WithGems, chest.money2);
    game.player().chapter = stageKey(2, 1);
    ShopManager::op_prize(ShopManager::Chest, ShopManager::ForFree);
    EXPECT_EQ(countOf(game.player().equip), pieces + 3);
    EXPECT_EQ(PlayerManager::getItemNum(chest.id), 0);
    EXPECT_EQ(game.player().Diamonds, chest.money - 1 - chest.money2);
    EXPECT_EQ(ShopManager::getPrizeTime(0), chest.cd);
    // Openings are counted under the stage reached at the time: the key and gem openings fall
    // under 1000, the free one under 2001.
    EXPECT_THAT(game.player()._shopTotal[0], testing::ElementsAre(testing::Pair(1000, 2), testing::Pair(2001, 1)));
}

TEST(Shop, NoShippedChestCanBeEmpty) {
    GameDriver game({.scene = kEmptyScene});
    // A prize row holds its weight in [1] and its item id in [2]. An id that the item table does
    // not know adds nothing, so the total also falls short of the full unit when a row names a
    // missing item.
    const auto expectFull = [](const IntRows& pool) {
        int total = 0;
        for (const IntList& prize : pool.rows()) total += GlobalConfigManager::findItem(prize[2]) ? prize[1] : 0;
        EXPECT_EQ(total, kRateUnit);
    };
    for (const int kind : {ShopManager::Chest, ShopManager::SuperChest}) {
        for (const auto& tier : table().box->lib[kind].rows()) {
            for (const auto& pools : tier.list.rows()) {
                expectFull(pools.item1);
                // For the plain chest the first pool alone is checked; the super chest has to fill
                // all three.
                if (kind == ShopManager::Chest) continue;
                expectFull(pools.item2);
                expectFull(pools.item3);
            }
        }
    }
}

// A player who could not take a gun's daily task yet would find it locked while holding the gun.
TEST(Shop, NoChestGivesAGunWhoseDailyTaskStillWaits) {
    GameDriver game({.scene = kEmptyScene});
    // The daily kill task of each kind of gun, by the gun's id / 100.
    const OrderedMap<int, int> killTasks{{1, 7}, {2, 8}, {3, 9}, {4, 10}, {11, 11}};
    const auto& chests = table().box->list;
    auto& bag = game.player().equip;
    struct Progress {
        int stageWon, level;
    };
    // A new player, and one who has just won stage 1-5, which brings the rifle.
    for (const Progress progress : {Progress{kStagesPerChapter, 1}, Progress{stageKey(1, 5), 3}}) {
        game.player().chapter = progress.stageWon;
        game.player().level = progress.level;
        // Both players start from the same seed, so a failure can be repeated.
        rng().seed(1);
        for (const int kind : {ShopManager::Chest, ShopManager::SuperChest, ShopManager::TenSuperChests}) {
            for (int opened = 0; opened < 100; ++opened) {
                const int before = countOf(bag);
                game.player().Diamonds = chests[kind].money;
                ShopManager::op_prize(kind, ShopManager::WithGems);
                // One call can add several pieces, as ten chests at once do, so everything added
                // since before is checked.
                for (int piece = before; piece < countOf(bag); ++piece) {
                    // An id of 305 gives 3 and so leads to task 9. Pieces whose number is not in
                    // the map have no kill task and are passed over.
                    const int* task = findValue(killTasks, bag[piece]->id / 100);
                    if (!task) continue;
                    ASSERT_TRUE(TaskManager::isUnLock(*task, 1))
                        << "chest " << kind << " gave " << bag[piece]->id << " after stage " << progress.stageWon;
                }
            }
        }
    }
}

// The card names the worst that the chest can give, in each language, as "Fine gear and better".
TEST(Shop, TheSuperChestsCardNamesItsLowestQuality) {
    GameDriver game({.scene = kEmptyScene});
    // Starting from epic works because the minimum can go down but not up. A lowest quality of 2
    // makes the card start with the text of qua_2.
    int lowest = kEpic;
    for (const auto& tier : table().box->lib[ShopManager::SuperChest].rows()) {
        for (const auto& pools : tier.list.rows()) {
            for (const IntRows* pool : {&pools.item1, &pools.item2, &pools.item3}) {
                for (const IntList& prize : pool->rows()) {
                    lowest = std::min(lowest, static_cast<int>(GlobalConfigManager::findItem(prize[2])->Qua));
                }
            }
        }
    }
    for (const int language : {0, 1}) {
        game.player().language = language;
        // The player's language has to be set before this call, which switches the texts to it.
        GlobalConfigManager::changeLanguage();
        const std::string quality = GlobalConfigManager::getContent("qua_" + std::to_string(lowest));
        EXPECT_THAT(std::string(GlobalConfigManager::getContent("shop_chest2_tip")), testing::StartsWith(quality))
            << language;
    }
}

TEST(Shop, GoldIsWorthHoursOfIncomeAndGemPacksHaveOneBonus) {
    GameDriver game({.scene = kEmptyScene});
    game.player().Money = 0;
    // The gems pay for one purchase, so the second must be refused. One hour of the first plot is
    // worth 600 gold, and four hours make 2400.
    game.player().Diamonds = table().buy1[2].p;
    ShopManager::buy1(2);
    ShopManager::buy1(2);
    EXPECT_EQ(game.player().Money, 4 * 600) << "four hours of the first plot, once";

    const auto& pack = table().buy2[1];
    ShopManager::give(pack.id);
    ShopManager::give(pack.id);
    ShopManager::give("no such product");
    // Both packs pay m, but the extra m2 comes with the first one alone, and an unknown product
    // adds nothing. Packs of 30 with a bonus of 10 would give 70.
    EXPECT_EQ(game.player().Diamonds, 2 * pack.m + pack.m2);
}

TEST(Shop, AVideoOfferPaysWithoutGemsAndIsCounted) {
    GameDriver game({.scene = kEmptyScene});
    game.player().Money = 0;
    const int gems = game.player().Diamonds;
    // This is called directly, as after a watched video. It grants one hour of income, leaves the
    // gems alone and adds one to the offer's video count.
    ShopManager::buy1_succ(1);
    EXPECT_EQ(game.player().Money, 600);
    EXPECT_EQ(game.player().Diamonds, gems);
    EXPECT_EQ(game.player()._shopMoneyAdv.at(1), 1);
}

TEST(Shop, EveryKindOfProductIsGrantedAndAnnouncedByItsId) {
    GameDriver game({.scene = kEmptyScene});
    const auto& announced = support::NotificationLog::of(NotificationIDs::ID_ConsumeProductSucced);
    const std::pair<std::string, int16_t> products[] = {{"gems_30", ItemId::Gems}, {"weekly", 4002}, {"pack_7", 4001}};
    for (const auto& [product, item] : products) {
        const int before = PlayerManager::getItemNum(item);
        ShopManager::give(product);
        // The exact amount is left open, because what matters here is that each kind of product
        // reaches the right item.
        EXPECT_GT(PlayerManager::getItemNum(item), before) << product;
        ASSERT_FALSE(announced.empty());
        EXPECT_EQ(announced.back().as<std::string>(), product);
    }
}

TEST(DirectGifts, FirstTimeStepsNeedAProductAndPayOnceEach) {
    GameDriver game({.scene = kEmptyScene});
    constexpr int kKind = DirectGiftManager::FirstTime;
    auto& steps = table().immbuy2[kKind].level[1].edit();
    // A second step is made from a copy of the last one and given an award of 7 gold. The empty
    // first row keeps the award list counting from 1.
    steps.push_back(steps.back());
    steps.back().award = {{}, {0, ItemId::Gold, 7}};
    game.player().Money = 0;

    // Before a product has been bought, a claim must pay nothing.
    DirectGiftManager::addAward(kKind, 1, 2);
    EXPECT_EQ(game.player().Money, 0);
    ShopManager::give(table().buy2[1].id);
    DirectGiftManager::addAward(kKind, 1, 1);
    EXPECT_FALSE(DirectGiftManager::isGetAllFirstAwd());
    EXPECT_TRUE(DirectGiftManager::hasRead(kKind));
    DirectGiftManager::addAward(kKind, 1, 2);
    DirectGiftManager::addAward(kKind, 1, 2);
    // The total of exactly 7 shows that the repeated claim of step 2 paid nothing, and that
    // neither the gem pack nor step 1 added gold.
    EXPECT_EQ(game.player().Money, 7);
    EXPECT_FALSE(DirectGiftManager::hasRead(kKind));
}

TEST(DirectGifts, TakesCountAgainstTheStepAndTheKindUntilCleared) {
    // The date is a Sunday, because the daily offers are filed by weekday, with Sunday as 7.
    GameDriver game({.scene = kEmptyScene, .clock = {2024, 5, 19, 12, 0, 0}});
    constexpr int kSunday = 7;
    constexpr int kDaily = DirectGiftManager::Daily;
    constexpr int kWeekly = DirectGiftManager::Weekly;
    const int gems = game.player().Diamonds;
    EXPECT_TRUE(DirectGiftManager::hasRead(kDaily));
    // The video's id packs the kind and the step into one number: kind 2 and step 1 would add 201
    // to GIFT_DIRECT.
    DirectGiftManager::voideBack(advManager::GIFT_DIRECT + 100 * kDaily + 1);
    EXPECT_EQ(game.player().Diamonds - gems, table().immbuy2[kDaily].level[kSunday][1].award[1][2]);
    // getBuyNum tells how many takes are left, not how many were made, so 0 means used up.
    EXPECT_EQ(DirectGiftManager::getBuyNum(kDaily, kSunday, 1), 0);
    EXPECT_FALSE(DirectGiftManager::hasRead(kDaily));

    // With a limit of one for the whole kind, buying step 2 must also use up step 1.
    table().immbuy2[kWeekly].max = 1;
    ShopManager::give(table().immbuy2[kWeekly].level[1][2].id);
    // False renews the daily offers and leaves the weekly ones used up; true renews the weekly
    // ones as well.
    DirectGiftManager::clearData(false);
    EXPECT_EQ(DirectGiftManager::getBuyNum(kDaily, kSunday, 1), 1);
    EXPECT_EQ(DirectGiftManager::getBuyNum(kWeekly, 1, 1), 0);
    DirectGiftManager::clearData(true);
    EXPECT_GT(DirectGiftManager::getBuyNum(kWeekly, 1, 1), 0);
    EXPECT_EQ(DirectGiftManager::getBuyNum(kWeekly, 2, 1), 0);
}

}  // namespace
}  // namespace GameWorld
