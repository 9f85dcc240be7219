/*
 * Plays the lucky roll's panel through the rewarded video, the turning wheel and the prize panel,
 * and checks that the prize paid is the one under the pointer and is paid once. A spin needs a
 * loaded video, so loadVideo() comes before it, and skipTheWait() both ends the wait and loads the
 * next one. spin() returns when the video is over, with the wheel still to stop. Prizes come from
 * the config, so the tests compare balances before and after.
 */
#include <cmath>
#include <map>
#include <tuple>

#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "meta/RollManager.h"
#include "platform/services/Adverts.h"
#include "platform/ui/Ui.h"
#include "services/MobileAdsManager.h"
#include "support/Screens.h"
#include "support/game/Lobby.h"
#include "ui/BasePanel.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld {
namespace {

constexpr const char* kRoll = "DFightRollPanel";
constexpr int kSegments = 6;

/// The lobby of a player who has reached the lucky roll, with a video ready.
class LuckyRoll : public testing::Test {
protected:
    void SetUp() override { support::waitForLobby(game); }

    // A failed ASSERT leaves this helper only, not the test that called it.
    void loadVideo() {
        MobileAdsManager::loadRewarded();
        ASSERT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded));
    }

    void open() {
        game.tap("DFightEnter", "n42");
        ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(kRoll) && PanelMgr::GetPanel(kRoll)->isReady(); }));
        game.stepSeconds(0.5f);
    }
    /// Taps the spin button and watches the video to its end.
    void spin() {
        game.tap(kRoll, "n4");
        ASSERT_TRUE(game.stepUntil([] { return !MobileAdsManager::isPlaying; }));
    }
    /// Lets the last spin's wait run out.
    void skipTheWait() {
        // Ages the last spin by an hour instead of running the game that long. UpdateTime() has to
        // follow, so that RollManager works from the new stamp.
        game.player().roll_time -= 3600;
        RollManager::UpdateTime();
        game.step();
        loadVideo();
    }

    /// The segment, from 1, that the pointer at the top of the wheel shows.
    static int segmentUnderThePointer() {
        const float turned = PanelMgr::GetPanel(kRoll)->content()->child("n0").rotation();
        // Each segment covers 60 degrees and segment 1 rests at 30. So 30 gives step 0 and segment
        // 1, 90 gives segment 2, and 390, one full turn on, gives step 6 and segment 1 again. At
        // -30 the step is -1, whose remainder stays -1 in C++; adding kSegments makes it 5, which
        // is segment 6.
        const int steps = static_cast<int>(std::lround((turned - 30) / 60));
        return ((steps % kSegments) + kSegments) % kSegments + 1;
    }
    static const C_c_rollreward& prizeOf(int segment) {
        for (const C_c_rollreward* prize : RollManager::GetRewards()) {
            if (prize->index == segment) return *prize;
        }
        throw std::runtime_error("no prize on that segment");
    }
    // Stamina lies in the player's `power` and not among the items, so its balance is read apart.
    int owned(int id) const { return id == ItemId::Stamina ? game.player().power : PlayerManager::getItemNum(id); }
    /// Everything that a prize of the wheel may add to.
    auto belongings() const {
        const PlayerData& p = game.player();
        return std::tuple(p.Money, p.Diamonds, p.power, p.item);
    }
    static ui::Button& spinButton() { return support::childOf(kRoll, "n4").as<ui::Button>(); }

    support::GameDriver game{{.seed = 11}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.chapter = stageKey(1, 8);
                                 player.power = 10;
                             }};
};

TEST_F(LuckyRoll, PaysTheSegmentThatItStopsOnOnce) {
    loadVideo();
    open();
    EXPECT_THAT(support::visibleTexts(kRoll), testing::Contains("Spins left today: 3/3"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round > 0) skipTheWait();
        spin();
        ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DItemGetPanel"); }, 10));
        const C_c_rollreward& prize = prizeOf(segmentUnderThePointer());
        const int id = prize.awd[1];
        // Read while the prize panel is already up: the pay arrives after that, within the next
        // 1.5 seconds. `awd` holds the item's id at 1 and the amount at 2.
        const int before = owned(id);
        game.stepSeconds(1.5f);
        EXPECT_EQ(owned(id), before + prize.awd[2]);
        EXPECT_EQ(game.player().roll_num, round + 1);

        PanelMgr::hide("DItemGetPanel");
        game.stepSeconds(2);
        EXPECT_EQ(owned(id), before + prize.awd[2]);
    }
    EXPECT_THAT(support::visibleTexts(kRoll), testing::Contains("Spins left today: 1/3"));
    // No skipTheWait() follows the second spin, so its wait is still running.
    EXPECT_TRUE(RollManager::IsCd());
}

TEST_F(LuckyRoll, TheBackKeyDuringTheSpinPaysTheSegmentsPrizeOnce) {
    loadVideo();
    open();
    spin();
    game.stepSeconds(1);
    ASSERT_FALSE(PanelMgr::IsShow("DItemGetPanel"));
    // The close button refuses while the wheel turns.
    game.tap(kRoll, "n6");
    game.step();
    ASSERT_TRUE(PanelMgr::IsShow(kRoll));

    std::map<int, int> before;
    // The segment is read only once the wheel has stopped, so the balance of every possible prize
    // is noted beforehand. Prizes of the same item just write the same number again.
    for (const C_c_rollreward* prize : RollManager::GetRewards()) before[prize->awd[1]] = owned(prize->awd[1]);
    game.back();
    game.step();
    ASSERT_FALSE(PanelMgr::IsShow(kRoll));
    // Leaving the stage brings the wheel to its end, on the segment that was drawn.
    const C_c_rollreward& prize = prizeOf(segmentUnderThePointer());
    EXPECT_EQ(owned(prize.awd[1]), before[prize.awd[1]] + prize.awd[2]);
    EXPECT_EQ(game.player().roll_num, 1);

    const auto paid = belongings();
    game.stepSeconds(8);
    EXPECT_EQ(belongings(), paid);
    EXPECT_EQ(game.player().roll_num, 1);
    EXPECT_FALSE(PanelMgr::IsShow("DItemGetPanel"));
}

// The last spin's segment must not be paid for a spin whose draw has not come yet.
TEST_F(LuckyRoll, ClosingBeforeTheDrawPaysNothing) {
    loadVideo();
    open();
    spin();
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DItemGetPanel"); }, 10));
    game.stepSeconds(1);
    PanelMgr::hide("DItemGetPanel");
    skipTheWait();

    const auto before = belongings();
    // Tapped directly, as spin() would wait for the video to end and the panel has to be hidden
    // while it plays.
    game.tap(kRoll, "n4");
    game.step();
    ASSERT_TRUE(MobileAdsManager::isPlaying);
    PanelMgr::hide(kRoll);
    game.step();
    EXPECT_EQ(game.player().roll_num, 1);
    EXPECT_EQ(belongings(), before);
}

TEST_F(LuckyRoll, AFailedVideoLetsThePlayerTryAgain) {
    platform::adverts().failsToLoad = true;
    open();
    ASSERT_TRUE(spinButton().isEnabled());
    game.tap(kRoll, "n4");
    game.stepSeconds(0.3f);
    EXPECT_THAT(support::visibleTexts("DTipCenter"),
                testing::Contains("No video is ready yet. Try again in a moment!"));
    EXPECT_TRUE(spinButton().isEnabled());
    EXPECT_EQ(game.player().roll_num, 0);

    // The toast gone, a tap asks again.
    game.stepSeconds(3.5f);
    // Without the pause the first toast could still satisfy the check below, and a tap that did
    // nothing would go unnoticed.
    game.tap(kRoll, "n4");
    game.stepSeconds(0.3f);
    EXPECT_THAT(support::visibleTexts("DTipCenter"),
                testing::Contains("No video is ready yet. Try again in a moment!"));
}

TEST_F(LuckyRoll, TheLastSpinOfTheDayCountsDownToMidnight) {
    loadVideo();
    // Leaves one spin: with three a day, two count as used. The stamp set an hour back ends the
    // wait between spins, so the button can be tapped at once.
    game.player().roll_num = static_cast<uint8_t>(GlobalConfigManager::ChapterCfg2()->Roll->num - 1);
    game.player().roll_time = GlobalFunction::nowTime() - 3600;
    RollManager::UpdateTime();
    open();
    spin();
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DItemGetPanel"); }, 10));
    PanelMgr::hide("DItemGetPanel");
    game.stepSeconds(1);
    EXPECT_FALSE(spinButton().isEnabled());
    // The count runs to midnight, so 11:59 holds for a driver clock just past noon.
    EXPECT_EQ(support::childOf(kRoll, "n4/n21").text(), "New spins in 11:59");
}

}  // namespace
}  // namespace GameWorld
