/*
 * Plays fights through knock-down, revive, victory, defeat, pause and the shops and gifts between
 * waves, mostly by tapping the real buttons. The first fixture enters a stage near its end and
 * offers shortcuts to knock the player down or to win; the second builds on it and adds an action
 * that counts how often a break screen lets the fight go on. The last group uses no fixture, since
 * it plays whole stages or starts the game again after a fight was stored. Time matters
 * throughout: a pause shows as a clock scale of zero, and buttons or cells often accept taps only
 * after a wait.
 */
#include <gmock/gmock.h>

#include "data/config/ChapterCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/ChapterManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "platform/core/Clocks.h"
#include "platform/host/Screen.h"
#include "platform/services/Adverts.h"
#include "platform/ui/Ui.h"
#include "services/MobileAdsManager.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/Items.h"
#include "support/game/Panels.h"
#include "ui/BasePanel.h"

namespace GameWorld {
namespace {

using support::FightStart;
using support::kChiliBottle;
using support::kPlainChapter;

constexpr int kStage = 1;
constexpr int kLastMaxWave = 3;

/// Shown, with its content there.
bool ready(const char* panel) {
    // The handle is empty when there is no such panel, so it is tested first. A panel may be
    // showing before its content has arrived, and looking up its children that early would fail.
    const Handle<BasePanel> screen = PanelMgr::GetPanel(panel);
    return screen && screen->isShowing() && screen->isReady();
}

/// A running fight of stage 2-1, steered through its end and break screens by touches.
class FightEndPlay : public testing::Test {
protected:
    // Enters at the last max wave, so the end of the stage is close and the number of farmers
    // saved is known.
    void SetUp() override { ASSERT_TRUE(fight.enterStage(kStage, kLastMaxWave)); }

    static bool shows(const char* panel) { return ready(panel); }
    // Breaks stop the fight by setting the time scale to zero, so this tells whether a screen is
    // holding it.
    static bool paused() { return clocks().timeScale() == 0; }

    /// Hit points to nothing, as the last bite does.
    void knockDown() {
        // The argument is a change, not a new value: with 100 hit points it is -101, one more than
        // needed to reach zero.
        TalentManager::updateHp(-DataManager::fight->hp - 1);
        ASSERT_TRUE(fight.idleUntil([] { return shows("DFightRelivePanel"); }, 3));
        // The panel gets a moment before a test taps its buttons.
        fight.stepSeconds(0.3f);
    }

    /// The stage ends with its aims met. Monsters keep coming in a live fight, so here the stage asks for nothing.
    void win() {
        auto& cond = const_cast<C_c_cfg_list_cond&>(*ChapterTaskManager::getTaskCond(kPlainChapter, kStage));
        // A single filler row means no aims. The config is shared by the whole process, so the
        // stage stays without aims for every later win in the same test.
        cond.main = IntRows{IntList{}};
        FightManager::reach();
        ASSERT_TRUE(fight.idleUntil([] { return shows("DFightSuccessPanel"); }, 5));
    }

    /// Closes the level-up popup, if a level was gained, and leaves by the screen's button once it may be used.
    bool leaveBy(const char* panel, const char* button) {
        // The end screens keep their button disabled for a while, and a tap before that would be
        // lost. Returns false if it does not become usable within 6 seconds, or if the fight has
        // not ended 5 seconds after the tap.
        if (!fight.idleUntil([&] { return support::childOf(panel, button).isEnabled(); }, 6)) return false;
        if (shows("DFightLevelUpPanel")) fight.tap("DFightLevelUpPanel", "m_close2");
        fight.tap(panel, button);
        return fight.idleUntil([] { return !FightManager::isFighting; }, 5);
    }

    FightStart fight;
};

// The revive costs 30 gems, so 100 become 70. The panel closes with the tap itself, while the
// clock is checked a second later, when the fight has to be running again.
TEST_F(FightEndPlay, AKnockDownOffersAReviveForGemsAndTheFightGoesOn) {
    fight.player().Diamonds = 100;
    knockDown();
    EXPECT_TRUE(paused());
    fight.tap("DFightRelivePanel", "m_ok");
    EXPECT_FALSE(shows("DFightRelivePanel"));
    fight.stepSeconds(1);
    EXPECT_FALSE(paused());
    EXPECT_GT(DataManager::fight->hp, 0);
    EXPECT_EQ(fight.player().Diamonds, 70);
    EXPECT_TRUE(FightManager::isFighting);
}

TEST_F(FightEndPlay, AReviveByVideoStandsThePlayerUp) {
    if (!MobileAdsManager::rewardedAd) MobileAdsManager::loadRewarded();
    // The video is made ready before the knock-down, so this test covers the revive without any
    // loading in between.
    ASSERT_TRUE(fight.stepUntil(&MobileAdsManager::IsLoaded));
    knockDown();
    fight.tap("DFightRelivePanel", "m_ok2");
    ASSERT_TRUE(fight.idleUntil([] { return !shows("DFightRelivePanel"); }, 10));
    fight.stepSeconds(1);
    EXPECT_GT(DataManager::fight->hp, 0);
    EXPECT_FALSE(paused());
}

TEST_F(FightEndPlay, AReviveByVideoBeforeAnyVideoWasLoadedStandsThePlayerUp) {
    // As in the first stages, before the lobby has loaded a video.
    MobileAdsManager::rewardedAd = nullptr;
    knockDown();
    fight.tap("DFightRelivePanel", "m_ok2");
    // The limit is longer than in the test above, because the video has to be loaded first and
    // only then plays.
    ASSERT_TRUE(fight.idleUntil([] { return !shows("DFightRelivePanel"); }, 15));
    fight.stepSeconds(1);
    EXPECT_FALSE(shows("DFightDefeatPanel"));
    EXPECT_GT(DataManager::fight->hp, 0);
    EXPECT_FALSE(paused());
    EXPECT_TRUE(FightManager::isFighting);
}

/// The buttons and bars of a window that a toast over it crosses, by path.
std::vector<std::string> crossedBy(const char* toast, const char* window) {
    // Both panels have to exist, as their handles are used without a check.
    const Rect over = PanelMgr::GetPanel(toast)->rootBounds();
    std::vector<std::string> crossed;
    // A lambda cannot name itself, so it receives itself as `self` in order to recurse. Objects
    // that are not shown are skipped together with their children.
    const auto visit = [&](const auto& self, const ui::Object& object) -> void {
        if (!object.isShown()) return;
        if (dynamic_cast<const ui::Button*>(&object) || dynamic_cast<const ui::ProgressBar*>(&object)) {
            const Rect box = object.rootBounds();
            if (over.x < box.x + box.width && box.x < over.x + over.width && over.y < box.y + box.height &&
                box.y < over.y + over.height)
                crossed.push_back(object.path());
            // A button or bar is judged as a whole. Its inner pieces are not visited, so one
            // overlap gives one path.
            return;
        }
        if (const auto* component = dynamic_cast<const ui::Component*>(&object))
            for (const Handle<ui::Object>& child : component->children()) self(self, *child);
    };
    visit(visit, *PanelMgr::GetPanel(window));
    return crossed;
}

// A toast keeps off what the player needs at that moment: the fight's top bar, and the revive offer's buttons.
TEST_F(FightEndPlay, ToastsLieClearOfTheButtonsAndBarsUnderThem) {
    // The first shape has an empty suffix, so its picture keeps the plain file name.
    const std::pair<platform::PixelSize, std::string> shapes[] = {
        {{540, 960}, ""}, {{540, 1170}, "-540x1170"}, {{768, 1024}, "-768x1024"}};
    for (const auto& [size, suffix] : shapes) {
        SCOPED_TRACE(suffix);
        platform::screen().setNativeResolution(size);
        // The layout gets time to follow the new resolution before the toast appears and is
        // measured.
        fight.stepSeconds(1);
        PanelMgr::showTopTip("Hits may call down lightning that leaps between zombies.");
        fight.stepSeconds(0.5f);
        ASSERT_TRUE(shows("DTipTop"));
        EXPECT_THAT(crossedBy("DTipTop", "DFightTopPanel"), testing::IsEmpty());
        fight.savePicture("toast-fight-top" + suffix);
        // The toast gets time to leave before the next shape shows the same one again.
        fight.stepSeconds(3);
    }

    MobileAdsManager::rewardedAd = nullptr;
    // With no video at hand and loading made to fail, the video button brings up a toast instead
    // of a revive. The revive offer therefore stays open and can be tapped again for each shape.
    platform::adverts().failsToLoad = true;
    knockDown();
    for (const auto& [size, suffix] : shapes) {
        SCOPED_TRACE(suffix);
        platform::screen().setNativeResolution(size);
        fight.stepSeconds(0.5f);
        fight.tap("DFightRelivePanel", "m_ok2");
        ASSERT_TRUE(fight.idleUntil([] { return shows("DTipCenter"); }, 15));
        fight.stepSeconds(0.3f);
        EXPECT_THAT(crossedBy("DTipCenter", "DFightRelivePanel"), testing::IsEmpty());
        fight.savePicture("toast-revive" + suffix);
        // Without this the wait in the next round would find the old toast and measure it in place
        // of a new one.
        PanelMgr::hide("DTipCenter");
    }
}

TEST_F(FightEndPlay, AnExtraLifeStandsThePlayerUpWithAFifthAndTheNextKnockDownOffersARevive) {
    DataManager::fight->_aliveCount = 1;
    const int full = TalentManager::maxHp();
    // The helper for a knock-down is not used here, because it waits for the revive offer, which
    // must not appear while an extra life is left.
    TalentManager::updateHp(-DataManager::fight->hp - 1);
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightCountDownPanel"); }, 2));
    EXPECT_FALSE(shows("DFightRelivePanel"));
    ASSERT_TRUE(fight.idleUntil([] { return !shows("DFightCountDownPanel"); }, 5));
    fight.step();
    // Whole number division: a maximum of 104 would give 20.
    EXPECT_EQ(DataManager::fight->hp, full / 5);
    EXPECT_FALSE(paused());
    EXPECT_EQ(DataManager::fight->_aliveLeft, 1) << "an extra life is not a revive";
    // The extra life is used up by now, so the helper's own wait for the revive offer is the final
    // check.
    knockDown();
}

TEST_F(FightEndPlay, GivingUpShowsDefeatAndItsCloseLeaves) {
    // Puts gold among the fight's drops, so that a payment is due even though the stage is lost.
    // It has arrived by the time the defeat screen shows, before the player closes it.
    DataManager::fight->dropItem[ItemId::Gold] = 30;
    const int gold = fight.player().Money;
    knockDown();
    fight.tap("DFightRelivePanel", "m_close");
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightDefeatPanel"); }, 5));
    EXPECT_GT(fight.player().Money, gold);
    EXPECT_THAT(support::layoutFaults("DFightDefeatPanel"), testing::IsEmpty());
    EXPECT_TRUE(leaveBy("DFightDefeatPanel", "closebtn"));
    EXPECT_FALSE(paused());
}

TEST_F(FightEndPlay, VictoryShowsTheStarsAndPaysTheFirstClearOnce) {
    auto& stage = const_cast<ChapterCfg::C_c_cfg_list&>(*ChapterManager::getChapterLevel(kPlainChapter, kStage));
    // The first row is a filler. The second names the item and the amount, 25 gems for the first
    // clear.
    stage.fawd = IntRows{IntList{}, IntList{0, ItemId::Gems, 25}};
    const int gems = fight.player().Diamonds;
    const int level = fight.player().level;
    for (int victory = 0; victory < 2; ++victory) {
        // The first round uses the stage entered by the setup; the second has to enter it again,
        // since leaving ended the fight.
        if (victory > 0) {
            ASSERT_TRUE(fight.enterStage(kStage, kLastMaxWave));
        }
        win();
        const BasePanel& screen = *PanelMgr::GetPanel("DFightSuccessPanel");
        EXPECT_EQ(screen.controller("stars/star").page(), FightManager::CurStar);
        EXPECT_EQ(support::childOf("DFightSuccessPanel", "card/m_people").text(), "Farmers saved: 6")
            << "the last max wave's farmers";
        EXPECT_TRUE(leaveBy("DFightSuccessPanel", "getBtn"));
    }
    // Two victories may raise the player's level, and each level gained pays gems too. These are
    // taken out, so that 25 remain; a first clear paid twice would leave 50.
    const int levelGems = (fight.player().level - level) * GlobalConfigManager::FightCfg2()->level_diamond;
    EXPECT_EQ(fight.player().Diamonds - gems - levelGems, 25) << "levels gained pay their own gems";
    EXPECT_TRUE(fight.player().firstLevelAwd.contains(stageKey(kPlainChapter, kStage)));
}

TEST_F(FightEndPlay, PauseResumesAndLeaves) {
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightTopPanel"); }, 5));
    fight.tap("DFightTopPanel", "n53");
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightPausePanel"); }, 2));
    EXPECT_TRUE(paused());
    fight.stepSeconds(0.5f);
    // The clock has to run again right after the tap, with no step in between.
    fight.tap("DFightPausePanel", "ContinueBtn");
    EXPECT_FALSE(paused());

    fight.tap("DFightTopPanel", "n53");
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightPausePanel"); }, 2));
    fight.stepSeconds(0.5f);
    fight.tap("DFightPausePanel", "GoMainBtn");
    // Leaving a running fight asks for confirmation first, so the fight ends only after the
    // message box is accepted.
    ASSERT_TRUE(fight.idleUntil([] { return bool(support::findWindow("DMessageBox")); }, 2));
    fight.stepSeconds(0.5f);
    fight.tap("DMessageBox", "m_ok");
    EXPECT_TRUE(fight.idleUntil([] { return !FightManager::isFighting; }, 5));
    EXPECT_FALSE(shows("DFightPausePanel"));
    EXPECT_FALSE(paused());
}

TEST_F(FightEndPlay, TheJoystickSwitchWaitsForThePlayerToStandStill) {
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightTopPanel"); }, 5));
    PanelMgr::ShowPanel("DFightPausePanel", true);
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightPausePanel"); }, 2));
    fight.stepSeconds(0.5f);
    const auto& joystick = support::childOf("DFightPausePanel", "n23").as<ui::Button>();
    ASSERT_FALSE(joystick.isSelected());

    // The flag is set directly, so the player counts as moving while the pause screen is open. The
    // button would toggle by itself on a tap, so both its state and the setting behind it are
    // checked.
    FightManager::_player->ismoveing = true;
    fight.tap("DFightPausePanel", "n23");
    EXPECT_FALSE(joystick.isSelected()) << "the tap is undone";
    EXPECT_EQ(FightManager::show_yaogan(), 0);

    FightManager::_player->ismoveing = false;
    fight.tap("DFightPausePanel", "n23");
    EXPECT_TRUE(joystick.isSelected());
    EXPECT_EQ(FightManager::show_yaogan(), 1);
}

// Opens break screens over a running stage, so that pausing, prices and talents can be checked
// along with the counted action.
class FightBreakPlay : public FightEndPlay {
protected:
    Action goOn() {
        return {forever, [this] { ++wentOn; }};
    }

    /// Shows a break screen whose action counts in `wentOn`.
    void open(const char* panel) { support::openPanel(fight, panel, goOn()); }

    /// The same, and waits while its cells roll in, which takes no taps.
    void openRolled(const char* panel, float rolling = kRollSeconds) {
        // The wait can be shortened for screens that settle sooner, as the airdrop tests do with
        // one second.
        open(panel);
        fight.stepSeconds(rolling);
    }

    static constexpr float kRollSeconds = 2;

    /// A library of the stage's pool from which the pick-several shop takes `select`.
    static void pickSeveral(int select) {
        auto& libraries = const_cast<CfgList<FightCfg::C_f_talent_lib>&>(GlobalConfigManager::FightCfg2()->talent_lib);
        // Works on a copy and appends it, so the stage's original library keeps its own number of
        // picks. The copy is taken before the stage's index moves to the new entry.
        FightCfg::C_f_talent_lib library = libraries[FightManager::LevelCfg->talent];
        library.select = select;
        libraries.edit().push_back(library);
        FightManager::LevelCfg->talent = libraries.size() - 1;
    }

    /// The stage's shops offer only these talents, `perHand` at a time.
    static void offerOnly(std::vector<int> talents, int perHand, int select = 0) {
        auto& pools = const_cast<CfgList<IntRows>&>(GlobalConfigManager::FightCfg2()->talent_lib2);
        // Row 0 is a filler, and each talent's id stands third in its own row. The pool is
        // appended first because the library names it by index, and the stage in turn names the
        // library by index.
        IntRows pool{IntList{}};
        for (const int talent : talents) pool.edit().push_back(IntList{0, 100, talent});
        pools.edit().push_back(pool);
        auto& libraries = const_cast<CfgList<FightCfg::C_f_talent_lib>&>(GlobalConfigManager::FightCfg2()->talent_lib);
        FightCfg::C_f_talent_lib library;
        library.max = perHand;
        library.select = select;
        library.list = {0, pools.size() - 1};
        libraries.edit().push_back(library);
        FightManager::LevelCfg->talent = libraries.size() - 1;
    }

    static int level(int talent) {
        // The level comes back through the second argument. It starts at zero, which is the answer
        // for a talent the player does not hold.
        int held = 0;
        TalentManager::findTalentValue(talent, held);
        return held;
    }

    int wentOn = 0;
};

TEST_F(FightBreakPlay, TheShopSellsThePickedOfferAndTheFightGoesOn) {
    DataManager::fight->Money2 = 100;
    open("DFightShopPanel");
    EXPECT_TRUE(paused());
    fight.tap("DFightShopPanel", "m_list/0");
    EXPECT_TRUE(shows("DFightShopPanel")) << "no taps while the cells roll";
    fight.stepSeconds(kRollSeconds);
    EXPECT_THAT(support::layoutFaults("DFightShopPanel"), testing::IsEmpty());
    // The hand is drawn at random, so the test reads the talent's id from the cell. This must
    // happen before the purchase, which closes the panel.
    const int offer = support::childOf("DFightShopPanel", "m_list/0")._key.toInt();
    const int price = TalentManager::getTalentConfig(offer)->m;
    fight.tap("DFightShopPanel", "m_list/0");
    EXPECT_FALSE(shows("DFightShopPanel"));
    EXPECT_EQ(level(offer), 1);
    EXPECT_EQ(DataManager::fight->Money2, 100 - price);
    EXPECT_EQ(wentOn, 1);
    EXPECT_FALSE(paused());
}

TEST_F(FightBreakPlay, TheShopkeeperGreetsFirstAndTheDiscountTalentLowersEveryPrice) {
    const TextList& talk = GlobalConfigManager::FightCfg2()->shopTalk;
    const auto line = [] { return support::childOf("DFightShopPanel", "bubble/n10").text(); };
    DataManager::fight->Money2 = 100;
    open("DFightShopPanel");
    EXPECT_EQ(line(), GlobalConfigManager::getContent(talk[1]));
    EXPECT_EQ(PanelMgr::GetPanel("DFightShopPanel")->controller("c1").page(), 1) << "a redraw from its stage key on";
    fight.stepSeconds(kRollSeconds);
    // This purchase closes the first visit, so the next opening counts as a later shop of the same
    // fight.
    fight.tap("DFightShopPanel", "m_list/0");
    ASSERT_FALSE(shows("DFightShopPanel"));

    DataManager::fight->talent[TalentManager::TalentDef::Shop] = 1;
    int held = 0;
    // The talent has to be held before this call, since the result is dereferenced. Its second
    // value is the factor applied to prices.
    const float factor = (*TalentManager::findTalentValue(TalentManager::TalentDef::Shop, held))[1];
    open("DFightShopPanel");
    EXPECT_EQ(line(), GlobalConfigManager::getContent(talk[2])) << "every later shop of the fight";
    fight.stepSeconds(kRollSeconds);
    const auto& cells = support::childOf("DFightShopPanel", "m_list").as<ui::List>();
    int offers = 0;
    for (int i = 0; i < cells.count(); ++i) {
        SCOPED_TRACE(i);
        const std::string path = "m_list/" + std::to_string(i);
        const auto& cell = support::childOf("DFightShopPanel", path).as<ui::Component>();
        // Cells without a talent id are no offers and carry no price. The count of offers below
        // makes sure that the loop has checked at least one.
        if (!cell._key.isInteger()) continue;
        ++offers;
        const int base = TalentManager::getTalentConfig(cell._key.toInt())->m;
        EXPECT_EQ(cell.controller("c1").page(), 1);
        // The lowered price is cut to a whole number, not rounded: a factor of 0.8 on a price of
        // 12 gives 9.6 and shows as 9. The second field keeps the full price.
        EXPECT_EQ(support::childOf("DFightShopPanel", path + "/m_money").text(),
                  std::to_string(static_cast<int>(factor * static_cast<float>(base))));
        EXPECT_EQ(support::childOf("DFightShopPanel", path + "/m_money2").text(), std::to_string(base));
    }
    EXPECT_GT(offers, 0);
    EXPECT_LT(factor, 1);
}

// With no tokens the tap still ends the visit and runs the action once, but the talent stays at
// level zero. Otherwise a player without money would be stuck in the shop.
TEST_F(FightBreakPlay, AShortPurseBuysNothingButTheFightStillGoesOn) {
    DataManager::fight->Money2 = 0;
    openRolled("DFightShopPanel");
    const int offer = support::childOf("DFightShopPanel", "m_list/0")._key.toInt();
    fight.tap("DFightShopPanel", "m_list/0");
    EXPECT_EQ(level(offer), 0);
    EXPECT_EQ(wentOn, 1);
}

TEST_F(FightBreakPlay, ARedrawCostsItsPriceAndRollsAgain) {
    // A redraw costs 10 tokens: 15 pay for one and leave 5, too few for another.
    DataManager::fight->Money2 = 15;
    openRolled("DFightShopPanel");
    const int visits = TalentManager::_shopCount;
    fight.tap("DFightShopPanel", "m_ref");
    EXPECT_EQ(DataManager::fight->Money2, 5);
    EXPECT_EQ(TalentManager::_shopCount, visits + 1);
    EXPECT_FALSE(support::childOf("DFightShopPanel", "m_ref").isEnabled()) << "5 tokens buy no second redraw";
    // The tap comes right after the redraw, while the new cells still roll, so it must neither buy
    // nor close.
    fight.tap("DFightShopPanel", "m_list/0");
    EXPECT_TRUE(shows("DFightShopPanel")) << "the new hand rolls first";
}

TEST_F(FightBreakPlay, ThePickSeveralShopGoesOnAtTheFirstPickAndClosesAfterTheLast) {
    pickSeveral(2);
    DataManager::fight->Money2 = 100;
    openRolled("DFightShopPanel1");
    EXPECT_EQ(support::childOf("DFightShopPanel1", "n17").text(), "Pick 2 more");
    fight.tap("DFightShopPanel1", "m_list/0");
    // The action runs with the first pick although the shop stays open for the second. It must not
    // run again when the shop closes, so the count is still 1 at the end.
    EXPECT_EQ(wentOn, 1);
    EXPECT_EQ(support::childOf("DFightShopPanel1", "n17").text(), "Pick 1 more");
    EXPECT_EQ(support::childOf("DFightShopPanel1", "m_list/0").as<ui::Component>().controller("c2").page(), 1)
        << "sold";
    EXPECT_EQ(support::childOf("DFightShopPanel1", "m_list/0/m_level").text(),
              support::childOf("DFightShopPanel1", "n16/0/m_level").text())
        << "the sold card and the tray name the one level taken";
    // This is the second of two picks. The closing is checked a second later, so the shop need not
    // vanish within the tap.
    fight.tap("DFightShopPanel1", "m_list/1");
    fight.stepSeconds(1);
    EXPECT_FALSE(shows("DFightShopPanel1"));
    EXPECT_EQ(wentOn, 1);
}

TEST_F(FightBreakPlay, AHandShorterThanItsPicksCanStillBeFinished) {
    // Nine picks are more than the hand has cards. If the shop insisted on all nine it could never
    // close, so it has to finish once every card is sold.
    pickSeveral(9);
    openRolled("DFightShopPanel1");
    const int offers = support::childOf("DFightShopPanel1", "n16").as<ui::List>().count();
    EXPECT_EQ(offers, support::childOf("DFightShopPanel1", "m_list").as<ui::List>().count());
    for (int offer = 0; offer < offers; ++offer) fight.tap("DFightShopPanel1", "m_list/" + std::to_string(offer));
    fight.stepSeconds(1);
    EXPECT_FALSE(shows("DFightShopPanel1"));
    EXPECT_EQ(wentOn, 1);
}

TEST_F(FightBreakPlay, TheAirdropHealsTheHurtAndPaysGoldToTheUnhurt) {
    DataManager::fight->Money2 = 100;
    // Taken before the damage, so `full / 2` is both the starting point and the mark that healing
    // has to pass.
    const int full = DataManager::fight->hp;
    DataManager::fight->hp = full / 2;
    openRolled("DFightKongTouPanel", 1);
    EXPECT_THAT(support::layoutFaults("DFightKongTouPanel"), testing::IsEmpty());
    fight.tap("DFightKongTouPanel", "m_list/0");
    EXPECT_GT(DataManager::fight->hp, full / 2);
    EXPECT_EQ(DataManager::fight->Money2, 100 - FightManager::getTool2Config(1)->m);
    EXPECT_EQ(wentOn, 1);

    // At full health the same first gift has nothing to heal and pays gold instead. Tokens are
    // kept in `Money2` and gold in `Money`, so the two halves of the test look at different
    // purses.
    DataManager::fight->hp = TalentManager::maxHp();
    const int gold = DataManager::fight->Money;
    openRolled("DFightKongTouPanel", 1);
    fight.tap("DFightKongTouPanel", "m_list/0");
    EXPECT_GT(DataManager::fight->Money, gold);
    // The counter is not reset between the two visits, so one call for each gives 2. The airdrop's
    // own visit counter grows in step.
    EXPECT_EQ(wentOn, 2);
    EXPECT_EQ(DataManager::fight->_hpCount, 2);
}

TEST_F(FightBreakPlay, TheAirdropsTalentIsTheOneItShows) {
    FightManager::LevelCfg->talent2 = 1;
    DataManager::fight->Money2 = 500;
    openRolled("DFightKongTouPanel", 1);
    // The second cell holds the talent. Its id is read before the tap and compared with what the
    // player holds afterwards, so a gift drawn anew at the tap would be noticed.
    const int talent = support::childOf("DFightKongTouPanel", "m_list/1")._key.toInt();
    fight.tap("DFightKongTouPanel", "m_list/1");
    EXPECT_EQ(level(talent), 1);
    EXPECT_EQ(wentOn, 1);
}

TEST_F(FightBreakPlay, ADeployOfferWithoutADeploymentLetsTheFightGoOn) {
    constexpr int kScarecrow = 26;
    // Covers both an offer the player cannot pay and one that is affordable. In both cases no
    // deployment opens, so nothing else would resume the fight and the shop itself has to run the
    // action.
    for (const int money : {0, 500}) {
        SCOPED_TRACE(money);
        offerOnly({kScarecrow}, 1);
        DataManager::fight->Money2 = money;
        wentOn = 0;
        openRolled("DFightShopPanel");
        fight.tap("DFightShopPanel", "m_list/0");
        EXPECT_FALSE(FightManager::isDeployOpen());
        EXPECT_EQ(wentOn, 1);
    }
}

TEST_F(FightBreakPlay, APickAfterADeployOfferRunsTheActionOnlyOnce) {
    constexpr int kScarecrow = 26;
    // Two cards in hand and two picks, one of them the deploy offer. Both picks could let the
    // fight go on, yet together they may do so only once.
    offerOnly({kScarecrow, 1}, 2, 2);
    DataManager::fight->Money2 = 500;
    openRolled("DFightShopPanel1");
    fight.tap("DFightShopPanel1", "m_list/0");
    fight.tap("DFightShopPanel1", "m_list/1");
    fight.stepSeconds(1);
    EXPECT_FALSE(shows("DFightShopPanel1"));
    EXPECT_EQ(wentOn, 1);
}

TEST_F(FightBreakPlay, ASupplyHoldsTheFightUntilItsVideoHasPaid) {
    const int before = PlayerManager::getItemNum(kChiliBottle);
    if (!MobileAdsManager::rewardedAd) MobileAdsManager::loadRewarded();
    ASSERT_TRUE(fight.stepUntil(&MobileAdsManager::IsLoaded));
    // The panel receives an item id where other break screens receive an action, so resuming shows
    // in the clock and not in `wentOn`.
    PanelMgr::ShowPanel("DFightSupplyPanel", kChiliBottle);
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightSupplyPanel"); }, 2));
    EXPECT_TRUE(paused());
    fight.tap("DFightSupplyPanel", "n9");
    ASSERT_TRUE(fight.idleUntil([] { return !shows("DFightSupplyPanel"); }, 10));
    // Checked as soon as the panel is gone: the item has to be paid by then, not some time after
    // the fight resumes.
    EXPECT_EQ(PlayerManager::getItemNum(kChiliBottle), before + 1);
    EXPECT_FALSE(paused());
}

// The greeting passes its action to the shop it opens. Neither screen may run it on the way, so
// the count becomes 1 only after a purchase in the shop.
TEST_F(FightBreakPlay, TheGreetingLeadsIntoTheShopWithItsAction) {
    DataManager::fight->Money2 = 100;
    open("DFightShoptalkPanel");
    EXPECT_TRUE(paused());
    fight.stepSeconds(0.5f);
    EXPECT_THAT(support::layoutFaults("DFightShoptalkPanel"), testing::IsEmpty());
    fight.tap("DFightShoptalkPanel", "n1");
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightShopPanel"); }, 2));
    EXPECT_FALSE(shows("DFightShoptalkPanel"));
    fight.stepSeconds(kRollSeconds);
    fight.tap("DFightShopPanel", "m_list/0");
    EXPECT_EQ(wentOn, 1) << "the shop ran the greeting's action";
    EXPECT_FALSE(paused());
}

TEST_F(FightBreakPlay, TheBoxPaysItsPrizeAndItFliesToTheTopBar) {
    // Progress is set before the box library is chosen, and both come before the panel opens and
    // draws from it.
    fight.player().chapter = stageKey(1, 10);
    ChapterManager::setBoxLib(1);
    const int before = support::boxPrizesHeld();
    if (!MobileAdsManager::rewardedAd) MobileAdsManager::loadRewarded();
    ASSERT_TRUE(fight.stepUntil(&MobileAdsManager::IsLoaded));
    openRolled("DFightBoxPanel");
    fight.tap("DFightBoxPanel", "n12");
    // The limit has to cover the video and the spin together. Closing means the prize has been
    // paid and the action has run.
    ASSERT_TRUE(fight.idleUntil([] { return !shows("DFightBoxPanel"); }, 15));
    EXPECT_GT(support::boxPrizesHeld(), before);
    EXPECT_EQ(wentOn, 1);
    EXPECT_TRUE(FightManager::isFighting);
}

/// Whole stages, played by touches alone.
TEST(FightEndWhole, AStageWonByTouchesShowsItsStarsPaysAndLeaves) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(kStage));
    const int gold = fight.player().Money;
    // The driver plays the stage by itself for up to 300 seconds. No hit points or aims are
    // changed, so the victory has to come from the fight itself.
    ASSERT_TRUE(fight.playUntil([] { return ready("DFightSuccessPanel"); }, 300));
    ASSERT_TRUE(fight.idleUntil([] { return support::childOf("DFightSuccessPanel", "getBtn").isEnabled(); }, 8));
    EXPECT_EQ(PanelMgr::GetPanel("DFightSuccessPanel")->controller("stars/star").page(), FightManager::CurStar);
    EXPECT_GT(fight.player().Money, gold);
    if (ready("DFightLevelUpPanel")) fight.tap("DFightLevelUpPanel", "m_close2");
    fight.tap("DFightSuccessPanel", "getBtn");
    EXPECT_TRUE(fight.idleUntil([] { return !FightManager::isFighting; }, 5));
}

TEST(FightEndWhole, AStandingPlayerIsKnockedDownAndGivingUpShowsDefeat) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(kStage));
    // Nobody steers here, so the monsters have to bring the player down within 300 seconds without
    // the shortcut used elsewhere.
    ASSERT_TRUE(fight.idleUntil([] { return ready("DFightRelivePanel"); }, 300));
    fight.stepSeconds(0.5f);
    fight.tap("DFightRelivePanel", "m_close");
    ASSERT_TRUE(fight.idleUntil([] { return ready("DFightDefeatPanel"); }, 5));
    ASSERT_TRUE(fight.idleUntil([] { return support::childOf("DFightDefeatPanel", "closebtn").isEnabled(); }, 8));
    if (ready("DFightLevelUpPanel")) fight.tap("DFightLevelUpPanel", "m_close2");
    fight.tap("DFightDefeatPanel", "closebtn");
    EXPECT_TRUE(fight.idleUntil([] { return !FightManager::isFighting; }, 5));
    // The fight was paused by the revive offer. A scale of zero left behind would freeze the
    // lobby.
    EXPECT_NE(clocks().timeScale(), 0);
}

TEST(FightEndWhole, ADefeatCountsTheFarmersOfTheMaxWavesItWon) {
    // The stage's plan saves 2, 4 and 6 farmers by the end of its three max waves; a wave lost saves none.
    const struct {
        int maxWave;
        const char* people;
    } cases[] = {{1, "Farmers saved: 0"}, {2, "Farmers saved: 2"}, {3, "Farmers saved: 4"}};
    FightStart fight;
    for (const auto& [maxWave, people] : cases) {
        SCOPED_TRACE(maxWave);
        // Entering at max wave 3 counts the two waves before it as won: their running total is 4
        // farmers, and the card shows 2 waves. Entering at 1 gives zero for both.
        ASSERT_TRUE(fight.enterStage(kStage, maxWave));
        TalentManager::updateHp(-DataManager::fight->hp - 1);
        ASSERT_TRUE(fight.idleUntil([] { return ready("DFightRelivePanel"); }, 3));
        fight.stepSeconds(0.3f);
        fight.tap("DFightRelivePanel", "m_close");
        ASSERT_TRUE(fight.idleUntil([] { return ready("DFightDefeatPanel"); }, 5));
        EXPECT_EQ(support::childOf("DFightDefeatPanel", "card/m_people").text(), people);
        EXPECT_EQ(support::childOf("DFightDefeatPanel", "card/m_wave").text(), std::to_string(maxWave - 1));
        ASSERT_TRUE(fight.idleUntil([] { return support::childOf("DFightDefeatPanel", "closebtn").isEnabled(); }, 8));
        if (ready("DFightLevelUpPanel")) fight.tap("DFightLevelUpPanel", "m_close2");
        fight.tap("DFightDefeatPanel", "closebtn");
        // An ASSERT, because the next round enters the stage again with the same driver and needs
        // the old fight to be over.
        ASSERT_TRUE(fight.idleUntil([] { return !FightManager::isFighting; }, 5));
    }
}

/// In a process of its own, a fight whose player is knocked down goes to the background, where the system ends the
/// game without a word.
void storeAFightKnockedDown() {
    support::inOwnProcess([] {
        FightStart fight;
        ASSERT_TRUE(fight.enterStage(kStage, kLastMaxWave));
        TalentManager::updateHp(-DataManager::fight->hp - 1);
        ASSERT_TRUE(fight.idleUntil([] { return ready("DFightRelivePanel"); }, 3));
        // Going to the background is the last thing this process does with the fight, so whatever
        // the next start finds was stored by then.
        fight.background();
    });
}

// The default start goes through the lobby, which finds a stored fight without hit points. It has
// to discard the record and must not ask the player whether to resume.
TEST(FightEndWhole, TheLobbyDropsAFightStoredKnockedDown) {
    storeAFightKnockedDown();

    FightStart fight;
    EXPECT_FALSE(DataManager::fight);
    EXPECT_FALSE(PanelMgr::IsShow("DMessageBox")) << "nothing to offer";
}

TEST(FightEndWhole, AFightStoredKnockedDownOffersTheReviveWhenTakenUpAndGoesOnAfterIt) {
    storeAFightKnockedDown();

    // Taken up at once: the lobby, once its map is in, drops a stored fight with no life left.
    FightStart fight({}, {}, false);
    ASSERT_TRUE(DataManager::fight);
    // The fight was stored with zero hit points, not a negative number, although the blow took one
    // more than was left.
    ASSERT_EQ(DataManager::fight->hp, 0);
    // The gems are given after the start, since the revive has to be paid for in this process.
    fight.player().Diamonds = 100;
    // Taking the fight up again has to lead straight back to the revive offer; without it the
    // player would stand in the stage with no life.
    ASSERT_TRUE(fight.resumeStage());
    ASSERT_TRUE(fight.idleUntil([] { return ready("DFightRelivePanel"); }, 2));
    fight.stepSeconds(0.5f);
    fight.tap("DFightRelivePanel", "m_ok");
    EXPECT_FALSE(ready("DFightRelivePanel"));
    EXPECT_GT(DataManager::fight->hp, 0);
    EXPECT_NE(clocks().timeScale(), 0);
    EXPECT_TRUE(FightManager::isFighting);
}

}  // namespace
}  // namespace GameWorld
