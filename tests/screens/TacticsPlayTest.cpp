/*
 * Drives the tactics package screen through a running game and checks both what the screen shows
 * and what the player's data holds. The fixture walks from the chapter map to the packages before
 * each test, so the bodies start with the screen open on a known player. Taps go in by component
 * path, one or more steps let the game act on them, and the results are read from the screen's
 * components, from the player record and from the config tables. Expected prices and limits come
 * from those tables, while the starting amounts are set in the fixture or the test.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/TacticalCfg.h"
#include "data/player/PlayerManager.h"
#include "data/player/TactPagData.h"
#include "frame/scenes/GameWorld.h"
#include "meta/ChapterManager.h"
#include "meta/TacticalPackageManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/Ui.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/Panels.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* kScreen = "DMainTacticsPanel";
constexpr const char* kDetail = "DMain_TacticsTipsPanel";
constexpr int kChapter = 2;
constexpr int kFirePack = 5006;   // row 1
constexpr int kBombPack = 5002;   // row 2
constexpr int kFrostPack = 5003;  // row 3
constexpr int16_t kFuseWire = 3005;

// The camera is part of the condition because SetUp projects a map position through it as soon as
// this holds. IsShow comes first, so the panel is looked up and dereferenced after it is known to
// show.
bool lobbyOverTheMap() {
    return PanelMgr::IsShow("DFightEnter") && ChapterManager::_camera && PanelMgr::GetPanel("DFightEnter")->isReady();
}

// A panel that does not exist yet gives an empty handle and so false, which lets stepUntil poll
// this before the panel is created.
bool shows(const char* panel) {
    const Handle<BasePanel> screen = PanelMgr::GetPanel(panel);
    return screen && screen->isShowing() && screen->isReady();
}

/// Someone who owns all three packages and carries the fire package, come from the map to the level detail of stage
/// 2-2.
class TacticsPlay : public testing::Test {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so the tests may take for granted
    // that the package screen is open and ready.
    void SetUp() override {
        // From the main menu: the next stage's stand on the chapter map leads to its level detail.
        ASSERT_TRUE(game.stepUntil(lobbyOverTheMap, 20));
        game.stepSeconds(1);
        const Handle<Node> stand = ChapterManager::GetLevelObj(1);
        ASSERT_TRUE(stand);
        // The stand is an object in the 3D map and has no component path, so it is tapped at its
        // screen position, taken half a unit above its origin.
        const Vec3 seen = ChapterManager::_camera->worldToScreen(stand->position() + Vec3{0, 0.5f, 0});
        game.tap({seen.x, seen.y});
        ASSERT_TRUE(game.stepUntil([] { return shows("DFightEnter2"); }, 2));
        game.stepSeconds(0.5f);
        game.tap("DFightEnter2", "n45/n4/0");
        ASSERT_TRUE(game.stepUntil([] { return shows(kScreen); }, 3)) << "the carried package leads to the packages";
        game.stepSeconds(0.5f);
    }

    // Rows count from 0, so row(0, "n5") gives "n11/0/n5", a path inside the package screen.
    static std::string row(int index, std::string_view path) { return fmt::format("n11/{}/{}", index, path); }
    static ui::Component& part(std::string_view path) { return support::childOf(kScreen, path).as<ui::Component>(); }
    // Reads the pages of a row's ten level marks, left to right. At level 1 they read 2, 1, 0 and
    // on, at level 2 they read 2, 2, 1, 0 and on: page 2 for a level reached, 1 for the next one,
    // 0 for the rest.
    static std::vector<int> marks(int index) {
        std::vector<int> pages;
        for (int mark = 17; mark <= 26; ++mark)
            pages.push_back(part(row(index, fmt::format("n7/n{}", mark))).controller("c1").page());
        return pages;
    }
    // Reports for the three slots, in order, whether each shows its package; an emptied slot turns
    // false without moving the others.
    static std::vector<bool> slotsShown() {
        std::vector<bool> shown;
        for (const char* slot : {"n28", "n29", "n30"}) shown.push_back(part(slot).isShown());
        return shown;
    }
    int units(int id) const { return PlayerManager::getItemNum(static_cast<int16_t>(id)); }

    // The callback sets up the player for the driver. This member must stay declared above the
    // reference below, since members are initialised in order of declaration and the reference is
    // taken from the driver.
    support::GameDriver game{{}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.level = 8;
                                 player.chapter = stageKey(kChapter, 1);
                                 player.chapter_select = kChapter;
                                 player.power = 30;
                                 player.Money = 1000;
                                 // Exactly enough for one level: the rise to level 2 uses both, so
                                 // a second try finds none.
                                 player.item[kFuseWire] = 2;
                                 player.item[kFirePack] = 1;
                                 player.TaciPags[kFirePack] = makeRef<TactPagData>(kFirePack, 1);
                                 player.TaciPags[kBombPack] = makeRef<TactPagData>(kBombPack, 1);
                                 player.TaciPags[kFrostPack] = makeRef<TactPagData>(kFrostPack, 1);
                                 // A slot holding -1 is empty. The fire package starts in the
                                 // first slot, which the slot test relies on.
                                 player.EquipTaci = {kFirePack, -1, -1};
                             }};
    PlayerData& player = game.player();
};

TEST_F(TacticsPlay, APackageIsBoughtLevelledAndItsTrackAndPricesFollow) {
    // Entry 1 of the table belongs to the fire package of row 0. levels[n].buy is the price of a
    // unit while the package is at level n, and levels[n].cost is what the rise to level n takes.
    const auto& levels = GlobalConfigManager::TacticalCfg()->cfg[1].level;
    EXPECT_THAT(marks(0), ElementsAre(2, 1, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(support::childOf(kScreen, row(0, "n5/title")).text(), std::to_string(levels[1].buy));

    game.tap(kScreen, row(0, "n5"));
    game.step();
    EXPECT_EQ(units(kFirePack), 2);
    EXPECT_EQ(player.Money, 1000 - levels[1].buy);

    // Read again after the purchase, so the next comparison covers the cost of the level alone.
    const int gold = player.Money;
    game.tap(kScreen, row(0, "n4"));
    game.step();
    EXPECT_EQ(TacticalPackageManager::GetTactPagLevel(kFirePack), 2);
    EXPECT_EQ(units(kFuseWire), 0);
    // The second row of the cost is the gold, with the amount at index 2.
    EXPECT_EQ(player.Money, gold - levels[2].cost[2][2]);
    EXPECT_THAT(marks(0), ElementsAre(2, 2, 1, 0, 0, 0, 0, 0, 0, 0));
    // The price on the buy button moves from the entry of level 1 to that of level 2 along with
    // the package.
    EXPECT_EQ(support::childOf(kScreen, row(0, "n5/title")).text(), std::to_string(levels[2].buy));

    game.tap(kScreen, row(0, "n4"));
    game.stepSeconds(0.3f);
    EXPECT_EQ(TacticalPackageManager::GetTactPagLevel(kFirePack), 2) << "no fuse wire left";
    EXPECT_THAT(support::visibleTexts("DTipCenter"),
                Contains(std::string(GlobalConfigManager::getContent("Tactical_6"))));
}

TEST_F(TacticsPlay, ALevelWithoutACostIsOfferedAndTakenForNothing) {
    // The entry is changed in place in the shared table, so both the row's redraw and the
    // levelling read the emptied cost. It has to happen before the purchase below, whose redraw is
    // what lets the row notice it.
    auto& next = const_cast<TacticalCfg::C_t_cfg_level&>(GlobalConfigManager::TacticalCfg()->cfg[1].level[2]);
    next.cost = IntRows{};
    game.tap(kScreen, row(0, "n5"));  // a unit bought redraws the rows
    game.step();
    EXPECT_EQ(part(row(0, "n4")).controller("c1").page(), 0);
    // Taken after the unit was paid for, so an unchanged amount shows that the level itself cost
    // nothing.
    const int gold = player.Money;
    game.tap(kScreen, row(0, "n4"));
    game.step();
    EXPECT_EQ(TacticalPackageManager::GetTactPagLevel(kFirePack), 2);
    EXPECT_EQ(player.Money, gold);
    EXPECT_EQ(units(kFuseWire), 2);
}

TEST_F(TacticsPlay, ABagAtItsLimitTakesNoMoreAndShortGoldIsOfferedForGems) {
    const auto& fire = GlobalConfigManager::TacticalCfg()->cfg[1];
    // Sets the count to the limit itself, the lowest count at which a purchase must be refused.
    player.item[kFirePack] = fire.hold;
    game.tap(kScreen, row(0, "n5"));
    game.stepSeconds(0.3f);
    EXPECT_EQ(units(kFirePack), fire.hold);
    EXPECT_EQ(player.Money, 1000);
    EXPECT_THAT(support::visibleTexts("DTipCenter"),
                Contains(std::string(GlobalConfigManager::getContent("Tactical_7"))));

    // With 10 gold the unit cannot be paid for, and the gems are there to make up the difference.
    player.item[kFirePack] = 0;
    player.Money = 10;
    player.Diamonds = 500;
    game.tap(kScreen, row(0, "n5"));
    ASSERT_TRUE(game.stepUntil([] { return shows("DMessageBox2"); }, 2));
    game.stepSeconds(0.5f);
    game.tap("DMessageBox2", "n12");
    game.stepSeconds(0.5f);
    EXPECT_EQ(units(kFirePack), 1) << "the box's OK buys once the gold is there";
    // The exchange adds just the missing gold: 10 plus (price - 10), less the price, leaves 0. An
    // exchange of a fixed larger sum would leave a rest here.
    EXPECT_EQ(player.Money, 0);
    // The rate is left open; the gems merely have to have gone down.
    EXPECT_LT(player.Diamonds, 500);
}

TEST_F(TacticsPlay, SlotsAreEmptiedAndFilledFirstFree) {
    EXPECT_THAT(slotsShown(), ElementsAre(true, false, false));
    EXPECT_EQ(part(row(0, "n6")).controller("button").page(), 1) << "the carried one says so";

    // The first slot is taken, so the bomb package goes to the second.
    game.tap(kScreen, row(1, "n6"));
    game.step();
    EXPECT_THAT(player.EquipTaci, ElementsAre(kFirePack, kBombPack, -1));
    EXPECT_THAT(slotsShown(), ElementsAre(true, true, false));

    // Empties the first slot from the slot itself rather than from the package's row. The bomb
    // package keeps its place, which leaves a gap at the front for the next step to fill.
    game.tap(kScreen, "n28/n4");
    game.step();
    EXPECT_THAT(player.EquipTaci, ElementsAre(-1, kBombPack, -1));
    EXPECT_THAT(slotsShown(), ElementsAre(false, true, false));
    EXPECT_EQ(part(row(0, "n6")).controller("button").page(), 0);

    game.tap(kScreen, row(0, "n6"));
    game.step();
    EXPECT_THAT(player.EquipTaci, ElementsAre(kFirePack, kBombPack, -1)) << "the first free slot is filled";
    // The same button on a package already carried changes nothing, although the third slot is
    // still free.
    game.tap(kScreen, row(0, "n6"));
    game.step();
    EXPECT_THAT(player.EquipTaci, ElementsAre(kFirePack, kBombPack, -1)) << "never twice";
}

TEST_F(TacticsPlay, APackageNotOwnedShowsHowItIsUnlockedAndNoButtons) {
    const auto& frost = GlobalConfigManager::TacticalCfg()->cfg[3];
    // Guards the index: were the table's order to change, the unlock text below would be compared
    // with another package's condition.
    ASSERT_EQ(frost.id, kFrostPack);
    player.TaciPags.erase(kFrostPack);
    // Erasing the package from the record does not tell the screen; the notification makes it draw
    // the row again as one not owned.
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTactical);
    game.step();
    EXPECT_EQ(part("n11/2").controller("c1").page(), 1);
    // The condition packs two numbers into one, so a value of 2003 would fill the text with 2 and
    // 3.
    const std::string unlock =
        GlobalConfigManager::getContent("Tactical_4", frost.unlock->plevel / 1000, frost.unlock->plevel % 1000);
    EXPECT_EQ(support::childOf(kScreen, row(2, "n13")).text(), unlock);
    EXPECT_FALSE(support::childOf(kScreen, row(2, "n6")).isShownOnStage());

    // Its detail says what unlocks it where an owned one says what it does: not the effect of a level 0.
    game.tap(kScreen, row(2, "n18/n3"));
    ASSERT_TRUE(game.stepUntil([] { return shows(kDetail); }, 2));
    EXPECT_EQ(support::childOf(kDetail, "n8").text(), unlock);
    // The place of the next level's effect holds that of level 1, the level the package would have
    // on being unlocked.
    EXPECT_EQ(support::childOf(kDetail, "n10").text(), TacticalPackageManager::GetDes(kFrostPack, 1));
}

TEST_F(TacticsPlay, TheDetailShowsThisLevelAndTheNext) {
    // The level is written straight to the record without a notification, so the checks below
    // depend on the detail reading it when it opens.
    player.TaciPags[kBombPack]->level = 3;
    game.tap(kScreen, row(1, "n18/n3"));
    ASSERT_TRUE(game.stepUntil([] { return shows(kDetail); }, 2));
    std::vector<int> pages;
    for (int mark = 17; mark <= 26; ++mark) {
        pages.push_back(
            support::childOf(kDetail, fmt::format("n12/n{}", mark)).as<ui::Component>().controller("c1").page());
    }
    // Unlike the marks in a row, the detail has no page 1 for the next level: level 3 gives three
    // marks at 2 and the rest at 0.
    EXPECT_THAT(pages, ElementsAre(2, 2, 2, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(support::childOf(kDetail, "n8").text(), TacticalPackageManager::GetDes(kBombPack, 3));
    EXPECT_EQ(support::childOf(kDetail, "n10").text(), TacticalPackageManager::GetDes(kBombPack, 4));

    // The old detail must go first, or the wait below would be met at once by the one still
    // showing level 3.
    PanelMgr::hide(kDetail);
    player.TaciPags[kBombPack]->level = TacticalPackageManager::GetlevelMax(kBombPack);
    game.step();
    game.tap(kScreen, row(1, "n18/n3"));
    ASSERT_TRUE(game.stepUntil([] { return shows(kDetail); }, 2));
    // At the highest level there is no next one, so the text is left empty.
    EXPECT_EQ(support::childOf(kDetail, "n10").text(), "");
}

}  // namespace
}  // namespace GameWorld
