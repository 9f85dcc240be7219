/*
 * Drives the "DFightEnter2" panel in a running game and checks what it shows for a level and what
 * its start button sets going. The tests write to the config or the player's data first and open
 * the panel afterwards; to see a changed state they hide it, write again and reopen. A start is
 * judged by its traces: stamina taken, the notification heard, the loading panel and the level
 * that GameWorld holds.
 */
#include <gmock/gmock.h>

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/NodeCfg.h"
#include "data/player/TaskSave.h"
#include "frame/scenes/GameWorld.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/ui/Ui.h"
#include "support/Screens.h"
#include "support/game/NotificationLog.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int kChapter = 2;
constexpr int kStamina = 30;

/// The levels of chapter 2 on view, with the first cleared.
class LevelDetail : public testing::Test {
protected:
    // Hands out a reference into the loaded config, so what a test writes through chapter() or
    // level() is what the panel reads. The list index is the level number itself, with no offset.
    static ChapterCfg::C_c_cfg& chapter() { return GlobalConfigManager::ChapterCfg2()->cfg[kChapter]; }
    static ChapterCfg::C_c_cfg_list& level(int number) { return chapter().list[number]; }

    BasePanel& open(int number) {
        BasePanel& panel = support::openPanel(game, "DFightEnter2", number);
        game.stepSeconds(0.5f);
        return panel;
    }
    static ui::Object& child(std::string_view path) { return support::childOf("DFightEnter2", path); }
    static int page() { return PanelMgr::GetPanel("DFightEnter2")->content()->controller("c1").page(); }

    support::GameDriver game{{}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.chapter = stageKey(kChapter, 1);
                                 player.chapter_select = kChapter;
                                 player.power = kStamina;
                             }};
};

TEST_F(LevelDetail, ShowsTheLevelItsCostAndDrops) {
    // Row 0 is an empty placeholder, so these four rows give three cells, and cell 1 comes from
    // row 2. The second number of that row, 3001, is the key checked below.
    GlobalConfigManager::ChapterCfg2()->pshow.edit()[stageKey(kChapter, 2)].drop =
        IntRows{IntList{}, IntList{3, 1, 300}, IntList{1, 3001, 2}, IntList{2, 4001, 1}};
    open(2);
    EXPECT_THAT(support::visibleTexts("DFightEnter2"),
                testing::IsSupersetOf({"Stage 2-2", "Fight!", "6", "300+", "First win", "Chance"}));
    EXPECT_THAT(support::layoutFaults("DFightEnter2"), testing::IsEmpty());

    const auto& drops = child("n44/n4").as<ui::List>();
    ASSERT_EQ(drops.count(), 3);
    EXPECT_EQ(drops.itemAt(1)._key.as<int16_t>(), 3001);
    game.tap("DFightEnter2", "n44/n4/1");
    game.stepSeconds(0.5f);
    EXPECT_TRUE(PanelMgr::IsShow("DItemTipPanel1"));
}

// A first win's drop is paid once: on a stage already won, the card says that it has been taken.
TEST_F(LevelDetail, AWonStagesFirstWinDropsShowAsTaken) {
    GlobalConfigManager::ChapterCfg2()->pshow.edit()[stageKey(kChapter, 1)].drop =
        IntRows{IntList{}, IntList{3, 1, 300}, IntList{1, 3001, 2}};
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won);
        game.player().chapterStar.resize(kChapter);
        // The outer index is the chapter less one and the inner one the level less one. Chapter 2
        // is entry 1, hence the resize to 2 above, and the single number is level 1's stars.
        game.player().chapterStar[kChapter - 1] = {won ? 2 : 0};
        open(1);
        const auto texts = support::visibleTexts("DFightEnter2");
        EXPECT_EQ(std::ranges::count(texts, "First win"), won ? 0 : 1);
        EXPECT_EQ(std::ranges::count(texts, "Taken"), won ? 1 : 0);
        EXPECT_FLOAT_EQ(child("n44/n4/1/Icon").alpha(), won ? 0.5f : 1.f);
        game.savePicture(won ? "level-detail-first-win-taken" : "level-detail-first-win");
        PanelMgr::hide("DFightEnter2");
        game.step();
    }
}

TEST_F(LevelDetail, TooLittleStaminaOffersToBuyAndStartsNothing) {
    const auto& heard = support::NotificationLog::of(NotificationIDs::IDPlayRecPower);
    // One below the price is the closest case that must be refused.
    DataManager::player->power = chapter().power - 1;
    open(2);
    game.tap("DFightEnter2", "n21");
    // Longer than the second by which a start is delayed, so a start wrongly under way would have
    // shown by now.
    game.stepSeconds(2);
    EXPECT_TRUE(PanelMgr::IsShow("DBuyPowerPanel"));
    EXPECT_TRUE(PanelMgr::IsShow("DFightEnter2"));
    EXPECT_THAT(heard, SizeIs(0));
    EXPECT_FALSE(PanelMgr::IsShow("DFightLoadingPanel"));
}

TEST_F(LevelDetail, TwoTapsOnTheStartEnterOneFightASecondLater) {
    const auto& heard = support::NotificationLog::of(NotificationIDs::IDPlayRecPower);
    open(2);
    game.tap("DFightEnter2", "n21");
    game.stepSeconds(0.3f);
    // This tap falls about 0.3 seconds into the delay, and the next check comes at about 0.6,
    // before the fight may load. A second start would be heard twice and take the price twice.
    game.tap("DFightEnter2", "n21");
    game.stepSeconds(0.3f);
    EXPECT_FALSE(PanelMgr::IsShow("DFightLoadingPanel"));
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DFightLoadingPanel"); }, 2));

    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_EQ(heard[0].toInt(), chapter().power);
    EXPECT_EQ(DataManager::player->power, kStamina - chapter().power);
    EXPECT_FALSE(PanelMgr::IsShow("DFightEnter2"));
    EXPECT_EQ(GameWorld::Instance().level, 2);
}

// As it always has, a start goes ahead when the screen is hidden in the second before it.
TEST_F(LevelDetail, TheDelayedStartOutlivesTheScreen) {
    open(1);
    game.tap("DFightEnter2", "n21");
    PanelMgr::hide("DFightEnter2");
    EXPECT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DFightLoadingPanel"); }, 2));
    EXPECT_EQ(GameWorld::Instance().level, 1);
}

TEST_F(LevelDetail, AClearedSpecialLevelCannotBeStartedAgain) {
    level(2).spelv = 1;
    open(2);
    EXPECT_EQ(page(), 3);
    EXPECT_TRUE(child("n21").isEnabled());
    EXPECT_TRUE(child("n21/price").isVisible());
    PanelMgr::hide("DFightEnter2");

    // Progress holds the last cleared stage. It stood at level 1 for the first opening, so the
    // special level could still be played; now the same level counts as cleared.
    DataManager::player->chapter = stageKey(kChapter, 2);
    open(2);
    EXPECT_FALSE(child("n21").isEnabled());
    EXPECT_EQ(child("n21").text(), "Cleared");
    EXPECT_FALSE(child("n21/price").isVisible()) << "a start that cannot be pressed shows no stamina price";
    EXPECT_FALSE(child("n53").text().empty());
}

TEST_F(LevelDetail, CarriedPackagesShowOnlyForAPlayerWithMoreThanTwo) {
    level(1).eshow = 0;
    auto& owned = DataManager::player->TaciPags;
    for (const int id : {5006, 5002}) owned[id] = makeRef<TactPagData>(id);
    open(1);
    EXPECT_EQ(page(), 2);
    PanelMgr::hide("DFightEnter2");

    owned[5003] = makeRef<TactPagData>(5003);
    // -1 is an empty slot, so three slots give two cells. The third owned package is what turns
    // the panel from page 2 to page 0.
    DataManager::player->EquipTaci = {5006, -1, 5002};
    open(1);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(child("n45/n4").as<ui::List>().count(), 2);

    game.tap("DFightEnter2", "n45/n4/0");
    game.stepSeconds(0.4f);
    EXPECT_TRUE(PanelMgr::IsShow("DMainTacticsPanel")) << "a tap leads to the packages' own screen";
}

TEST_F(LevelDetail, ObjectivesFillTheSlotsMainFirstAndShowTheirStars) {
    C_c_cfg_list_cond& cond = level(2).cond.create();
    // In each row the second number is the kind of objective and the third its amount: {0, 6, 50}
    // reads as 50% health, {0, 5, 4} as four head shots. Row 0 is a placeholder again, so two main
    // rows and one minor row fill n40 to n42.
    cond.main = IntRows{IntList{}, IntList{0, 1, 0}, IntList{0, 6, 50}};
    cond.minor = IntRows{IntList{}, IntList{0, 5, 4}};
    open(2);
    std::vector<std::string> texts;
    for (const char* slot : {"n40", "n41", "n42"}) {
        texts.push_back(child(fmt::format("{}/n3", slot)).text());
        EXPECT_EQ(child(slot).as<ui::Component>().controller("c1").page(), 0) << slot;
    }
    EXPECT_THAT(texts, ElementsAre("Clear every zombie", "Finish with 50% health or more", "Head shots: 4"));
    PanelMgr::hide("DFightEnter2");

    // A star won, with only the health objective met.
    DataManager::player->chapterStar = {{3}, {0, 1}};
    DataManager::player->chaptertask[stageKey(kChapter, 2)] = makeRef<TaskSave>();
    DataManager::player->chaptertask[stageKey(kChapter, 2)]->tasks[6] = true;
    open(2);
    std::vector<int> pages;
    for (const char* slot : {"n40", "n41", "n42"}) {
        pages.push_back(child(slot).as<ui::Component>().controller("c1").page());
    }
    // Page 0 was the look without stars. With a star won, a met objective shows page 2 and an
    // unmet one page 1; only kind 6 was marked in `tasks`, and that is the second slot, n41.
    EXPECT_THAT(pages, ElementsAre(1, 2, 1));
    EXPECT_FALSE(child("n41/n2").isGreyed());
    EXPECT_TRUE(child("n40/n2").isGreyed());
}

TEST_F(LevelDetail, AGuidedEntryHidesTheCloseButton) {
    NewGuideManager::CurGuideType = NewGuideManager::Type_EnterChapter_1_1;
    open(1);
    EXPECT_FALSE(child("m_close2").isVisible());
    PanelMgr::hide("DFightEnter2");
    // The guide type is static, so it must be set back before the second open. EXPECT above,
    // unlike ASSERT, lets the test reach this line even when it fails.
    NewGuideManager::CurGuideType = NewGuideManager::Type_Null;
    open(1);
    EXPECT_TRUE(child("m_close2").isVisible());
}

TEST_F(LevelDetail, ReportsTheLevelsFunnelStepsOnOpenAndOnStart) {
    // Entry 1 is reported at opening and entry 2 at the tap on start, without waiting for the
    // delayed fight.
    GlobalConfigManager::NodeCfg()->chapter.edit()[stageKey(kChapter, 1)].enter = IntList{0, 3000, 3010};
    open(1);
    EXPECT_EQ(DataManager::player->node_index, 3000);
    game.tap("DFightEnter2", "n21");
    EXPECT_EQ(DataManager::player->node_index, 3010);
}

}  // namespace
}  // namespace GameWorld
