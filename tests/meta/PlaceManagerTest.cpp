/*
 * These tests drive the plots of PlaceManager: hang income, random gifts, levels, stars, skins,
 * grown fruit and the lessons tied to them. Most plant the first plot, change the player, the plot
 * or the clock directly, and then read the result back through PlaceManager. Expected amounts are
 * computed from the loaded table, so a change of balance does not break them. Where a restart
 * matters, each session runs in a process of its own and hands its state on through
 * DataManager::saveData.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/GuideCfg.h"
#include "data/config/MonsterCfg.h"
#include "data/config/PlaceCfg.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "meta/RedManager.h"
#include "support/Process.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;

constexpr int kHour = 3600;
constexpr int kApple = 1;

// The reference is mutable and leads to the loaded table itself, so a test that overrides a value
// changes what PlaceManager reads from then on.
PlaceCfg& table() {
    return *GlobalConfigManager::PlaceCfg2();
}

// Activation has to come first, because it creates the entry that at() looks up. The result refers
// to the player's own data: writes to it change the game, and it must not outlive the driver that
// set up that player.
FruitsData& plantApple() {
    PlaceManager::fruits_active(kApple);
    PlaceManager::fruit_sell(kApple);
    return *DataManager::player->fruitsData.at(kApple);
}

int incomeOver(int seconds) {
    // The division comes first, so a harvest that is not finished pays nothing. With a time of 10
    // and an income of 4, 25 seconds give 2 * 4 = 8.
    return seconds / static_cast<int>(table().time) * table().fruits[kApple].att[1];
}

void grant(const IntList& cost) {
    PlayerManager::addItem(cost[1], cost[2]);
}

int countOfGifts(const AwardRows& gifts) {
    int count = 0;
    for (const auto& gift : gifts) count += gift[1];
    return count;
}

// The giant tomato caught in stage 1-5 works the first plot: the plot shows that zombie and is named after its fruit.
TEST(Place, TheFirstPlotIsTheTomatoCaughtForItInNameAndLook) {
    constexpr int kGiantTomato = 2900;
    GameDriver game({.scene = kEmptyScene});
    const auto& plot = table().fruits[kApple];
    EXPECT_EQ(plot.chapter, 1005);
    const auto* boss = GlobalConfigManager::MonsterCfg2()->cfg.find(kGiantTomato);
    ASSERT_TRUE(boss);
    EXPECT_EQ(plot.res[1], boss->r) << "the zombie at work is the one caught";
    for (const int language : {0, 1}) {
        game.player().language = language;
        GlobalConfigManager::changeLanguage();
        EXPECT_THAT(std::string(GlobalConfigManager::getContent(boss->n)),
                    testing::HasSubstr(std::string(GlobalConfigManager::getContent(plot.n))))
            << "language " << language;
    }
}

// Three sessions follow one save. A new plot starts with three hours of income, and collecting it
// empties the store, so the second call returns false. The next session finds two hours piled up,
// and the last, days later, finds the store at its cap.
TEST(Place, HangIncomePilesUpWhileTheGameIsClosedUntilItsCap) {
    support::inOwnProcess([] {
        GameDriver game({.scene = kEmptyScene});
        EXPECT_FALSE(PlaceManager::GetAwdHang(false));
        plantApple();
        EXPECT_EQ(PlaceManager::GetHarvestMoney(), incomeOver(3 * kHour));
        EXPECT_TRUE(PlaceManager::GetAwdHang(false));
        EXPECT_FALSE(PlaceManager::GetAwdHang(false));
        DataManager::saveData(true);
    });
    support::inOwnProcess([] {
        GameDriver game({.scene = kEmptyScene, .clock = {2024, 5, 15, 14, 0, 10}});
        EXPECT_EQ(PlaceManager::GetHarvestMoney(), incomeOver(2 * kHour));
        EXPECT_FALSE(PlaceManager::moneyFull());
    });
    GameDriver game({.scene = kEmptyScene, .clock = {2024, 5, 20, 12, 0, 0}});
    EXPECT_TRUE(PlaceManager::moneyFull());
    const int before = game.player().Money;
    EXPECT_TRUE(PlaceManager::GetAwdHang(true));
    // Passing true pays half as much again. Multiplying by 3 before halving keeps the odd unit
    // until the end: 5 gives 15 / 2 = 7.
    EXPECT_EQ(game.player().Money - before, incomeOver(table().gift->maxT) * 3 / 2);
}

// The second session starts five days before the first. The elapsed time must come out as 0
// instead of negative, and the refused collection must leave both the money and the stored
// starting time as they were.
TEST(Place, AClockSetBackTakesNothingAway) {
    support::inOwnProcess([] {
        GameDriver game({.scene = kEmptyScene});
        game.player().Money = 1000;
        plantApple();
        DataManager::saveData(true);
    });
    GameDriver game({.scene = kEmptyScene, .clock = {2024, 5, 10, 12, 0, 0}});
    const int since = game.player().place_gift;
    EXPECT_EQ(PlaceManager::getHangTime(), 0);
    EXPECT_FALSE(PlaceManager::GetAwdHang(false));
    EXPECT_EQ(game.player().Money, 1000);
    EXPECT_EQ(game.player().place_gift, since);
}

// The three hours a new plot starts with reach back to about nine o'clock, so at 9:10 hardly any
// waiting time is left and giftNum() is 0. The gifts drawn at noon must still be paid, which shows
// that collecting goes by the stored draw and not by the present time.
TEST(Place, GiftsAlreadyDrawnAreCollectedAfterTheClockIsSetBack) {
    GameDriver game({.scene = kEmptyScene, .clock = {2024, 5, 15, 12, 0, 0}});
    plantApple();
    const AwardRows gifts = PlaceManager::createGift().value();
    game.setClock({2024, 5, 15, 9, 10, 0});
    ASSERT_EQ(PlaceManager::giftNum(), 0);

    // Emptying the bag lets the counts be compared directly with the gifts. That also relies on no
    // item id occurring twice among them, since getItemNum would then return the sum.
    game.player().item.clear();
    EXPECT_TRUE(PlaceManager::GetAwdHang(false));
    for (const auto& gift : gifts) EXPECT_EQ(PlayerManager::getItemNum(gift[0]), gift[1]);
}

// The first session notes its gifts in a file, because the two processes share no memory. The
// second starts with another seed, so equal gifts mean that they were loaded and not drawn anew.
TEST(Place, GiftsAreDrawnOnceAndWaitOverARestart) {
    const Path noted = support::testDataFolder() / "gifts";
    support::inOwnProcess([&] {
        GameDriver game({.scene = kEmptyScene});
        plantApple();
        const AwardRows gifts = PlaceManager::createGift().value();
        // Whole gift intervals are counted first, and each brings num items: three hours with an
        // interval of 3000 seconds make 3 draws, and the remaining 1800 seconds add nothing.
        EXPECT_EQ(countOfGifts(gifts), 3 * kHour / table().gift->t * PlaceManager::giftLibrary()->num);
        support::writeFile(noted, testing::PrintToString(gifts));
        DataManager::saveData(true);
    });
    GameDriver game({.scene = kEmptyScene, .seed = 99, .clock = {2024, 5, 15, 12, 1, 0}});
    const AwardRows gifts = PlaceManager::createGift().value();
    EXPECT_EQ(testing::PrintToString(gifts), support::readFile(noted));

    game.player().item.clear();
    EXPECT_TRUE(PlaceManager::GetAwdHang(false));
    for (const auto& gift : gifts) EXPECT_EQ(PlayerManager::getItemNum(gift[0]), gift[1]);
    // Collecting uses up the stored draw, and no new interval has passed since, so there is
    // nothing to create.
    EXPECT_FALSE(PlaceManager::createGift());
}

TEST(Place, ATapMovesThePlotOnByWholeHarvests) {
    GameDriver game({.scene = kEmptyScene});
    FruitsData& plot = plantApple();
    const int period = PlaceManager::fruits_att(kApple).time;
    // The plot is put three harvests and two seconds behind. Selling must move its time on by
    // whole periods and keep the rest: with a period of 10 it goes from 32 seconds behind to 2, so
    // progress towards the next harvest is not lost.
    plot.time = GlobalFunction::nowTime() - 3 * period - 2;
    PlaceManager::fruit_sell(kApple);
    EXPECT_EQ(plot.time, GlobalFunction::nowTime() - 2);

    PlaceManager::fruits_active(kApple);
    EXPECT_EQ(PlaceManager::getTime(kApple), plot.time) << "a second capture leaves the plot alone";
    EXPECT_TRUE(PlaceManager::_fruitNew.contains(kApple));
}

TEST(Place, IncomeFollowsALevelAndABoostAtOnce) {
    GameDriver game({.scene = kEmptyScene});
    const auto& apple = table().fruits[kApple];
    FruitsData& plot = plantApple();
    EXPECT_EQ(PlaceManager::fruits_money(), apple.att[1]);

    game.player().Money = 0;
    game.player().item.clear();
    // Exactly one level's price is granted. The first attempt is refused because plot and player
    // are both at level 1, and it must leave the price untouched, or the second attempt could not
    // succeed and end with nothing left.
    grant(apple.lv_up[1].needitem);
    grant(apple.lv_up[1].needmoney);
    PlaceManager::OnLvUp(kApple);
    EXPECT_EQ(plot.lv, 1) << "a zombie never passes the player";
    game.player().level = 2;
    PlaceManager::OnLvUp(kApple);
    EXPECT_EQ(game.player().Money, 0);
    EXPECT_TRUE(game.player().item.empty());
    // The income at level 2 is the base value plus the addition listed for that level.
    const int levelled = apple.att[1] + apple.lv_addAtt[2];
    EXPECT_EQ(PlaceManager::fruits_money(), levelled);

    // The boost is a moment in time and not a flag. It multiplies the income while adv_end lies
    // ahead and stops by itself once the clock has passed it, without a call to end it.
    game.player().adv_end = GlobalFunction::nowTime() + 2;
    EXPECT_EQ(PlaceManager::fruits_money(), levelled * table().adv->rate);
    game.stepSeconds(2.1f);
    EXPECT_EQ(PlaceManager::fruits_money(), levelled);
}

TEST(Place, StarsComeStepByStepAndGiveAttributes) {
    GameDriver game({.scene = kEmptyScene});
    const auto& apple = table().fruits[kApple];
    FruitsData& plot = plantApple();
    // A fight record without a fighter is set up on purpose. Gaining attributes must cope with
    // that state and leave the stored hp alone.
    DataManager::fight = makeRef<FightData>();
    DataManager::fight->hp = 77;
    // Pays for one star in steps, granting each price just before it is spent. Each payment adds
    // price.value to the progress, so a goal of 100 with steps of 30 takes four payments, at 0,
    // 30, 60 and 90.
    const auto fillProgress = [&](int star) {
        const auto& price = apple.star_up[star];
        for (int progress = 0; progress < apple.star[star]; progress += price.value) {
            grant(price.needitem);
            grant(price.needmoney);
            PlaceManager::OnStarUp(kApple);
        }
    };
    const IntList& general = apple.star_attarr[1].att;
    const int before = PlayerManager::getPlayerAtt(general[1]);
    fillProgress(1);
    EXPECT_EQ(plot.star, 1);
    EXPECT_EQ(PlayerManager::getPlayerAtt(general[1]), before + general[2]);
    EXPECT_EQ(DataManager::fight->hp, 77) << "there is no fighter to take it from";

    // The progress for the second star is full here, but this star also has a starneeditem and
    // starneedmoney price. With nothing left to pay it, the extra call must not raise the star.
    fillProgress(2);
    PlaceManager::OnStarUp(kApple);
    EXPECT_EQ(plot.star, 1) << "this star has a price of its own";
    grant(apple.star_up[2].starneeditem);
    grant(apple.star_up[2].starneedmoney);
    EXPECT_TRUE(PlaceManager::CanStarUp(apple, plot));
    PlaceManager::OnStarUp(kApple);
    // The second star's attribute belongs to particular monsters: the listed id gets the amount,
    // the next id gets 0, and the attribute stays out of the general income basis.
    const auto& special = apple.star_attarr[2];
    EXPECT_EQ(PlaceManager::GetAttByID(special.monster[1], special.att[1]), special.att[2]);
    EXPECT_EQ(PlaceManager::GetAttByID(special.monster[1] + 1, special.att[1]), 0);
    EXPECT_FALSE(PlaceManager::GetZombieIncome_basis().contains(special.att[1]));
}

TEST(Place, ASkinIsPaidOnceAndCountsWhicheverIsInUse) {
    GameDriver game({.scene = kEmptyScene});
    plantApple();
    EXPECT_FALSE(RedManager::hasRed(RedManager::milkSkin)) << "the free skin is owned";
    EXPECT_FALSE(PlaceManager::milkActiveSkin(3));

    const auto& skin = table().milkShop[3];
    const int plain = PlaceManager::fruits_money();
    // Twice the price is granted so that the second activation fails because the skin is owned and
    // not for lack of items. One price must therefore be left over, and it must not light the red
    // mark again.
    PlayerManager::addItem(skin.open[2], 2 * skin.open[3]);
    EXPECT_TRUE(RedManager::hasRed(RedManager::milkSkin));
    EXPECT_TRUE(PlaceManager::milkActiveSkin(3));
    EXPECT_FALSE(PlaceManager::milkActiveSkin(3));
    EXPECT_EQ(PlayerManager::getItemNum(skin.open[2]), skin.open[3]);
    EXPECT_FALSE(RedManager::hasRed(RedManager::milkSkin));

    PlaceManager::useSkin(1);
    // Skin 1 is in use, yet the percentage of skin 3 still applies. A bonus of 20 turns an income
    // of 50 into 50 * 120 / 100 = 60.
    EXPECT_EQ(PlaceManager::fruits_money(), plain * (100 + skin.att[1]) / 100);
}

TEST(Place, OnlyExperiencedZombiesGrowFruitAndEatingItCostsGems) {
    GameDriver game({.scene = kEmptyScene});
    // Raising both rates to the full unit takes chance out of the test, so a plot that grows
    // nothing is held back by its level or its waiting time.
    table().fruits[kApple].prob = kRateUnit;
    table().fruits[kApple].adv_prob = kRateUnit;
    FruitsData& plot = plantApple();
    // Moving kiwitime back by the whole waiting time makes the plot due at once. It is still at
    // level 1 here, so the timer must pass it over; at level 3 the next tick grows the fruit.
    plot.kiwitime -= table().fruits[kApple].kiwi_time;
    PlaceManager::OnTime();
    EXPECT_EQ(plot.kiwitype, Growth::Nothing);
    plot.lv = 3;
    game.stepSeconds(1.1f);
    ASSERT_EQ(plot.kiwitype, Growth::VariationFruit);

    // One gem short leaves the fruit in place. The single gem added afterwards makes the exact
    // price, which has to end at 0.
    game.player().Diamonds = table().useKiwiMoney[2] - 1;
    PlaceManager::OnUseVariationFruit({kApple, plot.kiwitype}, true);
    EXPECT_EQ(plot.kiwitype, Growth::VariationFruit);
    ++game.player().Diamonds;
    DataManager::fight = makeRef<FightData>();
    DataManager::fight->hp = 77;
    PlaceManager::OnUseVariationFruit({kApple, plot.kiwitype}, true);
    EXPECT_EQ(DataManager::fight->hp, 77) << "there is no fighter to take it from";
    EXPECT_EQ(game.player().Diamonds, 0);
    game.stepSeconds(1.1f);
    EXPECT_EQ(plot.kiwitype, Growth::Nothing) << "the wait starts again";
}

TEST(Place, CollectingPassesThePlantingLessonAndTheTeaLessonFollows) {
    GameDriver game({.scene = kEmptyScene});
    plantApple();
    // The lesson is marked as current by hand, so that collecting has something to complete.
    // StopGuide then clears the way for the next lesson, which is expected not to be running yet.
    NewGuideManager::CurGuideType = NewGuideManager::Type_Plant;
    PlaceManager::GetAwdHang(false);
    EXPECT_TRUE(NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_Plant));
    NewGuideManager::StopGuide();

    PlaceManager::addPlatGuide();
    // The tea lesson waits about twenty seconds: it must not have started after 19.5 and must
    // start within the second that follows. clearNewGuide has to end it even though it is already
    // running.
    game.stepSeconds(19.5f);
    EXPECT_FALSE(NewGuideManager::isRunning());
    ASSERT_TRUE(game.stepUntil(NewGuideManager::isRunning, 1));
    EXPECT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Millk_Tea2);
    PlaceManager::clearNewGuide();
    EXPECT_FALSE(NewGuideManager::isRunning());
}

}  // namespace
}  // namespace GameWorld
