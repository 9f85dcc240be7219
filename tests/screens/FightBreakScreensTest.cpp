/*
 * Tests the screens that interrupt a fight, in two settings. One group enters a real stage and
 * measures whether the top bar covers the picture of a break screen. The other opens the screens
 * over a bare fight record set up by the fixture, hands them an action that counts its calls, and
 * checks that the fight is told to go on exactly as often as it should. Rewards by video depend on
 * a loaded advert, so those tests load one before they open the screen.
 */
#include <gmock/gmock.h>

#include "data/config/ChapterCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/TacticalCfg.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/TacticalPackageManager.h"
#include "platform/ui/Ui.h"
#include "services/MobileAdsManager.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/Panels.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld {
namespace {

using platform::Rect;
using testing::IsEmpty;

// True when the two boxes share some area. The comparisons are strict, so boxes that merely touch
// do not count: a box from 100 to 150 and an object starting at 150 stay apart. An object without
// width or height never counts.
bool reachesInto(const platform::ui::Object& object, const Rect& box) {
    const Rect own = object.rootBounds();
    return own.width > 0 && own.height > 0 && own.x < box.x + box.width && box.x < own.x + own.width &&
           own.y < box.y + box.height && box.y < own.y + own.height;
}

/// The paths of the pieces of `object` that a player can see and that reach into `box`: its pictures and texts, and
/// the backgrounds of its components.
void collectOver(const platform::ui::Object& object, float alpha, const Rect& box, std::vector<std::string>& found) {
    // Opacity multiplies down the tree, so a half transparent child of a half transparent parent
    // has 0.25. Once it reaches zero, or the object is not shown, the whole branch is skipped.
    alpha *= object.alpha();
    if (!object.isShown() || alpha <= 0) return;
    const auto* component = dynamic_cast<const platform::ui::Component*>(&object);
    // Plain pieces count by themselves, while a component counts only if it paints a background.
    // Its children are visited even when the component does not reach into the box, because they
    // may lie outside its bounds.
    if ((!component || component->hasBackground()) && reachesInto(object, box)) found.push_back(object.path());
    if (!component) return;
    for (const auto& child : component->children()) collectOver(*child, alpha, box, found);
}

/// A screen of the fight's breaks, and the picture on it that the top bar must leave clear.
struct BreakScreen {
    const char* panel;
    const char* picture;
};

/// The break screens over a running stage, come up as the shop car's or the airdrop's arrival brings them.
class BreaksOverTheFight : public testing::TestWithParam<BreakScreen> {
protected:
    support::FightStart fight;
};

TEST_P(BreaksOverTheFight, TheTopBarThatStaysInFrontLeavesTheirPictureClear) {
    ASSERT_TRUE(fight.enterStage(1, 3));
    fight.stepSeconds(2);
    UI::Panel::NotificationIDsMgr::send(UI::Panel::NotificationIDs::ID_TopBubbles, true);
    PanelMgr::ShowPanel(GetParam().panel, true);
    // The picture is measured after this wait and not right after the opening, so the result
    // describes the screen at rest.
    fight.stepSeconds(2.5f);
    const Rect picture = support::childOf(GetParam().panel, GetParam().picture).rootBounds();
    std::vector<std::string> over;
    collectOver(*support::findWindow("DFightTopPanel"), 1, picture, over);
    // A top bar that is hidden altogether would also give an empty list, which is why the check
    // after this one is needed.
    EXPECT_THAT(over, IsEmpty());
    // The level bar is what stays: it must still be seen.
    EXPECT_TRUE(support::childOf("DFightTopPanel", "n34").isShownOnStage());
}

INSTANTIATE_TEST_SUITE_P(Breaks, BreaksOverTheFight,
                         testing::Values(BreakScreen{"DFightShopPanel", "n13"}, BreakScreen{"DFightShopPanel1", "n13"},
                                         BreakScreen{"DFightKongTouPanel", "crate"}));

/// The screens between the waves of a fight, opened by name with a continue action over a fight record of stage 1-1.
class FightBreakScreens : public testing::Test {
protected:
    // Runs after the members are built, so the game has already started when the stage config is
    // looked up. The fight record is new for each test, which starts its counters afresh. The
    // const is cast away because a test below points the stage at another talent library.
    void SetUp() override {
        FightManager::CurChapter = 1;
        FightManager::CurLevel = 1;
        FightManager::LevelCfg = const_cast<ChapterCfg::C_c_cfg_list*>(ChapterManager::getChapterLevel(1, 1));
        DataManager::fight = makeRef<FightData>();
    }

    /// Counts how often the fight was told to go on.
    Action goOn() {
        // The action holds a pointer to the fixture, so it must not run after the test has ended.
        return {forever, [this] { ++wentOn; }};
    }

    // Requests a video only if there is no advert object yet, then steps the game until it is
    // loaded. Returns false if that does not happen in time.
    bool loadVideo() {
        if (!MobileAdsManager::rewardedAd) MobileAdsManager::loadRewarded();
        return game.stepUntil(&MobileAdsManager::IsLoaded);
    }

    // Waits for the start first and for the end second. Waiting for the end alone would succeed at
    // once, before the video had begun.
    bool watchVideo() {
        return game.stepUntil([] { return MobileAdsManager::isPlaying; }) &&
               game.stepUntil([] { return !MobileAdsManager::isPlaying; });
    }

    int wentOn = 0;
    support::GameDriver game{{}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.chapter = stageKey(1, 10);
                             }};
};

TEST_F(FightBreakScreens, AShopWithNothingToOfferClosesAndTheFightGoesOn) {
    auto& libraries = const_cast<CfgList<FightCfg::C_f_talent_lib>&>(GlobalConfigManager::FightCfg2()->talent_lib);
    auto& pools = const_cast<CfgList<IntRows>&>(GlobalConfigManager::FightCfg2()->talent_lib2);
    // The first row of a pool is a filler, so a pool with nothing but that row has no talents to
    // offer.
    pools.edit().push_back(IntRows{IntList{}});
    FightCfg::C_f_talent_lib empty;
    empty.max = 3;
    empty.select = 2;
    // The pool has to be appended before this line, since the library refers to it by its index,
    // the last one. The leading 0 is a filler too.
    empty.list = {0, pools.size() - 1};
    libraries.edit().push_back(empty);
    FightManager::LevelCfg->talent = libraries.size() - 1;

    for (const char* shop : {"DFightShopPanel", "DFightShopPanel1"}) {
        SCOPED_TRACE(shop);
        // Set back for each shop, so that an action run twice by one shop cannot hide a shop that
        // never ran it.
        wentOn = 0;
        PanelMgr::ShowPanel(shop, goOn());
        game.stepSeconds(1);
        EXPECT_FALSE(PanelMgr::IsShow(shop));
        EXPECT_EQ(wentOn, 1);
    }
}

class TreasureBox : public FightBreakScreens {
protected:
    // The fight record must exist before the box library is chosen, so the base setup comes first.
    void SetUp() override {
        FightBreakScreens::SetUp();
        ChapterManager::setBoxLib(1);
    }
};

TEST_F(TreasureBox, ASpinPaysTheDrawnPrizeAndTheFightGoesOn) {
    const int before = support::boxPrizesHeld();
    ASSERT_TRUE(loadVideo());
    support::openPanel(game, "DFightBoxPanel", goOn());
    game.stepSeconds(2);
    EXPECT_THAT(support::layoutFaults("DFightBoxPanel"), IsEmpty());
    EXPECT_EQ(support::childOf("DFightBoxPanel", "n10").text(), "Boxes left today: 3");
    game.tap("DFightBoxPanel", "n12");
    ASSERT_TRUE(watchVideo());
    game.stepSeconds(0.5f);
    // The video is over but the prize is still being drawn. Leaving now would cut the spin short,
    // so the screen has to stay and the action must not have run.
    game.back();
    EXPECT_TRUE(PanelMgr::IsShow("DFightBoxPanel")) << "the back key waits while the light runs";
    EXPECT_EQ(wentOn, 0);
    ASSERT_TRUE(game.stepUntil([] { return !PanelMgr::IsShow("DFightBoxPanel"); }, 10));
    EXPECT_GT(support::boxPrizesHeld(), before);
    EXPECT_EQ(game.player().boxAwdNum, 1);
    EXPECT_EQ(wentOn, 1);
}

// No video is loaded here, because closing without a spin must not need one. The fight still goes
// on, but neither the prizes nor the day's box count may change.
TEST_F(TreasureBox, ClosingFromTheIdleRingPaysNothingAndTheFightGoesOn) {
    const int before = support::boxPrizesHeld();
    support::openPanel(game, "DFightBoxPanel", goOn());
    game.stepSeconds(2);
    game.tap("DFightBoxPanel", "m_close2");
    EXPECT_FALSE(PanelMgr::IsShow("DFightBoxPanel"));
    EXPECT_EQ(support::boxPrizesHeld(), before);
    EXPECT_EQ(game.player().boxAwdNum, 0);
    EXPECT_EQ(wentOn, 1);
}

TEST_F(TreasureBox, NoBoxesLeftAsksForNoVideo) {
    // Three boxes a day are allowed, as the text in the spin test shows, so a count of 3 leaves
    // none.
    game.player().boxAwdNum = 3;
    support::openPanel(game, "DFightBoxPanel", goOn());
    game.stepSeconds(2);
    game.tap("DFightBoxPanel", "n12");
    EXPECT_FALSE(MobileAdsManager::isPlaying);
    EXPECT_TRUE(PanelMgr::IsShow("DFightBoxPanel"));
}

// The first opening records itself in the player's data, and the second one finds that flag. Both
// openings happen in one game, with the panel hidden in between.
TEST_F(TreasureBox, TheHintShowsOnlyOnAPlayersFirstBox) {
    support::openPanel(game, "DFightBoxPanel", goOn());
    game.stepSeconds(3);
    EXPECT_TRUE(support::childOf("DFightBoxPanel", "effgraph").isVisible());
    EXPECT_TRUE(game.player().fristShowBox);
    PanelMgr::hide("DFightBoxPanel");
    support::openPanel(game, "DFightBoxPanel", goOn());
    game.stepSeconds(3);
    EXPECT_FALSE(support::childOf("DFightBoxPanel", "effgraph").isVisible());
}

TEST_F(FightBreakScreens, AnAirdropGiftClosesItAndTheFightGoesOnOnce) {
    support::openPanel(game, "DFightKongTouPanel", goOn());
    // The visit is counted when the screen opens, before a gift is chosen.
    EXPECT_EQ(DataManager::fight->_hpCount, 1);
    game.stepSeconds(1);
    EXPECT_THAT(support::layoutFaults("DFightKongTouPanel"), IsEmpty());
    game.tap("DFightKongTouPanel", "m_list/0");
    EXPECT_FALSE(PanelMgr::IsShow("DFightKongTouPanel"));
    EXPECT_EQ(wentOn, 1);
}

// This screen takes the item to hand out instead of an action, so the test checks the item count
// and the closing, not `wentOn`.
TEST_F(FightBreakScreens, ASupplyVideoGivesOneUnitAndTheFightResumes) {
    constexpr int16_t kBomb = 5006;
    const int before = PlayerManager::getItemNum(kBomb);
    ASSERT_TRUE(loadVideo());
    support::openPanel(game, "DFightSupplyPanel", kBomb);
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::layoutFaults("DFightSupplyPanel"), IsEmpty());
    game.tap("DFightSupplyPanel", "n9");
    ASSERT_TRUE(watchVideo());
    game.step(2);
    EXPECT_EQ(PlayerManager::getItemNum(kBomb), before + 1);
    EXPECT_FALSE(PanelMgr::IsShow("DFightSupplyPanel"));
}

// The panel gets a pointer to the gadget's config row. Closing it is enough to equip the gadget;
// no further choice by the player is needed.
TEST_F(FightBreakScreens, ANewGadgetGoesIntoASlotWhenClosedOutsideAFight) {
    const TacticalCfg::C_t_cfg* bomb = &GlobalConfigManager::TacticalCfg()->cfg[1];
    support::openPanel(game, "DFightNewfunctionPanel", bomb);
    game.stepSeconds(1);
    EXPECT_THAT(support::layoutFaults("DFightNewfunctionPanel"), IsEmpty());
    game.tap("DFightNewfunctionPanel", "m_close2");
    EXPECT_THAT(TacticalPackageManager::GetEquip(), testing::Contains(bomb->id));
}

}  // namespace
}  // namespace GameWorld
