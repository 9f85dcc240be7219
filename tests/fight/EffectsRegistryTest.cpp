#include <gtest/gtest.h>

#include "fight/effects/EffectsManager.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

constexpr int kFrozen = 2055;    // plays until removed; one instance an owner before reuse
constexpr int kShotDown = 2056;  // plays 0.8 s

int liveCount(int owner, int effect) {
    const EffectsManager::Instances* live = EffectsManager::GetObjectEffects(owner, effect);
    return live ? countOf(*live) : -1;
}

TEST(EffectsRegistry, ASecondPlayWhileTheFirstPlaysMakesAnotherAndAnIdleOneIsReused) {
    support::Driver driver({.scene = support::kEmptyScene});
    std::vector<Handle<EffectObject>> played;
    const auto note = [&](EffectObject& effect) { played.push_back(&effect); };
    EffectsManager::PlayEff(0, kFrozen, {forever, note}, {1, 0, 5});
    driver.step(5);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0]->isPlaying());
    EXPECT_EQ(played[0]->baseObject->position(), Vec3(1, 0, 5));

    EffectsManager::PlayEff(0, kFrozen, {forever, note}, {2, 0, 5});
    driver.step(5);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_NE(played[0].get(), played[1].get());
    EXPECT_EQ(liveCount(0, kFrozen), 2);

    // A stopped one leaves the registry; the next play makes a new one, and the effect stays known by its id.
    played[0]->Stop();
    played[1]->Stop();
    EXPECT_EQ(liveCount(0, kFrozen), 0);
    EXPECT_TRUE(EffectsManager::HasIdEff(0, kFrozen));
    EffectsManager::PlayEff(0, kFrozen, {forever, note});
    driver.step(5);
    EXPECT_EQ(liveCount(0, kFrozen), 1);
}

TEST(EffectsRegistry, AnEffectWithAPlayTimeEndsByItselfAndLeavesTheRegistry) {
    support::Driver driver({.scene = support::kEmptyScene});
    Handle<EffectObject> shown;
    EffectsManager::PlayEff(0, kShotDown, {forever, [&](EffectObject& effect) { shown = &effect; }}, {0, 1, 3});
    driver.step(5);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(EffectsManager::HasEff(*shown));
    driver.stepSeconds(0.5f);
    EXPECT_EQ(liveCount(0, kShotDown), 1);
    driver.stepSeconds(0.5f);
    EXPECT_EQ(liveCount(0, kShotDown), 0);
}

// Ids that the fight plays by its own rule, not through a table: a head-shot kill, a monster going under.
TEST(EffectsRegistry, TheFightsOwnEffectsHaveTheirLooks) {
    support::Driver driver({.scene = support::kEmptyScene});
    for (const int id : {10, 91}) {
        Handle<EffectObject> shown;
        EffectsManager::PlayEff(0, id, {forever, [&](EffectObject& effect) { shown = &effect; }}, {0, 1, 3});
        driver.step(5);
        ASSERT_TRUE(shown) << id;
        EXPECT_TRUE(shown->isPlaying()) << id;
        EXPECT_TRUE(shown->isInitized && shown->loadObject) << id << " has its model";
    }
}

TEST(EffectsRegistry, AnUnknownIdPlaysNothing) {
    support::Driver driver({.scene = support::kEmptyScene});
    EffectsManager::PlayEff(0, 99999);
    EXPECT_FALSE(EffectsManager::HasIdEff(0, 99999));
    EffectsManager::Remove(12345);
    EXPECT_EQ(EffectsManager::GetObjectEffects(12345), nullptr);
}

}  // namespace
}  // namespace GameWorld
