/*
 * Checks an arc's peak, its landing and the clamping of its time, and that an arc of zero duration
 * gives a zero start velocity.
 */
#include <gtest/gtest.h>

#include "fight/weapons/ParabolaPath.h"

namespace GameWorld {
namespace {

TEST(ParabolaPath, PeaksAboveTheHigherEndAndLandsExactly) {
    ParabolaPath path(kZero, {10, 0, 0}, 5, -9.8f);
    EXPECT_FLOAT_EQ(path.upTime(), std::sqrt(10 / 9.8f));
    EXPECT_LT(glm::distance(path.top(), Vec3(5, 5, 0)), 0.001f);

    const Vec3 ledge(-3, 4, 7);
    path.Init({1, 1, 1}, ledge, 2, -9.8f);
    // The height counts from the higher end: 4 + 2 = 6, not 1 + 2 = 3.
    EXPECT_NEAR(path.top().y, 6, 0.001f);
    EXPECT_LT(glm::distance(path.GetPosition(path.totalTime() - 0.001f), ledge), 0.02f);

    path.setTime(9);
    EXPECT_LT(path.position().y, 0);
    path.isClampStartEnd = true;
    path.setTime(9);
    EXPECT_EQ(path.position(), ledge);
}

TEST(ParabolaPath, AnArcThatTakesNoTimeStaysFinite) {
    EXPECT_EQ(ParabolaPath(kZero, kRight, 0, -9.8f).velocityStart(), kZero);
}

}  // namespace
}  // namespace GameWorld
