/*
 * Plays story stages without a real fight and checks what follows from them: stars, opened
 * chapters, star boxes, milestones and red dots. The tests of the Chapters fixture run on the
 * StoryChapters rows copied over the global chapter table, while the later ones build their own
 * GameDriver and check the tables it brings. A stage goes through begin(), which sets the stage
 * and builds its objectives, then progress, then finish(), which saves and reads back the stars.
 * The managers keep their state in statics, so the order of these calls matters and the results of
 * one run carry over into the next within a test.
 */
#include <gtest/gtest.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "meta/RedManager.h"
#include "support/Process.h"
#include "support/game/GameDriver.h"
#include "support/game/NotificationLog.h"

namespace GameWorld {
namespace {

using Kind = EChapterTaskType;
using Objectives = ChapterTaskManager;
using Stars = std::vector<std::vector<int>>;

class Chapters : public testing::Test {
protected:
    // The member `game` is constructed before this body runs, so the driver is up before the table
    // is overwritten. The three assignments write into the live table object; its other parts,
    // such as `load`, are left as they are.
    Chapters() {
        const auto rows = GlobalConfigManager::LoadCfg3<ChapterCfg>("StoryChapters");
        ChapterCfg& table = *GlobalConfigManager::ChapterCfg2();
        table.cfg = rows->cfg;
        table.cawd = rows->cawd;
        table.boxawd = rows->boxawd;
    }

    // The chapter and level go first because initTaskList() takes no stage as an argument. clear()
    // drops the objectives of the run before, which lets one test play several stages in a row.
    static void begin(int level) {
        FightManager::CurChapter = 1;
        FightManager::CurLevel = level;
        Objectives::clear();
        Objectives::initTaskList();
    }
    // The stars are a result of save(), left in a static of FightManager, so they can be read only
    // after it.
    static int finish() {
        Objectives::save(false);
        return FightManager::CurStar;
    }
    /// The first stage asks for 2 head shots; 10 of them, and half the health, are worth a star each.
    static int playFirstStage(float headshots, float health) {
        // One count of head shots feeds two rows, the one that asks for 2 and the one that asks
        // for 10, so a single call can earn two stars.
        begin(1);
        Objectives::addProgress(Kind::Headshot, headshots);
        Objectives::updateTask(Kind::HighHP, health);
        return finish();
    }

    support::GameDriver game{{.scene = support::kEmptyScene}};
};

TEST_F(Chapters, EachRowIsJudgedByItsOwnGoalAndTheBestRunStays) {
    EXPECT_EQ(playFirstStage(1, 100), 0) << "minor objectives alone earn nothing";
    // The health goal itself was reached with 100, but the run failed its main goal, so none of it
    // is recorded as complete.
    EXPECT_FALSE(Objectives::isTaskComplete(Kind::HighHP, 1, 1, true));

    EXPECT_EQ(playFirstStage(2, 49), 1);
    // Both rows count head shots, yet each is held against its own goal: 2 shots meet the row that
    // asks for 2 and not the one that asks for 10.
    EXPECT_TRUE(Objectives::isRowComplete(1, 1, 1, true));
    EXPECT_FALSE(Objectives::isRowComplete(1, 1, 1, false));

    EXPECT_EQ(playFirstStage(10, 50), 3);
    // With this flag set, even 10 head shots at full health give 2 stars where the run before gave
    // 3. The recorded best must stay at 3, and the health goal stays recorded as complete.
    FightManager::alived = true;
    EXPECT_EQ(playFirstStage(10, 100), 2);
    EXPECT_EQ(ChapterManager::getLevelStar(1, 1), 3);
    EXPECT_TRUE(Objectives::isTaskComplete(Kind::HighHP, 1, 1, true));
}

TEST_F(Chapters, TheFieldIsClearedOnlyByALivingPlayerWithAKill) {
    begin(1);
    Objectives::createTask(static_cast<int>(Kind::Clear_Monster), 0, true, 2, 0);
    // This goal gets no progress calls. Its answer is worked out from the state of the fight at
    // each question, which is why the lambda is asked again after each change.
    const auto isCleared = [] { return Objectives::isTaskComplete(Kind::Clear_Monster, 1, 1, false); };
    FightManager::_player = makeRef<PlayerObject>();
    FightManager::isFighting = true;
    EXPECT_FALSE(isCleared());
    FightManager::CurMonsterKillNum = 1;
    EXPECT_TRUE(isCleared());
    FightManager::_player->isDead = true;
    EXPECT_FALSE(isCleared());
    // The fight's state is static and outlives this test, so the flag and the player are taken
    // down for whatever runs next.
    FightManager::isFighting = false;
    FightManager::_player = nullptr;
}

TEST_F(Chapters, ObjectivesThatCanOnlyBeLostStartOutMet) {
    // Time has to have passed before the objectives are created. At time 0 a deadline stored as a
    // plain 2 would equal time() + 2, and the check below could not tell them apart.
    game.stepSeconds(3);
    begin(1);
    for (const Kind kind : {Kind::TimeRange, Kind::BulletRange, Kind::HostageHP, Kind::Protect_Dairy}) {
        Objectives::createTask(static_cast<int>(kind), 2, false, 3, 0);
        EXPECT_TRUE(Objectives::isTaskComplete(kind, 1, 1, false)) << static_cast<int>(kind);
    }
    EXPECT_FLOAT_EQ(Objectives::getTaskData(Kind::TimeRange)->need, clocks().time() + 2);
    // A progress of -1 stands for a loss, and one loss is enough to fail an objective that was met
    // from the start.
    Objectives::addProgress(Kind::Protect_Dairy, -1);
    EXPECT_FALSE(Objectives::isTaskComplete(Kind::Protect_Dairy, 1, 1, false));
}

TEST_F(Chapters, TheLastStageOpensTheNextChapterOnce) {
    // Two head shots win the first stage with 1 star, but chapter 2 stays closed because the last
    // stage has not been won.
    playFirstStage(2, 0);
    EXPECT_FALSE(ChapterManager::isUnLockChapter(2));
    // Both rounds win the stage through the arrest. The shots work as a limit: 20 lose the extra
    // star and 19 keep it.
    for (const auto& [shots, stars] : {std::pair{20.0f, 1}, {19.0f, 2}}) {
        begin(2);
        Objectives::addProgress(Kind::Arrest);
        Objectives::addProgress(Kind::BulletRange, shots);
        EXPECT_EQ(finish(), stars);
        // The second entry is the newly opened chapter with its first stage at 0 stars. It must
        // look the same after the second win, which would show a chapter added twice.
        EXPECT_EQ(game.player().chapterStar, (Stars{{1, stars}, {0}}));
    }
    EXPECT_TRUE(ChapterManager::isUnLockChapter(2));
}

TEST_F(Chapters, AResumedFightKeepsItsProgress) {
    // The temporary progress is stored in this record, so it has to exist before saveTempTask().
    DataManager::fight = makeRef<FightData>();
    begin(1);
    Objectives::addProgress(Kind::Headshot, 3);
    Objectives::saveTempTask();
    // This shot comes after the snapshot and must be lost on resuming: the text below says 3/10,
    // not 4/10.
    Objectives::addProgress(Kind::Headshot);

    Objectives::clear();
    // Turning the record into bytes and back plays the part of a restart, as only what is
    // serialised survives it.
    DataManager::fight = FightData::fromBytes(DataManager::fight->toBytes());
    ASSERT_TRUE(Objectives::ReadTask());
    // Building the list after ReadTask() must keep the progress just read instead of starting from
    // 0.
    Objectives::initTaskList();
    // The count shown stops at the goal: the same 3 head shots read 2/2 in this row and 3/10 in
    // the next.
    EXPECT_EQ(Objectives::getTaskDesc(1, 1, 1, true, true), "Head shots: 2/2");
    EXPECT_EQ(Objectives::getTaskDesc(1, 1, 1, false, true), "Head shots: 3/10");
    EXPECT_EQ(Objectives::getTaskDesc(1, 1, 1, false, false), "Head shots: 10");
    EXPECT_FALSE(Objectives::getTaskDesc(1, 1, 3, false, false));
    // One star is for the main goal. With 3 of 10 head shots the other can only come from the
    // health goal, which therefore counts as met when no health was reported.
    EXPECT_EQ(finish(), 2);
}

TEST_F(Chapters, NewStarsLightTheDotOfAStarBoxWhichPaysOnce) {
    // Asking before the win matters, since a dot remembers its answer: the win has to make it be
    // worked out again.
    EXPECT_FALSE(RedManager::hasRed(RedManager::chapterAward));
    playFirstStage(2, 100);
    EXPECT_TRUE(RedManager::hasRed(RedManager::chapterAward));

    const int gold = game.player().Money;
    const int gems = game.player().Diamonds;
    // Box 1 is asked for twice, so a second payment would show in the sum. All five requests
    // together bring 200 gold and no gems, and the dot goes out.
    for (const int box : {0, 1, 1, 2, 3}) ChapterManager::getChapterStarAward(1, box);
    EXPECT_EQ(game.player().Money, gold + 200);
    EXPECT_EQ(game.player().Diamonds, gems);
    EXPECT_FALSE(RedManager::hasRed(RedManager::chapterAward));
}

TEST_F(Chapters, WinningAStageLightsTheDotOfItsMilestone) {
    EXPECT_FALSE(RedManager::hasRed(RedManager::ChapterAwd));
    playFirstStage(2, 100);
    // The win has already made the remembered answer stale, so the dot is worked out from this
    // value when it is next asked for.
    game.player().chapter = GlobalConfigManager::FightCfg2()->ChapterAwdCfg[1].v;
    EXPECT_TRUE(RedManager::hasRed(RedManager::ChapterAwd));
}

TEST_F(Chapters, ADotIsWorkedOutAgainOnlyAfterAChangeThatCouldAlterIt) {
    EXPECT_FALSE(RedManager::hasRed(RedManager::chapterAward));
    game.player().chapterStar = {{3}};
    // A loss cannot light a dark dot, so the remembered false stays although 3 stars would now
    // light it. Only the gain reported below has it worked out again.
    RedManager::resetRed(RedManager::chapterAward, RedManager::kLost);
    EXPECT_FALSE(RedManager::hasRed(RedManager::chapterAward));
    RedManager::resetRed(RedManager::chapterAward, RedManager::kGained);
    EXPECT_TRUE(RedManager::hasRed(RedManager::chapterAward));

    game.player().chapterStar = {{0}};
    // The reverse case: a gain cannot put out a lit dot, so true stays even with 0 stars until
    // forgetAll() drops the remembered answers.
    RedManager::resetRed(RedManager::chapterAward, RedManager::kGained);
    EXPECT_TRUE(RedManager::hasRed(RedManager::chapterAward));
    RedManager::forgetAll();
    EXPECT_FALSE(RedManager::hasRed(RedManager::chapterAward));
}

TEST_F(Chapters, TreasureBoxesBuildUpPityUntilTheDaysAreUsedUp) {
    PlayerData& player = game.player();
    const auto& answers = support::NotificationLog::of(NotificationIDs::ID_BoxAwardBack);
    ChapterManager::setBoxLib(1);
    ChapterManager::StartBox(false);
    EXPECT_EQ(player.boxAwdNum, 0) << "they are not open yet";

    // One miss makes the rare set certain, which only a private box passes up.
    player.chapter = stageKey(1, 2);
    // Each pair is the kind of box and the pity expected after it. The first miss raises 0 to
    // 10000, the second box hits and sets it back to 0, the third misses again, and the private
    // one goes on to 20000. The fifth hits, the sixth misses, and the seventh is refused, so its
    // pity stays at 10000.
    const std::pair<bool, int> draws[] = {{false, 10000}, {false, 0},     {false, 10000}, {true, 20000},
                                          {false, 0},     {false, 10000}, {false, 10000}};
    for (const auto& [isPrivate, pity] : draws) {
        ChapterManager::StartBox(isPrivate);
        EXPECT_EQ(player.rarAddProp, pity);
    }
    EXPECT_EQ(ChapterManager::getBoxAwdResidNum(), 0);

    std::vector<int> prizes;
    // The log is held by reference, so it now has the answers of all draws. The 1s stand second
    // and fifth, just where the pity fell to 0, and seven draws leave six entries.
    for (const Value& answer : answers) prizes.push_back(answer.as<int>());
    EXPECT_EQ(prizes, (std::vector{2, 1, 2, 2, 1, 2})) << "a refused box sends nothing";
}

TEST_F(Chapters, TheMapFollowsTheChaptersPath) {
    EXPECT_EQ(ChapterManager::GetChapterRate(1), 0.25f);
    // A value beyond the end of the path is held to its last point, which is 1. The path depends
    // on chapter_select: the same argument 1 gives 0.25 above and 0 once chapter 2 is selected.
    EXPECT_EQ(ChapterManager::GetChapterRate(9), 1);
    game.player().chapter_select = 2;
    EXPECT_EQ(ChapterManager::GetChapterRate(1), 0);
    EXPECT_EQ(ChapterManager::GetChapterRate(2), 1);
}

// The screens show a goal for each star. An ordinary stage has three, one for each star; a special stage is played
// once, so a star it could miss would be lost for good: it holds only the goals its win carries out, clearing the
// field and (on a boss stage) the boss caught. A chapter's star
// boxes and its flight on ask for no more stars than its stages can award.
TEST(ChapterContent, EachStageHasAGoalForEachStarItCanAward) {
    support::GameDriver game({.scene = support::kEmptyScene});
    const ChapterCfg& table = *GlobalConfigManager::ChapterCfg2();
    // Row 0 is not a chapter, and the loop starts at 1, so two chapters need three rows.
    ASSERT_GE(table.cfg.size(), 3) << "two chapters";
    int specials = 0;
    for (int chapter = 1; chapter < table.cfg.size(); ++chapter) {
        const ChapterCfg::C_c_cfg& record = table.cfg[chapter];
        const int stages = record.list.rowCount();
        int stars = 0;
        for (int level = 1; level <= stages; ++level) {
            const C_c_cfg_list_cond* cond = Objectives::getTaskCond(chapter, level);
            ASSERT_TRUE(cond) << chapter << "-" << level;
            // A row of conditions is worth one star, whether it is a main or a minor one, so the
            // rows can be compared with the stars directly.
            const int goals = static_cast<int>(cond->main.rows().size() + cond->minor.rows().size());
            // A positive `spelv` marks a special stage. It may have fewer goals than an ordinary
            // one, but needs at least one main goal, and its minor goals may only be arrests.
            if (record.list[level].spelv > 0) {
                ++specials;
                EXPECT_GE(cond->main.rows().size(), 1) << chapter << "-" << level;
                for (const auto& row : cond->minor.rows())
                    EXPECT_EQ(row[1], static_cast<int>(Kind::Arrest)) << chapter << "-" << level << " is played once";
            } else {
                EXPECT_EQ(goals, kStarsPerStage) << chapter << "-" << level;
            }
            stars += goals;
        }
        EXPECT_EQ(ChapterManager::getChapterStarTotal(chapter), stars) << "chapter " << chapter << "'s whole";
        EXPECT_LE(record.star, stars) << "chapter " << chapter << " flies on";
        EXPECT_LE(ChapterManager::getChapterMaxStar(chapter), stars) << "chapter " << chapter;
    }
    EXPECT_GE(specials, 2) << "a special stage in each chapter";
}

// The fight loading screen shows a tip of the stage played before, so every stage leaves one for the next.
TEST(ChapterContent, EveryStageLeavesATipForTheNextLoading) {
    support::GameDriver game({.scene = support::kEmptyScene});
    const ChapterCfg& table = *GlobalConfigManager::ChapterCfg2();
    for (int chapter = 1; chapter < table.cfg.size(); ++chapter) {
        for (int level = 1; level <= table.cfg[chapter].list.rowCount(); ++level) {
            // The tips are keyed by chapter and level together. The pointer is checked before its
            // rows are read, so a stage with no entry stops the test with its name.
            const TextList* tips = table.load.find(stageKey(chapter, level));
            ASSERT_TRUE(tips) << chapter << "-" << level;
            EXPECT_FALSE(tips->rows().empty()) << chapter << "-" << level;
        }
    }
}

TEST(Milestones, PayOnceAlsoAcrossARestart) {
    // The first game runs in a process of its own, so the second one starts with fresh statics and
    // can know of the claim only from the save on disk.
    support::inOwnProcess([] {
        support::GameDriver game({.scene = support::kEmptyScene});
        const auto& first = GlobalConfigManager::FightCfg2()->ChapterAwdCfg[1];
        // The first entry of the milestone's list holds the item's id and then its amount.
        const auto item = static_cast<int16_t>(first.list[0][0]);
        const int before = PlayerManager::getItemNum(item);
        EXPECT_FALSE(ChapterManager::canChapterAwd());

        game.player().chapter = first.v;
        EXPECT_TRUE(RedManager::hasRed(RedManager::ChapterAwd));
        EXPECT_TRUE(ChapterManager::getChapterAwd(1));
        EXPECT_EQ(PlayerManager::getItemNum(item), before + first.list[0][1]);
        EXPECT_FALSE(RedManager::hasRed(RedManager::ChapterAwd));
        // The claim must be on disk before this process ends, or the second game would pay it
        // again.
        DataManager::saveData(true);
    });
    support::GameDriver game({.scene = support::kEmptyScene});
    EXPECT_FALSE(ChapterManager::getChapterAwd(1));
}

}  // namespace
}  // namespace GameWorld
