/*
 * Checks item cells, the item selector and the number field by showing them on the root and
 * reading back their texts, controller pages and stored keys. What a cell or the selector shows
 * depends on what the player owns and wears, so the tests set that up first and then draw again.
 * The steps within a test build on each other, since one cell or list is used throughout. The game
 * runs on an empty scene, as no fight is needed.
 */
#include <gmock/gmock.h>

#include "data/player/PlayerManager.h"
#include "meta/EquipManager.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/Items.h"
#include "ui/PanelMgr.h"
#include "ui/widgets/DTextField.h"
#include "ui/widgets/ItemRener.h"
#include "ui/widgets/ItemSelect.h"

namespace GameWorld {
namespace {

using support::kSpareParts;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int16_t kPistol = 101;

class Widgets : public testing::Test {
protected:
    // The package has to be loaded before something can be created from it. The new component
    // joins the root, which puts it on the screen and lets it be tapped.
    static ui::Component& show(std::string_view package, std::string_view item) {
        ui::loadPackage(package);
        ui::Component& shown = ui::create(package, item);
        ui::root().addChild(shown);
        return shown;
    }

    support::GameDriver game{{.scene = support::kEmptyScene}};
};

TEST_F(Widgets, ACellShowsACountOrALevelAndKeepsWhatItShows) {
    ui::Component& cell = show("Common", "Item");
    ItemRener::showItem(cell, kSpareParts, {}, 2);
    EXPECT_THAT(support::visibleTexts(cell), ElementsAre("2"));
    ItemRener::showItem(cell, kSpareParts);
    // This id leaves the cell as it was: the count of 9 does not appear, and the key is still the
    // one from the call before.
    ItemRener::showItem(cell, 31999, {}, 9);
    EXPECT_THAT(support::visibleTexts(cell), IsEmpty());
    EXPECT_EQ(cell._key, Value(kSpareParts));

    const auto piece = makeRef<EquipData>(kPistol, 7, false);
    ItemRener::showItem(cell, piece);
    EXPECT_THAT(support::visibleTexts(cell), ElementsAre("Lv.7"));
    EXPECT_EQ(cell._key.ref<EquipData>(), piece);
    // Null hides the whole cell instead of emptying it.
    ItemRener::showItem(cell, nullptr);
    EXPECT_FALSE(cell.isVisible());
}

TEST_F(Widgets, OnlyTheEquipmentScreenMarksWhatCanBeDone) {
    constexpr int kNoMark = -1;
    ui::Component& cell = show("Common", "Item");
    // Draws the cell anew and answers the page of its mark, or -1 when the mark is hidden. The
    // drawing itself can change the next answer, as the mark for new pieces shows.
    const auto markOf = [&](const Ref<EquipData>& piece, std::string_view screen = "EquipmentMainPanel") {
        ItemRener::showItem(cell, piece, screen);
        const auto& mark = cell.child<ui::Component>("m_mark");
        return mark.isVisible() ? mark.firstController().page() : kNoMark;
    };
    const auto spare = makeRef<EquipData>(kPistol, false);
    game.player().BodyEquip.clear();
    EXPECT_EQ(markOf(spare), ItemRener::Wearable);
    EXPECT_EQ(markOf(spare, "DShopPanel"), kNoMark);

    const auto worn = makeRef<EquipData>(kPistol, true);
    // With the slot taken, the spare piece is no longer marked as wearable, which leaves room for
    // the mark of a new one. That mark is used up by being shown once.
    game.player().BodyEquip[0] = worn;
    PlayerManager::_newEquip[spare] = true;
    EXPECT_EQ(markOf(spare), ItemRener::New);
    EXPECT_EQ(markOf(spare), kNoMark);

    // Hands the player the full price of the next level: column 1 of a row is the item, column 2
    // the number. The cell then turns to its "promote" page, though on the equipment screen alone.
    for (const IntList& cost : EquipManager::lvNeed(worn)->rows()) PlayerManager::addItem(cost[1], cost[2]);
    EXPECT_EQ(markOf(worn), kNoMark);
    EXPECT_EQ(cell.controller("promote").page(), 1);
    markOf(worn, "DShopPanel");
    EXPECT_EQ(cell.controller("promote").page(), 0);
}

TEST_F(Widgets, TheSelectorKeepsToWhatIsOwnedAndNeeded) {
    auto& list = show("Probes", "Showcase").child<ui::List>("picks");
    const auto piece = makeRef<EquipData>(kPistol, false);
    const auto selector = makeRef<ItemSelect>(Params{kSpareParts, piece, piece->clone()}, list);
    const auto tap = [&](int row, const char* button = "container") { game.tap(list.itemAt(row).child(button)); };
    // Adds the difference, so exactly 3 are owned whatever the player started with: 1 owned adds
    // 2, 5 owned adds -2.
    PlayerManager::addItem(kSpareParts, 3 - PlayerManager::getItemNum(kSpareParts));
    selector->_needEquipNum = 1;
    selector->refresh();

    // Four taps on a stock of 3 stop at 3, and "n5" then takes one back, which gives "2/3".
    for (int i = 0; i < 4; ++i) tap(0);
    tap(0, "n5");
    EXPECT_EQ(list.itemAt(0).child("txt").text(), "2/3");

    // One piece is needed, so the second is refused with a tip and the first stays chosen. Tapping
    // the chosen piece again lets go of it.
    tap(1);
    tap(2);
    EXPECT_THAT(selector->_selectEquip, ElementsAre(piece));
    EXPECT_TRUE(PanelMgr::IsShow("DTipCenter"));
    tap(1);
    EXPECT_THAT(selector->_selectEquip, IsEmpty());

    tap(2);
    // The chosen piece leaves the list and the stock falls from 3 to 1. The refresh has to cut the
    // choice of 2 down to 1 and drop the missing piece.
    selector->_itemList.pop_back();
    PlayerManager::addItem(kSpareParts, -2);
    selector->refresh();
    EXPECT_EQ(selector->_select.at(kSpareParts), 1);
    EXPECT_THAT(selector->_selectEquip, IsEmpty());
}

TEST_F(Widgets, ANumberIsWrittenByItsTypeAndCounts) {
    DTextField& field = ui::make<DTextField>();
    // Percentages are kept in hundredths, so 1234 reads "12.34%". Shortening begins at 100000, and
    // one less is still written out.
    const std::tuple<int, int, std::string> cases[] = {{DTextField::Percent, 1234, "12.34%"},
                                                       {DTextField::ShortWhenLong, 99999, "99999"},
                                                       {DTextField::ShortWhenLong, 100000, "100K"},
                                                       {DTextField::Plain, 100000, "100000"}};
    for (const auto& [type, value, expected] : cases) {
        field.showType = type;
        field.setValueNum(value);
        EXPECT_EQ(field.text(), expected);
    }

    // Counts down from the 100000 of the last row, so halfway through it must lie somewhere in
    // between.
    field.tween(0, 1);
    game.stepSeconds(0.5f);
    EXPECT_THAT(field.valueNum(), testing::AllOf(testing::Gt(7), testing::Lt(100000)));
    // Comes while the first count is still running. The step after it goes past the end of that
    // count, which must not pull the number on to 0.
    field.tween(7, 0);
    game.stepSeconds(1);
    EXPECT_EQ(field.text(), "7");
}

}  // namespace
}  // namespace GameWorld
