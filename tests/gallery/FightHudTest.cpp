/*
 * Photographs what lies over a running fight: controls, hit flashes, streaks, boss bars, arrows
 * and passing notices. The fixture arms a player, enters a stage and offers two cameras, one that
 * leaves panels open and one that hides them after the picture. Most tests don't wait for an event
 * to happen in play; they write the managers' shared state and then send the notification that
 * makes the panels show it. That order matters, as the state has to be in place when the message
 * arrives. The hurt test is different and lets real monsters strike.
 */
#include <gmock/gmock.h>

#include "data/config/ChapterLibCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/TacticalCfg.h"
#include "data/player/TactPagData.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterQteManager.h"
#include "platform/core/Clocks.h"
#include "platform/host/Screen.h"
#include "platform/ui/Ui.h"
#include "screens/fight/DFightTopPanel.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/Gallery.h"
#include "support/game/Panels.h"
#include "support/game/Player.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld {
namespace {

constexpr int kBurnItem = 5006;

// Writes the arms straight into the player's data, so the flag that marks the rifle as worn has to
// be set by hand. Each of the two packs needs an entry of its own as well as a stock, here three.
void armed(PlayerData& player) {
    auto rifle = makeRef<EquipData>(201, 1);
    rifle->isBody = true;
    player.BodyEquip[50] = rifle;
    for (const int item : {kBurnItem, 5002}) {
        player.TaciPags[item] = makeRef<TactPagData>(item);
        player.item[item] = 3;
    }
}

class FightHud : public testing::Test {
protected:
    // The hand is chosen in the lobby's settings, before the fight that mirrors the player's arms to it.
    explicit FightHud(int hand = 0)
        : fight{{}, [hand](PlayerData& player) {
                    FightManager::setFightState(hand);
                    armed(player);
                }} {
        // A fatal assertion returns from its function, which a constructor doesn't allow, so a
        // failed entry is only recorded here.
        EXPECT_TRUE(fight.enterStage(1));
        fight.stepSeconds(1);
        for (const int item : {kBurnItem, 5002}) {
            // The id is sent as an int16_t because the message keeps the type it is given; a plain
            // int would arrive as another type.
            NotificationIDsMgr::send(NotificationIDs::ID_UpdateTactical, static_cast<int16_t>(item));
        }
    }

    // Uses the closing camera, so several calls in a row each show their own panel without the one
    // before.
    void open(const std::string& panel, const Value& param, const std::string& picture,
              std::optional<float> seconds = {}) {
        support::openPanel(fight, panel, param);
        closingCamera.photograph(picture, {panel}, seconds);
    }

    // The fight comes first because both cameras are built from it.
    support::FightStart fight;
    support::Photographer camera{fight, {.settle = 1.2f}};
    support::Photographer closingCamera{fight, {.settle = 1.2f, .hide = true}};
};

// The hurt frame as play shows it: in stage 1-1, the farmhands left to strike the player again and again.
TEST(FightHurt, BySeveralQuickHits) {
    support::FightStart fight(support::FightStart::Newcomer{});
    ASSERT_NO_THROW(support::Player(fight).readTheStory());
    ASSERT_TRUE(fight.stepUntil(support::FightStart::isInPlay, 60));
    // The lookout first, which never strikes; then the farmhands come.
    const auto farmhands = [] {
        // The range is made far larger than the lane, so that distance from the origin rules no
        // monster out.
        for (const Ref<MonsterObject>& monster : FightManager::GetMonstersByRadius(kZero, 100000, 100000, 0)) {
            if (!monster->isDead && monster->monsterTYpe != MonsterKind::TutorialNails) return true;
        }
        return false;
    };
    ASSERT_TRUE(fight.playUntil(farmhands, 60));
    int hits = 0;
    int hp = DataManager::fight->hp;
    // Calling this has an effect: it compares health with the value at the last call, counts a
    // fall and remembers the new value. Health of 100, 90, 90, 95, 85 on successive calls,
    // starting from 100, gives 0, 1, 1, 1, 2 hits. A rise only moves the mark, and several blows
    // between two calls count as one hit.
    const auto struck = [&] {
        if (DataManager::fight->hp < hp) ++hits;
        hp = DataManager::fight->hp;
        return hits;
    };
    for (int picture = 1; picture <= 4; ++picture) {
        const int before = hits;
        ASSERT_TRUE(fight.idleUntil([&] { return struck() > before; }, 90));
        // Four pictures follow each hit, 4, 8, 12 and 16 frames after it was noticed, to show the
        // flash rise and fade.
        for (int frame = 0; frame < 4; ++frame) {
            fight.step(4);
            fight.savePicture(fmt::format("fight-hurt-hit-{}-{}", picture, frame));
        }
    }
    // The next hit at the flash's peak, in a window of another shape.
    screen().setNativeResolution({768, 1024});
    const int before = hits;
    ASSERT_TRUE(fight.idleUntil([&] { return struck() > before; }, 90));
    // Twelve frames is the moment of the third picture in each series above.
    fight.step(12);
    fight.savePicture("fight-hurt-hit-768x1024");
    screen().setNativeResolution({540, 960});
}

TEST_F(FightHud, TheControlsInPlay) {
    // The streak manager is a single shared object, so the test sets its fields directly: 3.5 of 5
    // seconds on the countdown and six kills. ID_ContinueStart is sent only after that.
    ContinueKillManager& streak = ContinueKillManager::Instance();
    streak.totalCD = 5;
    streak.curCD = 3.5f;
    streak.kill = 6;
    streak.combeItems.push_back({.killNum = 6});
    NotificationIDsMgr::send(NotificationIDs::ID_ContinueStart);
    NotificationIDsMgr::send(NotificationIDs::ID_GetGiftTip,
                             std::string(GlobalConfigManager::getContent("fightTalentDes_3")));
    auto& bar = PanelMgr::GetPanel<DFightTopPanel>()->as<DFightTopPanel>();
    bar.PersonPros = {{ChapterManager::EPersonProType::Shop, 35, 1}, {ChapterManager::EPersonProType::Paradrop, 70, 2}};
    bar.ShowPersonPro();
    NotificationIDsMgr::send(NotificationIDs::ID_ShowNextWave,
                             std::string(GlobalConfigManager::getContent("zombie_1")));
    camera.photograph("fight-hud", {"DFightPanel", "DFightTopPanel"}, 0.4f);
}

// A lesson's line stays up until the player does what it says; no talent or wave is due meanwhile.
TEST_F(FightHud, ALessonsLine) {
    NotificationIDsMgr::send(NotificationIDs::ID_ShowGuideDesc, std::string("Guide_1"));
    camera.photograph("fight-hud-lesson-line", {"DFightPanel"}, 0.4f);
}

class LeftHandedFightHud : public FightHud {
protected:
    // TEST_F builds its fixture without arguments, so the other hand needs a class of its own to
    // pass it on.
    LeftHandedFightHud() : FightHud(1) {}
};

TEST_F(LeftHandedFightHud, TheControlsAndTheGunOnTheLeft) {
    camera.photograph("fight-hud-left-handed", {"DFightPanel"});
}

TEST_F(FightHud, InPlay) {
    // The node is looked up once and its text is read again on every poll; play goes on until the
    // counter shows something, for at most 240 s.
    const auto& takings = support::childOf("DFightTopPanel", "n65");
    ASSERT_TRUE(fight.playUntil([&] { return !takings.text().empty(); }, 240));
    camera.photograph("fight-in-play", {"DFightPanel", "DFightTopPanel"}, 0.2f);
}

TEST_F(FightHud, AStreakMilestone) {
    // The streak record below keeps a pointer to this list, not a copy, so it has to be a named
    // variable that lives through all three pictures.
    const IntList milestone{0, 0, 250, 3, 0, 8, 0};
    ContinueKillManager::Instance().combeItems.push_back(
        {.numCfg = &milestone, .isSend = true, .isGrade = true, .killNum = 20});
    NotificationIDsMgr::send(NotificationIDs::ID_ContinueStart);
    camera.photograph("fight-streak-milestone", {}, 0.5f);
    // Waits add up from one picture to the next: 0.5 s, then 0.9 s more, then 0.95 s, so the last
    // one comes about 2.35 s after the message.
    camera.photograph("fight-streak-coins", {}, 0.9f);
    // On their way from the milestone to the takings' counter of the top bar.
    camera.photograph("fight-streak-coins-flying", {}, 0.95f);
}

TEST_F(FightHud, TheCrabsClampAndTheForcedReload) {
    // The player's own clamp steps, or the view sways about the origin and stays on the ground.
    FightManager::IsClampIng = true;
    FightManager::_player->CrabClamp(true);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdatePlayerClamp);
    camera.photograph("fight-hud-clamp", {"DFightPanel"}, 0.5f);
    // Takes the clamp off in the same three steps that put it on, flag, player and message, so it
    // doesn't show in the reload pictures.
    FightManager::IsClampIng = false;
    FightManager::_player->CrabClamp(false);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdatePlayerClamp);

    NotificationIDsMgr::send(NotificationIDs::ID_Reload);
    fight.stepSeconds(2.6f);
    camera.photograph("fight-hud-reload", {}, 0.5f);
    fight.tap("DFightPanel", "n48");

    // The mine button and its first hint, as a mine's arrival shows them.
    for (const char* part : {"BOOM", "BOOM1", "n39"}) support::childOf("DFightPanel", part).setVisible(true);
    camera.photograph("fight-hud-mine", {"DFightPanel"}, 0.6f);
}

TEST_F(FightHud, ArrowsToTheZombiesOutOfView) {
    const Vec2 middle = ui::root().pointToScreen(ui::root().size() / 2.0f);
    // The length is given in interface units and converted to screen units, so the drag covers the
    // same share of the interface whatever its scale. At a scale of one half, 700 units become 350
    // on the screen.
    fight.drag(middle, middle + Vec2(ui::root().pointToScreen({700, 0}).x, 0), 0.5f);
    camera.photograph("fight-arrows", {}, 1);
    PanelMgr::hide("DPosArrowPanel");
    open("PosArrowPanel", true, "fight-plain-arrows", 0.5f);
    open("DFightPerfectPanel", true, "fight-perfect", 0.3f);
}

TEST_F(FightHud, TheBossArrives) {
    FightManager::MaxWaveCfg->bossidx = 1;
    auto& bar = PanelMgr::GetPanel<DFightTopPanel>()->as<DFightTopPanel>();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBossMaxHP, 5000);
    // The banner is started by a direct call, so no boss wave has to be reached first.
    bar.onPlayBossTrans();
    camera.photograph("fight-boss-banner", {}, 0.8f);
    // Lets the banner run out before a real boss is summoned for the health bar.
    fight.stepSeconds(5);
    const Ref<MonsterObject> boss =
        FightManager::SummonMonster(2079, false, Value(), FightManager::_player->getCurPosition() + Vec3(0, 0, 8));
    // The maximum must be known before the blow below is worked out from it: a third of zero would
    // leave the bar unchanged.
    ASSERT_TRUE(fight.idleUntil([&] { return boss->isInitized && boss->maxhp > 0; }, 10));
    boss->onTakeDamage(FightManager::_player, boss->maxhp / 3, nullptr, {});
    camera.photograph("fight-boss-bar", {"DFightTopPanel"}, 0.6f);
}

TEST_F(FightHud, WeakPoints) {
    Ref<MonsterObject> zombie;
    ASSERT_TRUE(fight.idleUntil(
        [&] {
            for (const Ref<MonsterObject>& monster : FightManager::GetMonstersByRadius(kZero, 100000, 100000, 0)) {
                // A monster has to be both set up and in view, or the marks would have nowhere to
                // show. The loop doesn't stop at the first match, so the last one found is used.
                if (monster->initanictrcple && FightManager::IsInView(monster->getUIShowPosition())) zombie = monster;
            }
            return zombie != nullptr;
        },
        20));
    // Indexing creates the record if this monster has none yet. It is filled in before the panel
    // opens, as the panel is given only the monster.
    auto& marks = MonsterQteManager::QteDatas[zombie->objectGid];
    // Thirty seconds ahead of the game's clock, far beyond the short wait for the picture.
    marks.talt = clocks().time() + 30;
    // The two marks are filled to different degrees, 26 of 40 being 65% and 9 of 10 being 90%, and
    // have different modes, so one picture shows both kinds.
    marks.par["Head2"] = {.val = 26, .max = 40, .mode = 1};
    marks.par["Pendant"] = {.val = 9, .max = 10, .mode = 2};
    support::openPanel(fight, "DFightBossSkill", zombie);
    camera.photograph("fight-weak-points", {}, 0.1f);
}

TEST_F(FightHud, Overlays) {
    open("DFightBuff", std::vector<int>{1001, 1002, 1030}, "fight-buffs");
    open("DFightGuidePanel", true, "fight-tap-guide");
    open("DTempSkillCombTip", 4, "fight-combo-tip");
    open("DShootHeadPanel", 3, "fight-headshot", 0.4f);
    open("DTipTop2", true, "fight-deploy-tip");

    support::openPanel(fight, "DFightRedPanel", true);
    camera.photograph("fight-hurt", {}, 0.2f);

    // The fight is switched off only around the wave warning and on again straight after, since
    // the pictures below belong to a running fight.
    FightManager::isFighting = false;
    open("DFightWarnPanel", true, "fight-wave-warning", 0.8f);
    FightManager::isFighting = true;

    // Any living target will do: each pass overwrites the one before, so the last monster returned
    // is kept. It must be set before the message that shows the capture button.
    for (const Ref<MonsterObject>& monster : FightManager::GetMonstersByRadius(kZero, 100000, 100000, 0)) {
        FightManager::ArrestMonster = monster;
    }
    support::openPanel(fight, "DBossPanel", 5000);
    NotificationIDsMgr::send(NotificationIDs::ID_ShowArrestBtn);
    camera.photograph("fight-capture", {"DBossPanel"});
    PanelMgr::hide("DBossPanel");

    // The panel gets a plain pointer to data that the config owns, so nothing here has to free it.
    support::openPanel(fight, "DFlyPanel", GlobalConfigManager::TacticalCfg()->cfg[1].fly.get());
    camera.photograph("fight-new-tactical", {}, 0.6f);
}

}  // namespace
}  // namespace GameWorld
