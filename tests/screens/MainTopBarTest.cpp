/*
 * Checks the bar above the main menu: stamina and its countdown, level progress, gold and gems,
 * and the buttons leading to the shop and the stamina purchase. Tests write the player's data
 * directly, then either send the matching notification or hide and show the menu, because the bar
 * does not watch the data itself. Moving values need game time to pass before they are read. Two
 * helpers walk the object tree to measure what is visible, for the test that the task book does
 * not cover the counters.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "frame/scenes/GameWorld.h"
#include "platform/core/Timers.h"
#include "platform/host/Screen.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Text.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/lobby/DMainTopPanel.h"
#include "screens/lobby/DShopPanel.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/Panels.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using testing::Contains;
using testing::Not;

class MainTopBar : public testing::Test {
protected:
    void SetUp() override { waitForTheBar(); }

    void waitForTheBar() {
        ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DMainTopPanel::NAME) && bar().isReady(); }, 10));
        GameWorld::Instance().destroyLoading();
        game.step();
    }
    /// Shows the bar again, as the menu does each time it comes back.
    void showAgain() {
        // The menu is hidden rather than the bar, as the bar comes and goes with it. The step in
        // between lets the hiding take effect before the next show.
        PanelMgr::hide(DMainPanel::NAME);
        game.step();
        PanelMgr::ShowPanel(DMainPanel::NAME, true);
        game.stepSeconds(0.2f);
    }

    static DMainTopPanel& bar() { return *PanelMgr::GetPanel<DMainTopPanel>(); }
    static ui::Object& part(std::string_view path) { return support::childOf(DMainTopPanel::NAME, path); }
    static std::vector<std::string> texts() { return support::visibleTexts(DMainTopPanel::NAME); }
    // Expectations are built from the configured stamina cap and refill time, so the tests hold
    // when those numbers are tuned.
    static int cap() { return GlobalConfigManager::FightCfg2()->power[1]; }
    static int secondsPerPoint() { return GlobalConfigManager::FightCfg2()->power[2]; }

    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
};

// Whether the countdown is visible is decided when the bar is shown. Spending 5 points moves the
// progress bar by the next step, but the countdown appears only with the next show.
TEST_F(MainTopBar, AtTheCapTheCountdownStaysHiddenUntilTheBarIsShownAgain) {
    game.player().power = cap();
    showAgain();
    EXPECT_FALSE(part("n48").isShownOnStage());
    EXPECT_EQ(part("m_power/n42").as<ui::ProgressBar>().value(), cap());

    PlayerManager::updatePower(-5);
    game.step();
    EXPECT_EQ(part("m_power/n42").as<ui::ProgressBar>().value(), cap() - 5);
    EXPECT_FALSE(part("n48").isShownOnStage());

    showAgain();
    EXPECT_TRUE(part("n48").isShownOnStage());
}

TEST_F(MainTopBar, TheCountdownShowsTheTimeToTheNextPoint) {
    // One point below the cap, so that there is a next point to count down to.
    game.player().power = cap() - 1;
    game.player().power_time = GlobalFunction::nowTime() - 30;
    showAgain();
    // Thirty seconds of the current point have already passed. With a refill time of 300 seconds,
    // for instance, 270 would be left and the text would read 04:30.
    const int left = secondsPerPoint() - 30;
    EXPECT_THAT(texts(), Contains(fmt::format("+1 in {:02}:{:02}", left / 60, left % 60)));
    // Slightly more than a second, so the text has dropped by exactly one.
    game.stepSeconds(1.1f);
    EXPECT_THAT(texts(), Contains(fmt::format("+1 in {:02}:{:02}", (left - 1) / 60, (left - 1) % 60)));
}

TEST_F(MainTopBar, TheLevelBarIsEmptyAndMarkedAtTheLastLevel) {
    const IntList& needed = GlobalConfigManager::FightCfg2()->player_exp2;
    // Experience needed is looked up by level. At level 4 half of it fills the bar to 50. The
    // level size() - 1 is the highest with an entry and is merely empty, while size() has none:
    // there the bar stays at 0 whatever the experience, and the mark appears.
    for (const auto& [level, exp, shown, isLast] :
         {std::tuple{4, needed[4] / 2, 50, false}, {needed.size() - 1, 0, 0, false}, {needed.size(), 30, 0, true}}) {
        SCOPED_TRACE(level);
        game.player().level = level;
        game.player().exp = exp;
        NotificationIDsMgr::send(NotificationIDs::ID_UpdateRealLv);
        EXPECT_EQ(part("m_lvPro").as<ui::ProgressBar>().value(), shown);
        EXPECT_EQ(part("m_lvPro/Txt").isShownOnStage(), isLast);
        EXPECT_THAT(texts(), Contains(std::to_string(level)));
    }
}

TEST_F(MainTopBar, GoldCountsUpAndShortensOnlyPastFiveDigits) {
    // 99,999 is the largest amount written in full; one more coin turns it into 100K.
    for (const auto& [gold, text] : {std::pair{99'999, "99999"}, {100'000, "100K"}}) {
        game.player().Money = gold;
        NotificationIDsMgr::send(NotificationIDs::ID_UpdateMoney1);
        // Gold counts up to its new value, so the text is read once that has finished. Gems below
        // are read without any wait and are never shortened at six digits.
        game.stepSeconds(0.6f);
        EXPECT_THAT(texts(), Contains(text));
    }
    game.player().Diamonds = 123'456;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateMoney2);
    EXPECT_THAT(texts(), Contains("123456"));
}

// The gold of a returning player is not gained again at every start.
TEST(MainTopBarAtStart, ShowsTheGoldInHandWithoutCountingUpToIt) {
    // The gold has to be in place before the game starts, so this test builds its own driver
    // instead of using the fixture.
    support::GameDriver game{{}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.Money = 330;
                             }};
    ASSERT_TRUE(game.stepUntil(
        [] { return PanelMgr::IsShow(DMainTopPanel::NAME) && PanelMgr::GetPanel<DMainTopPanel>()->isReady(); }, 10));
    // Looks at each frame, since a count from zero would show smaller numbers only briefly. An
    // empty text is skipped: the label may not have been filled yet.
    for (int frame = 0; frame < 40; ++frame) {
        const auto& gold = support::childOf(DMainTopPanel::NAME, "m_money1/title").as<ui::Text>();
        if (!gold.text().empty()) {
            EXPECT_EQ(gold.text(), "330") << "frame " << frame;
        }
        game.step();
    }
}

TEST_F(MainTopBar, AStartingFightPlaysItsCost) {
    // The first message puts the bar at 12, the second plays a cost of 5. The bar then slides to
    // 12 - 5 = 7, so after 0.3 seconds it must lie strictly between the two.
    game.player().power = 12;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdatePower);
    NotificationIDsMgr::send(NotificationIDs::IDPlayRecPower, 5);
    auto& stamina = part("m_power/n42").as<ui::ProgressBar>();
    EXPECT_EQ(part("m_power/n42/n46").text(), "-5");
    game.stepSeconds(0.3f);
    EXPECT_LT(stamina.value(), 12);
    EXPECT_GT(stamina.value(), 7);
    game.stepSeconds(1);
    EXPECT_EQ(stamina.value(), 7);
}

TEST_F(MainTopBar, BoughtStaminaIsAnnounced) {
    // The announced amount is taken from this field; the message carries only the flag that asks
    // for the announcement.
    PlayerManager::_buyPowerNum = 20;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdatePower, true);
    EXPECT_TRUE(part("m_power/n42").as<ui::Component>().transition("t0").isPlaying());
    game.stepSeconds(0.3f);
    EXPECT_THAT(support::visibleTexts("DTipTop"), Contains("+20 stamina!"));
}

TEST_F(MainTopBar, ItsButtonsOpenTheStaminaPurchaseAndTheShop) {
    game.tap(DMainTopPanel::NAME, "m_power");
    game.step();
    EXPECT_TRUE(PanelMgr::IsShow("DBuyPowerPanel"));
    PanelMgr::hide("DBuyPowerPanel");

    // Both counters lead to the same shop tab and differ only in the scroll type they leave for
    // it: 1 from gold, 2 from gems.
    for (const auto& [button, scroll] : {std::pair{"m_money1", 1}, {"m_money2", 2}}) {
        game.tap(DMainTopPanel::NAME, button);
        game.step();
        EXPECT_EQ(DShopPanel::_scrollType, scroll);
        EXPECT_EQ(PanelMgr::GetPanel<DMainPanel>()->m_curTabIndex, DMainPanel::kShopTab);
    }
}

/// The root bounds of every shown text under `object`.
void textBoxes(const ui::Object& object, std::vector<std::pair<std::string, Rect>>& found) {
    // Children keep their own visible flag when a parent is hidden, so the walk has to stop here
    // or it would collect texts nobody can see.
    if (!object.isVisible()) return;
    if (const auto* text = dynamic_cast<const ui::Text*>(&object); text && !text->text().empty()) {
        found.emplace_back(text->text(), text->rootBounds());
    }
    if (const auto* parent = dynamic_cast<const ui::Component*>(&object)) {
        for (const Handle<ui::Object>& child : parent->children()) textBoxes(*child, found);
    }
}

/// The bounds that the shown parts under `object` take up together.
Rect extentOf(const ui::Object& object) {
    // Children may stick out of their parent, so its own bounds are only the start. A parent
    // spanning 0 to 100 with a child from 80 to 130 gives 0 to 130.
    Rect whole = object.rootBounds();
    if (const auto* parent = dynamic_cast<const ui::Component*>(&object)) {
        for (const Handle<ui::Object>& child : parent->children()) {
            if (!child->isVisible()) continue;
            const Rect part = extentOf(*child);
            const Vec2 low = glm::min(whole.min(), part.min()), high = glm::max(whole.max(), part.max());
            whole = {low.x, low.y, high.x - low.x, high.y - low.y};
        }
    }
    return whole;
}

// The task book's prizes fill the bar's counters: it leaves them in sight, at every shape.
TEST_F(MainTopBar, TheTaskBookLeavesTheCountersInSight) {
    for (const platform::PixelSize shape : {platform::PixelSize{540, 960}, platform::PixelSize{768, 1024}}) {
        screen().setNativeResolution(shape);
        game.stepSeconds(0.5f);
        support::openPanel(game, "DTaskMainPanel");
        game.stepSeconds(1);
        // The close button's parent is measured instead of the whole panel, so that only the book
        // counts.
        const Rect book = extentOf(*support::childOf("DTaskMainPanel", "m_close2").parent());
        std::vector<std::pair<std::string, Rect>> counters;
        textBoxes(*PanelMgr::GetPanel(DMainTopPanel::NAME)->content(), counters);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(counters.empty());
        for (const auto& [text, box] : counters) {
            // Two boxes are apart if one ends before the other begins on at least one axis;
            // touching edges count as apart.
            EXPECT_TRUE(box.max().y <= book.y || box.y >= book.max().y || box.max().x <= book.x ||
                        box.x >= book.max().x)
                << "\"" << text << "\" lies under the task book at " << shape.width << "x" << shape.height;
        }
        PanelMgr::hide("DTaskMainPanel");
        game.stepSeconds(0.5f);
    }
}

}  // namespace
}  // namespace GameWorld
