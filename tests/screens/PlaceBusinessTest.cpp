/*
 * Plays the orchard tab in a simulated game: each test prepares a player's plots, opens the
 * screen, sends touches or direct calls, steps the clock and compares the screen with the player's
 * data. The small helpers at the top look up the live panel again at each call, so they work only
 * once that panel exists. Produce, income and lessons depend on game time, so the waits are part
 * of what is tested. Tests that need several games run the extra ones in processes of their own,
 * which keeps static managers from carrying state across. The later groups cover the floors'
 * stations, the bonus texts and the planting lesson, whose long walk is shared by three tests.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/FruitsData.h"
#include "frame/Pool.h"
#include "meta/EquipManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "platform/host/Screen.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/progression/DEquipTeaAttPanel.h"
#include "screens/progression/DPlaceIncomePanel.h"
#include "screens/progression/DPlaceMainPanel.h"
#include "services/MobileAdsManager.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"
#include "support/game/Place.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"
#include "ui/renders/SkeletonRender.h"

namespace GameWorld {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// In seconds, like the plots' ages and the time since the last collection. An income screen opened
// on it reads "02:00:".
constexpr int kTwoHours = 7200;
// A scroll distance in UI units: the whole of it takes the street's marks under the bar, and half
// of it is where the level pill is left.
constexpr float kUnderTheBar = 150;

// The panel is fetched anew at each call, since a language change can replace it. A reference kept
// across one could name the old panel.
DPlaceMainPanel& place() {
    return *PanelMgr::GetPanel<DPlaceMainPanel>();
}

// Both numbers count from zero, with two stations to a floor: plot 2 is station(0, 1). The list
// and the wanted floor must have been built, as floors are made only when they scroll into view.
PlaceRenderItem& station(int floor, int index) {
    return *place()._render->at(floor)->_item[index];
}

// The path starts at the panel's content, and a child that isn't there makes the lookup throw.
ui::Object& onPlace(std::string_view path) {
    return place().content()->child(path);
}

/// The money that the income screen shows, and grants.
int hangIncome() {
    // Reading the amount collects nothing, so tests can take it before and after a wait and
    // compare.
    return PlaceManager::GetHarvestMoney();
}

// A plot is its number and the seconds since it was planted, with -1 for one that is owned but
// unplanted. The lambda borrows both arguments, so the driver has to run it before this function
// returns.
support::GameDriver orchard(const std::vector<support::Plot>& plots, int collectedAgo = 0) {
    return support::GameDriver({}, [&](PlayerData& player) { support::giveOrchard(player, plots, collectedAgo); });
}

TEST(PlaceScreen, TheStreetsSignsFadeUnderTheTopBarAndComeBack) {
    // Three plots with two to a floor fill the first floor and start the second, which gives the
    // pane something to scroll.
    support::GameDriver game = orchard({{1, 5}, {2, 3}, {3, 2}});
    support::openOrchard(game);
    game.stepSeconds(0.5f);
    ui::ScrollPane& scroll = place().content()->scrollPane();
    // Kept as the base of each later scroll, so that the test doesn't rely on the pane resting at
    // zero.
    const float atRest = scroll.position().y;
    // One flag checks the sign and both buttons together. A mark that has faded must also stop
    // taking touches, or a tap on the bar could reach it. The count of exactly 1 fails on a
    // doubled sign as well as on an absent one.
    const auto expectClear = [&](bool clear) {
        EXPECT_EQ(std::ranges::count(support::visibleTexts(DMainPanel::NAME), "Overripe Tea"), clear ? 1 : 0);
        for (const char* button : {"m_milk/n13", "m_milk/m_gift"}) {
            EXPECT_EQ(onPlace(button).isTouchable(), clear) << button;
            EXPECT_EQ(onPlace(button).alpha(), clear ? 1 : 0) << button;
        }
    };
    expectClear(true);
    // A little way down the floors, the street's marks go up under the bar, still on the screen.
    scroll.setY(atRest + kUnderTheBar);
    // Alpha is compared with exactly 0 or 1, so the fade has to be over by now, not merely begun.
    game.stepSeconds(0.5f);
    expectClear(false);
    scroll.setY(atRest);
    game.stepSeconds(0.5f);
    expectClear(true);

    // Further down, a floor's level pill goes up under the bar in turn.
    ui::Object& pill = onPlace("_role/FloorPlant_0/n25");
    EXPECT_EQ(pill.alpha(), 1);
    // Brings the pill's top to 75 units below the top of the screen: a pill resting at 600 is
    // scrolled by 525. It is measured after the return to rest, as its bounds move with the
    // scroll.
    scroll.setY(atRest + pill.rootBounds().min().y - kUnderTheBar / 2);
    game.stepSeconds(0.5f);
    // Without this a pill that had simply left the screen would pass for one that faded.
    EXPECT_GT(pill.rootBounds().min().y, 0) << "still on the screen";
    EXPECT_EQ(pill.alpha(), 0);
}

TEST(PlaceScreen, APlotIsPlantedByTouchAndProduces) {
    support::GameDriver game = orchard({{1, -1}});
    support::waitForLobby(game);
    game.tap(DMainPanel::NAME, "m_btns/n11");
    // The panel can show before its floors exist, and station() reads the floors, so both are
    // awaited.
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DPlaceMainPanel::NAME) && place()._render; }, 5));
    game.stepSeconds(0.5f);
    // Page 2 is the station's look for a plot that is owned and not yet planted.
    EXPECT_EQ(station(0, 0)._control->page(), 2);

    game.tap(onPlace("_role/FloorPlant_0/Zombie0"));
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DPlaceCardPanel"); }, 3));
    game.stepSeconds(0.5f);
    game.tap("DPlaceCardPanel", "m_change");
    game.stepSeconds(0.5f);
    // The entry is held from here on, so the later checks read the same plot that the card
    // planted.
    const Ref<FruitsData> plot = game.player().fruitsData.at(1);
    ASSERT_GT(plot->time, 0);
    EXPECT_TRUE(station(0, 0).holder->isVisible());
    EXPECT_TRUE(station(0, 0).pro->isVisible());

    // One cycle later the zombie works, the produce drops into the pipe and rides up to the counter.
    const int cycle = PlaceManager::getFruits(1)->att[2];
    // The cycle is in seconds. The four on top leave time for the zombie's work and the drop.
    ASSERT_TRUE(game.stepUntil([] { return !place()._moveIcon.empty(); }, static_cast<float>(cycle + 4)));
    // Produce is in the pipe list first and then a child of the fruit layer on its way to the
    // counter, so the trip is over only when both are empty.
    ASSERT_TRUE(game.stepUntil([] { return place()._moveIcon.empty() && place()._fruit->childCount() == 0; }, 8));
    EXPECT_GT(plot->_startTime, 0);

    // And the shop earns: after a period the hang income is there to collect.
    const int before = hangIncome();
    // Income is counted by whole periods, so one second more than a period makes sure that one has
    // ended.
    game.stepSeconds(GlobalConfigManager::PlaceCfg2()->time + 1);
    EXPECT_GT(hangIncome(), before);
}

// A hidden sign gives an empty string and a visible one its image's address, so one comparison
// tells both whether something is sold and what.
std::string saleOnTheCounter() {
    if (!onPlace("m_milk/Store2/sale").isVisible()) return "";
    return onPlace("m_milk/Store2/sale/fruit").as<ui::Image>().url();
}

// Builds the path from the plot's configured icon, in the form that the counter's image holds, so
// the two compare as plain strings.
std::string fruitOf(int plot) {
    return EquipManager::getIconPath(IconKind::Fruit, PlaceManager::getFruits(plot)->icon);
}

TEST(PlaceScreen, TheCounterSellsTheFruitThatLastCameUpThePipe) {
    support::inOwnProcess([] {
        support::GameDriver game = orchard({{1, -1}});
        support::openOrchard(game);
        EXPECT_EQ(saleOnTheCounter(), "") << "nothing planted, nothing sold";
    });
    // The strawberries are due at once, the pineapples just planted.
    support::GameDriver game = orchard({{1, -1}, {2, 600}, {3, 0}});
    support::openOrchard(game);
    // If the two plots bore the same fruit, the change awaited below would be met before any
    // pineapple arrived.
    ASSERT_NE(fruitOf(2), fruitOf(3));
    // Plot 1 is owned but unplanted, so it is passed over and plot 2 decides the sign.
    EXPECT_EQ(saleOnTheCounter(), fruitOf(2)) << "before any fruit arrives, the first planted plot's";
    const float pineappleCycle = static_cast<float>(PlaceManager::getFruits(3)->att[2]);
    // The sign may change only when the fruit reaches the counter, so six seconds for the drop and
    // the ride are added to the cycle.
    ASSERT_TRUE(game.stepUntil([] { return saleOnTheCounter() == fruitOf(3); }, pineappleCycle + 6));
}

// The badge announces a plot to plant; it steps aside while the orchard, and so the plot, shows.
TEST(PlaceScreen, TheOrchardTabsNewBadgeHidesWhileTheOrchardShowsAndGoesWithThePlanting) {
    support::GameDriver game = orchard({{1, -1}});
    support::waitForLobby(game);
    // Only visible texts are gathered, so a hidden badge reads as an empty list even though its
    // label still says "NEW".
    const auto badge = [] { return support::visibleTexts(support::childOf(DMainPanel::NAME, "m_btns/TipTag_2")); };
    // Long enough for the periodic refresh to run, as it has to do again in the waits of the same
    // length below.
    game.stepSeconds(3.5f);
    EXPECT_THAT(badge(), Contains("NEW"));

    game.tap(DMainPanel::NAME, "m_btns/n11");
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DPlaceMainPanel::NAME) && place()._render; }, 5));
    // Checked before any further step: the badge goes with the opening itself, without waiting for
    // a refresh.
    EXPECT_THAT(badge(), IsEmpty());
    game.stepSeconds(3.5f);
    EXPECT_THAT(badge(), IsEmpty()) << "nor does the refresh bring it back";

    game.tap(DMainPanel::NAME, "m_btns/n12");
    game.stepSeconds(0.5f);
    EXPECT_THAT(badge(), Contains("NEW")) << "the plot still waits";

    // The second visit plants the plot, so that the last check can tell a badge hidden by the open
    // tab from one that has no more reason to show.
    game.tap(DMainPanel::NAME, "m_btns/n11");
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DPlaceMainPanel::NAME) && place()._render; }, 5));
    game.stepSeconds(0.5f);
    game.tap(onPlace("_role/FloorPlant_0/Zombie0"));
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DPlaceCardPanel"); }, 3));
    game.stepSeconds(0.5f);
    game.tap("DPlaceCardPanel", "m_change");
    game.stepSeconds(0.5f);
    game.tap(DMainPanel::NAME, "m_btns/n12");
    game.stepSeconds(3.5f);
    // Looks for the one word instead of an empty badge, since the tag may have something else to
    // announce once the plot is planted.
    EXPECT_THAT(badge(), Not(Contains("NEW")));
}

TEST(PlaceScreen, HangIncomeIsCollectedPlainlyOrHalfAsMuchAgainAfterAVideo) {
    struct Case {
        const char* what;
        const char* button;
        // With a lesson running, the second button pays its higher rate without playing a video.
        bool lesson;
        float rate;
    };
    // The first two cases differ in button and rate, and the last two only in the lesson, so each
    // step changes what one condition decides.
    for (const Case& c : {Case{"plainly", "GetBtn", false, 1}, Case{"after a video", "GetBtn2", false, 1.5f},
                          Case{"in the lesson, at once", "GetBtn2", true, 1.5f}}) {
        SCOPED_TRACE(c.what);
        // Each case collects, which changes the player and the clock of the last collection, so
        // each starts from a fresh game.
        support::inOwnProcess([&] {
            support::GameDriver game = orchard({{1, kTwoHours}, {2, kTwoHours}}, kTwoHours);
            support::openOrchard(game);
            // The video has to be loaded before the button is tapped, and loading takes some
            // steps.
            MobileAdsManager::loadRewarded();
            ASSERT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded));
            if (c.lesson) NewGuideManager::StartGuide(NewGuideManager::Type_Plant);

            const int money = game.player().Money;
            // Read before the screen opens and used as the expected grant, so the sum below holds
            // only if no further period is counted in between.
            const int income = hangIncome();
            ASSERT_GT(income, 0);
            game.tap(onPlace("m_milk/m_gift"));
            ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DPlaceIncomePanel::NAME); }, 3));
            game.stepSeconds(0.5f);
            // The icon on the button marks the video, so it is hidden in the lesson, where none
            // plays.
            EXPECT_EQ(support::childOf(DPlaceIncomePanel::NAME, "GetBtn2/icon").isVisible(), !c.lesson);
            EXPECT_EQ(support::childOf(DPlaceIncomePanel::NAME, "GetBtn2/title").text(), "Gold ×1.5")
                << "the button names what the video multiplies: the gold, not the gifts";
            EXPECT_FALSE(support::childOf(DPlaceIncomePanel::NAME, "m_credit").isShown())
                << "a collection was made since the first planting";
            // The seconds are left out because the clock runs on while the screen opens.
            EXPECT_THAT(support::visibleTexts(DPlaceIncomePanel::NAME), Contains(testing::StartsWith("02:00:")));
            EXPECT_FALSE(support::childOf(DPlaceIncomePanel::NAME, "m_none").isShown())
                << "the gold is there to collect";

            game.tap(DPlaceIncomePanel::NAME, c.button);
            // Eight seconds leave room for the video to play before the gold is paid.
            ASSERT_TRUE(game.stepUntil([&] { return game.player().Money > money; }, 8));
            // The product is cut, not rounded: an income of 5 at 1.5 pays 7. The whole income is
            // converted before it is multiplied, so no fraction is lost earlier.
            EXPECT_EQ(game.player().Money, money + truncToInt(static_cast<float>(income) * c.rate));
            // This field holds the time of the last collection, from which the next income is
            // counted.
            EXPECT_EQ(game.player().place_gift, GlobalFunction::nowTime());
            EXPECT_FALSE(PanelMgr::IsShow(DPlaceIncomePanel::NAME));
            // The counter on the street is redrawn on the next step, not in the collection itself.
            game.step();
            EXPECT_EQ(place().m_moneyStr, "0");
        });
    }
}

// After a collection the shop earns by the minute, over a restart too, and every screen gives the rate a minute.
TEST(PlaceScreen, MinutesAfterACollectionEarnThoseMinutesAndTheScreensAgreeOnTheRate) {
    constexpr int kMinutes = 7;
    // This process collects at the starting clock and leaves its save behind. The game after it is
    // given no player of its own, so it has to find the collection in that save.
    support::inOwnProcess([] {
        support::GameDriver game = orchard({{1, kTwoHours}}, kTwoHours);
        // The plain collection reports that it paid, and the income left afterwards is zero at
        // once.
        EXPECT_TRUE(PlaceManager::GetAwdHang(false));
        EXPECT_EQ(hangIncome(), 0);
    });
    // Seven minutes after the hour at which the first game collected. A later or earlier start
    // there would upset the exact product below.
    support::GameDriver game({.clock = {2024, 5, 15, 12, kMinutes, 0}});
    const int perMinute = PlaceManager::perMinute(PlaceManager::fruits_money());
    ASSERT_GT(perMinute, 0);
    // A collection that wasn't saved would show here, as the income would still count the two
    // hours before it.
    EXPECT_EQ(hangIncome(), kMinutes * perMinute);
    support::openOrchard(game);
    game.stepSeconds(0.5f);
    // The street, the income screen and the manager have to give the same figure. A rate worked
    // out separately in one of them could be cut differently.
    EXPECT_EQ(onPlace("m_milk/m_speed/MoneySpeed").text(), fmt::format("{}/min", perMinute));
    game.tap(onPlace("m_milk/m_gift"));
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DPlaceIncomePanel::NAME); }, 3));
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::childOf(DPlaceIncomePanel::NAME, "m_time").text(), testing::StartsWith("00:07:"));
    EXPECT_EQ(support::childOf(DPlaceIncomePanel::NAME, "Income").text(), fmt::format("{} gold a minute", perMinute));
}

// The list reaches past the last owned plot, so there is a floor on which to open the next one.
TEST(PlaceScreen, WithoutPlotsTwoFloorsHangBelowTheShopAndOpeningOneAddsAFloor) {
    support::GameDriver game = orchard({});
    support::openOrchard(game);
    ASSERT_EQ(place()._render->size(), 2u);
    const float shop = place().shopY();
    // Floors are stacked from the shop's lower end at a fixed height, so the closing piece sits
    // two heights below it.
    EXPECT_EQ(onPlace("LastFloor").y(), shop + 2 * DPlaceMainPanel::_layHeight);
    EXPECT_EQ(place().m_toolStr, "0");

    // The list grows when a plot two floors down opens, and the new floor is built once it scrolls into view.
    PlaceManager::fruits_active(3);
    // The plot was opened straight in the data, so the panel learns of it only through this
    // message. It recounts its floors during the send, and the next check needs no step.
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateAllData);
    ASSERT_EQ(place()._render->size(), 3u);
    place().content()->scrollPane().setY(place().content()->scrollPane().contentSize().y);
    game.stepSeconds(0.5f);
    // The new entry was in the list from the recount on, but it stays empty until the floor is
    // built.
    EXPECT_TRUE(place()._render->at(2));
    EXPECT_NO_THROW(onPlace("_role/FloorPlant_2"));

    // And it shrinks again, giving back the floors that fall outside it.
    game.player().fruitsData.clear();
    // The map was cleared behind the manager's back. Values it had worked out from the old plots
    // would otherwise still be used by the recount.
    PlaceManager::forgetCaches();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateAllData);
    ASSERT_EQ(place()._render->size(), 2u);
    // findChild answers with nothing for an absent child, where child() would throw.
    EXPECT_FALSE(place()._role->findChild("FloorPlant_2"));
}

// On a screen wider than the design the tab keeps to the centred column, as the top bar and the tab bar do, and the
// layers that code makes, the pipes and the queue, go with the floors they belong to.
TEST(PlaceScreen, KeepsToTheCentredColumnOnAWiderScreen) {
    support::GameDriver game = orchard({{1, -1}});
    // Set before the orchard opens, so that the panel is laid out for the wide screen from the
    // start.
    screen().setNativeResolution({768, 1024});
    support::openOrchard(game);
    game.stepSeconds(0.5f);
    // Half of the width beyond the design's is the margin on each side: a root 300 units wider
    // gives 150.
    const float left = (ui::root().width() - ui::Root::kDesignSize.x) / 2;
    // Guards the test itself: on a root of the design's width the margin would be zero, and a
    // panel that ignored it would pass.
    ASSERT_GT(left, 100);
    for (const char* part : {"m_milk", "LastFloor", "_role", "fruit"}) {
        EXPECT_FLOAT_EQ(onPlace(part).toRoot().x, left) << part;
    }
    EXPECT_FLOAT_EQ(place()._pipe->toRoot().x, left);
    // The queue has an offset of its own within the column, which has to be added to the margin
    // and not replaced by it.
    EXPECT_FLOAT_EQ(place()._people->toRoot().x, left + place()._people->x());
}

TEST(PlaceScreen, HidingLeavesNoProduceInFlightAndNothingAboutToDrop) {
    // The two passes hide the screen at different moments: before the station's timer has run out,
    // and while the fruit is already travelling.
    for (const bool landing : {false, true}) {
        SCOPED_TRACE(landing ? "produce on its way to the counter" : "produce about to drop");
        support::inOwnProcess([&] {
            // The plot's cycle is over, so its station drops produce 1.8 s after it is built.
            support::GameDriver game = orchard({{1, 30}});
            support::openOrchard(game);
            if (landing) {
                // An empty pipe list with a child in the fruit layer singles out the last leg,
                // after the pipe and before the counter.
                ASSERT_TRUE(
                    game.stepUntil([] { return place()._fruit->childCount() > 0 && place()._moveIcon.empty(); }, 8));
            }
            PanelMgr::ShowPanel(DMainPanel::NAME, int{DMainPanel::kFightTab});
            // The layer is inspected as soon as the panel is hidden, so the fruit in flight must
            // be removed by the hiding and not by finishing its trip.
            ASSERT_TRUE(game.stepUntil([] { return !place().isShowing(); }, 1));
            EXPECT_EQ(place()._fruit->childCount(), 0);
            // Longer than the 1.8 s delay, so a drop timer that outlived the hiding would have
            // left something by now.
            game.stepSeconds(4);
            EXPECT_TRUE(place()._moveIcon.empty());
            EXPECT_EQ(place()._fruit->childCount(), 0);
        });
    }
}

TEST(PlaceScreen, CustomersFromThePoolServeTheScreenOfTheNewLanguage) {
    support::GameDriver game = orchard({{1, kTwoHours}});
    support::openOrchard(game);
    // Customers go back to their pools when the screen hides.
    PanelMgr::ShowPanel(DMainPanel::NAME, int{DMainPanel::kFightTab});
    game.stepSeconds(0.5f);
    int pooled = 0;
    // Each of the five roles has a pool under its own sign, so the sum counts customers of
    // whatever looks happened to be queued.
    for (int role = 1; role <= 5; ++role) pooled += Pool::getObjectNumBySign(SkeletonRender::poolSign(role));
    // With empty pools the reopened screen would make new customers, and nothing would be learned
    // about reused ones.
    ASSERT_GT(pooled, 0);

    PanelMgr::changeLanguage();
    game.stepSeconds(1);
    PanelMgr::ShowPanel(DMainPanel::NAME, int{DMainPanel::kPlaceTab});
    ASSERT_TRUE(game.stepUntil([] { return place().isReady() && place().isShowing() && place()._render; }, 5));
    // A reused customer still remembers the panel it last served, so it must be bound to the new
    // one when it joins the queue. Here place() already names that new panel.
    for (const Ref<SkeletonRender>& customer : place()._customer) EXPECT_EQ(customer->panel.get(), &place());

    // The front customer is served, and the queue refills and moves up.
    const Ref<SkeletonRender> front = place()._customer.front();
    // The front is compared by identity, because a customer of the same role may well follow
    // later.
    ASSERT_TRUE(game.stepUntil([&] { return place()._customer.front() != front; }, 12));
    EXPECT_EQ(place()._customer.size(), 2u);
}

TEST(PlaceScreen, CountersRollOnlyTheDigitsThatChangeAndNoCustomerComesTwiceInARow) {
    support::GameDriver game = orchard({{1, kTwoHours}, {2, kTwoHours}}, 600);
    support::openOrchard(game);
    const std::string before = place().m_moneyStr;
    // The counter is a list with one item for each character of the string, which lets each digit
    // roll by itself.
    ASSERT_EQ(onPlace("m_milk/m_gift/m_money").as<ui::List>().count(), static_cast<int>(before.size()));

    // Moving the last collection back by three periods raises the income at once, without running
    // the clock and the other animations with it.
    game.player().place_gift -= 3 * static_cast<int>(GlobalConfigManager::PlaceCfg2()->time);
    place().updateMoney();
    const std::string after = place().m_moneyStr;
    ASSERT_NE(after, before);
    // Digits are compared by position, so a number that gained a digit would make the loop
    // meaningless.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        ui::Component& digit = onPlace("m_milk/m_gift/m_money").as<ui::List>().itemAt(static_cast<int>(i));
        EXPECT_EQ(digit.child<ui::Text>("n1").text(), after.substr(i, 1));
        // Going from 420 to 450, say, only the middle digit may play. The check also fails for a
        // digit that changed without rolling.
        EXPECT_EQ(digit.transition("t0").isPlaying(), after[i] != before[i]);
    }

    // Customers are added directly, without waiting for any to be served, to get a long row of
    // neighbours from random choices.
    for (int i = 0; i < 12; ++i) place().addCustomer();
    const auto& queue = place()._customer;
    // Only neighbours must differ: roles 1, 2, 1 are allowed, and 1, 1, 2 are not.
    for (size_t i = 1; i < queue.size(); ++i) EXPECT_NE(queue[i]->_roleIndex, queue[i - 1]->_roleIndex);
}

TEST(PlaceScreen, TheLessonsThatPointAtTheOrchardEndThere) {
    support::GameDriver game = orchard({{1, kTwoHours}}, kTwoHours);
    support::waitForLobby(game);
    // A player back after a long while is shown the gift.
    NewGuideManager::StartGuide(NewGuideManager::Type_Online_Place);
    // The lesson was started in the lobby, and opening the tab is enough to end it. The gift's
    // animation then does the pointing.
    support::openOrchard(game);
    EXPECT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Null);
    EXPECT_TRUE(onPlace("m_milk/m_gift").as<ui::Component>().transition("t0").isPlaying());

    // The way back to a stage ends at a touch of a button here, but not of the street.
    NewGuideManager::StartGuide(NewGuideManager::Type_Back_Checkpoint);
    ASSERT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Back_Checkpoint);
    // A point 400 units below the button lies on the street, where a touch must leave the lesson
    // running.
    game.tap(support::touchPointOf(onPlace("m_milk/n13")) + platform::Vec2(0, 400));
    EXPECT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Back_Checkpoint);
    game.tap(onPlace("m_milk/n13"));
    EXPECT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Null);
}

TEST(PlaceFloors, AStationGivenNoPlotForgetsItsPlotAndDropsNothing) {
    support::GameDriver game = orchard({{1, 30}});
    support::openOrchard(game);
    PlaceRenderItem& first = station(0, 0);
    const Ref<FruitsData> plot = game.player().fruitsData.at(1);
    // Cleared so that the next call has to write it, which shows that the station is tied to this
    // plot before the tie is cut.
    plot->_startTime = 0;
    first.updatePro(GlobalFunction::nowTime());
    const int marker = plot->_startTime;
    ASSERT_GT(marker, 0);

    // The second argument is a plot number, as in the update(1, 2) of the next test. The list's
    // size lies beyond the plots, so the station is left with none.
    first.update(0, GlobalConfigManager::PlaceCfg2()->fruits.size());
    EXPECT_FALSE(first._btn->isVisible());
    // The produce was due 1.8 s after the station was built. The wait goes past that, so a drop
    // still pending would show.
    game.stepSeconds(2.5f);
    EXPECT_FALSE(first.m_icon->isVisible());
    EXPECT_TRUE(place()._moveIcon.empty());
    // A station that kept its old plot would start a new cycle here and overwrite the marker with
    // a later time.
    first.updatePro(GlobalFunction::nowTime() + 60);
    EXPECT_EQ(plot->_startTime, marker);
}

TEST(PlaceFloors, OnlyAnOwnedPlotTellsWhatItEarnsWhenPlanted) {
    support::GameDriver game = orchard({{1, 30}});
    support::openOrchard(game);
    PlaceRenderItem& second = station(0, 1);
    second.active();
    // The tip and the talk may come with a delay, so their absence counts only after a wait, the
    // same one that suffices for them below.
    game.stepSeconds(1.5f);
    EXPECT_FALSE(PanelMgr::IsShow("DTipTop1"));
    EXPECT_FALSE(PanelMgr::IsShow("DNPCTalkPanel"));
    EXPECT_FALSE(game.player().fruitsData.contains(2));

    PlaceManager::fruits_active(2);
    // Owning the plot doesn't reach the station by itself. It has to be given its place and plot
    // again before active() treats the plot as owned.
    second.update(1, 2);
    second.active();
    game.stepSeconds(1.5f);
    // The plot's earnings of one period, scaled to sixty seconds and cut to a whole number: 5 gold
    // each 40 s make 7, not 7.5.
    const int perMinute = PlaceManager::getFruits(2)->att[1] * 60 / GlobalConfigManager::PlaceCfg2()->time;
    EXPECT_THAT(support::visibleTexts("DTipTop1"),
                Contains(std::string(GlobalConfigManager::getContent("place_30", perMinute))));
    EXPECT_TRUE(PanelMgr::IsShow("DNPCTalkPanel"));
}

TEST(PlaceBonuses, ValuesAndIncomeAsTheScreenShowsThem) {
    // The first kind is kept in hundredths and shown in whole percent, so 15.5 is cut to 15. The
    // next kind is shown as it is.
    EXPECT_EQ(DEquipTeaAttPanel::shownValue(6101, 1550), 15);
    EXPECT_EQ(DEquipTeaAttPanel::shownValue(6102, 1550), 1550);
    EXPECT_EQ(DEquipTeaAttPanel::incomePerHour(7, 30), 840);
    EXPECT_EQ(DEquipTeaAttPanel::incomePerHour(1, 7), 514);
    // An hour of a large income passes 32 bits before it is divided.
    EXPECT_EQ(DEquipTeaAttPanel::incomePerHour(2'000'000, 30), 240'000'000);
}

TEST(PlaceBonuses, ASkinWithoutAFighterAttributeShowsNothingYet) {
    support::GameDriver game = orchard({{1, 60}});
    const std::string nothing = GlobalConfigManager::getContent("place_33");
    EXPECT_THAT(DEquipTeaAttPanel::rowsOf(FruitEnum::SkinIncome), testing::ElementsAre(nothing));
    EXPECT_THAT(DEquipTeaAttPanel::rowsOf(FruitEnum::FruitIncome), testing::ElementsAre(nothing));
    // The plots' income has a row from the start, so the placeholder belongs to the other two
    // kinds and isn't shown for each.
    EXPECT_THAT(DEquipTeaAttPanel::rowsOf(FruitEnum::ZombieIncome), Not(Contains(nothing)));

    // Skin 2 adds to the income only: it has `att` and no `player_att`.
    PlaceCfg::C_p_milkShop& skin = GlobalConfigManager::PlaceCfg2()->milkShop[2];
    ASSERT_FALSE(skin.player_att);
    game.player().milkUsing = 2;
    support::openPanel(game, DEquipTeaAttPanel::NAME);
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::visibleTexts(DEquipTeaAttPanel::NAME), Contains(nothing));

    // `skin` refers into the loaded configuration, so this edit reaches the next rowsOf(), which
    // builds its rows afresh. The last two numbers are the attribute and its amount, as the
    // expected text uses them.
    skin.player_att = {0, 200, 12};
    EXPECT_THAT(DEquipTeaAttPanel::rowsOf(FruitEnum::SkinIncome),
                testing::ElementsAre(GlobalFunction::attName(200, 12, false, false)));
}

// A bonus kept in hundredths shows its percentage, as the plot's own screen shows it; a plain one its number.
TEST(PlaceBonuses, ARateShowsItsPercentage) {
    support::GameDriver game = orchard({{1, 60}});
    // Attribute 100 is a plain amount, shown as +40. Attribute 1300 is in hundredths, so 300
    // becomes +3%.
    game.player().FruitAtts = {{100, 40}, {1300, 300}};
    EXPECT_THAT(DEquipTeaAttPanel::rowsOf(FruitEnum::FruitIncome),
                testing::ElementsAre("Health +40", "Damage to bosses +3%"));
}

/// A player who has just won the stage that opens the place, and owns its first plot unplanted.
support::GameDriver newToThePlace() {
    return support::GameDriver({}, [](PlayerData& player) {
        support::giveOrchard(player, {{1, -1}});
        player.chapterStar = {std::vector<int>(6, 3)};
        // Lessons marked as done can't start, so none gets in the way. The three that the tests
        // walk through are erased again, which makes them pending.
        for (int guide = 1; guide <= NewGuideManager::Type_UseBurn_2; ++guide) player.guides[uint8_t(guide)] = true;
        for (int guide :
             {NewGuideManager::Type_Plant, NewGuideManager::Type_Millk_Tea2, NewGuideManager::Type_Back_Checkpoint}) {
            player.guides.erase(uint8_t(guide));
        }
    });
}

// A plain function, so it can be handed to stepUntil as it is as well as joined with other
// conditions.
bool fingerShows() {
    return PanelMgr::IsShow("DGuideNewPanel1");
}

/// Takes a new player through the planting lesson, up to the finger that points back at the fights.
void learnToPlant(support::GameDriver& game) {
    support::waitForLobby(game);
    // Asks for whichever lesson is due instead of starting one by name, so the player's data must
    // lead to the planting lesson.
    NewGuideManager::OnTriggerGuide();
    ASSERT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Plant);
    ASSERT_TRUE(game.stepUntil(fingerShows, 3));
    game.tap(DMainPanel::NAME, "m_btns/n11");

    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DPlaceMainPanel::NAME) && place()._render; }, 5));
    // The finger alone could still be the one of the step before, so the step's number is awaited
    // with it.
    ASSERT_TRUE(game.stepUntil([] { return fingerShows() && NewGuideManager::CurGuideIndex == 2; }, 3));
    // The station has an arrow of its own for an unplanted plot, which gives way while the finger
    // points there.
    EXPECT_FALSE(station(0, 0)._arrow->isVisible());
    game.tap(onPlace("_role/FloorPlant_0/Zombie0"));

    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DPlaceCardPanel") && fingerShows(); }, 3));
    game.tap("DPlaceCardPanel", "m_change");
    ASSERT_GT(game.player().fruitsData.at(1)->time, 0);

    // The first produce rides up to the counter before the finger points at the income it earned.
    ASSERT_TRUE(game.stepUntil([] { return !place()._moveIcon.empty(); }, 6));
    // While the produce rides there is nothing to touch yet, so the finger stays away until step
    // 6.
    EXPECT_FALSE(fingerShows());
    ASSERT_TRUE(game.stepUntil([] { return fingerShows() && NewGuideManager::CurGuideIndex == 6; }, 10));
    game.tap(onPlace("m_milk/m_gift"));

    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DPlaceIncomePanel::NAME) && fingerShows(); }, 3));
    EXPECT_FALSE(support::childOf(DPlaceIncomePanel::NAME, "GetBtn2/icon").isVisible());
    // Planted a minute ago, the plot shows three hours: the screen says that the planting gave them.
    EXPECT_THAT(support::childOf(DPlaceIncomePanel::NAME, "m_time").text(), testing::StartsWith("03:00:"));
    EXPECT_TRUE(support::childOf(DPlaceIncomePanel::NAME, "m_credit").isShown());
    EXPECT_EQ(support::childOf(DPlaceIncomePanel::NAME, "m_credit").text(),
              "Includes a 3 h gift for your first planting");
    const int money = game.player().Money;
    const int income = hangIncome();
    ASSERT_GT(income, 0);
    game.tap(DPlaceIncomePanel::NAME, "GetBtn2");
    // Three seconds here against eight in the test with a video: the lesson pays without one.
    ASSERT_TRUE(game.stepUntil([&] { return game.player().Money > money; }, 3));
    EXPECT_EQ(game.player().Money, money + truncToInt(static_cast<float>(income) * 1.5f));
    // The lesson counts as done with the collection, before the talk that follows, so it isn't
    // begun again later.
    EXPECT_TRUE(game.player().guides[uint8_t(NewGuideManager::Type_Plant)]);

    // Grandma Plum has a word, and then the finger points back at the fights.
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DItemGetPanel"); }, 3));
    game.stepSeconds(1);
    game.tap("DItemGetPanel", "m_close2");
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DNPCTalkPanel"); }, 3));
    // The number of lines isn't fixed here: each tap moves the talk on, and the loop ends once the
    // panel has closed. Six is only a limit, and a talk still open then fails the waits below.
    for (int line = 0; line < 6; ++line) {
        game.stepSeconds(2);
        if (!PanelMgr::IsShow("DNPCTalkPanel")) break;
        game.tap("DNPCTalkPanel", "btnImg");
    }
    ASSERT_TRUE(
        game.stepUntil([] { return NewGuideManager::CurGuideType == NewGuideManager::Type_Back_Checkpoint; }, 3));
    ASSERT_TRUE(game.stepUntil(fingerShows, 3));
}

TEST(PlaceLesson, ANewPlayerIsLedFromPlantingThroughTheFirstIncomeBackToTheFights) {
    support::GameDriver game = newToThePlace();
    learnToPlant(game);
}

// The credit of the first planting is paid once: the takings after it count only the time since the collection.
TEST(PlaceLesson, TakingsAfterTheFirstCollectionCountOnlyTheirOwnTime) {
    support::GameDriver game = newToThePlace();
    learnToPlant(game);
    // An ASSERT in learnToPlant leaves only that helper, so its failure has to be asked for here
    // before the test goes on.
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const int collected = game.player().place_gift;
    game.setClock({2024, 5, 15, 12, 40, 0});
    const int minutes = (GlobalFunction::nowTime() - collected) / 60;
    // A long enough stretch to tell apart the time since the collection from the whole life of the
    // plot, and two digits for the clock text below.
    ASSERT_GE(minutes, 30);
    EXPECT_FALSE(PlaceManager::holdsFirstPlantingCredit());
    const int perMinute = PlaceManager::perMinute(PlaceManager::fruits_money());
    // The income lies within one minute's worth of the whole minutes passed, since periods within
    // the current minute may count. A credit paid again would add 180 minutes and break the upper
    // bound.
    EXPECT_GE(hangIncome(), minutes * perMinute);
    EXPECT_LT(hangIncome(), (minutes + 1) * perMinute);

    PanelMgr::ShowPanel(DPlaceIncomePanel::NAME, true);
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DPlaceIncomePanel::NAME); }, 3));
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::childOf(DPlaceIncomePanel::NAME, "m_time").text(),
                testing::StartsWith(fmt::format("00:{:02}:", minutes)));
    EXPECT_FALSE(support::childOf(DPlaceIncomePanel::NAME, "m_credit").isShown());
}

TEST(PlaceLesson, APlayerWhoStaysAtTheOrchardIsShownTheTeaShopsLooks) {
    support::GameDriver game = newToThePlace();
    learnToPlant(game);
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    // Busy with the zombie, the player leaves the way back to the fights for later.
    game.tap(*station(0, 0)._btn);
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DPlaceZombieLevelUpPanel"); }, 3));
    // Opening the zombie's screen ends the lesson that points back at the fights, which makes room
    // for the next one.
    EXPECT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Null);
    game.stepSeconds(1);
    game.tap("DPlaceZombieLevelUpPanel", "m_close");

    // The next lesson waits until the player has lingered at the orchard, hence the long limit.
    ASSERT_TRUE(game.stepUntil(
        [] { return NewGuideManager::CurGuideType == NewGuideManager::Type_Millk_Tea2 && fingerShows(); }, 25));
    game.tap(onPlace("m_milk/n13"));
    ASSERT_TRUE(game.stepUntil(
        [] { return PanelMgr::IsShow("DPlaceMilkPanel") && fingerShows() && NewGuideManager::CurGuideIndex == 2; }, 3));
    // The finger rests on the looks for a while; a tap on one tells what it takes.
    game.stepSeconds(0.5f);
    // The list counts from zero and the looks from one, so item 1 is the look 2 whose name is
    // expected at the end.
    game.tap("DPlaceMilkPanel", "n50/1");
    EXPECT_TRUE(game.stepUntil([] { return NewGuideManager::CurGuideType == NewGuideManager::Type_Null; }, 5));
    EXPECT_FALSE(fingerShows());
    EXPECT_TRUE(game.player().guides[uint8_t(NewGuideManager::Type_Millk_Tea2)]);
    EXPECT_THAT(support::visibleTexts("DPlaceMilkPanel"),
                Contains(GlobalConfigManager::getContent(PlaceManager::getMilkShop(2)->n)));
}

}  // namespace
}  // namespace GameWorld
