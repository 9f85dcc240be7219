/*
 * Opens the gear tip through PanelMgr for owned pieces and for bare ids, then reads its texts, its
 * controller pages and the effects of its buttons. An owned piece is passed as the Ref that the
 * player's data holds, so levels and slots changed by a tap can be checked on that same object. A
 * bare id has no piece behind it and gives only information. Taps need game time between them, as
 * the tip ignores a second tap that follows at once.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "screens/progression/DItemTipPanel.h"
#include "support/Screens.h"
#include "support/game/Items.h"
#include "support/game/NotificationLog.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kSpareParts;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kTip = DItemTipPanel::NAME;

class GearTip : public testing::Test {
protected:
    // The half second gives the tip time to open before a test reads or taps it.
    void open(const Value& what, bool isBag = false) {
        PanelMgr::showItemTip(what, isBag);
        game.stepSeconds(0.5f);
    }
    static std::vector<std::string> rows() { return support::visibleTexts(support::childOf(kTip, "n60/att/n5")); }
    static bool isShown(std::string_view path) { return support::childOf(kTip, path).isShown(); }
    static int page(std::string_view path) {
        return support::childOf(kTip, path).as<ui::Component>().controller("c1").page();
    }
    // Puts the piece straight into the player's list and calls reestNum after it. The caller gets
    // the same object that the list holds, so it sees each level the tip adds.
    static Ref<EquipData> inBag(int16_t id, int level) {
        const auto piece = makeRef<EquipData>(id, level, false);
        DataManager::player->equip.push_back(piece);
        PlayerManager::reestNum();
        return piece;
    }

    // Gold and spare parts are plentiful, so a level is not held up by its cost unless a test
    // takes them away.
    GameDriver game{{}, [](PlayerData& player) {
                        player.comguide = true;
                        player.Money = 100000;
                        player.item[kSpareParts] = 100;
                    }};
};

TEST_F(GearTip, APieceAtItsTopLevelOffersNoFurtherLevel) {
    open(inBag(1105, 20), true);
    // A row shows the gain of the next level as "(+", so at the top level no row may hold it. The
    // piece at level 2 below shows the opposite case.
    for (const std::string& row : rows()) EXPECT_THAT(row, Not(HasSubstr("(+"))) << "no next values";
    EXPECT_EQ(page("n60/m_matCon"), 1);
    EXPECT_EQ(page("LvUpBtn"), 2);
    EXPECT_FALSE(isShown("n46")) << "legendary pieces are not recycled";

    open(inBag(103, 2), true);
    EXPECT_THAT(rows(), Contains(HasSubstr("(+")));
    EXPECT_EQ(page("LvUpBtn"), 1);
    EXPECT_TRUE(isShown("n46"));

    open(PlayerManager::getBodyEquip(0));
    EXPECT_FALSE(isShown("n46")) << "a worn piece is not recycled";
}

TEST_F(GearTip, AnItemShownByIdOnlyTells) {
    open(int16_t{302}, true);
    EXPECT_THAT(support::visibleTexts(kTip), Contains("Lv. 1/8"));
    EXPECT_THAT(rows(), Contains("Attack +48"));
    EXPECT_FALSE(isShown("n60/m_matCon"));
    EXPECT_FALSE(isShown("m_use"));
    EXPECT_FALSE(isShown("LvUpBtn"));
}

// Chinese puts no space after its wide colon.
TEST_F(GearTip, AGunsRowsJoinLabelAndValueAsItsLanguageDoes) {
    for (const auto& [language, fireRate, magazine] :
         {std::tuple{0, "Fire rate: fast", "Magazine: 30"}, std::tuple{1, "射速：快", "弹匣：30"}}) {
        game.player().language = language;
        // The language is switched while the tip is hidden, and the tip is opened anew after it,
        // so its rows are read in the new language.
        PanelMgr::changeLanguage();
        open(int16_t{202});
        EXPECT_THAT(rows(), Contains(fireRate));
        EXPECT_THAT(rows(), Contains(magazine));
        PanelMgr::hide(kTip);
        game.stepSeconds(0.5f);
    }
}

TEST_F(GearTip, AKnifeTellsNoMagazine) {
    open(int16_t{1101});
    EXPECT_THAT(rows(), Not(Contains(HasSubstr("Magazine"))));
}

TEST_F(GearTip, TheEvolutionLineNamesWhatItBringsAndAtWhichQuality) {
    open(int16_t{101});
    EXPECT_THAT(rows(), Contains("Evolve it to gain Pistol damage +5% (Rare)"));
    EXPECT_THAT(rows(), Contains("The first shot of a full magazine hits hardest. (Rare)"));
}

TEST_F(GearTip, QuickTapsLevelOnceAndOneMessageCoversAShowing) {
    auto& gains = support::NotificationLog::of(NotificationIDs::ID_UpdatePowerChange);
    const Ref<EquipData> gun = PlayerManager::getBodyEquip(0);
    open(gun);
    // Cleared after opening, so only what the taps below cause is counted. The score is taken here
    // for the same reason.
    gains.clear();
    const int before = PlayerManager::GetScore();
    game.tap(kTip, "LvUpBtn");
    // No time passes between these two taps, so the second is dropped and the level reaches 2, not
    // 3. The two later taps each come after 0.7 seconds and both count, which makes 4.
    game.tap(kTip, "LvUpBtn");
    EXPECT_EQ(gun->Level, 2);
    for (int more = 0; more < 2; ++more) {
        game.stepSeconds(0.7f);
        game.tap(kTip, "LvUpBtn");
    }
    EXPECT_EQ(gun->Level, 4);
    game.stepSeconds(0.7f);
    // Three levels are gained by now, yet the message is held back until the tip closes. It then
    // carries the sum of all three.
    EXPECT_TRUE(gains.empty());

    game.tap(kTip, "m_close");
    game.step();
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].as<int>(), PlayerManager::GetScore() - before);

    open(inBag(203, 1), true);
    game.tap(kTip, "LvUpBtn");
    game.stepSeconds(0.7f);
    game.tap(kTip, "m_close");
    game.step();
    // The log is not cleared in between, so a size still at 1 means that the second showing sent
    // nothing.
    EXPECT_EQ(gains.size(), 1u) << "a piece in the bag adds nothing to the score";
}

TEST_F(GearTip, GoldBoughtForALevelLevelsItByItself) {
    game.player().Money = 0;
    game.player().Diamonds = 1000;
    const Ref<EquipData> gun = PlayerManager::getBodyEquip(0);
    open(gun);
    // With no gold the tap raises a message box instead of a level. Confirming it buys the gold
    // and also finishes the level, with no second tap on LvUpBtn.
    game.tap(kTip, "LvUpBtn");
    game.stepSeconds(0.5f);
    EXPECT_EQ(gun->Level, 1);
    game.tap("DMessageBox2", "n12");
    game.stepSeconds(0.1f);
    EXPECT_EQ(gun->Level, 2);
    EXPECT_TRUE(PanelMgr::IsShow(kTip));
}

TEST_F(GearTip, WearingAndSwapping) {
    auto& choices = support::NotificationLog::of(NotificationIDs::ID_SelectEquip);
    const Ref<EquipData> first = PlayerManager::getBodyEquip(0);
    const Ref<EquipData> rifle = inBag(203, 1);
    open(rifle, true);
    EXPECT_THAT(support::visibleTexts(kTip), Contains("Wear"));
    game.tap(kTip, "m_use");
    EXPECT_EQ(PlayerManager::getBodyEquip(50), rifle) << "a second gun family takes the second slot";

    // Slots 0 and 50 are both filled now. Using a piece that is already worn exchanges the two
    // slots.
    open(first);
    game.tap(kTip, "m_use");
    EXPECT_EQ(PlayerManager::getBodyEquip(0), rifle);
    EXPECT_EQ(PlayerManager::getBodyEquip(50), first);

    // This gun is of neither worn family, so no slot is the obvious one. The tip closes and leaves
    // the choice to whoever gets the notification.
    const Ref<EquipData> shotgun = inBag(302, 1);
    open(shotgun, true);
    EXPECT_THAT(support::visibleTexts(kTip), Contains("Replace"));
    game.tap(kTip, "m_use");
    ASSERT_EQ(choices.size(), 1u) << "with both gun slots taken the player picks one";
    EXPECT_FALSE(PanelMgr::IsShow(kTip));
}

}  // namespace
}  // namespace GameWorld
