/*
 * Checks the tip for plain items: packs, fragments, a skin item and one with no use.
 * PanelMgr::showItemTip opens it with an id and a bag flag; outside the bag it only informs, and
 * inside it offers a counter and a button that opens packs or combines fragments. The counter runs
 * from 1 to what the owned amount allows, and Btn1 spends according to it. The amounts come from
 * the player set up in PlainTip, so the expected numbers follow from those.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "screens/progression/DItemTipPanel1.h"
#include "support/Screens.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

using support::GameDriver;

constexpr int16_t kPack = 4101;
constexpr int16_t kFragment = 3002;
constexpr int16_t kSkinItem = 6002;
constexpr int16_t kPlain = 3001;
constexpr const char* kTip = DItemTipPanel1::NAME;
constexpr const char* kRewards = "DItemGetPanel";

class PlainTip : public testing::Test {
protected:
    void open(int16_t id, bool isBag) {
        PanelMgr::showItemTip(id, isBag);
        game.stepSeconds(0.5f);
    }
    static std::string count() { return support::childOf(kTip, "m_usenum").text(); }
    static int page() { return support::findWindow(kTip)->controller("c1").page(); }
    void tapTimes(std::string_view path, int times) {
        for (int tap = 0; tap < times; ++tap) game.tap(kTip, path);
    }

    GameDriver game{{}, [](PlayerData& player) {
                        player.comguide = true;
                        player.item = {{kPack, 3}, {kFragment, 7}, {kSkinItem, 4}, {kPlain, 2}};
                    }};
};

TEST_F(PlainTip, OutsideTheBagItOnlyTells) {
    for (const int16_t id : {kPack, kFragment, kPlain}) {
        open(id, false);
        EXPECT_EQ(page(), DItemTipPanel1::kPlain) << id;
        EXPECT_FALSE(support::childOf(kTip, "m_num").isVisible());
    }
    // The skin item has a page of its own even outside the bag, and its bar shows the 4 that the
    // player owns.
    open(kSkinItem, false);
    EXPECT_EQ(page(), DItemTipPanel1::kMilk);
    EXPECT_EQ(support::childOf(kTip, "n41").as<ui::ProgressBar>().value(), 4);

    // The flag is static and would outlive this showing, so closing has to reset it. It is set by
    // hand because the tip was opened outside the bag.
    DItemTipPanel1::m_isBag = true;
    game.tap(kTip, "m_close");
    EXPECT_FALSE(DItemTipPanel1::m_isBag);
}

TEST_F(PlainTip, TheCounterStaysWithinWhatCanBeUsed) {
    // Three fragments make one item, so the 7 owned allow 7 / 3 = 2, with one left over. Packs are
    // used one by one, which gives 3.
    GlobalConfigManager::ItemComCfg2()->cfg.edit()[kFragment].n = 3;
    struct Case {
        int16_t id;
        int bound;
    };
    for (const Case c : {Case{kPack, 3}, Case{kFragment, 2}}) {
        open(c.id, true);
        // Five taps from 1 would reach 6, beyond both bounds, so the counter has to stop by
        // itself.
        tapTimes("m_itemUp", 5);
        EXPECT_EQ(count(), std::to_string(c.bound)) << c.id;
        game.tap(kTip, "m_min");
        EXPECT_EQ(count(), "1");
        tapTimes("m_itemDown", 2);
        EXPECT_EQ(count(), "1");
        game.tap(kTip, "m_max");
        EXPECT_EQ(count(), std::to_string(c.bound));
        game.tap(kTip, "m_close");
    }
}

TEST_F(PlainTip, HoldingAButtonStepsWithoutAnExtraStepOnRelease) {
    // Raises the packs from 3 to 10, so the bound does not cut the count short. Three steps from 1
    // give 4, and an extra one on release would show as 5.
    PlayerManager::addItem(kPack, 7, false, false);
    open(kPack, true);
    const Vec2 up = support::touchPointOf(support::childOf(kTip, "m_itemUp"));
    game.press(up);
    game.stepSeconds(0.55f);  // steps at 0.1, 0.3 and 0.5 s
    game.release();
    EXPECT_EQ(count(), "4");
}

TEST_F(PlainTip, OpeningPacksGrantsThemAndAPackNotOwnedOpensNothing) {
    open(kPack, true);
    // The counter goes to 2, so opening leaves 1 of the 3 packs.
    game.tap(kTip, "m_itemUp");
    game.tap(kTip, "Btn1");
    EXPECT_FALSE(PanelMgr::IsShow(kTip));
    EXPECT_TRUE(PanelMgr::IsShow(kRewards));
    EXPECT_EQ(PlayerManager::getItemNum(kPack), 1);
    game.stepSeconds(1);
    game.tap(kRewards, "m_close2");

    // Takes the last pack, so the tip opens for an item the player no longer has.
    PlayerManager::costItem(kPack, 1);
    open(kPack, true);
    game.tap(kTip, "Btn1");
    game.stepSeconds(0.5f);
    EXPECT_TRUE(PanelMgr::IsShow(kTip));
    EXPECT_FALSE(PanelMgr::IsShow(kRewards));
}

TEST_F(PlainTip, CombiningTakesWholeSetsOfFragments) {
    GlobalConfigManager::ItemComCfg2()->cfg.edit()[kFragment].n = 3;
    open(kFragment, true);
    EXPECT_EQ(page(), DItemTipPanel1::kFragment);
    // Two sets cost 6 of the 7 fragments. The one left is short of a set, so the second attempt
    // below keeps the tip open and shows a message.
    game.tap(kTip, "m_max");
    game.tap(kTip, "Btn1");
    EXPECT_FALSE(PanelMgr::IsShow(kTip));
    EXPECT_EQ(PlayerManager::getItemNum(kFragment), 1);

    game.stepSeconds(1);
    game.tap(kRewards, "m_close2");
    open(kFragment, true);
    game.tap(kTip, "Btn1");
    EXPECT_TRUE(PanelMgr::IsShow(kTip)) << "one fragment is not enough";
    EXPECT_TRUE(PanelMgr::IsShow("DTipCenter"));
}

}  // namespace
}  // namespace GameWorld
