// A fight in each level scene, as the player sees it from the foot of the lane.
#include <gtest/gtest.h>

#include "support/game/LevelScenes.h"

namespace support {
namespace {

class LevelSceneLooks : public testing::TestWithParam<LevelScene> {};

TEST_P(LevelSceneLooks, AFightInIt) {
    const LevelScene& scene = GetParam();
    FightStart fight;
    ASSERT_TRUE(enterLevelScene(fight, scene));
    fight.idleUntil([] { return false; }, 3.5f);
    fight.savePicture("level-" + std::to_string(scene.sid) + "-coming");
    fight.playUntil([] { return false; }, 1.2f);
    fight.savePicture("level-" + std::to_string(scene.sid) + "-fight");
}

// A shot where the diver went under splashes in the riverside's backwater.
TEST(RiversideLooks, ASplashWhereTheDiverWentUnder) {
    FightStart fight;
    const auto diver = enterBesideADiver(fight);
    ASSERT_TRUE(diver);
    ASSERT_TRUE(shootWhereItWentUnder(fight, *diver));
    // The finger lifts, and with it the stick that hid the spot.
    fight.release();
    fight.step(8);
    fight.savePicture("level-2-splash");
}

INSTANTIATE_TEST_SUITE_P(, LevelSceneLooks, testing::ValuesIn(levelScenes()),
                         [](const testing::TestParamInfo<LevelScene>& info) { return info.param.name; });

}  // namespace
}  // namespace support
