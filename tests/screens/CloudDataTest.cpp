/*
 * Follows the choice between the record on this device and a copy from the cloud. The fixture
 * opens the panel with a copy from support::cloudCopy; the tests read its two cards, decline or
 * accept, and look at DataManager::player to see which record is in use. Accepting replaces the
 * whole record, so values worked out from the old one, such as the score, the highest plot and the
 * red dots, are compared before and after. In the last test the copy arrives during a fight, and
 * the offer waits for the exit.
 */
#include <map>

#include <gmock/gmock.h>

#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "meta/RedManager.h"
#include "screens/lobby/DCloudDataPanel.h"
#include "support/Screens.h"
#include "support/game/CloudSave.h"
#include "support/game/FightStart.h"
#include "support/game/NotificationLog.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

using support::GameDriver;

constexpr const char* kChoice = "DCloudDataPanel";
constexpr const char* kUpdate = "DsettingUpdatePanel";

class CloudChoice : public testing::Test {
protected:
    void open(const Ref<PlayerData>& copy) {
        support::openPanel(game, kChoice, copy);
        game.stepSeconds(0.5f);
    }

    // Card 0 shows the cloud copy, card 1 the record on this device.
    static std::vector<std::string> card(int index) {
        return support::visibleTexts(support::childOf(kChoice, "d" + std::to_string(index)));
    }
    static bool isShown(std::string_view path) { return support::childOf(kChoice, path).isShown(); }

    GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
};

TEST_F(CloudChoice, TheCardsShowBothRecords) {
    const Ref<PlayerData> copy = support::cloudCopy();
    copy->chapter = stageKey(3, 7);
    open(copy);
    EXPECT_THAT(card(0), testing::IsSupersetOf({"8", "128K", "350", "6", "3-7"}));
    EXPECT_THAT(card(1), testing::IsSupersetOf({"1", "0", "—"})) << "no stage cleared here; not \"1-0\"";
    // Integer arithmetic: 300 * 100 / 370 is 30000 / 370, cut to 81.
    EXPECT_FLOAT_EQ(support::childOf(kChoice, "d0/n56/n50").as<ui::ProgressBar>().value(), 300 * 100 / 370);
    EXPECT_FALSE(isShown("d0/n56/n50/Txt"));
    EXPECT_TRUE(isShown("d0/Equip50"));
    EXPECT_FALSE(isShown("d1/Equip50")) << "no second gun on this device";
    EXPECT_TRUE(isShown("d1/Equip0"));

    // Entering a chapter keys its stage 0: what is cleared is the whole chapter before it.
    copy->chapter = stageKey(2, 0);
    open(copy);
    EXPECT_THAT(card(0), testing::Contains(fmt::format("1-{}", ChapterManager::getChapter(1)->list.rowCount())));

    copy->level = 10;
    copy->BodyEquip.erase(50);
    open(copy);
    EXPECT_EQ(support::childOf(kChoice, "d0/n56/n50").as<ui::ProgressBar>().value(), 0);
    EXPECT_TRUE(isShown("d0/n56/n50/Txt")) << "at the top level";
    EXPECT_FALSE(isShown("d0/Equip50"));
}

TEST_F(CloudChoice, DecliningAsksFirstAndKeepsTheLocalRecord) {
    const Ref<PlayerData> local = DataManager::player;
    open(support::cloudCopy());

    game.tap(kChoice, "m_close");
    game.stepSeconds(0.5f);
    game.tap("DMessageBox3", "m_cancel");
    game.stepSeconds(0.5f);
    EXPECT_TRUE(PanelMgr::IsShow(kChoice));

    game.tap(kChoice, "m_close");
    game.stepSeconds(0.5f);
    // Set just before the confirmation, so that closing has a guide to stop.
    NewGuideManager::CurGuideType = NewGuideManager::Type_Talent;
    game.tap("DMessageBox3", "m_ok");
    game.stepSeconds(0.5f);
    EXPECT_FALSE(PanelMgr::IsShow(kChoice));
    EXPECT_EQ(DataManager::player, local);
    EXPECT_FALSE(NewGuideManager::isRunning()) << "closing stops the guide that ran over it";
}

TEST_F(CloudChoice, TakingTheCopySavesItAndRefreshesEverything) {
    // Held by reference, so the sizes read below include notifications that arrive later.
    auto& everything = support::NotificationLog::of(NotificationIDs::ID_UpdateAllData);
    auto& map = support::NotificationLog::of(NotificationIDs::ID_UpdateChapterMap);
    const int oldScore = PlayerManager::GetScore();
    constexpr int kDots[] = {RedManager::BodyEquipLv, RedManager::TalentLv, RedManager::WearEquip};
    std::map<int, bool> oldDots;
    for (const int dot : kDots) oldDots[dot] = RedManager::hasRed(dot);
    const int oldPlots = PlaceManager::fruits_maxIndex();
    const Ref<PlayerData> copy = support::cloudCopy();
    // A plot two above the highest index in use; a maximum kept from the old record would miss it.
    copy->fruitsData[oldPlots + 2] = makeRef<FruitsData>(0, 0, 1, 0, 0, 0, 0);
    open(copy);

    game.tap(kChoice, "YesBtn");
    EXPECT_EQ(PlaceManager::fruits_maxIndex(), oldPlots + 2) << "the plots of the old record are not kept";
    EXPECT_EQ(DataManager::player, copy);
    EXPECT_EQ(everything.size(), 1u);
    EXPECT_GT(PlayerManager::GetScore(), oldScore) << "the score of the old record is not kept";
    std::map<int, bool> dots;
    for (const int dot : kDots) dots[dot] = RedManager::hasRed(dot);
    // dots holds what the game showed right after the change. Asking again after forgetAll gives
    // the answers for the new record, so a dot left over from the old one would differ.
    RedManager::forgetAll();
    for (const int dot : kDots)
        EXPECT_EQ(dots[dot], RedManager::hasRed(dot)) << "red dot " << dot << " of the old record";
    // If both records lit the same dots, leftover ones would pass the comparison above unnoticed.
    EXPECT_NE(dots, oldDots) << "the copy should light other dots than the local record";
    // Read back into a separate record, so Money comes from the written bytes and not from the
    // copy in memory.
    PlayerData saved;
    ASSERT_TRUE(saved.read(*PlayerData::readByte(), false));
    EXPECT_EQ(saved.Money, copy->Money) << "written at once";

    // The update panel is still up at 1.4 s and gone by 1.7 s; the map is told once, within that
    // gap.
    game.stepSeconds(1.4f);
    EXPECT_TRUE(PanelMgr::IsShow(kUpdate));
    EXPECT_TRUE(map.empty());
    game.stepSeconds(0.3f);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_FALSE(PanelMgr::IsShow(kUpdate));
    EXPECT_FALSE(PanelMgr::IsShow(kChoice));
}

TEST(CloudChoiceInAFight, ACopyThatArrivesInAFightIsOfferedOnLeaving) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<PlayerData> copy = support::cloudCopy();
    DataManager::readCloudDataSucc(copy);
    fight.stepSeconds(1);
    EXPECT_FALSE(PanelMgr::IsShow(kChoice));

    // Leaving the fight must bring up the panel with the same copy, without a second call to
    // readCloudDataSucc.
    FightManager::exit();
    fight.stepSeconds(1);
    ASSERT_TRUE(PanelMgr::IsShow(kChoice));
    EXPECT_EQ(PanelMgr::GetPanel<DCloudDataPanel>()->player, copy);
}

}  // namespace
}  // namespace GameWorld
