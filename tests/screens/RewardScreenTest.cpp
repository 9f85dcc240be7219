/*
 * Checks the reward popup and its stage counterpart: cells that appear in turn, multiplied
 * amounts, and the reset on closing. Award rows go in through openPanel or PlayerManager::addItem,
 * and the tests read back the texts that are visible in the list. Both panels hold their start
 * index and their factor in static members, which outlive an opening, so a value left behind would
 * change the next list.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/TalkCfg.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "screens/progression/DItemGetPanel.h"
#include "screens/progression/DItemGetPanel1.h"
#include "screens/progression/DItemTipPanel1.h"
#include "screens/progression/DPlaceIncomePanel.h"
#include "support/Screens.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardScreens : public testing::Test {
protected:
    // Reads visible texts only, so a cell that hasn't appeared yet adds nothing and an empty
    // answer can mean hidden cells as well as none.
    static std::vector<std::string> counts(std::string_view screen = DItemGetPanel::NAME) {
        return support::visibleTexts(support::childOf(screen, "m_list"));
    }

    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
};

TEST_F(RewardScreens, CellsAppearOneAfterAnotherOnEveryOpening) {
    // The second round shows that the cells are hidden again at each opening, not just at the
    // first.
    for (int opening = 0; opening < 2; ++opening) {
        support::openPanel(game, DItemGetPanel::NAME, AwardRows{{1, 10}, {2, 20}, {3, 30}});
        // The waits add up from the opening: no cell at 0.33 s, one at 0.39 s, two at 0.52 s and
        // three at 0.60 s.
        game.stepSeconds(0.33f);
        EXPECT_THAT(counts(), IsEmpty());
        game.stepSeconds(0.06f);
        EXPECT_THAT(counts(), ElementsAre("10"));
        game.stepSeconds(0.13f);
        EXPECT_THAT(counts(), ElementsAre("10", "20"));
        game.stepSeconds(0.08f);
        EXPECT_THAT(counts(), ElementsAre("10", "20", "30"));
    }

    support::openPanel(game, DItemGetPanel::NAME, AwardRows{{1, 10}});
    game.stepSeconds(0.1f);
    const ui::Object& hidden = support::childOf(DItemGetPanel::NAME, "m_list").as<ui::List>().itemAt(0);
    // Aims at the cell's place on the screen instead of its path, so the tap lands there whether
    // or not the cell can be seen.
    game.tap(ui::root().pointToScreen(hidden.rootBounds().center()));
    EXPECT_FALSE(PanelMgr::IsShow(DItemTipPanel1::NAME)) << "a hidden cell takes no tap";
    support::openPanel(game, DItemGetPanel::NAME, AwardRows{{1, 10}});
    game.stepSeconds(0.5f);

    // Set to true beforehand, so that the false below can only come from the tap.
    DItemTipPanel1::m_isBag = true;
    game.tap(DItemGetPanel::NAME, "m_list/0");
    EXPECT_FALSE(DItemTipPanel1::m_isBag) << "the tip is asked for, without the bag's actions";

    support::openPanel(game, DItemGetPanel::NAME);
    game.stepSeconds(1);
    EXPECT_THAT(counts(), IsEmpty());
}

// The first grant skips the empty row 0 and triples the rest, so 10 gold shows as 30. Its popup
// isn't closed before the second grant, which must show 7: neither tripled to 21 nor skipped.
TEST_F(RewardScreens, ASingleGrantReplacesAMultipliedTableList) {
    PlayerManager::addItem(AwardRows{{}, {0, ItemId::Gold, 10}}, true, 1, 3);
    game.stepSeconds(1);
    EXPECT_THAT(counts(), ElementsAre("30"));

    PlayerManager::addItem(ItemId::Gems, 7, true, true);
    game.stepSeconds(1);
    EXPECT_THAT(counts(), ElementsAre("7"));
}

TEST_F(RewardScreens, ClosingResetsTheLayoutAndTellsWhoeverWaits) {
    std::vector<std::string> closed;
    DItemGetPanel::closedBack.add(forever, [&] { closed.push_back("general"); });
    DItemGetPanel1::closedBack.add(forever, [&] { closed.push_back("stage"); });
    DItemGetPanel::startIndex = DItemGetPanel1::startIndex = 1;
    DItemGetPanel::doubleNum = DItemGetPanel1::doubleNum = 2;
    DPlaceIncomePanel::_guide = true;
    auto& dialogues = GlobalConfigManager::TalkCfg2()->cfg.edit();
    dialogues.resize(8);
    dialogues[7].edit().resize(2);

    // Each screen uses its own statics: row 0 is skipped and 5 is doubled to 10. The stage screen
    // closes first, and the exact list below also proves that each callback ran once.
    for (const char* screen : {DItemGetPanel1::NAME, DItemGetPanel::NAME}) {
        support::openPanel(game, screen, AwardRows{{0, 0, 0}, {0, ItemId::Gold, 5}});
        game.stepSeconds(1);
        EXPECT_THAT(counts(screen), ElementsAre("10"));
        game.tap(screen, "m_close2");
    }
    EXPECT_THAT(closed, ElementsAre("stage", "general"));
    EXPECT_EQ(std::pair(DItemGetPanel::startIndex, DItemGetPanel::doubleNum), std::pair(0, 1));
    EXPECT_EQ(std::pair(DItemGetPanel1::startIndex, DItemGetPanel1::doubleNum), std::pair(0, 1));
    EXPECT_FALSE(DPlaceIncomePanel::_guide);
}

}  // namespace
}  // namespace GameWorld
