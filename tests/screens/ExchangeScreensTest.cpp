/*
 * Checks the ticket market from its slot arithmetic up to a purchase that outlives the process.
 * The first test calls the panel's static helpers alone; the others start a game with a prepared
 * player, go through the lobby's side menu to the shell offer, and then read widgets, item counts
 * and the stored purchase counter. The offer popup is reached through the market panel, so the
 * helper that opens it has to run before a test looks up its slider, price or buy button.
 */
#include <gmock/gmock.h>

#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/progression/DExchangePanel.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/ChapterMap.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

constexpr const char* kExchange = DExchangePanel::NAME;
constexpr const char* kOffer = "DExchangeItemPanel";
constexpr int16_t kTickets = 3006;
constexpr int16_t kShell = 6002;
/// The shell is the sixth offer of the ticket tab: 4 tickets each, 10 in all.
constexpr int kShellSlot = 6;
constexpr int kShellLimit = 10;

// Element 0 is no offer, so 10 elements give 9 offers: slots 0 to 3, 5 to 8 and 10, with spacers
// at 4, 9 and 11, making 12 slots. A short last line still ends in a spacer, and a list of one
// element yields no slots at all.
TEST(ExchangeSlots, FourOffersToALineAndASpacerAfterEach) {
    struct Case {
        int elements, slots;
        std::vector<int> spacers;
    };
    for (const Case& test : {Case{10, 12, {4, 9, 11}}, Case{5, 5, {4}}, Case{1, 0, {}}, Case{9, 10, {4, 9}}}) {
        SCOPED_TRACE(test.elements);
        const int slots = DExchangePanel::slotsFor(test.elements);
        EXPECT_EQ(slots, test.slots);
        std::vector<int> spacers;
        for (int i = 0; i < slots; ++i) {
            if (DExchangePanel::isSpacer(i, slots)) spacers.push_back(i);
        }
        EXPECT_EQ(spacers, test.spacers);
    }
    // Rows start at one and leave the spacers out: slot 10 has two spacers before it, so it maps
    // to row 10 - 2 + 1 = 9.
    EXPECT_EQ(DExchangePanel::rowOfSlot(0), 1);
    EXPECT_EQ(DExchangePanel::rowOfSlot(5), 5);
    EXPECT_EQ(DExchangePanel::rowOfSlot(10), 9);
}

// Starts a game for a player past the guide who has cleared stages and holds the given number of
// tickets and no other item.
support::GameDriver traderWith(int tickets) {
    return support::GameDriver({}, [=](PlayerData& player) {
        player.comguide = true;
        player.chapter = stageKey(1, 3);
        player.chapterStar = {support::starsOfCleared(3)};
        player.item = {{kTickets, tickets}};
    });
}

// Returns void because the ASSERT macros inside need it. A failed assertion leaves this helper,
// not the test that called it.
void openShellOffer(support::GameDriver& game) {
    support::waitForLobby(game);
    // The side menus stand beside every tab but the fight's.
    game.tap(DMainPanel::NAME, "m_btns/n12");
    game.stepSeconds(1);
    auto& menu = support::childOf(DMainPanel::NAME, "SideR/FuncList").as<ui::List>();
    for (int entry = 0; entry < menu.count(); ++entry) {
        // The type is tested before the value is read, so entries that carry something other than
        // a panel name are passed over.
        const Value& opens = menu.itemAt(entry)._obj;
        if (opens.is<std::string>() && opens.as<std::string>() == kExchange) game.tap(menu.itemAt(entry));
    }
    game.stepSeconds(1);
    ASSERT_TRUE(PanelMgr::IsShow(kExchange)) << "an entry of the side menu opens the market";
    game.tap(kExchange, "m_list/m_list/" + std::to_string(kShellSlot));
    game.stepSeconds(0.6f);
    ASSERT_TRUE(PanelMgr::IsShow(kOffer));
}

TEST(Exchange, KeepsItsLimitAcrossARestart) {
    // The purchase happens in a process of its own, so nothing held in memory can reach the second
    // half of the test.
    support::inOwnProcess([] {
        auto game = traderWith(100);
        openShellOffer(game);
        auto& slider = support::childOf(kOffer, "slider").as<ui::Slider>();
        EXPECT_EQ(slider.max(), kShellLimit);
        slider.setValue(kShellLimit);
        // The change event is raised by hand so the panel's handler works with the value just set.
        slider.onChanged.raise();
        game.tap(kOffer, "buybtn");
        game.stepSeconds(0.5f);
        EXPECT_EQ(PlayerManager::getItemNum(kShell), kShellLimit);
        EXPECT_EQ(PlayerManager::getItemNum(kTickets), 100 - 4 * kShellLimit);
        EXPECT_FALSE(PanelMgr::IsShow(kOffer));
    });

    // No player setup is passed here: the 10 shells and 100 - 40 = 60 tickets below have to come
    // from what the first process stored.
    support::GameDriver game{support::DriverOptions{}};
    openShellOffer(game);
    const auto& cell = support::childOf(kExchange, "m_list/m_list/" + std::to_string(kShellSlot)).as<ui::Component>();
    EXPECT_EQ(cell.controller("c1").page(), 1) << "sold out";
    EXPECT_EQ(cell.child("num").text(), "0");
    // A sold out offer still opens, but without a slider, and its buy button changes neither
    // count.
    EXPECT_FALSE(support::childOf(kOffer, "slider").isVisible());
    game.tap(kOffer, "buybtn");
    game.stepSeconds(0.5f);
    EXPECT_EQ(PlayerManager::getItemNum(kShell), kShellLimit);
    EXPECT_EQ(PlayerManager::getItemNum(kTickets), 100 - 4 * kShellLimit);
}

// One shell costs 4 tickets and the player has 3, so not even one is affordable. The popup then
// shows the price of a single shell instead of 0.
TEST(Exchange, TooFewTicketsShowTheFullPriceInRedAndBuyNothing) {
    auto game = traderWith(3);
    openShellOffer(game);
    EXPECT_FALSE(support::childOf(kOffer, "slider").isVisible());
    EXPECT_EQ(support::childOf(kOffer, "price").text(), "4");
    EXPECT_EQ(support::childOf(kOffer, "price").color(), Color::rgb(0xE23B3B));
    game.tap(kOffer, "buybtn");
    game.stepSeconds(0.3f);
    EXPECT_THAT(support::visibleTexts("DTipCenter"), testing::Contains("You cannot afford that yet"));
    EXPECT_EQ(PlayerManager::getItemNum(kShell), 0);
    EXPECT_EQ(PlayerManager::getItemNum(kTickets), 3);
}

// Each offer says what it is before it is tapped, and no count shows twice: the gem tab pays in the gems above.
TEST(Exchange, OffersAreNamedAndTheGemsAreCountedOnce) {
    auto game = traderWith(46);
    openShellOffer(game);
    auto& shell = support::childOf(kExchange, "m_list/m_list/" + std::to_string(kShellSlot));
    EXPECT_EQ(shell.as<ui::Component>().child("name").text(), "Beach Shell");
    EXPECT_TRUE(support::childOf(kExchange, "money/m_lvPro").isVisible());
    EXPECT_FALSE(support::childOf(kExchange, "money/m_power").isVisible());
    EXPECT_EQ(support::childOf(kExchange, "money/m_lvPro/title").text(), "46");
}

TEST(Exchange, TheSliderCountsWholeTimesWithinWhatIsLeftAndAffordable) {
    auto game = support::GameDriver({}, [](PlayerData& player) {
        player.comguide = true;
        player.chapter = stageKey(1, 3);
        player.chapterStar = {support::starsOfCleared(3)};
        // Eight shells are left, and 13 tickets pay for three of them.
        player.item = {{kTickets, 13}};
        // Two of the ten shells count as bought already. The slider's maximum is the smaller of 10
        // - 2 = 8 and 13 / 4 = 3.
        player._exchange[1][DExchangePanel::rowOfSlot(kShellSlot)] = 2;
    });
    openShellOffer(game);
    auto& slider = support::childOf(kOffer, "slider").as<ui::Slider>();
    EXPECT_EQ(slider.max(), 3);
    struct Case {
        float value;
        const char* times;
        const char* price;
    };
    // Halves go to the even neighbour, so both 2.5 and 1.5 become 2, and 0.4 is raised to the
    // minimum of 1. The price follows the whole number, not the raw slider value.
    for (const Case& test : {Case{2.5f, "2", "8"}, Case{1.5f, "2", "8"}, Case{0.4f, "1", "4"}, Case{3, "3", "12"}}) {
        SCOPED_TRACE(test.value);
        slider.setValue(test.value);
        slider.onChanged.raise();
        EXPECT_EQ(support::childOf(kOffer, "num").text(), test.times);
        EXPECT_EQ(support::childOf(kOffer, "price").text(), test.price);
        EXPECT_EQ(support::childOf(kOffer, "price").color(), Color::rgb(0xFFFFFF));
    }
    slider.setValue(2.5f);
    slider.onChanged.raise();
    game.tap(kOffer, "buybtn");
    game.stepSeconds(0.5f);
    EXPECT_EQ(PlayerManager::getItemNum(kShell), 2) << "two and a half times are two";
    EXPECT_EQ(PlayerManager::getItemNum(kTickets), 13 - 2 * 4);
    // The counter adds to what was bought before: 2 + 2 = 4.
    EXPECT_EQ(game.player()._exchange[1][DExchangePanel::rowOfSlot(kShellSlot)], 4);
}

}  // namespace
}  // namespace GameWorld
