/*
 * Plays the task book from the lobby button and checks claims, rewards, dots, locked tasks, links
 * to other screens and the change of day. Progress is kept in the player's task counters under the
 * task type plus an offset, 1000 for the daily tab and 2000 for the growth tab, so tests put a
 * task into a wanted state by writing them. Rows are found by position, and the order carries
 * meaning: claimable first, then tasks in progress, with done or locked ones at the end. Parts
 * that need a fresh start or change the config tables run in a process of their own.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/TaskCfg.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/TaskManager.h"
#include "platform/host/Screen.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DchapterActivePanel.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/Lobby.h"
#include "ui/BasePanel.h"

namespace GameWorld {
namespace {

using Tasks = TaskManager;
using testing::Contains;

constexpr const char* kHost = "DTaskMainPanel";
constexpr const char* kDaily = "DTaskDailyPanel";
constexpr const char* kGrowth = "DTaskGrowPanel";
// The base of the counter keys: kFights + 1000 counts the fights for the daily task, kFights +
// 2000 those for the growth task.
constexpr int kFights = static_cast<int>(Tasks::ETaskType::Num_Combat_Level);

// Level 12 is past the levels 3 and 5 at which the gun and knife tasks open, so a test that wants
// locked tasks has to lower it afterwards.
void prepare(PlayerData& player) {
    player.comguide = true;
    player.level = 12;
    // Past the stage that opens the gear tab, which a daily task needs.
    player.chapter = stageKey(1, 2);
}

/// Opens the task book from the lobby's button.
void openTasks(support::GameDriver& game) {
    // The book opens on the daily tab, so waiting for that panel is enough. A test of the growth
    // tab has to switch to it after each opening.
    game.tap("DFightEnter", "m_task");
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(kDaily) && PanelMgr::GetPanel(kDaily)->isReady(); }));
    game.stepSeconds(0.5f);
}

bool dailyDot() {
    return support::childOf(kHost, "Lable1/n4").isVisible();
}
bool growthDot() {
    return support::childOf(kHost, "Lable2/n4").isVisible();
}
// Unlike the dots on the tabs, this one is a page of the button's controller, with 1 meaning that
// something can be claimed.
bool lobbyDot() {
    return PanelMgr::GetPanel("DFightEnter")->content()->child<ui::Component>("m_task").controller("c1").page() == 1;
}
// Page 1 is a chest whose points are reached, page 2 one already taken.
int chestPage(int chest) {
    return support::childOf(kDaily, "box" + std::to_string(chest)).as<ui::Component>().controller("c1").page();
}
/// Scrolls the daily list to its last row, and answers that row's path.
std::string lastDailyRow(support::GameDriver& game) {
    // The path holds for the current order; a claim sorts the rows anew, so it has to be asked for
    // again after one. The scroll is immediate, so a single step is enough before the row is read.
    ui::List& list = support::childOf(kDaily, "list").as<ui::List>();
    list.scrollToItem(list.count() - 1, ui::Scroll::AtOnce);
    game.step();
    return "list/" + std::to_string(list.count() - 1);
}
// Gives the reward window half a second to come up before hiding it; otherwise it could appear
// afterwards and cover the rows to be tapped next.
void closeRewards(support::GameDriver& game) {
    game.stepSeconds(0.5f);
    PanelMgr::hide("DItemGetPanel");
    game.step();
}

TEST(TaskScreens, ATaskAndAPointChestPayOnceAndTheirDotsGoOut) {
    // Everything in here happens in a process of its own, so the second half below starts a new
    // game that knows the claims from the save alone.
    support::inOwnProcess([] {
        support::GameDriver game({}, [](PlayerData& player) {
            prepare(player);
            // Three fights started, for the daily and the growth task.
            player.tasks[kFights + 1000] = 3;
            player.tasks[kFights + 2000] = 3;
        });
        support::waitForLobby(game);
        EXPECT_TRUE(lobbyDot());
        openTasks(game);
        EXPECT_TRUE(dailyDot());
        // The claimable task comes first.
        EXPECT_EQ(support::childOf(kDaily, "list/0/tasktxt").text(), "Start 3 fights");
        EXPECT_EQ(support::childOf(kDaily, "list/0/btn").text(), "Claim");
        EXPECT_EQ(support::childOf(kDaily, "list/1/btn").text(), "Go");

        // The task pays 200 and the chest 600, so the gold stands at +200 after the first claim
        // and at +800 after both.
        const int gold = game.player().Money;
        game.tap(kDaily, "list/0/btn");
        EXPECT_EQ(game.player().Money, gold + 200);
        // One claim feeds two counters. The activity awards go by dailyPoint2, as their own test
        // shows by setting it.
        EXPECT_EQ(game.player().dailyPoint, 20);
        EXPECT_EQ(game.player().dailyPoint2, 20);
        closeRewards(game);
        // Done, it sinks below the tasks in progress.
        const std::string last = lastDailyRow(game);
        EXPECT_EQ(support::childOf(kDaily, last + "/tasktxt").text(), "Start 3 fights");
        EXPECT_EQ(support::childOf(kDaily, last + "/btn").text(), "Done");

        // Its points reach the first chest, so the dot stays until the chest is taken.
        EXPECT_EQ(chestPage(0), 1);
        EXPECT_TRUE(dailyDot());
        game.tap(kDaily, "box0");
        EXPECT_EQ(game.player().Money, gold + 800);
        closeRewards(game);
        EXPECT_EQ(chestPage(0), 2);
        EXPECT_FALSE(dailyDot());
        // The growth tab still has the same fights to claim.
        EXPECT_TRUE(growthDot());

        // Tapping the taken chest and the done task again must pay nothing. The path in last still
        // holds, because taking a chest does not move the rows.
        game.tap(kDaily, "box0");
        game.tap(kDaily, last + "/btn");
        EXPECT_EQ(game.player().Money, gold + 800);

        PanelMgr::hide(kHost);
        game.step();
        // The lobby's dot stands for both tabs, so it stays on for the growth task although the
        // daily tab has nothing left.
        EXPECT_TRUE(lobbyDot());
    });

    // After a restart nothing pays again.
    support::GameDriver game({}, &prepare);
    support::waitForLobby(game);
    const int gold = game.player().Money;
    openTasks(game);
    // prepare sets neither points nor claims, so the missing dot, the taken chest and the 20
    // points come from what was saved.
    EXPECT_FALSE(dailyDot());
    EXPECT_EQ(chestPage(0), 2);
    game.tap(kDaily, "box0");
    game.tap(kDaily, lastDailyRow(game) + "/btn");
    game.step();
    EXPECT_EQ(game.player().Money, gold);
    EXPECT_EQ(game.player().dailyPoint, 20);
}

// A daily row shows every reward row its claim pays, besides its points: the fights task's gold among them.
TEST(TaskScreens, ADailyRowShowsWhatItsClaimPays) {
    support::GameDriver game({}, [](PlayerData& player) {
        prepare(player);
        player.tasks[kFights + 1000] = 3;
    });
    support::waitForLobby(game);
    openTasks(game);
    ASSERT_EQ(support::childOf(kDaily, "list/0/tasktxt").text(), "Start 3 fights");
    ui::Object& fights = support::childOf(kDaily, "list/0");
    EXPECT_EQ(support::childOf(kDaily, "list/0/num").text(), "20");
    // A reward cell carries the id of its item in _obj.
    EXPECT_EQ(support::childOf(kDaily, "list/0/awd/0")._obj.toInt(), 1);
    EXPECT_THAT(support::visibleTexts(fights), Contains("200"));
    // A cell tells what its item is, as the growth tab's cells do.
    game.tap(kDaily, "list/0/awd/0");
    game.stepSeconds(0.3f);
    // Which of the two tip panels opens depends on the item, so either will do, and both are
    // hidden afterwards.
    EXPECT_TRUE(PanelMgr::IsShow("DItemTipPanel") || PanelMgr::IsShow("DItemTipPanel1"));
    PanelMgr::hide("DItemTipPanel");
    PanelMgr::hide("DItemTipPanel1");
    game.step();

    // The rows do not tell which task they show, so each is matched to its chain by building the
    // description of the chain's first step and comparing the texts.
    const std::vector<TaskManager::TaskChain> chains = Tasks::getDayTasks();
    ui::List& list = support::childOf(kDaily, "list").as<ui::List>();
    for (int row = 0; row < list.count(); ++row) {
        list.scrollToItem(row, ui::Scroll::AtOnce);
        game.step();
        const std::string path = "list/" + std::to_string(row);
        ui::List& cells = support::childOf(kDaily, path + "/awd").as<ui::List>();
        const std::string text = support::childOf(kDaily, path + "/tasktxt").text();
        const auto chain = std::ranges::find_if(chains, [&](const TaskManager::TaskChain& tasks) {
            return Tasks::getTaskDesc(Tasks::kindOf(*tasks.front()),
                                      {Tasks::getTaskNeed(Tasks::kindOf(*tasks.front()), Tasks::Daily, 1)}) == text;
        });
        // Stops before the end iterator is dereferenced, and names the text that no chain gives.
        ASSERT_NE(chain, chains.end()) << text;
        const IntRows& awd = chain->front()->awd;
        // The reward table counts its rows from 1 and the list its cells from 0, so cell 0 belongs
        // to awd[1], whose index 1 is the item id.
        ASSERT_EQ(cells.count(), awd.rowCount()) << text;
        for (int cell = 0; cell < cells.count(); ++cell)
            EXPECT_EQ(support::childOf(kDaily, path + "/awd/" + std::to_string(cell))._obj.toInt(), awd[cell + 1][1])
                << text;
    }
}

// A new player has the pistol alone: the other guns' tasks wait, marked with their level, at the list's end.
// A new player after stage 1-1: the gun tasks wait for the level that brings the gun, the gear task for the gear tab.
TEST(TaskScreens, ANewPlayersTasksWaitForWhatTheyNeedAndSayWhat) {
    support::GameDriver game({}, [](PlayerData& player) {
        prepare(player);
        // Overrides prepare, so these lines must stay after it. Level 1 locks the weapon tasks,
        // and stage 1-1 the gear task.
        player.level = 1;
        player.chapter = stageKey(1, 1);
        // Reached already, with a shotgun from somewhere else, but still not to be claimed.
        player.tasks[static_cast<int>(Tasks::ETaskType::Num_Shot_Kill) + 1000] = 30;
    });
    support::waitForLobby(game);
    openTasks(game);
    ui::List& list = support::childOf(kDaily, "list").as<ui::List>();
    std::vector<std::string> locked;
    std::vector<std::string> lockedButtons;
    for (int row = 0; row < list.count(); ++row) {
        list.scrollToItem(row, ui::Scroll::AtOnce);
        game.step();
        const std::string path = "list/" + std::to_string(row);
        ui::Object& button = support::childOf(kDaily, path + "/btn");
        // Page 3 is the locked button. Each row is sorted by it into locked or not, and an
        // unlocked one after the first locked one breaks the order.
        if (button.as<ui::Component>().controller("c1").page() != 3) {
            EXPECT_TRUE(locked.empty()) << "a task that can be done comes after a locked one, in row " << row;
            EXPECT_THAT(button.text(), testing::AnyOf("Go", "Claim"));
            continue;
        }
        // The locked button's text is its condition, a stage such as 1-2 or a level such as Lv. 3,
        // and is joined to the description so that both are compared as a pair.
        locked.push_back(support::childOf(kDaily, path + "/tasktxt").text() + " " + button.text());
        lockedButtons.push_back(path + "/btn");
    }
    EXPECT_THAT(locked, testing::UnorderedElementsAre(
                            "Level up equipment 2 times 1-2", "Defeat 40 zombies with a rifle Lv. 3",
                            "Defeat 30 zombies with a shotgun Lv. 5", "Defeat 3 zombies with a knife Lv. 5"));

    const int gold = game.player().Money;
    std::vector<std::string> said;
    for (const std::string& button : lockedButtons) {
        // Dropping the five characters of "list/" from "list/12/btn" leaves "12/btn", of which
        // stoi reads 12 and stops at the slash.
        list.scrollToItem(std::stoi(button.substr(5)), ui::Scroll::AtOnce);
        game.step();
        game.tap(kDaily, button);
        game.stepSeconds(0.2f);
        const std::vector<std::string> texts = support::visibleTexts("DTipCenter");
        EXPECT_EQ(texts.size(), 1u) << button;
        said.insert(said.end(), texts.begin(), texts.end());
        // The tip is taken away before the next button, so that each tap is answered by exactly
        // one text.
        PanelMgr::hide("DTipCenter");
        game.stepSeconds(0.2f);
    }
    // The shotgun task is among those tapped and has its 30 kills already, so unchanged gold shows
    // that the lock outweighs the progress.
    EXPECT_EQ(game.player().Money, gold);
    EXPECT_TRUE(PanelMgr::IsShow(kDaily));
    EXPECT_THAT(said, testing::UnorderedElementsAre("Clear stage 1-2 to unlock", "Unlocks at level 3",
                                                    "Unlocks at level 5", "Unlocks at level 5"));
}

TEST(TaskScreens, AGrowthChainShowsItsNextStepAfterAClaim) {
    support::GameDriver game({}, &prepare);
    support::waitForLobby(game);
    // 12 fights reach the steps of 3 and 10 but not that of 25, so two claims are open, one after
    // the other in the same chain.
    Tasks::updateTask(Tasks::ETaskType::Num_Combat_Level, 12);
    openTasks(game);
    game.tap(kHost, "Lable2");
    game.stepSeconds(0.5f);
    ASSERT_TRUE(PanelMgr::IsShow(kGrowth));
    EXPECT_FALSE(PanelMgr::IsShow(kDaily));
    EXPECT_EQ(support::childOf(kGrowth, "n0/0/tasktxt").text(), "Start 3 fights");

    const int gems = game.player().Diamonds;
    game.tap(kGrowth, "n0/0/btn");
    EXPECT_EQ(game.player().Diamonds, gems + 10);
    closeRewards(game);
    // The second step, also reached, stays first; the third is not.
    EXPECT_EQ(support::childOf(kGrowth, "n0/0/tasktxt").text(), "Start 10 fights");
    game.tap(kGrowth, "n0/0/btn");
    // The second step pays 20 on top of the first one's 10.
    EXPECT_EQ(game.player().Diamonds, gems + 30);
    closeRewards(game);
    // The third step stands at 12 of 25, so nothing is left to claim.
    EXPECT_FALSE(growthDot());
    const std::vector<std::string> texts = support::visibleTexts(kGrowth);
    EXPECT_THAT(texts, Contains("Start 25 fights"));
    EXPECT_THAT(texts, Contains("12/25"));
    // The growth points are no daily points.
    EXPECT_EQ(game.player().dailyPoint, 0);
}

TEST(TaskScreens, ReopenedTheListsShowTheirTopRows) {
    support::GameDriver game({}, &prepare);
    support::waitForLobby(game);
    for (const char* tab : {kDaily, kGrowth}) {
        SCOPED_TRACE(tab);
        openTasks(game);
        if (tab == kGrowth) {
            game.tap(kHost, "Lable2");
            game.stepSeconds(0.5f);
        }
        // The reference is used again after the book has been closed and reopened, which relies on
        // the panels being kept rather than built anew.
        ui::List& list = support::childOf(tab, tab == kDaily ? "list" : "n0").as<ui::List>();
        list.scrollToItem(list.count() - 1, ui::Scroll::AtOnce);
        game.step();
        // Without this the last check would also pass for a list too short to scroll.
        ASSERT_GT(list.firstItemInView(), 0);
        PanelMgr::hide(kHost);
        game.stepSeconds(0.5f);
        openTasks(game);
        if (tab == kGrowth) {
            game.tap(kHost, "Lable2");
            game.stepSeconds(0.5f);
        }
        EXPECT_EQ(list.firstItemInView(), 0);
        PanelMgr::hide(kHost);
        game.stepSeconds(0.5f);
    }
}

TEST(TaskScreens, GoOpensTheScreenWhereTheTaskIsDone) {
    support::GameDriver game({}, &prepare);
    support::waitForLobby(game);
    openTasks(game);
    // With no progress set nothing can be claimed, so the first row is a task to go to.
    ASSERT_EQ(support::childOf(kDaily, "list/0/btn").text(), "Go");
    game.tap(kDaily, "list/0/btn");
    game.step();
    // Going to the task closes the whole book, not just the daily tab.
    EXPECT_FALSE(PanelMgr::IsShow(kHost));
    EXPECT_TRUE(PanelMgr::IsShow("DMainPanel"));
    EXPECT_TRUE(PanelMgr::IsShow("DFightEnter"));
}

// The number after the dot reaches the screen that the task names; a task without one, or with something else
// after the dot, opens its screen plainly.
TEST(TaskScreens, GoPassesTheNumberAfterTheDot) {
    struct Case {
        const char* go;
        const char* opens;
    };
    // With a number the main panel opens the tab that it names, here the shop. The mail screen
    // opens the same way with no suffix and with one that is not a number.
    for (const Case c : {Case{"DMainPanel.4", "DShopPanel"}, Case{"DMailMainPanel", "DMailMainPanel"},
                         Case{"DMailMainPanel.all", "DMailMainPanel"}}) {
        SCOPED_TRACE(c.go);
        // The link is rewritten in the shared config table, so each case has a process to itself
        // and the next one starts from an unchanged table.
        support::inOwnProcess([&] {
            support::GameDriver game({}, [&](PlayerData& player) {
                prepare(player);
                // Steps in a chain count from 1, so at(1) is the first step, the one the row
                // shows.
                GlobalConfigManager::TaskCfg()->day.edit().at(kFights).edit().at(1).go = CfgText(c.go);
            });
            support::waitForLobby(game);
            openTasks(game);
            ASSERT_EQ(support::childOf(kDaily, "list/0/tasktxt").text(), "Start 3 fights");
            game.tap(kDaily, "list/0/btn");
            game.stepSeconds(0.5f);
            EXPECT_FALSE(PanelMgr::IsShow(kHost));
            EXPECT_TRUE(PanelMgr::IsShow(c.opens));
        });
    }
}

TEST(TaskScreens, ActivityAwardsPayOnceAlongTheBar) {
    support::GameDriver game({}, &prepare);
    support::waitForLobby(game);
    // Reaches the first two awards, at 100 and 300 points, but not the third at 600.
    game.player().dailyPoint2 = 300;
    openTasks(game);
    game.tap(kDaily, "progress/m_active");
    game.stepSeconds(0.5f);
    const char* awards = "DchapterActivePanel";
    EXPECT_THAT(support::visibleTexts(awards), Contains("300"));
    EXPECT_FALSE(support::childOf(awards, "m_con/m_list/2/m_awd").isEnabled());

    const int gems = game.player().Diamonds;
    // The second award is taken before the first, which must stay open to be claimed.
    game.tap(awards, "m_con/m_list/1/m_awd");
    EXPECT_EQ(game.player().Diamonds, gems + 50);
    closeRewards(game);
    EXPECT_FALSE(support::childOf(awards, "m_con/m_list/1/m_awd").isEnabled());
    EXPECT_EQ(support::childOf(awards, "m_con/m_list/1/m_awd").text(), "Claimed");
    EXPECT_TRUE(support::childOf(awards, "m_con/m_list/0/m_awd").isEnabled());
    // Awards count from 1 here and from 0 in the list, so award 2 is row 1, just claimed. Asking
    // for it again is refused.
    EXPECT_TRUE(Tasks::hasActiveAwd(2));
    EXPECT_FALSE(Tasks::getActiveAwd(2));
}

// The rows give the description the target alone, which for a stage's stars is the type's own text.
TEST(TaskScreens, AStageTaskShowsItsStarsToWin) {
    support::GameDriver game({}, [](PlayerData& player) {
        prepare(player);
        // Three stars on the first stage already meet the condition written below, so the task can
        // be claimed as soon as the book opens.
        player.chapterStar = {{3}};
        TaskCfg::C_t_task step;
        step.show = 13;
        step.point = 5;
        // Index 0 is a filler, as in the other config lists. The last two numbers are the stage,
        // 1001 for stage 1-1, and the 3 stars to win on it.
        step.condition.create().level = IntList{0, 0, 1001, 3};
        step.awd = IntRows{IntList{}, IntList{0, ItemId::Gold, 50}};
        // The chain begins with an empty entry so that the step lands at index 1. The table is
        // changed while the player is being set up, before the task book reads it.
        GlobalConfigManager::TaskCfg()->day.edit().emplace(13, CfgList<TaskCfg::C_t_task>{{}, step});
    });
    support::waitForLobby(game);
    openTasks(game);
    // Claimable tasks come first, so the new one stands in row 0.
    EXPECT_EQ(support::childOf(kDaily, "list/0/tasktxt").text(), "Stars to win on the stage: 3");
    const int gold = game.player().Money;
    game.tap(kDaily, "list/0/btn");
    EXPECT_EQ(game.player().Money, gold + 50);
}

TEST(TaskScreens, TheActivityBarStandsBetweenTheAwards) {
    // Five awards split the bar into four equal parts, whatever the distance in points: they stand
    // at 0, 25, 50, 75 and 100.
    const std::vector<int> fiveAwards = {100, 300, 600, 1000, 1600};
    struct Case {
        int points;
        float value;
    };
    // 450 lies halfway between 300 and 600, so it stands halfway between 25 and 50, at 37.5.
    // Points past the last award stay at 100, and 50, short of the first award, gives -25, below
    // the start of the bar.
    for (const Case c :
         {Case{300, 25}, Case{100, 0}, Case{450, 37.5f}, Case{1600, 100}, Case{5000, 100}, Case{50, -25}}) {
        SCOPED_TRACE(c.points);
        EXPECT_FLOAT_EQ(DchapterActivePanel::barValue(c.points, fiveAwards), c.value);
    }
}

// Two minutes before midnight and half a minute after it: a different day, though little time has
// passed.
constexpr platform::DateTime kLateEvening{2024, 5, 15, 23, 58, 0};
constexpr platform::DateTime kJustAfterMidnight{2024, 5, 16, 0, 0, 30};

// Leaves the fights task ready to claim in the evening. If it still is after midnight, the day has
// not been rolled over.
void fightsStartedToday(PlayerData& player) {
    prepare(player);
    player.tasks[kFights + 1000] = 3;
}

/// The stamina tick, which also rolls the day over, starts again, and so is a whole tick away.
void putOffTheTick() {
    // Without this the tick might fall due during a test and do the work that the task book, the
    // return to the game or the start is meant to do.
    PlayerManager::startPowerTimer();
}

/// "Go" on a task still to do, "Claim" on one done.
bool firstDailyTaskIsToDo() {
    // Compares with the configured text of the button. While yesterday's progress is kept, the
    // first row offers a claim instead.
    return support::childOf(kDaily, "list/0/btn").text() == GlobalConfigManager::getContent("TaskPanel_1");
}

TEST(TaskScreensOverDays, YesterdaysTasksAreGoneBeforeTheTickSeesTheNewDay) {
    {
        SCOPED_TRACE("midnight while the lobby shows");
        support::inOwnProcess([] {
            support::GameDriver game({.clock = kLateEvening}, fightsStartedToday);
            support::waitForLobby(game);
            putOffTheTick();
            // The clock jumps with the lobby open, so opening the book is the first occasion to
            // notice the new day.
            game.setClock(kJustAfterMidnight);
            openTasks(game);
            EXPECT_TRUE(firstDailyTaskIsToDo());
            EXPECT_FALSE(lobbyDot()) << "nor does the lobby's button still call for yesterday's claim";
            game.savePicture("tasks-just-after-midnight");
            // The narrower screen is there for the second picture; nothing is compared after it.
            screen().setNativeResolution({768, 1024});
            game.stepSeconds(0.5f);
            game.savePicture("tasks-just-after-midnight-768x1024");
        });
    }
    {
        SCOPED_TRACE("midnight while the game is in the background");
        support::inOwnProcess([] {
            support::GameDriver game({.clock = kLateEvening}, fightsStartedToday);
            support::waitForLobby(game);
            // Makes sure that there is something to claim before midnight, or its absence later
            // would prove nothing.
            ASSERT_TRUE(lobbyDot());
            game.background();
            game.setClock(kJustAfterMidnight);
            // Restarted after the clock was set and before the return, so the counter found gone
            // one step later was cleared by coming back to the game.
            putOffTheTick();
            game.foreground();
            game.step();
            EXPECT_FALSE(game.player().tasks.contains(kFights + 1000));
            openTasks(game);
            EXPECT_TRUE(firstDailyTaskIsToDo());
        });
    }
    SCOPED_TRACE("a start on the next day");
    support::inOwnProcess([] {
        // Plays the evening in another process and saves without claiming, so yesterday's progress
        // reaches the next start through the save.
        const support::GameDriver game({.clock = kLateEvening}, fightsStartedToday);
        DataManager::saveData(true);
    });
    // No callback sets up the player here: the state is what the evening's process has saved.
    support::GameDriver game({.clock = kJustAfterMidnight});
    // Waits for the main panel alone, so that the next check comes before the lobby has been fully
    // entered.
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DMainPanel"); }, 20));
    EXPECT_FALSE(game.player().tasks.contains(kFights + 1000)) << "before the lobby shows";
    support::waitForLobby(game);
    EXPECT_FALSE(lobbyDot());
    openTasks(game);
    EXPECT_TRUE(firstDailyTaskIsToDo());
}

}  // namespace
}  // namespace GameWorld
