#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fight/actors/FightObject.h"
#include "fight/buffs/BufferComponent.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

using testing::ElementsAre;

// Buffs of the shipped table.
constexpr int kFrozen = 2050;     // category 1, 3 s
constexpr int kBurning = 2051;    // category 2, 4 s, -6 every 0.5 s, 2 more a level
constexpr int kParalysed = 2052;  // category 4, 2 s
constexpr int kFireproof = 2056;  // category 3, removes burning, 10 s cool-down
constexpr int kScorched = 2057;   // category 2, 2 s, -3 a second
constexpr int kJuiceSip = 2058;   // heals once and ends

/// An actor that notes what its buffs do to it.
struct Holder : FightObject {
    Holder() { bufferComponent = makeRef<BufferComponent>(this); }

    bool onTakeDamage(Ref<BaseObject>, int damage, const Collision*, Handle<Collider>) override {
        hurt.push_back(damage);
        return true;
    }
    void UpdateAnimatorSpeed(bool, float speed) override { animatorSpeed = speed; }
    void onBufferExuct(int id, int md) override { heard.push_back(fmt::format("start {} {}", id, md)); }
    void onBufferHandle(int id) override {
        ++ticks[id];
        if (onTick) onTick(id);
    }
    void onBufferRemove(int id, int md) override { heard.push_back(fmt::format("end {} {}", id, md)); }

    BufferComponent& buffs() { return *bufferComponent; }

    std::vector<int> hurt;
    std::vector<std::string> heard;
    std::map<int, int> ticks;
    float animatorSpeed = -1;
    std::function<void(int)> onTick;
};

/// Steps the game and the holder's buffs together, as the actor's own update would.
void play(support::Driver& driver, Holder& holder, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) {
        driver.step();
        holder.buffs().update();
    }
}

TEST(Buffs, TickByLevelCountTheirCategoryAndEndOnlyWhenTheLastOfItGoes) {
    support::Driver driver({.scene = support::kEmptyScene});
    const auto holder = makeRef<Holder>();
    holder->buffs().AddBuff(kBurning, 3);
    holder->buffs().AddBuff(kScorched);
    EXPECT_EQ(holder->specialMd[2], 2);
    EXPECT_TRUE(holder->buffs().hasValidByMd(2));

    play(driver, *holder, 2.2f);
    EXPECT_EQ(holder->buffs().GetBufferByMd(2)->bufferid, kBurning);
    EXPECT_THAT(holder->heard, ElementsAre("start 2051 2", "start 2057 2"));
    EXPECT_GE(holder->ticks[kScorched], 2);

    play(driver, *holder, 2.2f);
    EXPECT_THAT(holder->heard, ElementsAre("start 2051 2", "start 2057 2", "end 2051 2"));
    EXPECT_EQ(holder->specialMd[2], 0);
    EXPECT_FALSE(holder->buffs().hasValidByMd(2));
    // Level 3 of -6 with 2 a level, every half second for 4 s, and the scorch every second for 2 s.
    const auto burns = std::count(holder->hurt.begin(), holder->hurt.end(), 12);
    const auto scorches = std::count(holder->hurt.begin(), holder->hurt.end(), 3);
    EXPECT_TRUE(burns == 8 || burns == 9) << burns;
    EXPECT_TRUE(scorches == 2 || scorches == 3) << scorches;
    EXPECT_EQ(burns + scorches, countOf(holder->hurt));
}

TEST(Buffs, ARefreshOnlyMovesTheEnd) {
    support::Driver driver({.scene = support::kEmptyScene});
    const auto holder = makeRef<Holder>();
    holder->buffs().AddBuff(kBurning);
    play(driver, *holder, 3);
    const int ticks = holder->ticks[kBurning];
    holder->buffs().AddBuff(kBurning);
    EXPECT_EQ(holder->ticks[kBurning], ticks);
    EXPECT_EQ(holder->specialMd[2], 1);
    play(driver, *holder, 3.5f);
    EXPECT_TRUE(holder->buffs().hasValid(kBurning));
    play(driver, *holder, 1);
    EXPECT_FALSE(holder->buffs().hasValid(kBurning));
    EXPECT_THAT(holder->heard, ElementsAre("start 2051 2", "end 2051 2"));
}

TEST(Buffs, FreezingStillsTheAnimationUntilItEnds) {
    support::Driver driver({.scene = support::kEmptyScene});
    const auto holder = makeRef<Holder>();
    holder->buffs().AddBuff(kFrozen);
    holder->buffs().AddBuff(kParalysed);
    play(driver, *holder, 1);
    EXPECT_EQ(holder->animatorSpeed, 0);
    EXPECT_TRUE(holder->buffs().hasValidByMd(4));
    play(driver, *holder, 2.5f);
    EXPECT_EQ(holder->animatorSpeed, 1);
    EXPECT_FALSE(holder->buffs().hasValidByMd(1));
    EXPECT_FALSE(holder->buffs().hasValidByMd(4));
    EXPECT_TRUE(holder->hurt.empty());
}

TEST(Buffs, AnInstantBuffTicksOnceAndEndsInTheSamePass) {
    support::Driver driver({.scene = support::kEmptyScene});
    const auto holder = makeRef<Holder>();
    holder->buffs().AddBuff(kJuiceSip);
    play(driver, *holder, 0.5f);
    EXPECT_EQ(holder->ticks[kJuiceSip], 1);
    EXPECT_THAT(holder->heard, ElementsAre("start 2058 0", "end 2058 0"));
}

// A buff that a tick adds waits for the end of the pass, and its cool-down, taken when it was asked for, does not
// refuse it then. A buff that it replaces goes at the next pass.
TEST(Buffs, WhatATickAddsComesAfterThePassAndKeepsItsCoolDown) {
    support::Driver driver({.scene = support::kEmptyScene});
    const auto holder = makeRef<Holder>();
    holder->onTick = [&](int id) {
        if (id == kBurning && !holder->buffs().GetBuffer(kFireproof)) holder->buffs().AddBuff(kFireproof);
    };
    holder->buffs().AddBuff(kBurning);
    play(driver, *holder, 0.1f);
    EXPECT_TRUE(holder->buffs().hasValid(kFireproof));
    EXPECT_FALSE(holder->buffs().hasValid(kBurning));
    EXPECT_THAT(holder->heard, ElementsAre("start 2051 2", "start 2056 3", "end 2051 2"));

    // The cool-down holds for a second application.
    play(driver, *holder, 3.5f);
    holder->buffs().AddBuff(kFireproof);
    EXPECT_FALSE(holder->buffs().hasValid(kFireproof));
}

TEST(Buffs, RemovalsAreForWhatIsHeldAndRemoveAllForgetsTheQueues) {
    support::Driver driver({.scene = support::kEmptyScene});
    const auto holder = makeRef<Holder>();
    holder->buffs().Remove(kFrozen);
    holder->buffs().AddBuff(kFrozen);
    play(driver, *holder, 0.5f);
    EXPECT_TRUE(holder->buffs().hasValid(kFrozen));

    holder->buffs().Remove(kFrozen);
    holder->buffs().RemoveAll();
    EXPECT_TRUE(holder->buffs().BuffList.empty());
    holder->buffs().AddBuff(kFrozen);
    play(driver, *holder, 0.5f);
    EXPECT_TRUE(holder->buffs().hasValid(kFrozen));
    EXPECT_EQ(holder->specialMd[1], 1);
}

TEST(Buffs, AnUnknownIdAddsNothing) {
    support::Driver driver({.scene = support::kEmptyScene});
    const auto holder = makeRef<Holder>();
    holder->buffs().AddBuff(9999);
    holder->buffs().AddBuff(-1);
    EXPECT_TRUE(holder->buffs().BuffList.empty());
}

}  // namespace
}  // namespace GameWorld
