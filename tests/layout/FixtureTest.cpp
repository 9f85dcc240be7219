// The layout check on screens made to break each of its rules.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "support/Screens.h"
#include "support/game/Lobby.h"

namespace GameWorld {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kTopLevel = 99;

TEST(LayoutCheck, NamesEachFaultOfItsFixturesAndNoOther) {
    // A player with the side menus full.
    support::GameDriver game({}, [](support::GameDriver::PlayerData& player) {
        player.comguide = true;
        player.level = kTopLevel;
    });
    support::waitForLobby(game);
    ui::loadPackage("LayoutFaults");
    ui::Window& window = ui::make<ui::Window>();
    window.setName("BrokenLayout");
    window.setContent(ui::create("LayoutFaults", "BrokenLayout"));
    // Under the main menu and the top bar, as a tab of the lobby lies.
    window.setSortingOrder(-1);
    window.show();
    game.stepSeconds(0.2f);
    game.savePicture("layout-fixture");

    std::vector<std::string> faults = support::stageFaults("BrokenLayout");
    const std::vector<std::string> layout = support::layoutFaults("BrokenLayout");
    faults.insert(faults.end(), layout.begin(), layout.end());
    const std::string all = fmt::format("{}", fmt::join(faults, "\n"));
    for (const char* fault : {
             R"("BrokenLayout/underTheBar" "Under the bar" is covered by "DMainTopPanel/)",
             R"("BrokenLayout/covered" "Covered" is covered by "BrokenLayout/cover")",
             R"("Cut by its parent" is cut off)",
             R"("Past the edge" is cut off)",
             R"("BrokenLayout/emptyBubble" is a framed text box shown empty)",
             R"("BrokenLayout/overItsMaximum" "24/18" shows a count over its maximum)",
             R"("BrokenLayout/underTheMenu" "Under the menu" is covered by "DMainPanel/)",
             R"("BrokenLayout/shortShade" leaves edges of the screen uncovered)",
             R"("BrokenLayout/silentTray/m_list" is a tray shown empty with nothing saying why)",
             R"(BrokenLayout/crampedBelow: "Cramped too" touches "Cramped")",
         }) {
        EXPECT_THAT(all, HasSubstr(fault));
    }
    for (const char* kept : {"badged", "fullBubble", "underItsMaximum", "fullShade", "explainedTray"})
        EXPECT_THAT(all, Not(HasSubstr(kept)));
    EXPECT_EQ(faults.size(), 10u) << all;
}

// A modal window dims what lies behind it and may lie over it, but not with a button that stands apart from its cards.
TEST(LayoutCheck, NamesWhatAModalWindowLeavesWrongBehindIt) {
    support::GameDriver game({}, [](support::GameDriver::PlayerData& player) { player.comguide = true; });
    support::waitForLobby(game);
    ui::loadPackage("LayoutFaults");
    const auto show = [](const char* name, int order, bool modal) {
        ui::Window& window = ui::make<ui::Window>();
        window.setName(name);
        window.setContent(ui::create("LayoutFaults", name));
        window.setSortingOrder(order);
        window.setModal(modal);
        window.show();
    };
    show("Behind", 5, false);
    show("FloatingPrize", 6, true);
    game.stepSeconds(0.2f);
    game.savePicture("layout-fixture-floating");

    // A count over its maximum is named with any window, wherever it shows.
    for (const char* window : {"FloatingPrize", "Behind"}) {
        EXPECT_THAT(support::stageFaults(window),
                    testing::UnorderedElementsAre(
                        R"("Behind/countdown" "Countdown to the next" is covered by "FloatingPrize/apart")",
                        R"("Behind/overInAnother" "60/30" shows a count over its maximum)"))
            << window;
    }
}

// A modal window dims the screens behind it and may lie over them, but not with glass that their texts read through.
TEST(LayoutCheck, NamesATextBehindAModalWindowThatReadsThroughItsGlass) {
    support::GameDriver game({}, [](support::GameDriver::PlayerData& player) { player.comguide = true; });
    support::waitForLobby(game);
    ui::loadPackage("LayoutFaults");
    for (const char* name : {"BehindPanes", "InFront"}) {
        ui::Window& window = ui::make<ui::Window>();
        window.setName(name);
        window.setContent(ui::create("LayoutFaults", name));
        window.setModal(std::string_view(name) == "InFront");
        window.show();
    }
    game.stepSeconds(0.2f);

    const std::string all = fmt::format("{}", fmt::join(support::stageFaults("InFront"), "\n"));
    EXPECT_THAT(all, HasSubstr(R"("BehindPanes/readThrough" "Read through" reads through "InFront/glassPane")"));
    for (const char* kept : {"Behind dense", "Behind a card"}) EXPECT_THAT(all, Not(HasSubstr(kept)));
}

// A window whose frame is much bigger than what it holds shows a player an empty half.
TEST(LayoutCheck, NamesAWindowThatItsContentLeavesMostlyEmpty) {
    support::GameDriver game({}, [](support::GameDriver::PlayerData& player) { player.comguide = true; });
    support::waitForLobby(game);
    ui::loadPackage("LayoutFaults");
    ui::Window& window = ui::make<ui::Window>();
    window.setName("Windows");
    window.setContent(ui::create("LayoutFaults", "Windows"));
    window.setModal(true);
    window.show();
    game.stepSeconds(0.2f);
    game.savePicture("layout-fixture-windows");

    const std::string all = fmt::format("{}", fmt::join(support::stageFaults("Windows"), "\n"));
    EXPECT_THAT(all, HasSubstr(R"("Windows/halfEmpty" is a window)"));
    EXPECT_THAT(all, Not(HasSubstr("filled")));
}

}  // namespace
}  // namespace GameWorld
