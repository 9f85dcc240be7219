/*
 * Plays real stages from entry to their end: won, lost, paused, resumed from disk, and with
 * deployments placed by tapping. FightStart drives the game: enterStage loads a stage, playUntil
 * plays it by touches, and stepUntil and idleUntil let time pass, each polling FightManager's
 * static state up to a time limit. Where a test needs the game to end and start again, the first
 * part runs in a process of its own and hands over through files in the test data folder. Two
 * helpers bring the game to a common starting point, an open deployment or a damaged resume
 * record.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/DataManager.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Clocks.h"
#include "platform/ui/List.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/TestFolder.h"
#include "support/game/FightStart.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::FightStart;
using support::kPlainChapter;

TEST(FightPlay, APlayerWinsAPlainStageByTouchesAloneAndIsPaidOnce) {
    FightStart fight;
    const int power = fight.player().power;
    const int gold = fight.player().Money;
    ASSERT_TRUE(fight.enterStage(1));
    // The stamina is taken on entering, at the price the chapter's row gives, and not when the
    // stage is won.
    EXPECT_EQ(fight.player().power, power - GlobalConfigManager::ChapterCfg2()->cfg[kPlainChapter].power);

    // Where the player stood as each max wave began.
    std::vector<float> stands;
    const bool won = fight.playUntil(
        [&] {
            // Adds one entry per max wave: in wave 1 the empty list gives 1 > 0, and after the
            // push 1 > 1 fails until wave 2. Waiting for monsters delays the reading until the
            // wave is really there.
            if (FightManager::CurMaxWave() > countOf(stands) && FightManager::CurMonsterNum() > 0) {
                stands.push_back(FightManager::_player->getCurPosition().z);
            }
            return FightManager::fightResult;
        },
        240);
    ASSERT_TRUE(won);
    EXPECT_TRUE(FightManager::Isresult);
    ASSERT_EQ(stands.size(), 3u);
    // The lane's walks: 4 up it, then 4 more.
    EXPECT_NEAR(stands[1] - stands[0], 4, 0.3f);
    EXPECT_NEAR(stands[2] - stands[0], 8, 0.3f);
    // Progress is stored as chapter * 1000 + level, so winning stage 2-1 gives 2001.
    EXPECT_EQ(fight.player().chapter, kPlainChapter * 1000 + 1);

    // The success screen pays as it opens.
    ASSERT_TRUE(fight.stepUntil([&] { return fight.player().Money != gold; }, 10));
    EXPECT_TRUE(PanelMgr::IsShow("DFightSuccessPanel"));
    const int paid = fight.player().Money - gold;
    // A lower bound: three times the stage's gold, rounded after the multiplication. The screen
    // may pay more.
    EXPECT_GE(paid, roundToInt(FightManager::LevelCfg->gold * 3));
    // Asking for the result again and then leaving must not pay a second time. Leaving also drops
    // the fight's record, which the last check relies on.
    FightManager::result();
    fight.stepSeconds(3);
    FightManager::exit();
    fight.stepSeconds(2);
    EXPECT_EQ(fight.player().Money - gold, paid);
    EXPECT_FALSE(DataManager::fight);
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

/// Opens the deployment of stage 2-3, and steps until its previews stand.
void openTheDeployment(support::FightStart& fight) {
    // The ASSERT macros leave the function with a plain return, so a helper that uses them has to
    // return void.
    ASSERT_TRUE(fight.enterStage(3));
    fight.stepSeconds(1);
    FightManager::startDeploy(1);
    const auto previewsStand = [] {
        const auto& previews = FightManager::deploy_monster;
        // The size is tested first, as entries 0 and 1 exist only once both previews were made;
        // they finish loading some steps later.
        return previews.size() == 2 && previews[0]->isInitized && previews[1]->isInitized;
    };
    ASSERT_TRUE(fight.stepUntil(previewsStand, 5));
    fight.stepSeconds(1);
}

TEST(FightPlay, ADeploymentIsPlacedByATap) {
    support::FightStart fight;
    openTheDeployment(fight);
    // Aims 0.8 above the preview's foot, at its body, because a tap that meets only the ground
    // places nothing.
    fight.tapWorld(FightManager::deploy_monster[1]->getCurPosition() + Vec3(0, 0.8f, 0));
    ASSERT_TRUE(fight.stepUntil([] { return !FightManager::isDeployOpen(); }, 5));
    // A slot holds the chosen mark counted from 1, with 0 for none: the mark at index 1 gives 2,
    // here in the first slot.
    EXPECT_EQ(DataManager::fight->_deploy, (std::array<int, 3>{2, 0, 0}));
    EXPECT_TRUE(FightManager::deploy_monster.empty());
    int level = 0;
    // The level comes back through the reference. It starts at 0, so the 1 shows that placing the
    // decoy granted talent 26.
    TalentManager::findTalentValue(26, level);
    EXPECT_EQ(level, 1);
    // The decoy stands where the preview did.
    const auto decoyStands = [] {
        // Asking for exactly one monster at the place also rules out a preview left standing
        // beside the decoy.
        const auto near = FightManager::GetMonstersByRadius({1.8f, 0, 7}, 0.5f, 2, 0);
        return near.size() == 1 && near[0]->monsterid == 2002 && near[0]->isInitized;
    };
    EXPECT_TRUE(fight.stepUntil(decoyStands, 3));
}

TEST(FightPlay, ATapOnTheGroundLeavesTheDeploymentOpen) {
    support::FightStart fight;
    openTheDeployment(fight);
    // A bare spot in the middle of the lane, well short of the second mark, which stands at x 1.8
    // and z 7.
    fight.tapWorld({0, 0, 4});
    fight.stepSeconds(2);
    EXPECT_TRUE(FightManager::isDeployOpen());
    EXPECT_EQ(FightManager::deploy_monster.size(), 2u);
    EXPECT_EQ(DataManager::fight->_deploy[0], 0);
    EXPECT_TRUE(CloseUpManager::isRun) << "the view stays over the marks";
    EXPECT_TRUE(PanelMgr::IsShow("DTipTop2")) << "the fight waits for a mark to be tapped, and the tip says so";
}

TEST(FightPlay, APreviewTappedAfterTheGroundCompletesTheDeployment) {
    support::FightStart fight;
    openTheDeployment(fight);
    // The miss must not use up the deployment or shift its marks: the tap after it has to end just
    // as it does without a miss.
    fight.tapWorld({0, 0, 4});
    fight.stepSeconds(1);
    fight.tapWorld(FightManager::deploy_monster[1]->getCurPosition() + Vec3(0, 0.8f, 0));
    ASSERT_TRUE(fight.stepUntil([] { return !FightManager::isDeployOpen(); }, 5));
    EXPECT_EQ(DataManager::fight->_deploy, (std::array<int, 3>{2, 0, 0}));
    const auto decoyStands = [] {
        const auto near = FightManager::GetMonstersByRadius({1.8f, 0, 7}, 0.5f, 2, 0);
        return near.size() == 1 && near[0]->monsterid == 2002 && near[0]->isInitized;
    };
    EXPECT_TRUE(fight.stepUntil(decoyStands, 3));
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

TEST(FightPlay, KilledInTheBackgroundAtMaxWave2ItResumesWhereItWasForNoStamina) {
    // The two processes share no memory, so the values to compare travel through this file.
    const auto notes = support::testDataFolder() / "before.txt";
    support::inOwnProcess([&] {
        support::FightStart fight;
        ASSERT_TRUE(fight.enterStage(2));
        const auto inMaxWave2 = [] { return FightManager::CurMaxWave() == 2 && FightManager::CurMonsterNum() > 0; };
        ASSERT_TRUE(fight.playUntil(inMaxWave2, 120));
        // Going to the background is what writes the resume record.
        fight.background();
        const Vec3 at = FightManager::_player->getCurPosition();
        // Four numbers separated by spaces, in the order in which they are read back below.
        support::writeFile(notes,
                           fmt::format("{} {} {} {}", FightManager::RandListIdx, DataManager::fight->hp, at.x, at.z));
        // The process ends here, as when the system kills a game in the background.
    });
    std::istringstream before(support::readFile(notes));
    int plan = 0, hp = 0;
    float x = 0, z = 0;
    before >> plan >> hp >> x >> z;
    // Plans count from 1, so the initial 0 left in place would mean that the notes could not be
    // read.
    ASSERT_GE(plan, 1);

    // Starting the game anew loads the record from disk, which is why DataManager::fight is
    // already set before anything is resumed.
    support::FightStart fight;
    ASSERT_TRUE(DataManager::fight);
    // Read before resuming: entering a stage costs stamina, and resuming must not charge it again.
    const int power = fight.player().power;
    ASSERT_TRUE(fight.resumeStage());
    EXPECT_EQ(fight.player().power, power);
    EXPECT_EQ(FightManager::CurLevel, 2);
    EXPECT_EQ(FightManager::CurMaxWave(), 2);
    EXPECT_EQ(FightManager::RandListIdx, plan);
    EXPECT_EQ(DataManager::fight->hp, hp);
    fight.stepSeconds(0.5f);
    const Vec3 at = FightManager::_player->getCurPosition();
    EXPECT_NEAR(at.x, x, 0.05f);
    EXPECT_NEAR(at.z, z, 0.05f);
    // It goes on from there: the max wave's monsters come again.
    EXPECT_TRUE(fight.stepUntil([] { return FightManager::CurMonsterNum() > 0; }, 10));
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

TEST(FightPlay, BothPausesStopTheZombiesAndOnlyTheFullOneStopsTime) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    ASSERT_TRUE(fight.stepUntil([] { return FightManager::CurMonsterNum() > 0; }, 10));
    fight.stepSeconds(2);
    // Monsters walk towards smaller z, so the smallest value belongs to the one that has come
    // furthest. Without monsters it stays at 1000.
    const auto nearestZ = [] {
        float z = 1000;
        for (const auto& monster : FightManager::GetMonstersByRadius(kZero, 300, 300, 0)) {
            z = std::min(z, monster->getCurPosition().z);
        }
        return z;
    };
    // Gives the way covered towards the player: 12.0 before and 11.4 after make 0.6. Standing
    // still gives about 0.
    const auto walksIn = [&](float seconds) {
        const float before = nearestZ();
        fight.stepSeconds(seconds);
        return before - nearestZ();
    };
    EXPECT_GT(walksIn(1), 0.3f);

    FightManager::pauseOther(true);
    // The small allowance covers a last bit of movement around the moment of the pause.
    EXPECT_LT(walksIn(1), 0.05f);
    EXPECT_TRUE(FightManager::PauseOther);
    FightManager::pauseOther(false);
    EXPECT_GT(walksIn(1), 0.3f);

    FightManager::pause(true);
    EXPECT_LT(walksIn(1), 0.05f);
    EXPECT_EQ(clocks().timeScale(), 0);
    FightManager::pause(false);
    EXPECT_GT(walksIn(1), 0.3f);
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

TEST(FightPlay, LeftIdleThePlayerIsKnockedDownAndLoses) {
    support::FightStart fight;
    // The progress reached before the fight; a lost stage must leave it as it was.
    const int best = fight.player().chapter;
    ASSERT_TRUE(fight.enterStage(1));
    ASSERT_TRUE(fight.idleUntil([] { return FightManager::_player->isDead; }, 180));
    EXPECT_EQ(DataManager::fight->hp, 0);
    // The revive offer runs out untouched, and the stage is lost.
    ASSERT_TRUE(fight.idleUntil([] { return FightManager::fightResult; }, 60));
    EXPECT_FALSE(FightManager::Isresult);
    EXPECT_TRUE(fight.stepUntil([] { return PanelMgr::IsShow("DFightDefeatPanel"); }, 5));
    EXPECT_EQ(fight.player().chapter, best);
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

TEST(FightPlay, ThePauseScreenOfTheBackgroundIsLeftByATapAndTheFightGoesOn) {
    support::FightStart fight;
    // Stage 2, because a first stage goes on by itself after the background and shows no pause
    // screen.
    ASSERT_TRUE(fight.enterStage(2));
    fight.stepSeconds(1);
    fight.background();
    fight.foreground(30);
    ASSERT_TRUE(fight.stepUntil([] { return PanelMgr::IsShow("DFightPausePanel") && FightManager::TimePause; }, 5));
    // Nothing here lifts the pause directly; the touch that playUntil makes has to close the
    // screen.
    EXPECT_TRUE(fight.playUntil([] { return !FightManager::TimePause && !FightManager::PauseOther; }, 5));
    EXPECT_FALSE(PanelMgr::IsShow("DFightPausePanel"));
    // A kill shows that both time and the player's touches work again.
    EXPECT_TRUE(fight.playUntil([] { return FightManager::CurMonsterKillNum > 0; }, 30));
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

/// A resume record of stage 2-2, taken from a fight sent to the background, then damaged as `damage` says.
void storeADamagedResumeRecord(const std::function<void(FightData&)>& damage) {
    // Empties the folder first, so that the record read below can come only from the fight played
    // here.
    std::filesystem::remove_all(support::testDataFolder());
    // The fight's static state ends with this process, and just its files remain for the caller.
    support::inOwnProcess([] {
        FightStart fight;
        ASSERT_TRUE(fight.enterStage(2, 2));
        fight.background();
    });
    const Path file = support::testDataFolder() / "FightData.data";
    // Decoded, changed and encoded again, so the file stays well formed and the damage lies in a
    // field's value alone.
    const Ref<FightData> record = FightData::fromBytes(Files::read(file, support::kAnySize).value());
    ASSERT_TRUE(record);
    damage(*record);
    ASSERT_TRUE(Files::write(file, record->toBytes()));
}

// Two fields of records that the soak damaged, with the values it found: a plan that the stage lacks is drawn anew, and
// a stage that the chapter lacks drops the record, as an old version's does, instead of being offered in vain.
TEST(FightPlay, ADamagedResumeRecordResumesWithANewPlanOrIsDropped) {
    constexpr int kNoSuchPlan = 536870914;
    constexpr int kNoSuchStage = -2147483646;
    storeADamagedResumeRecord([](FightData& record) { record.CurRandGroupIndx = kNoSuchPlan; });
    // Kept apart from the second half, which must load its own record into a game that has not run
    // yet.
    support::inOwnProcess([] {
        FightStart fight;
        ASSERT_TRUE(DataManager::fight);
        ASSERT_TRUE(fight.resumeStage());
        const int plans = FightManager::LevelCfg->randlist.size();
        // Entry 0 of randlist is no plan: a list of 4 entries allows plans 1 to 3.
        EXPECT_TRUE(FightManager::RandListIdx >= 1 && FightManager::RandListIdx < plans) << FightManager::RandListIdx;
        EXPECT_TRUE(fight.stepUntil([] { return FightManager::CurMonsterNum() > 0; }, 10));
    });

    storeADamagedResumeRecord([](FightData& record) { record.chapter_level = kNoSuchStage; });
    FightStart fight;
    // The record is already gone once the game has started, so there is nothing for a message box
    // to offer.
    EXPECT_FALSE(DataManager::fight);
    EXPECT_FALSE(PanelMgr::IsShow("DMessageBox"));
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

// The key of the trap's entry in the shop's list. The trap itself, once set, is a monster and goes
// by the id below.
constexpr int kTrapOffer = 28;
constexpr int kSpringTrap = 3451;

std::vector<Ref<MonsterObject>> springTrapsSet() {
    std::vector<Ref<MonsterObject>> found;
    // Centred between the trap's two places. Traps that are dead or still loading do not count, so
    // a caller has to poll for a new one.
    for (const Ref<MonsterObject>& monster : FightManager::GetMonstersByRadius(Vec3(0, 0, 10), 2, 2, 0)) {
        if (monster->monsterid == kSpringTrap && !monster->isDead && monster->isInitized) found.push_back(monster);
    }
    return found;
}

// Stage 1-6's van sells the spring trap: bought, its places show from above, a tap beside them keeps that view, and a
// tap on one sets the trap and lets the fight go on.
TEST(FightPlay, StageOneSixsSpringTrapIsBoughtPlacedAndTheFightGoesOn) {
    FightStart fight;
    GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    // Enters the stage directly instead of through enterStage, so the wait until it is in play has
    // to be done here.
    FightManager::enter(1, 6, 1);
    ASSERT_TRUE(fight.stepUntil(FightStart::isInPlay, 60));
    ASSERT_TRUE(fight.playUntil([] { return PanelMgr::IsShow("DFightShopPanel"); }, 120));
    // The hand rolls in before it can be bought from.
    fight.stepSeconds(4);
    // Fills the purse that talents are bought from, so that the price cannot stand in the way.
    DataManager::fight->Money2 = 10000;
    auto& offers = support::childOf("DFightShopPanel", "m_list").as<ui::List>();
    int trap = -1;
    for (int index = 0; index < offers.count(); ++index) {
        // Remembers the position in the list, which changes with the offers drawn; -1 means that
        // the trap is not among them.
        if (offers.itemAt(index)._key == Value(kTrapOffer)) trap = index;
    }
    ASSERT_GE(trap, 0) << "the van offers the spring trap";
    fight.tap(offers.itemAt(trap));
    const auto marksStand = [] {
        const auto& marks = FightManager::deploy_monster;
        return marks.size() == 2 && marks[0]->isInitized && marks[1]->isInitized;
    };
    // On failure the two values tell a deployment that never opened from marks that are missing or
    // still loading.
    ASSERT_TRUE(fight.stepUntil(marksStand, 5))
        << FightManager::isDeployOpen() << " " << FightManager::deploy_monster.size();
    fight.stepSeconds(1.5f);
    fight.savePicture("deployment-spring-trap");

    // Each mark's arrow is in view.
    constexpr float kWidth = 540, kHeight = 960;
    for (const Ref<MonsterObject>& mark : FightManager::deploy_monster) {
        const Vec2 seen = fight.screenPointOf(mark->getCurPosition() + Vec3(0, 0.9f, 0));
        EXPECT_TRUE(seen.x > 0 && seen.y > 0 && seen.x < kWidth && seen.y < kHeight) << seen.x << ", " << seen.y;
    }

    // Between the two places.
    fight.tapWorld({0, 0, 10});
    fight.stepSeconds(2);
    EXPECT_TRUE(FightManager::isDeployOpen());
    EXPECT_TRUE(CloseUpManager::isRun) << "the view stays over the places";
    EXPECT_TRUE(PanelMgr::IsShow("DTipTop2"));
    EXPECT_TRUE(springTrapsSet().empty());

    fight.tapWorld(FightManager::deploy_monster[0]->getCurPosition() + Vec3(0, 0.9f, 0));
    // Waits for the view to come back as well as for the deployment to close, since the two need
    // not end in the same step.
    ASSERT_TRUE(fight.stepUntil([] { return !FightManager::isDeployOpen() && !CloseUpManager::isRun; }, 5));
    EXPECT_FALSE(PanelMgr::IsShow("DTipTop2"));
    // This trap uses the third slot, and the mark at index 0 is stored as 1.
    EXPECT_EQ(DataManager::fight->_deploy, (std::array<int, 3>{0, 0, 1}));
    EXPECT_TRUE(fight.stepUntil([] { return springTrapsSet().size() == 1; }, 3));

    // The fight goes on: the next max wave comes and is fought.
    const int wave = FightManager::CurMaxWave();
    EXPECT_TRUE(fight.playUntil([&] { return FightManager::CurMaxWave() > wave || FightManager::fightResult; }, 90));
    EXPECT_FALSE(FightManager::TimePause);
    EXPECT_FALSE(FightManager::PauseOther);
}

}  // namespace
}  // namespace GameWorld
