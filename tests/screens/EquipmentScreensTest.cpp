/*
 * Drives the equipment tab and the screens reached from it through simulated taps, then compares
 * what the screens show with the player's data. The fixture starts a game in the lobby with a
 * prepared player. A test puts pieces straight into that player's bag, opens the tab, taps cells,
 * slots and tip buttons, and steps the clock so that animations and timers can run. Pieces are
 * followed by their shared Ref, so a test can tell two pistols of the same id and level apart. The
 * last two suites build a game of their own, because they need another starting player or no
 * equipment tab.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/EquipData.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Timers.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/progression/DEquipEvolutionPanel.h"
#include "screens/progression/EquipmentCombiePanel.h"
#include "screens/progression/EquipmentMainPanel.h"
#include "support/Screens.h"
#include "support/game/ChapterScreens.h"
#include "support/game/Items.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"
#include "ui/widgets/DTextField.h"

namespace GameWorld {
namespace {

using support::kSpareParts;
using testing::Contains;
using testing::Not;

constexpr const char* kTab = EquipmentMainPanel::NAME;
constexpr const char* kTip = "DItemTipPanel";
constexpr const char* kEvolution = DEquipEvolutionPanel::NAME;
// The hat goes in body slot 2. The guns use slots 0 and 50, and the tab names its slot objects
// after these numbers, as in "Equip50".
constexpr int16_t kHat = 1201;
// Three of these evolve or combine into id 102. The starting player already wears one in slot 0,
// so a list of pistols can hold one more than a test put in the bag.
constexpr int16_t kPistol = 101;

std::string lowered(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes of non-ASCII text have where char is signed.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// A returning player with gold and materials, and a bag of spare pieces.
class EquipmentScreens : public testing::Test {
protected:
    // The members are initialised before this body runs, so `game` is ready here although it is
    // declared at the end of the class.
    EquipmentScreens() { support::waitForLobby(game); }

    // Needs the lobby's main panel on show. The second of stepping lets the tab arrive before
    // anything in it is looked up or tapped.
    void openTab() {
        game.tap(DMainPanel::NAME, "m_btns/n12");
        game.stepSeconds(1);
    }
    /// The bag cell that shows this very piece.
    ui::Object& cellOf(const Ref<EquipData>& piece) {
        // The bag holds shelves beside its cells, so the search goes by each child's key and not
        // by its position.
        ui::Component& bag = support::childOf(kTab, "n32/bag").as<ui::Component>();
        for (const Handle<ui::Object>& cell : bag.children()) {
            if (cell->_key.ref<EquipData>() == piece) return *cell;
        }
        // Throws instead of using FAIL(), which returns without a value and so cannot stand in a
        // function that returns a reference.
        throw std::runtime_error("no cell shows the piece");
    }
    // Writes to the player's data directly, so a tab that is already open has to be refreshed
    // before it lays the piece out. The returned Ref is the one in the bag, which lets a test find
    // this piece again after its id, level or place has changed.
    static Ref<EquipData> inBag(int16_t id, int level = 1) {
        const auto piece = platform::makeRef<EquipData>(id, level, false);
        DataManager::player->equip.push_back(piece);
        PlayerManager::reestNum();
        return piece;
    }
    /// Taps the side-menu entry that opens that screen; the side menus stand beside the equipment tab.
    void tapMenuEntry(std::string_view panel) {
        auto& menu = support::childOf(DMainPanel::NAME, "SideL/FuncList").as<ui::List>();
        for (int entry = 0; entry < menu.count(); ++entry) {
            // The value's type is asked before it is read, so an entry that holds something other
            // than a string is passed over.
            const Value& opens = menu.itemAt(entry)._obj;
            if (opens.is<std::string>() && opens.as<std::string>() == panel) {
                game.tap(menu.itemAt(entry));
                game.stepSeconds(0.6f);
                return;
            }
        }
        // FAIL() leaves just this helper and the calling test runs on, which is why callers assert
        // afterwards that the panel is there.
        FAIL() << "no side-menu entry opens " << panel;
    }
    /// Taps the cell of a list that shows this very piece.
    void tapListed(ui::List& list, const Ref<EquipData>& piece, float wait) {
        // `wait` decides what the next tap meets: 0.6 s lets a piece finish its flight to a slot
        // on the evolution screen, while 0.1 s leaves it in the air. The cell is looked up anew
        // for each tap, so the list may rearrange its cells in between.
        for (int index = 0; index < list.count(); ++index) {
            if (list.itemAt(index)._key.ref<EquipData>() != piece) continue;
            game.tap(list.itemAt(index));
            game.stepSeconds(wait);
            return;
        }
        FAIL() << "the piece is not listed";
    }
    // The label's text, which can lag behind PlayerManager::GetScore() while the number is still
    // counting.
    static std::string scoreShown() { return support::childOf(kTab, "n32/MoreBtn/title").text(); }

    support::GameDriver game{{}, [](PlayerData& player) {
                                 player.comguide = true;
                                 // Stage 1-6 is what makes the orchard's button visible on the
                                 // tab, and the six entries below give each stage of the chapter
                                 // its stars.
                                 player.chapter = stageKey(1, 6);
                                 player.chapterStar = {std::vector<int>(6, 3)};
                                 // Gold and spare parts pay for levelling, evolving and combining.
                                 // Tests compare amounts before and after an action instead of
                                 // relying on these figures.
                                 player.Money = 200'000;
                                 player.item = {{kSpareParts, 200}};
                             }};
};

TEST_F(EquipmentScreens, APieceIsWornAndLevelledAndTheScoreCountsUp) {
    const Ref<EquipData> hat = inBag(kHat);
    openTab();
    // Read once the tab is open: the label has to show the full score at once, with no counting up
    // on arrival.
    const int before = PlayerManager::GetScore();
    EXPECT_EQ(scoreShown(), std::to_string(before));

    game.tap(cellOf(hat));
    game.stepSeconds(0.5f);
    game.tap(kTip, "m_use");
    game.stepSeconds(0.2f);
    EXPECT_EQ(PlayerManager::getBodyEquip(2), hat);
    EXPECT_TRUE(hat->isBody);
    const int worn = PlayerManager::GetScore();
    EXPECT_GT(worn, before);

    // The hat has left the bag for its slot, so its tip is now opened from the slot.
    game.tap(kTab, "n32/Equip2");
    game.stepSeconds(0.5f);
    game.tap(kTip, "LvUpBtn");
    game.stepSeconds(0.7f);
    EXPECT_EQ(hat->Level, 2);
    game.tap(kTip, "m_close");
    game.stepSeconds(0.3f);
    const int levelled = PlayerManager::GetScore();
    EXPECT_GT(levelled, worn);
    // Read 0.3 s after the tip closes, while the number is still on its way. The 1.2 s below then
    // outlast the count.
    EXPECT_LT(std::stoi(scoreShown()), levelled) << "the score counts up over a second";
    game.stepSeconds(1.2f);
    EXPECT_EQ(scoreShown(), std::to_string(levelled));
    // The note gives the latest change alone: with scores of 100, 120 and 150 it would read "Score
    // +30", not the +50 gained since the tab opened.
    EXPECT_THAT(support::childOf(kTab, "n32/MoreBtn/n6").text(),
                testing::HasSubstr("Score +" + std::to_string(levelled - worn)));
}

TEST_F(EquipmentScreens, OnlyAWornGunsTipOffersToSwapTheGuns) {
    const Ref<EquipData> hat = inBag(kHat);
    const Ref<EquipData> rifle = inBag(203);
    PlayerManager::updateBodyEquip(hat, true, 2);
    PlayerManager::updateBodyEquip(rifle, true, 50);
    // The pistol is part of the starting gear. It is taken here because after the swap slot 0
    // holds the rifle.
    const Ref<EquipData> pistol = PlayerManager::getBodyEquip(0);
    openTab();

    game.tap(kTab, "n32/Equip2");
    game.stepSeconds(0.5f);
    ASSERT_TRUE(PanelMgr::IsShow(kTip));
    // The hat's tip is checked while both gun slots are filled, so a missing swap button cannot be
    // put down to a missing second gun.
    EXPECT_THAT(support::visibleTexts(kTip), Not(Contains("Swap guns")));
    EXPECT_TRUE(support::childOf(kTip, "LvUpBtn").isShown());
    game.tap(kTip, "m_close");
    game.stepSeconds(0.3f);

    game.tap(kTab, "n32/Equip0");
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::visibleTexts(kTip), Contains("Swap guns"));
    // The same button that puts on a piece from the bag swaps the two guns when the tip belongs to
    // a worn one.
    game.tap(kTip, "m_use");
    game.stepSeconds(0.3f);
    EXPECT_EQ(PlayerManager::getBodyEquip(0), rifle);
    EXPECT_EQ(PlayerManager::getBodyEquip(50), pistol);
    EXPECT_EQ(PlayerManager::getBodyEquip(2), hat);
}

// A gun of a third family, as a first win pays it, goes in whichever of the two full slots the player taps.
TEST_F(EquipmentScreens, WithBothGunSlotsFullANewGunIsWornInTheSlotThePlayerTaps) {
    const Ref<EquipData> rifle = inBag(203);
    PlayerManager::updateBodyEquip(rifle, true, 50);
    const Ref<EquipData> pistol = PlayerManager::getBodyEquip(0);
    PlayerManager::addItem(int16_t{301}, 1, true, false, true, "", "");
    // addItem returns no piece here, so the new gun is taken from the end of the bag. This has to
    // happen before the tab opens, because sorting reorders this very vector.
    const Ref<EquipData> shotgun = DataManager::player->equip.back();
    openTab();

    game.tap(cellOf(shotgun));
    game.stepSeconds(0.5f);
    game.tap(kTip, "m_use");
    game.stepSeconds(0.5f);
    // The mask means that the tab is waiting for a slot: with both guns in place, the tip's button
    // has put nothing on yet.
    ASSERT_TRUE(support::childOf(kTab, "n32/Mask0").isShown());
    game.tap(kTab, "n32/Equip0");
    game.stepSeconds(0.5f);
    EXPECT_EQ(PlayerManager::getBodyEquip(0), shotgun);
    EXPECT_EQ(PlayerManager::getBodyEquip(50), rifle);
    // The piece that gave way must also lose its worn mark, since lists and score go by more than
    // the slot's content.
    EXPECT_FALSE(pistol->isBody);
}

TEST_F(EquipmentScreens, AWorseHatInPlaceOfABetterOneShowsTheScoreFalling) {
    const Ref<EquipData> better = inBag(kHat, 5);
    // The same hat at level 1 against level 5, so the level alone makes the difference in score.
    const Ref<EquipData> worse = inBag(kHat);
    PlayerManager::updateBodyEquip(better, true, 2);
    openTab();
    const int before = PlayerManager::GetScore();
    game.tap(cellOf(worse));
    game.stepSeconds(0.5f);
    game.tap(kTip, "m_use");
    game.stepSeconds(1.2f);
    ASSERT_EQ(PlayerManager::getBodyEquip(2), worse);
    const int after = PlayerManager::GetScore();
    // Stops the test unless the difference is negative, because the text below takes its minus
    // sign from the number: 100 after 120 gives "Score -20", with no plus sign before it.
    ASSERT_LT(after, before);
    EXPECT_THAT(support::childOf(kTab, "n32/MoreBtn/n6").text(),
                testing::HasSubstr("Score " + std::to_string(after - before)));
    EXPECT_EQ(scoreShown(), std::to_string(after));
}

TEST_F(EquipmentScreens, ThreeEvolveIntoOne) {
    // Level 3 sets the main piece apart from its two level 1 materials, so the check after the
    // evolution can tell whose level was kept.
    const Ref<EquipData> main = inBag(kPistol, 3);
    const Ref<EquipData> second = inBag(kPistol);
    const Ref<EquipData> third = inBag(kPistol);
    const Ref<EquipData> rifle = inBag(203);
    openTab();
    game.tap(kTab, "n32/Btn1");
    game.stepSeconds(0.5f);
    auto& panel = PanelMgr::GetPanel(kEvolution)->as<DEquipEvolutionPanel>();
    auto& list = support::childOf(kEvolution, "attrList").as<ui::List>();
    const auto tapPiece = [&](const Ref<EquipData>& piece) { tapListed(list, piece, 0.6f); };
    const auto pageOf = [&](const Ref<EquipData>& piece) {
        for (int index = 0; index < list.count(); ++index) {
            if (list.itemAt(index)._key.ref<EquipData>() == piece) return list.itemAt(index).controller("c1").page();
        }
        // No page has this number, so a piece missing from the list fails the comparisons below.
        return -1;
    };
    tapPiece(main);
    // Choosing the main piece marks the whole list: page 2 is a chosen piece, page 0 one that can
    // still be added, and page 3 one that does not fit.
    EXPECT_EQ(pageOf(main), 2);
    EXPECT_EQ(pageOf(second), 0);
    EXPECT_EQ(pageOf(rifle), 3) << "a rifle does not fit a pistol";
    tapPiece(rifle);
    EXPECT_FALSE(panel._selectEquip[1]);
    // A second tap while the first piece is still flying is not taken.
    tapListed(list, second, 0.1f);
    // This tap comes 0.1 s after the last one and is ignored, so slot 2 stays empty until the
    // third piece is tapped again further down.
    tapListed(list, third, 0.6f);
    EXPECT_EQ(panel._selectEquip[1], second);
    EXPECT_FALSE(panel._selectEquip[2]);
    tapPiece(third);
    ASSERT_TRUE(support::childOf(kEvolution, "m_ok").isShown());

    const int gold = game.player().Money;
    game.tap(kEvolution, "m_ok");
    // A tap on the main slot while the evolution plays must not take the piece away from it, nor may the screen close.
    game.stepSeconds(0.2f);
    support::childOf(kEvolution, "n0/icon0").click();
    support::childOf(kEvolution, "m_close").click();
    EXPECT_TRUE(PanelMgr::IsShow(kEvolution));
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DEquipSuccesPanel"); }, 3));
    game.stepSeconds(0.5f);
    // The main piece is changed in place: the Ref taken at the start now reads 102 instead of 101
    // and still stands in the bag, while the two materials are gone from it.
    EXPECT_EQ(main->id, 102);
    EXPECT_EQ(main->Level, 3) << "the main piece keeps its level";
    EXPECT_LT(game.player().Money, gold);
    const auto& bag = game.player().equip;
    EXPECT_THAT(bag, Contains(main));
    EXPECT_THAT(bag, Not(Contains(second)));
    EXPECT_THAT(bag, Not(Contains(third)));
    EXPECT_EQ(support::childOf("DEquipSuccesPanel", "icon0")._key.ref<EquipData>(), main);
    EXPECT_THAT(support::visibleTexts("DEquipSuccesPanel"), Contains("Max level"));
}

TEST_F(EquipmentScreens, AMaterialsSlotTakesBackItAndTheMainSlotTheWholeChoice) {
    const Ref<EquipData> main = inBag(kPistol, 2);
    inBag(kPistol);
    openTab();
    game.tap(kTab, "n32/Btn1");
    game.stepSeconds(0.5f);
    auto& panel = PanelMgr::GetPanel(kEvolution)->as<DEquipEvolutionPanel>();
    auto& list = support::childOf(kEvolution, "attrList").as<ui::List>();
    // Each pass taps the first pistol still on page 0 and then leaves the inner loop. The first
    // pass picks the main piece, which moves to page 2, so the second pass goes on to another
    // pistol.
    for (int pick = 0; pick < 2; ++pick) {
        for (int index = 0; index < list.count(); ++index) {
            if (list.itemAt(index)._key.ref<EquipData>()->id != kPistol ||
                list.itemAt(index).controller("c1").page() != 0) {
                continue;
            }
            game.tap(list.itemAt(index));
            game.stepSeconds(0.6f);
            break;
        }
    }
    ASSERT_TRUE(panel._selectEquip[0] && panel._selectEquip[1]);
    // Read back from the panel because the second pick may be the spare pistol or the worn one,
    // which has the same id.
    const Ref<EquipData> material = panel._selectEquip[1];
    game.tap(kEvolution, "n0/icon1");
    game.stepSeconds(0.6f);
    EXPECT_EQ(panel._selectEquip[0], main) << "a material's slot takes back only the material";
    EXPECT_FALSE(panel._selectEquip[1]);
    tapListed(list, material, 0.6f);
    ASSERT_EQ(panel._selectEquip[1], material);
    game.tap(kEvolution, "n0/icon0");
    game.stepSeconds(0.6f);
    // Taking back the main piece empties all three slots, as the materials were chosen to fit it.
    EXPECT_FALSE(panel._selectEquip[0] || panel._selectEquip[1] || panel._selectEquip[2]);
    EXPECT_FALSE(support::childOf(kEvolution, "n0/icon1").isVisible());
}

TEST_F(EquipmentScreens, OneIsDismantledForItsRefund) {
    const Ref<EquipData> rifle = inBag(203, 3);
    openTab();
    // The player starts with spare parts, so the refund shows as a rise over this count.
    const int parts = PlayerManager::getItemNum(kSpareParts);
    game.tap(cellOf(rifle));
    game.stepSeconds(0.5f);
    game.tap(kTip, "n46");
    game.stepSeconds(0.5f);
    ASSERT_TRUE(PanelMgr::IsShow("DEquipRecoverPanel"));
    game.tap("DEquipRecoverPanel", "confirmBtn");
    game.stepSeconds(0.5f);
    EXPECT_FALSE(PanelMgr::IsShow("DEquipRecoverPanel"));
    EXPECT_THAT(game.player().equip, Not(Contains(rifle)));
    EXPECT_GT(PlayerManager::getItemNum(kSpareParts), parts);
    EXPECT_TRUE(PanelMgr::IsShow("DItemGetPanel"));
}

TEST_F(EquipmentScreens, TheSideMenuCombinesThreeIntoOne) {
    constexpr const char* kCombine = "EquipmentCombiePanel";
    constexpr const char* kCombined = "DCombieSuccessPanel";
    const Ref<EquipData> main = inBag(kPistol, 3);
    const Ref<EquipData> second = inBag(kPistol);
    const Ref<EquipData> third = inBag(kPistol);
    const Ref<EquipData> fourth = inBag(kPistol);
    const Ref<EquipData> other = inBag(203);
    // Three of another item, so that it is listed too.
    inBag(203);
    inBag(203);
    openTab();
    tapMenuEntry(kCombine);
    ASSERT_TRUE(PanelMgr::IsShow(kCombine));
    auto& panel = PanelMgr::GetPanel(kCombine)->as<EquipmentCombiePanel>();
    auto& list = support::childOf(kCombine, "Baglist").as<ui::List>();
    const auto tapPiece = [&](const Ref<EquipData>& piece) { tapListed(list, piece, 0.3f); };
    // Counts the worn pieces in the list while checking that the mark is visible on those cells
    // and hidden on the rest. The one expected is the starting pistol, listed beside the four
    // spares.
    int worn = 0;
    for (int index = 0; index < list.count(); ++index) {
        const bool isWorn = list.itemAt(index)._key.ref<EquipData>()->isBody;
        worn += isWorn ? 1 : 0;
        EXPECT_EQ(list.itemAt(index).child("m_useing").isVisible(), isWorn) << index;
    }
    EXPECT_EQ(worn, 1) << "the worn pistol can join the spare ones";
    const std::vector<Ref<EquipData>> chosen{main, second, third};
    tapPiece(main);
    tapPiece(other);
    EXPECT_EQ(panel._select, std::vector<Ref<EquipData>>{main}) << "another item cannot join the first";
    tapPiece(second);
    tapPiece(third);
    tapPiece(fourth);
    EXPECT_EQ(panel._select, chosen) << "three at most";
    // Frees the middle place. The choice {main, second, third} closes up to {main, third}, so
    // place 1 now shows the third piece and place 2 is hidden. Tapping `second` again appends it,
    // which gives {main, third, second}.
    game.tap(kCombine, "Combie1/Equip1");
    game.stepSeconds(0.3f);
    EXPECT_EQ(panel._select, (std::vector<Ref<EquipData>>{main, third})) << "the third moves up";
    EXPECT_EQ(support::childOf(kCombine, "Combie1/Equip1")._key.ref<EquipData>(), third);
    EXPECT_FALSE(support::childOf(kCombine, "Combie1/Equip2").isVisible());
    tapPiece(second);
    ASSERT_EQ(panel._select, (std::vector<Ref<EquipData>>{main, third, second}));
    ASSERT_TRUE(support::childOf(kCombine, "CombieBtn").isShown());

    const int gold = game.player().Money;
    game.tap(kCombine, "CombieBtn");
    ASSERT_TRUE(game.stepUntil([&] { return PanelMgr::IsShow(kCombined); }, 2));
    game.stepSeconds(0.5f);
    EXPECT_EQ(main->id, 102);
    EXPECT_EQ(main->Level, 3);
    EXPECT_LT(game.player().Money, gold);
    EXPECT_THAT(game.player().equip, Not(Contains(second)));
    EXPECT_THAT(game.player().equip, Not(Contains(third)));
    // The fourth pistol was refused as one too many, so it must not be used up with the materials.
    EXPECT_THAT(game.player().equip, Contains(fourth));
    EXPECT_TRUE(panel._select.empty());
    EXPECT_EQ(support::childOf(kCombined, "icon")._key.ref<EquipData>(), main);
    // The old limit is asked for by kPistol and not by main->id, which is 102 by now. The check
    // that the two limits differ keeps the test from passing when both labels show the same one.
    EXPECT_EQ(support::childOf(kCombined, "att1").text(), std::to_string(EquipManager::maxLv(kPistol)));
    EXPECT_EQ(support::childOf(kCombined, "att12").text(), std::to_string(EquipManager::maxLv(102)));
    EXPECT_NE(EquipManager::maxLv(kPistol), EquipManager::maxLv(102));
}

TEST_F(EquipmentScreens, TheSideMenuOpensTheGearHostAndItsTabs) {
    openTab();
    tapMenuEntry("DEquipPanel");
    ASSERT_TRUE(PanelMgr::IsShow("DEquipPanel"));
    // The host brings up its first page as a panel of its own, and its second table button brings
    // up another.
    EXPECT_TRUE(PanelMgr::IsShow("DEquipChoosePanel"));
    game.tap("DEquipPanel", "TableBtn2");
    game.stepSeconds(0.6f);
    EXPECT_TRUE(PanelMgr::IsShow("DEquipSkillDes"));
    game.tap("DEquipPanel", "m_close");
    game.stepSeconds(0.6f);
    EXPECT_FALSE(PanelMgr::IsShow("DEquipPanel"));
}

TEST_F(EquipmentScreens, TheRedTimerEndsWhenTheTabIsLeft) {
    openTab();
    // The handle is taken while the tab is open, so that the same object can be asked about its
    // timer after the player has moved to another tab.
    const Handle<BasePanel> tab = PanelMgr::GetPanel(kTab);
    ASSERT_TRUE(timers().isPending(tab.get(), &EquipmentMainPanel::updateRed));
    game.tap(DMainPanel::NAME, "m_btns/n10");
    game.stepSeconds(1);
    EXPECT_FALSE(timers().isPending(tab.get(), &EquipmentMainPanel::updateRed));
}

TEST_F(EquipmentScreens, AnAttributeAlreadyRaisedByItsBoostIsShownAsItIs) {
    auto& base = GlobalConfigManager::FightCfg2()->player_att;
    // A base of 1500 with a boost of 10000 comes out of PlayerManager as at least 3000. The screen
    // has to print that figure; if it applied the boost once more, it would print 6000.
    base.edit()[200] = 1500;
    base.edit()[201] = 10000;
    PlayerManager::resetPlayerAtt();
    const int attack = PlayerManager::getPlayerAtt(200);
    ASSERT_GE(PlayerManager::getPlayerAtt(201), 10000);
    ASSERT_GE(attack, 3000) << "the player service has doubled it";
    support::openPanel(game, "RoleAttitudePanel");
    game.stepSeconds(0.5f);
    const std::vector<std::string> texts = support::visibleTexts("RoleAttitudePanel");
    EXPECT_THAT(texts, Contains(std::to_string(attack)));
    EXPECT_THAT(texts, Not(Contains(std::to_string(2 * attack))));
}

// The orchard is open from stage 1-6 on. The button leads not to the orchard's tab but to what the orchard adds to the
// fighter: in each language its caption is a part of that screen's heading, and no tab's name.
TEST_F(EquipmentScreens, TheOrchardsButtonNamesTheBonusesItOpens) {
    openTab();
    ASSERT_TRUE(support::childOf(kTab, "n32/n113").isVisible());
    // The language is set on the player before changeLanguage() runs, and the whole path is walked
    // again for each language because both the caption and the heading change with it.
    for (int language : {0, 1}) {
        game.player().language = language;
        PanelMgr::changeLanguage();
        game.stepSeconds(0.5f);
        // A new language builds the screens anew.
        openTab();
        const std::string caption = lowered(support::childOf(kTab, "n32/n113/title").text());
        // The names of the five main tabs are compared in lower case, as is the heading further
        // down, so a difference in capitals alone neither hides a clash nor breaks a match.
        for (int tab = 0; tab < 5; ++tab) {
            EXPECT_NE(caption, lowered(GlobalConfigManager::getContent("main_tab_" + std::to_string(tab))))
                << "language " << language;
        }
        game.tap(kTab, "n32/n113");
        ASSERT_TRUE(support::waitForPanel(game, "DEquipTeaAttPanel"));
        game.stepSeconds(1);
        const std::vector<std::string> texts = support::visibleTexts("DEquipTeaAttPanel");
        EXPECT_TRUE(std::ranges::any_of(
            texts, [&](const std::string& text) { return lowered(text).find(caption) != std::string::npos; }))
            << "language " << language << ": \"" << caption
            << "\" is in no text of the screen it opens: " << testing::PrintToString(texts);
        PanelMgr::hide("DEquipTeaAttPanel");
        game.stepSeconds(0.5f);
    }
}

TEST_F(EquipmentScreens, TheBagSortsByTypeOrQualityAndFlipsBack) {
    // The pieces go in as 1102, 101, 205, an order that neither sorting gives, so each expected
    // order has to come from a sort.
    inBag(1102);
    inBag(101);
    inBag(205);
    openTab();
    // Reads the ids from the player's bag and not from the cells, since the tab sorts the data
    // itself.
    const auto order = [&] {
        std::vector<int16_t> ids;
        for (const Ref<EquipData>& piece : game.player().equip) ids.push_back(piece->id);
        return ids;
    };
    EXPECT_EQ(order(), (std::vector<int16_t>{205, 101, 1102})) << "guns first, the better one before";
    game.tap(kTab, "n32/m_sortBtn");
    // Sorted by quality, 1102 passes the pistol 101, which stood before it just for being a gun.
    // The button's text names the order now in use.
    EXPECT_EQ(order(), (std::vector<int16_t>{205, 1102, 101})) << "quality first";
    EXPECT_EQ(support::childOf(kTab, "n32/m_sortBtn").text(), "By quality");
    game.tap(kTab, "n32/m_sortBtn");
    EXPECT_EQ(order(), (std::vector<int16_t>{205, 101, 1102}));
    EXPECT_EQ(support::childOf(kTab, "n32/m_sortBtn").text(), "By type");
}

TEST_F(EquipmentScreens, AGunForAFullPairOfSlotsGoesWhereThePlayerTaps) {
    const Ref<EquipData> rifle = inBag(201);
    const Ref<EquipData> shotgun = inBag(301);
    PlayerManager::updateBodyEquip(rifle, true, BodySlot::SecondGun);
    openTab();
    // What a tap on a slot does depends on the tab's state: here it opens the tip of the piece in
    // it, while after a choice has begun it puts the chosen gun there.
    game.tap(kTab, "n32/Equip50");
    game.stepSeconds(0.5f);
    ASSERT_TRUE(PanelMgr::IsShow(kTip)) << "with no choice under way a slot shows its piece";
    EXPECT_EQ(PanelMgr::GetPanel(kTip)->_params.ref<EquipData>(), rifle);
    game.tap(kTip, "m_close");
    game.stepSeconds(0.3f);

    game.tap(cellOf(shotgun));
    game.stepSeconds(0.5f);
    game.tap(kTip, "m_use");
    game.stepSeconds(0.3f);
    ASSERT_TRUE(support::childOf(kTab, "n32/Mask0").isShown());
    const auto slotPage = [](const char* slot) {
        return support::childOf(kTab, std::string("n32/") + slot).as<ui::Component>().controller("c1").page();
    };
    // Both gun slots turn to page 3 while they wait for the choice. Once it is made, the mask goes
    // and the slot returns to page 1.
    EXPECT_EQ(slotPage("Equip0"), 3);
    EXPECT_EQ(slotPage("Equip50"), 3);
    game.tap(kTab, "n32/Equip50");
    game.stepSeconds(0.3f);
    EXPECT_EQ(PlayerManager::getBodyEquip(BodySlot::SecondGun), shotgun);
    // The gun that was replaced goes back into the bag and is not lost.
    EXPECT_THAT(game.player().equip, Contains(rifle));
    EXPECT_FALSE(support::childOf(kTab, "n32/Mask0").isShown());
    EXPECT_EQ(slotPage("Equip50"), 1);
}

TEST_F(EquipmentScreens, TheHostOfAWornPieceTellsEveryThreeSecondsWhetherItCanBeLevelled) {
    support::openPanel(game, "DEquipPanel", PlayerManager::getBodyEquip(0));
    game.stepSeconds(0.5f);
    const auto& badge = support::childOf("DEquipPanel", "TableBtn1/n4");
    EXPECT_TRUE(badge.isVisible());
    game.player().Money = 0;
    // Just over the three seconds between two looks at the gold, so the badge has had one chance
    // to notice that it is gone.
    game.stepSeconds(3.1f);
    EXPECT_FALSE(badge.isVisible()) << "without gold the level waits";

    PanelMgr::hide("DEquipPanel");
    game.step();
    support::openPanel(game, "DEquipPanel", inBag(kPistol));
    game.stepSeconds(0.5f);
    EXPECT_FALSE(badge.isVisible()) << "a piece in the bag has no badges";
}

TEST_F(EquipmentScreens, TheBagHasARowForEveryFivePiecesAndNoShelfPastItsEnd) {
    openTab();
    auto& tab = PanelMgr::GetPanel(kTab)->as<EquipmentMainPanel>();
    auto& bag = support::childOf(kTab, "n32/bag");
    // Shelves are told from the cells by their height of 215, so a change to that height in the
    // layout has to be made here too.
    const auto shelves = [&] {
        return std::ranges::count_if(bag.as<ui::Component>().children(),
                                     [](const Handle<ui::Object>& child) { return child->height() == 215; });
    };
    game.player().equip.clear();
    game.player().item.clear();
    tab.refresh();
    // One row for pieces and one for items: (1 + 1) * 215 + 290 = 720. The tab's own minimum wins
    // if it is larger.
    EXPECT_EQ(bag.height(), std::max(720, tab.minBagHeight)) << "an empty bag still has a row of each kind";

    for (int piece = 0; piece < 11; ++piece) inBag(kPistol);
    tab.refresh();
    // Eleven pieces at five to a row need three rows, and the items one more: 4 * 215 + 290 =
    // 1150.
    EXPECT_EQ(bag.height(), std::max((3 + 1) * 215 + 290, tab.minBagHeight));
    game.tap(kTab, "n32/BagBtn");
    game.stepSeconds(1);
    const auto many = shelves();
    EXPECT_EQ(many, 3 + 1) << "the whole bag is in view";

    game.player().equip.resize(2);
    tab.refresh();
    // Two pieces need one row, so with the items' row two shelves of the four remain.
    EXPECT_EQ(shelves(), many - 2) << "the two rows that are gone leave no shelf behind";
}

// A full bag scrolls as far as it asks, and stops where no label of the page above it is left half under the top bar.
TEST_F(EquipmentScreens, TheBagOpensWithNoLabelHalfUnderTheTopBar) {
    openTab();
    // Forty pieces make eight rows, enough for the bag to scroll a long way under the bar.
    for (int piece = 0; piece < 40; ++piece) inBag(kPistol);
    PanelMgr::GetPanel(kTab)->as<EquipmentMainPanel>().refresh();
    game.tap(kTab, "n32/BagBtn");
    game.stepSeconds(1);
    const float barBottom = support::findWindow("DMainTopPanel")->rootBounds().max().y;
    // A std::function, because the lambda calls itself for each child. A hidden object ends its
    // branch, so labels inside it are not judged.
    const std::function<void(const ui::Object&)> check = [&](const ui::Object& object) {
        if (!object.isShown()) return;
        if (const auto* text = dynamic_cast<const ui::Text*>(&object); text && !text->text().empty()) {
            const Rect box = text->rootBounds();
            // A label fails when the bar's lower edge cuts through it: with the edge at 100, one
            // from 90 to 110 fails, while one from 60 to 100 or from 100 to 120 passes.
            EXPECT_FALSE(box.y < barBottom && box.max().y > barBottom) << text->path() << " \"" << text->text() << '"';
        }
        if (const auto* component = dynamic_cast<const ui::Component*>(&object)) {
            for (const Handle<ui::Object>& child : component->children()) check(*child);
        }
    };
    check(support::childOf(kTab, "n32"));
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

// Uses its own game because the guide depends on the player's progress: stage 1-4 reached, three
// earlier guides marked as done, and a hat in the bag that is not worn.
TEST(HatGuide, LeadsFromTheMenuToTheHatInTheBagAndPutsItOn) {
    support::GameDriver game{
        {}, [](PlayerData& player) {
            player.comguide = true;
            player.chapter = stageKey(1, 4);
            player.chapterStar = {std::vector<int>(4, 3)};
            for (const auto done : {NewGuideManager::Type_StarBox, NewGuideManager::Type_EnterChapter_1_2,
                                    NewGuideManager::Type_EnterChapter_1_3}) {
                player.guides[static_cast<uint8_t>(done)] = true;
            }
            // The pistol gives the bag a second cell, so the finger has to find the hat and cannot
            // just point at the sole piece.
            player.equip.push_back(platform::makeRef<EquipData>(kPistol, 1, false));
            player.equip.push_back(platform::makeRef<EquipData>(kHat, 1, false));
        }};
    support::waitForLobby(game);
    // Guides are looked for whenever a screen closes.
    support::openPanel(game, "RoleAttitudePanel");
    PanelMgr::hide("RoleAttitudePanel");
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DGuideNewPanel1"); }, 3));
    ASSERT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Equip_Hat);

    game.tap(DMainPanel::NAME, "m_btns/n12");
    // Waits for both the target and the step's number, since the target is dereferenced right
    // below and has to be the one of step 2.
    ASSERT_TRUE(game.stepUntil([] { return NewGuideManager::AssignObj && NewGuideManager::CurGuideIndex == 2; }, 3));
    // Keeps the piece itself, because the guide moves its target on once the cell is tapped, and
    // the last checks still need the hat.
    const Ref<EquipData> hat = NewGuideManager::AssignObj->_key.ref<EquipData>();
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->id, kHat) << "the finger points at the hat's own cell";
    game.stepSeconds(1);
    game.tap(*NewGuideManager::AssignObj);
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(kTip); }, 2));
    game.stepSeconds(1);
    game.tap(kTip, "m_use");
    game.stepSeconds(1);
    EXPECT_EQ(PlayerManager::getBodyEquip(2), hat);
    EXPECT_TRUE(NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_Equip_Hat));
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

TEST(EvolutionResult, APieceMissingFromTheTableLeavesNoRowsOfTheLastResult) {
    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
    support::waitForLobby(game);
    constexpr const char* kResult = "DEquipSuccesPanel";
    // Makes pieces that belong to no bag; the result screen takes its pair, before and after, from
    // the parameters alone.
    const auto piece = [](int16_t id) { return platform::makeRef<EquipData>(id, 3, false); };
    PanelMgr::ShowPanel(kResult, Params{piece(kPistol), piece(102)});
    game.stepSeconds(0.5f);
    auto& rows = support::childOf(kResult, "attrList").as<ui::List>();
    // Proves that the first result filled the list, so the zero at the end means that the old rows
    // were cleared.
    ASSERT_GT(rows.count(), 0);
    PanelMgr::hide(kResult);
    game.step();
    // The same panel is shown again with an id that the table lacks. `rows` still refers to its
    // list from the first showing, so this relies on the panel keeping its content while hidden.
    PanelMgr::ShowPanel(kResult, Params{piece(kPistol), piece(9999)});
    game.stepSeconds(0.5f);
    EXPECT_EQ(rows.count(), 0);
}

}  // namespace
}  // namespace GameWorld
