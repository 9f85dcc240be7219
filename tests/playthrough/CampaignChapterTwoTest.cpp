#include <cstdlib>

#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "support/game/Player.h"

namespace GameWorld {
namespace {

using Guide = NewGuideManager;
using support::FightStart;
using support::Player;

/// The bosses whose capture opens plots 2 to 6, and the stages that bring them.
struct Captive {
    int monster;
    int plot;
    int level;
};
constexpr int kSpins = 3;
/// What the evolution lesson makes of the shotgun of 2-1.
constexpr int kRareShotgun = 302;

constexpr Captive kCaptives[] = {{3300, 2, 5}, {3301, 3, 10}, {310, 6, 12}, {2079, 4, 13}, {3302, 5, 15}};

uint64_t seed() {
    const char* value = std::getenv("OVERRIPE_SEED");
    return value ? std::strtoull(value, nullptr, 10) : 1;
}

/// Every stage of `chapter` in turn, by its stand on the map, the first one too unless the story started it.
void playTheChapter(Player& player, int chapter, int from, const std::function<void()>& beforeEach = {}) {
    const int stages = ChapterManager::getChapter(chapter)->list.rowCount();
    for (int level = from; level <= stages; ++level) {
        if (beforeEach) beforeEach();
        const int stage = stageKey(chapter, level);
        ASSERT_TRUE(player.enterStage(stage)) << "stage " << stage << ": " << player.lastActions();
        ASSERT_TRUE(player.playStage()) << "stage " << stage << ": " << player.lastActions();
    }
}

// The new player of chapter 1 goes on through chapter 2 by touches alone: before each stage it opens the star boxes it
// has earned and spends what the stages paid on its gear, talents and orchard, and it catches the boss at the end of
// each act and the tombstone of 2-12, whose plots it plants. Only the end is read from the record.
TEST(Campaign, ThePlayerGoesOnToClearChapterTwo) {
    FightStart game(FightStart::Newcomer{}, {.seed = seed()});
    Player player(game);
    player.pictureTheSteps(
        {Guide::Type_Talent_2, Guide::Type_Equip, Guide::Type_Inten_2, Guide::Type_Change_Gun2_2, Guide::Type_Compose});
    ASSERT_NO_THROW(player.readTheStory());
    ASSERT_TRUE(player.playStage()) << "stage 1-1: " << player.lastActions();
    playTheChapter(player, 1, 2);
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(player.lookUntil([] { return Guide::CurGuideType == Guide::Type_Airc && Player::fingerTip(); }, 30))
        << player.lastActions();
    ASSERT_TRUE(player.flyOn()) << player.lastActions();

    int boxesOpened = 0, levelsBought = 0, talentsSpun = 0, orchardTaps = 0;
    const auto spendWhatWasPaid = [&] {
        // A lesson that the last stage's win started comes first, as the finger asks.
        ASSERT_TRUE(player.lookUntil([] { return Guide::CurGuideType == Guide::Type_Null; }, 60))
            << player.lastActions();
        boxesOpened += player.openTheStarBoxes();
        levelsBought += player.levelTheGear();
        talentsSpun += player.spinTheTalents(kSpins);
        orchardTaps += player.tendTheOrchard();
    };
    playTheChapter(player, 2, 1, spendWhatWasPaid);
    if (testing::Test::HasFatalFailure()) return;
    // The last boss's plot is planted too.
    spendWhatWasPaid();
    game.savePicture("campaign_orchard_planted");
    ASSERT_TRUE(player.goToTheMap()) << player.lastActions();
    game.stepSeconds(1.5f);
    game.savePicture("campaign_chapter_two_cleared");

    EXPECT_THAT(GlobalConfigManager::missingTextKeys(), testing::IsEmpty()) << "texts asked for that no table has";
    const PlayerData& record = game.player();
    EXPECT_EQ(record.chapter, stageKey(2, 15)) << "chapter 2 is cleared";
    EXPECT_GT(boxesOpened, 0) << "the chapter's star boxes were opened";
    EXPECT_GT(levelsBought, 0) << "the gear was levelled";
    EXPECT_TRUE(PlayerManager::getBodyEquip(BodySlot::SecondGun)) << "a second gun is worn beside the first";
    EXPECT_GT(talentsSpun, 0) << "talents were bought";
    EXPECT_GT(orchardTaps, int(std::size(kCaptives))) << "the plots were planted and their zombies levelled";
    EXPECT_FALSE(player.sawAVideo()) << "nothing needed a video";
    EXPECT_THAT(player.brokenPromises(), testing::IsEmpty()) << "each win paid what its stage's card promised";
    // The second visit to the talents after 1-10; the shotgun of 2-1 worn in the pistol's place and levelled,
    // switched to in 2-2 and evolved after it: each lesson's last step was followed.
    for (const auto& [lesson, lastStep] : {std::pair{Guide::Type_Talent_2, 3},
                                           {Guide::Type_Equip, 4},
                                           {Guide::Type_Inten_2, 3},
                                           {Guide::Type_Change_Gun2_2, 1},
                                           {Guide::Type_Compose, 9}}) {
        EXPECT_TRUE(player.followed(lesson, lastStep)) << "guide " << int(lesson);
        EXPECT_TRUE(Guide::IsCompleteGudieID(lesson)) << "guide " << int(lesson);
    }
    EXPECT_EQ(PlayerManager::getBodyEquip(BodySlot::Gun)->id, kRareShotgun)
        << "the shotgun took the pistol's place and was evolved there";
    for (const Captive& captive : kCaptives) {
        EXPECT_TRUE(record.Arrest.contains(captive.monster)) << "the boss of stage 2-" << captive.level;
        EXPECT_TRUE(record.fruitsData.contains(captive.plot)) << "plot " << captive.plot << " is open";
        EXPECT_GT(PlaceManager::getTime(captive.plot), 0) << "plot " << captive.plot << " is planted";
    }
}

}  // namespace
}  // namespace GameWorld
