/*
 * Drives the fight screens the way the running game does and reads the result back from their
 * widgets. A test puts state into shared places such as GunManager, ContinueKillManager,
 * FightManager and DataManager::fight, opens a panel by name, sends a notification, then checks
 * named children of that panel. Many checks follow a send with no frame between them, so they also
 * require the handler to act at once. Animations, delays and touches move on only when the
 * GameDriver is stepped. State that a panel reads on opening has to be in place before openPanel
 * is called.
 */
#include <gmock/gmock.h>

#include "data/config/ChapterLibCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/GunCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/TactPagData.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/SharedHitPoints.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "meta/DataManager.h"
#include "platform/core/Timers.h"
#include "platform/scene/Node.h"
#include "platform/ui/Ui.h"
#include "screens/fight/DFightDevice.h"
#include "screens/fight/DFightPanel.h"
#include "screens/fight/DFightTopPanel.h"
#include "support/Screens.h"
#include "support/game/Panels.h"
#include "support/game/Story.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld {
namespace {

using testing::ElementsAre;

// The reticle, on the pistol's and the rifle's records of the real gun table.
class Reticle : public testing::Test {
protected:
    // The aiming record has to be set before the panel opens, because the reticle's starting
    // layout is checked right after this call. Type 1 gives four arms that move outwards, type 2 a
    // ring that scales. The pointer is borrowed from the config table, which keeps ownership.
    void holdGun(int type) {
        GunManager::Instance().temp_aiming = GlobalConfigManager::GunCfg2()->cfg[type][1].aiming.get();
        device = &support::openPanel(game, DFightDevice::NAME).as<DFightDevice>();
    }

    /// Aims at something, so that the arms move.
    void aimAtScenery() { GunManager::Instance()._RaycastHitInfo.node = &Node::create("Wall"); }

    // Slots 0 to 3 are the up, down, left and right arms for a moving reticle. For a scaling one,
    // slot 0 is the ring and slot 1 the centre dot.
    Vec2 arm(int slot) const { return device->m_list[slot]->position(); }
    Vec2 scale(int slot) const { return device->m_list[slot]->scale(); }

    // Sends the message without stepping a frame, so a test can fire several shots before the
    // return movement gets a chance to run.
    static void shoot() { NotificationIDsMgr::send(NotificationIDs::ID_StartShoot); }

    support::GameDriver game;
    DFightDevice* device = nullptr;
};

// With the numbers used here, a shot moves an arm 12 outwards and the limit lies 48 from home, so
// the fifth and later shots add nothing. The way back is 3 a frame, which makes 16 frames from the
// limit: -150, -147 and so on to -102.
TEST_F(Reticle, ArmsSpreadAtEachShotToTheirLimitAndComeHome) {
    holdGun(1);
    aimAtScenery();
    EXPECT_EQ(arm(0), Vec2(-14, -102));
    EXPECT_EQ(arm(3), Vec2(52, -36));
    EXPECT_TRUE(device->m_list[3]->isVisible());

    shoot();
    EXPECT_EQ(arm(0), Vec2(-14, -114)) << "the up arm moves up by its step";
    EXPECT_EQ(arm(1), Vec2(-14, 42));
    // These ten shots follow the one above with no frame between them. Eleven steps of 12 would
    // carry the up arm to -234, so -150 can only come from the limit.
    for (int shot = 0; shot < 10; ++shot) shoot();
    EXPECT_EQ(arm(0), Vec2(-14, -150)) << "and stops at its limit";
    EXPECT_EQ(arm(3), Vec2(100, -36));

    game.step();
    EXPECT_EQ(arm(0), Vec2(-14, -147)) << "each frame brings it back by its return step";
    // _back turns true once the arms are home. The extra step further down then proves that the
    // return does not run on past the home position.
    ASSERT_TRUE(game.stepUntil([&] { return device->_back; }));
    EXPECT_EQ(arm(0), Vec2(-14, -102));
    EXPECT_EQ(arm(2), Vec2(-80, -36));
    game.step();
    EXPECT_EQ(arm(1), Vec2(-14, 30)) << "home, the arms stay until the next shot";
}

TEST_F(Reticle, AimingAtNothingLeavesTheArmsAlone) {
    holdGun(1);
    // Set explicitly, so that the test does not depend on what the shared GunManager held before.
    // The shot itself is still sent; only the missing target keeps the arms in place.
    GunManager::Instance()._RaycastHitInfo.node = nullptr;
    shoot();
    EXPECT_EQ(arm(0), Vec2(-14, -102));
}

TEST_F(Reticle, AScalingGunGrowsItsRingAndShrinksItBackToOne) {
    holdGun(2);
    aimAtScenery();
    EXPECT_TRUE(device->m_list[1]->isVisible()) << "one arm, and the centre dot after it";
    EXPECT_FALSE(device->m_list[2]->isVisible());

    for (int shot = 0; shot < 3; ++shot) shoot();
    // Each shot adds 0.12, so three give 1.36. Adding floats up leaves a rounding error, hence the
    // tolerance. The limit of 1.6, reached after five shots, and the final 1 are compared exactly,
    // so the panel has to clamp to those values and not merely come close.
    EXPECT_NEAR(scale(0).x, 1.36f, 1e-5f);
    for (int shot = 0; shot < 10; ++shot) shoot();
    EXPECT_EQ(scale(0), Vec2(1.6f, 1.6f));
    ASSERT_TRUE(game.stepUntil([&] { return scale(0) == Vec2(1, 1); }));
    EXPECT_FALSE(device->_back) << "scaling arms never count as home";
}

TEST_F(Reticle, AGunWithoutARecordHidesTheReticle) {
    // The record is cleared before the panel opens, and the whole "con" group has to be hidden,
    // not just single arms.
    GunManager::Instance().temp_aiming = nullptr;
    support::openPanel(game, DFightDevice::NAME);
    EXPECT_FALSE(support::childOf(DFightDevice::NAME, "con").isVisible());
}

// The bottom controls, opened by name over a fight record.
class Hud : public testing::Test {
protected:
    // The story is dismissed and a fresh fight record installed before the panel opens, so each
    // test starts with no talents and no money carried over from another. The empty Value is the
    // plain opening; the story stage test also opens the panel with -1, which behaves differently.
    Hud() {
        support::dismissStory(game);
        DataManager::fight = makeRef<FightData>();
        hud = &support::openPanel(game, DFightPanel::NAME, Value()).as<DFightPanel>();
    }

    // Touches are given in screen coordinates while the expected positions are in root
    // coordinates, so every press and move goes through this conversion.
    static Vec2 screenPoint(Vec2 rootPoint) { return ui::root().pointToScreen(rootPoint); }
    // The base and the knob differ in size, so their positions cannot be compared directly. Their
    // centres can, both with each other and with the point of the finger.
    static Vec2 centreOf(std::string_view path) {
        const ui::Object& object = support::childOf(DFightPanel::NAME, path);
        return object.position() + object.size() / 2.0f;
    }

    support::GameDriver game;
    DFightPanel* hud = nullptr;
};

TEST_F(Hud, TheMagazineFallsWithEachShot) {
    GunManager& gun = GunManager::Instance();
    gun.ToallBullet = 30;
    // The text is remaining over total, as in "29/30". The loop ends at 1 on purpose: the checks
    // below need a magazine with exactly one bullet left.
    for (const int left : {30, 29, 1}) {
        gun._CurBullet_Num = left;
        NotificationIDsMgr::send(NotificationIDs::ID_UpdateBulletLeft);
        EXPECT_EQ(support::childOf(DFightPanel::NAME, "m_addBullet/m_bullet_cur").text(), fmt::format("{}/30", left));
    }
    ui::Controller& lastBullet =
        support::childOf(DFightPanel::NAME, "m_addBullet").as<ui::Component>().controller("c1");
    EXPECT_EQ(lastBullet.page(), 0) << "without the last-bullet talent the last bullet is not marked";

    // The mark needs both conditions, talent 24 and exactly one bullet left. Setting the talent
    // alone changes nothing on screen until the next bullet message, and going to 2 bullets
    // removes the mark again.
    DataManager::fight->talent[24] = 1;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBulletLeft);
    EXPECT_EQ(lastBullet.page(), 1);
    // Compares the full list of visible texts, so a second label showing up on the marked page
    // would fail here even if the count itself were right.
    EXPECT_EQ(support::visibleTexts(support::childOf(DFightPanel::NAME, "m_addBullet")),
              std::vector<std::string>{"1/30"});
    gun._CurBullet_Num = 2;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBulletLeft);
    EXPECT_EQ(lastBullet.page(), 0);
}

TEST_F(Hud, TheStickFollowsOneFingerWithinItsRadius) {
    const Vec2 rest = centreOf("center");
    const Vec2 down{300, 1000};
    game.press(screenPoint(down));
    game.step();
    EXPECT_EQ(centreOf("center"), down) << "the base comes to the finger";

    // The trailing 1 is the touch id; calls without one use the first finger. The base must stay
    // with the finger that took it.
    game.press(screenPoint({800, 1200}), 1);
    game.step();
    EXPECT_EQ(centreOf("center"), down) << "a second finger is ignored";
    game.release(1);
    game.step();
    game.press(screenPoint(down));

    // The drag of (300, 400) is 500 long, far beyond the stick's radius of 80. The knob keeps the
    // direction and is cut to the radius: 80 * 300/500 = 48 and 80 * 400/500 = 64.
    game.move(screenPoint(down + Vec2(300, 400)));
    game.step();
    const Vec2 knob = centreOf("joystick_btn") - down;
    EXPECT_NEAR(knob.x, 48, 0.01f) << "80 cos of the drag's angle";
    EXPECT_NEAR(knob.y, 64, 0.01f);
    EXPECT_TRUE(support::childOf(DFightPanel::NAME, "center/thumb1").isVisible());

    // Home in the very frame of the lift.
    game.release();
    EXPECT_EQ(centreOf("center"), rest);
    EXPECT_EQ(centreOf("joystick_btn"), centreOf("center"));
    EXPECT_TRUE(support::childOf(DFightPanel::NAME, "center").isVisible());
}

TEST_F(Hud, AStickSwitchedOffWhileHeldStaysOffWhenLetGo) {
    game.press(screenPoint({300, 1000}));
    game.step();
    // Bubble mode starts while the finger is still down. Letting go normally brings the stick home
    // and leaves it visible, so this checks that the release does not undo the hiding. The touch
    // still has to be given up, which touchId -1 shows, or the stick would go on waiting for a
    // finger that has gone.
    NotificationIDsMgr::send(NotificationIDs::ID_TopBubbles, true);
    game.release();
    game.step(2);
    EXPECT_FALSE(support::childOf(DFightPanel::NAME, "center").isVisible());
    EXPECT_EQ(hud->touchId, -1);

    NotificationIDsMgr::send(NotificationIDs::ID_TopBubbles, false);
    EXPECT_TRUE(support::childOf(DFightPanel::NAME, "center").isVisible());
    EXPECT_TRUE(support::childOf(DFightPanel::NAME, "m_addBullet").isVisible());
}

TEST_F(Hud, TheForcedReloadWaitsForTheFightAndNotForTheLobby) {
    FightManager::isFighting = true;
    NotificationIDsMgr::send(NotificationIDs::ID_Reload);
    // The prompt comes up after a delay, and 2.6 s is enough for it to pass.
    game.stepSeconds(2.6f);
    EXPECT_EQ(hud->controller("c4").page(), 1) << "in a fight the prompt comes up";
    game.tap(DFightPanel::NAME, "n48");
    EXPECT_EQ(hud->controller("c4").page(), 0);
    EXPECT_TRUE(game.player().isChangeTheMagazine);

    // The second request is interrupted before its delay is over. Waiting 3 s, longer than the 2.6
    // s above, makes sure that a request still pending would have raised the prompt by now.
    NotificationIDsMgr::send(NotificationIDs::ID_Reload);
    FightManager::isFighting = false;
    PanelMgr::hide(DFightPanel::NAME);
    game.stepSeconds(3);
    EXPECT_FALSE(hud->_isEnforce) << "leaving the fight drops the prompt";
}

TEST_F(Hud, TheSlotsFollowTheCarriedItemsAndTheirHints) {
    game.player().TaciPags[5006] = makeRef<TactPagData>(5006);
    game.player().item[5006] = 3;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTactical, Value());
    EXPECT_FALSE(hud->m_tempItem[0].visible()) << "no item, no change";

    // The item id arrives as an int16_t, yet the slot has to store it as a plain int, since _obj
    // is compared with Value(5006). The text is the carried count, 3, and the second slot stays
    // hidden because only one item was announced.
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTactical, int16_t{5006});
    ASSERT_TRUE(hud->m_tempItem[0].visible());
    EXPECT_EQ(hud->m_tempItem[0].Tex2->text(), "3");
    EXPECT_EQ(hud->m_tempItem[0].root->_obj, Value(5006));
    EXPECT_FALSE(hud->m_tempItem[1].visible());

    NotificationIDsMgr::send(NotificationIDs::ID_ShowGuide, std::vector<int>{5006, 1});
    EXPECT_EQ(hud->m_tempItem[0].aniController->page(), 1);
    // Just past the 6.5 s of the hint, so the page has to be back at 0.
    game.stepSeconds(6.6f);
    EXPECT_EQ(hud->m_tempItem[0].aniController->page(), 0) << "the hint lasts 6.5 s";

    game.tap(DFightPanel::NAME, "Temp1");
    EXPECT_EQ(hud->temp_Index, 0) << "without a player a press only marks the old selection";
    EXPECT_FALSE(hud->m_tempItem[0].root->isSelected());
}

TEST_F(Hud, StreakStepsWaitForTheAnimationBeforeThem) {
    ContinueKillManager& streak = ContinueKillManager::Instance();
    streak.totalCD = 4;
    streak.curCD = 4;
    // Three steps are queued up front. The first is shown at once, while the others have to wait
    // for the animation before them, even when an update message arrives in the middle of it.
    for (const int kill : {1, 2, 3}) streak.combeItems.push_back({.killNum = kill});
    NotificationIDsMgr::send(NotificationIDs::ID_ContinueStart);
    const auto count = [] { return support::childOf(DFightPanel::NAME, "n55/n2").text(); };
    EXPECT_EQ(count(), "1");
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateContinueKill);
    EXPECT_EQ(count(), "1") << "the next kill waits for the bump";
    EXPECT_EQ(streak.timeStep, 0) << "and the streak's clock waits with it";
    ASSERT_TRUE(game.stepUntil([&] { return count() == "3"; }, 2));
    // The streak's clock may run again only when the queue is empty and the last animation is
    // over. Until then timeStep stays 0, so the player loses no streak time to the display.
    ASSERT_TRUE(game.stepUntil([&] { return streak.combeItems.empty() && streak.timeStep == 1; }, 2));

    NotificationIDsMgr::send(NotificationIDs::ID_ContinueEnd);
    EXPECT_FALSE(support::childOf(DFightPanel::NAME, "n55").isVisible());
}

TEST_F(Hud, AResultThatWaitsForTheStreakGoesOnOnceItsStepsAreShown) {
    // Looks the timer up by the address of the callback, so it tells whether the result is
    // scheduled without letting it run.
    const auto resultIsDue = [] { return timers().isPending(CallbackId(&FightManager::delayresult)); };
    FightManager::_result = true;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateContinueKill);
    EXPECT_FALSE(resultIsDue()) << "a result that did not wait is not started again";

    // One queued step is enough to make the result wait. It becomes due when that step has been
    // shown, not when the streak starts.
    ContinueKillManager::Instance().combeItems.push_back({.killNum = 4});
    NotificationIDsMgr::send(NotificationIDs::ID_ContinueStart);
    EXPECT_FALSE(resultIsDue());
    ASSERT_TRUE(game.stepUntil(resultIsDue, 2));
    // Takes the timer out before it fires. A pending timer found afterwards must then be a new
    // one, started by the update or the reopening below.
    timers().remove(CallbackId(&FightManager::delayresult));
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateContinueKill);
    support::openPanel(game, DFightPanel::NAME, Value());
    EXPECT_FALSE(resultIsDue()) << "later empty queues do not pay the result again";
}

TEST_F(Hud, AResultLeftWaitingWithTheFightIsNotResumedByTheNextOne) {
    const auto resultIsDue = [] { return timers().isPending(CallbackId(&FightManager::delayresult)); };
    FightManager::isFighting = true;
    FightManager::_result = true;
    ContinueKillManager::Instance().combeItems.push_back({.killNum = 4});
    // Two steps are queued so that one is still unseen when the fight is left, which keeps the
    // result waiting at that moment.
    ContinueKillManager::Instance().combeItems.push_back({.killNum = 5});
    NotificationIDsMgr::send(NotificationIDs::ID_ContinueStart);

    FightManager::isFighting = false;
    ContinueKillManager::Instance().combeItems.clear();
    // isFighting is already false here, so hiding the panel counts as leaving the fight and must
    // drop the wait. The same _result flag stays true throughout; only the memory of having waited
    // may be lost.
    PanelMgr::hide(DFightPanel::NAME);
    game.stepSeconds(1);
    FightManager::isFighting = true;
    support::openPanel(game, DFightPanel::NAME, Value());
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateContinueKill);
    game.stepSeconds(1);
    EXPECT_FALSE(resultIsDue()) << "the next fight's result has not waited";
}

TEST_F(Hud, AMilestoneFliesItsCoinsToTheTopBar) {
    // The coins end on the top bar, so it has to be open before the streak starts.
    support::openPanel(game, DFightTopPanel::NAME);
    // The queued step keeps a pointer to this list, so the list must outlive the stepping below.
    // Its 250 is the amount that finally appears as "+250".
    const IntList milestone{0, 0, 250, 2, 0, 6, 0};
    ContinueKillManager::Instance().combeItems.push_back(
        {.numCfg = &milestone, .isSend = true, .isGrade = true, .killNum = 10});
    NotificationIDsMgr::send(NotificationIDs::ID_ContinueStart);
    EXPECT_TRUE(support::childOf(DFightPanel::NAME, "n56").isVisible());
    EXPECT_EQ(support::childOf(DFightPanel::NAME, "n56/n1").as<ui::Image>().url(), "ui://battle_fight/kill_2");
    ASSERT_TRUE(game.stepUntil([] { return support::childOf(DFightTopPanel::NAME, "n65").text() == "+250"; }, 4));
}

TEST_F(Hud, TheFirstStagesOfTheStoryDecideTheStick) {
    // The stick and the controls are decided when the panel is opened, so chapter, level and wave
    // are set first and the panel is then opened again.
    const auto reshow = [&](int level, int wave) {
        FightManager::CurChapter = 1;
        FightManager::CurLevel = level;
        FightManager::setCurMaxWave(1);
        FightManager::CurWave = wave;
        support::openPanel(game, DFightPanel::NAME, Value());
    };
    const auto stickShown = [] { return support::childOf(DFightPanel::NAME, "center").isVisible(); };
    const auto reloadShown = [] { return support::childOf(DFightPanel::NAME, "m_addBullet").isVisible(); };

    reshow(1, 1);
    EXPECT_FALSE(stickShown()) << "the very first wave hides the stick";
    EXPECT_FALSE(reloadShown()) << "and the controls";
    reshow(1, 3);
    EXPECT_TRUE(stickShown());
    EXPECT_TRUE(reloadShown());

    reshow(4, 1);
    EXPECT_FALSE(stickShown()) << "stage 4 switches the stick off for good";
    // Mind the sense of the first preference: 1 goes with a hidden stick and 0 with a shown one.
    // Entering stage 4 sets both values to 1. With the second already set, the next visit leaves
    // the first as the test put it, so the stick shows.
    EXPECT_EQ(std::pair(FightManager::show_yaogan(), FightManager::close_yaogan()), std::pair(1, 1));
    FightManager::setShow_yaogan(0);
    reshow(4, 1);
    EXPECT_TRUE(stickShown()) << "but only once";

    FightManager::setShow_yaogan(1);
    reshow(1, 1);
    // Opening with -1 skips the stage rules. Wave 1 of stage 1 has just hidden the controls, and
    // they come back here, while the stick stays hidden because the preference is 1.
    support::openPanel(game, DFightPanel::NAME, -1);
    EXPECT_FALSE(stickShown()) << "back from a close-up only the preference counts";
    EXPECT_TRUE(reloadShown());
}

TEST_F(Hud, SmallOverlaysKeepTheirTime) {
    support::openPanel(game, "DFightRedPanel");
    const auto flash = [] { return support::childOf("DFightRedPanel", "flash").alpha(); };
    game.stepSeconds(0.25f);
    EXPECT_GT(flash(), 0.5f) << "a hit flashes";
    game.stepSeconds(0.35f);
    EXPECT_EQ(flash(), 0) << "and the flash is gone before the next, so quick hits never hold it up";
    // The second hit comes 0.6 s after the first. The check at 1.3 s finds the panel open although
    // the first hit's second ended at 1.0 s, and at 1.7 s it is closed, because the second hit's
    // time ran out at 1.6 s.
    PanelMgr::ShowPanel("DFightRedPanel", true);
    game.stepSeconds(0.25f);
    EXPECT_GT(flash(), 0.5f) << "the next hit flashes again";
    game.stepSeconds(0.45f);
    EXPECT_TRUE(PanelMgr::IsShow("DFightRedPanel")) << "each hit keeps the flash up a second longer";
    game.stepSeconds(0.4f);
    EXPECT_FALSE(PanelMgr::IsShow("DFightRedPanel"));

    // Only a positive integer gives a text. Zero and the string "3" both leave it empty, so the
    // parameter is not converted from text.
    for (const auto& [param, text] :
         {std::pair(Value(3), "Headshot ×3!"), std::pair(Value(0), ""), std::pair(Value(std::string("3")), "")}) {
        support::openPanel(game, "DShootHeadPanel", param);
        EXPECT_EQ(support::childOf("DShootHeadPanel", "anger").text(), text);
    }
    game.stepSeconds(1.1f);
    EXPECT_FALSE(PanelMgr::IsShow("DShootHeadPanel"));
}

// The combination tip names the talents that make its combination; without one of the table, it names none.
TEST(ComboTip, NamesTheTalentsOfItsCombination) {
    support::GameDriver game;
    // The list is const to its users, so the cast is needed to append a test row. The reference
    // stays bound to the same list, which is why size() - 1 below gives the new row.
    auto& combos = const_cast<CfgList<FightCfg::C_f_relation>&>(GlobalConfigManager::FightCfg2()->relation);
    FightCfg::C_f_relation combo;
    combo.tal.edit() = {{1, true}, {2, true}};
    combos.edit().push_back(combo);
    const int row = combos.size() - 1;
    const auto name = [](int talent) {
        return std::string(GlobalConfigManager::getContent(TalentManager::getTalentConfig(talent)->n));
    };

    support::openPanel(game, "DTempSkillCombTip", row);
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::visibleTexts("DTempSkillCombTip"),
                testing::Contains("Pick both: " + name(1) + " + " + name(2)));
    // One past the appended row, so no such combination exists. The talent part has to be hidden,
    // and the layout must still hold without it.
    support::openPanel(game, "DTempSkillCombTip", row + 1);
    EXPECT_FALSE(support::childOf("DTempSkillCombTip", "m_tal").isShown())
        << "no promise of two talents it cannot name";
    EXPECT_THAT(support::layoutFaults("DTempSkillCombTip"), testing::IsEmpty());
}

// The top bar, opened by name over a fight record.
class TopBar : public testing::Test {
protected:
    // The hit points are set before the panel opens so that the bar starts from 60, the value from
    // which the heal test counts its gains.
    TopBar() {
        DataManager::fight = makeRef<FightData>();
        DataManager::fight->hp = 60;
        bar = &support::openPanel(game, DFightTopPanel::NAME).as<DFightTopPanel>();
    }

    static ui::Object& part(std::string_view path) { return support::childOf(DFightTopPanel::NAME, path); }
    // An empty owner means a transition of the window itself; otherwise the transition is looked
    // up on the named child, which has to be a component.
    static bool isPlaying(std::string_view owner, std::string_view transition) {
        return owner.empty() ? support::findWindow(DFightTopPanel::NAME)->transition(transition).isPlaying()
                             : part(owner).as<ui::Component>().transition(transition).isPlaying();
    }

    // The player is adjusted while the driver is being built. Members are initialised before the
    // constructor body runs, so the change is in place when the bar opens.
    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = false; }};
    DFightTopPanel* bar = nullptr;
};

TEST_F(TopBar, AHealOfAHundredIsALargeOne) {
    // Tests both sides of the threshold: 100 plays t0 and 99 plays t1, never both. The wait at the
    // end of each round lets the first animation finish, or t0 would still be playing when 99 is
    // checked.
    for (const auto& [gain, large] : {std::pair(100, true), std::pair(99, false)}) {
        DataManager::fight->hp = 60 + gain;
        NotificationIDsMgr::send(NotificationIDs::ID_UpdateMyHp, gain);
        EXPECT_EQ(part("hp_pro/m_addhp").text(), fmt::format("+{}", gain));
        EXPECT_EQ(isPlaying("hp_pro", "t0"), large);
        EXPECT_EQ(isPlaying("hp_pro", "t1"), !large);
        game.stepSeconds(1.5f);
    }
    DataManager::fight->hp = 40;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateMyHp, 0);
    EXPECT_EQ(part("hp_pro").as<ui::ProgressBar>().value(), 40) << "no gain sets the bar at once";
}

TEST_F(TopBar, ALaterMaxWaveShowsItsTipAndAdvancesTheBar) {
    ChapterLibCfg::C_c_lib_cfg maxWave;
    // The first entry is an empty placeholder. With two entries the choice is fixed to the second,
    // so the expected text does not depend on chance.
    maxWave.toptip_1 = {"", "fightTip_2"};
    FightManager::MaxWaveCfg = &maxWave;
    const auto advance = [](int chapter, int level, int max) {
        FightManager::CurChapter = chapter;
        FightManager::CurLevel = level;
        FightManager::setCurMaxWave(max);
        FightManager::CurWave = 1;
        NotificationIDsMgr::send(NotificationIDs::ID_UpdateLevelPro);
    };

    advance(1, 7, 1);
    EXPECT_EQ(part("n58").text(), "Dodged!") << "two tips always give the one after the placeholder";
    EXPECT_FALSE(isPlaying("n34", "t0")) << "the opening of stage 1-7 does not advance";

    advance(2, 2, 2);
    EXPECT_TRUE(isPlaying("n34", "t0"));
    EXPECT_TRUE(isPlaying("", "t2")) << "the tip comes in";
    // MaxWaveCfg points at a local variable, so it has to be cleared before the test returns. The
    // checks above are all EXPECT, which go on after a failure, so this line is still reached.
    FightManager::MaxWaveCfg = nullptr;
}

TEST_F(TopBar, APooledBossBarEndsWithItsPool) {
    // Key 7 stands for one shared pool with 300 of 900 points left. The message carries only the
    // key, and the bar takes both numbers from these maps.
    SharedHitPoints::MonsterTotalMaxHp = OrderedMap<int, int>{{7, 900}};
    SharedHitPoints::MonsterTotalCurHp = OrderedMap<int, int>{{7, 300}};
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBossHp, 7);
    const auto& boss = part("n59/n0").as<ui::ProgressBar>();
    EXPECT_EQ(std::pair(boss.value(), boss.max()), std::pair(300.0, 900.0));

    (*SharedHitPoints::MonsterTotalCurHp)[7] = 0;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBossHp, 7);
    EXPECT_FALSE(SharedHitPoints::MonsterTotalMaxHp->contains(7));
    EXPECT_FALSE(SharedHitPoints::MonsterTotalCurHp->contains(7));
    EXPECT_TRUE(isPlaying("", "t3")) << "the boss bar leaves";

    // The same payload now means something else. With the pool erased, 7 is no longer found as a
    // key and is taken as the hit points themselves.
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBossHp, 7);
    EXPECT_EQ(boss.value(), 7) << "a key that is gone reads as hit points";
}

TEST_F(TopBar, AStreakCountsTheGoldUpAndThenShowsItsTakings) {
    DataManager::fight->Money = 120;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTempMoney3, 80);
    game.stepSeconds(0.1f);
    // Text that is not a number becomes -1 and fails the first check below, so an empty counter
    // cannot pass for one that is still running.
    const int halfway = parseInt(part("n36").text()).value_or(-1);
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 120);
    game.stepSeconds(0.2f);
    EXPECT_EQ(part("n36").text(), "120");
    EXPECT_EQ(part("n65").text(), "+80");

    // With an argument this sets the flag, without one it reads it. While it is false the gold
    // counter keeps its old text, so "120" stays although Money is already 500.
    DFightTopPanel::isRefMoney(false);
    DataManager::fight->Money = 500;
    DataManager::fight->Money2 = 9;
    NotificationIDsMgr::send(NotificationIDs::ID_FlyMoney, 1);
    EXPECT_EQ(part("n36").text(), "120") << "held while monster 310's gold is on its way";
    NotificationIDsMgr::send(NotificationIDs::ID_FlyMoney, int16_t{3});
    EXPECT_EQ(part("n63").text(), "0");
}

TEST_F(TopBar, LeavingTheFightEndsBubbleModeAndTheHeldCounter) {
    EXPECT_FALSE(part("n53").isVisible()) << "the pause button waits for the first fight";
    NotificationIDsMgr::send(NotificationIDs::ID_TopBubbles, true);
    EXPECT_FALSE(part("hp_pro").isVisible());
    NotificationIDsMgr::send(NotificationIDs::ID_TopBubbles, false);
    EXPECT_TRUE(part("n53").isVisible()) << "bubble mode's end shows it anyway";

    NotificationIDsMgr::send(NotificationIDs::ID_TopBubbles, true);
    DFightTopPanel::isRefMoney(false);
    // No message ends bubble mode this time. Hiding the bar has to do it, and also has to release
    // the held counter, because the flag is static and would otherwise outlive the panel.
    PanelMgr::hide(DFightTopPanel::NAME);
    EXPECT_TRUE(DFightTopPanel::isRefMoney());
    support::openPanel(game, DFightTopPanel::NAME);
    EXPECT_TRUE(part("hp_pro").isVisible());
    EXPECT_TRUE(part("n55").isVisible());
    EXPECT_TRUE(part("n36").isVisible());
}

// Buying a trap at the shop car turns the view to the ground, which hides the bar before the shop closes.
TEST_F(TopBar, BubbleModeThatEndedWhileTheBarWasAwayIsGoneWhenItComesBack) {
    // With a fight running, hiding the bar is only a pause. The end of bubble mode is then
    // announced while the bar is hidden, and the bar has to show its parts again when it reopens.
    FightManager::isFighting = true;
    NotificationIDsMgr::send(NotificationIDs::ID_TopBubbles, true);
    PanelMgr::hide(DFightTopPanel::NAME);
    NotificationIDsMgr::send(NotificationIDs::ID_TopBubbles, false);
    support::openPanel(game, DFightTopPanel::NAME);
    FightManager::isFighting = false;
    for (const char* shown : {"hp_pro", "n55", "n36"}) EXPECT_TRUE(part(shown).isVisible()) << shown;
}

}  // namespace
}  // namespace GameWorld
