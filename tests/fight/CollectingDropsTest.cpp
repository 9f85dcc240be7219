#include <gmock/gmock.h>

#include "fight/drops/ItemObject.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "meta/TacticalPackageManager.h"
#include "support/game/FightStart.h"
#include "support/game/NotificationLog.h"
#include "ui/NotificationIDs.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr int kGold = 1;
constexpr int kMine = 5006;
constexpr Vec3 kOnTheLane{0, 0, 5};

bool inTheLevel(const Ref<ItemObject>& item) {
    return GameWorld::Instance().Cur_Scene && GameWorld::Instance().Cur_Scene->GetObjectByGid(item->objectGid);
}

TEST(CollectingDrops, AtAMaxWavesEndGoldFliesToItsCounterAndItemsToTheirSlots) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    // The fight's screens settle first.
    fight.idleUntil([] { return false; }, 2);
    ASSERT_TRUE(PanelMgr::IsShow("DFightTopPanel"));
    std::vector<Value>& money = support::NotificationLog::of(NotificationIDs::ID_FlyMoney);
    SceneItemDropManager& drops = SceneItemDropManager::instance();
    const Ref<ItemObject> gold = drops.dropItem(kGold, kOnTheLane, 5, true);
    const Ref<ItemObject> mine = drops.dropItem(kMine, kOnTheLane, 1, false);
    ASSERT_TRUE(fight.idleUntil([&] { return gold->isvalid && mine->isvalid; }, 5));
    const int mines = TacticalPackageManager::getItemNum(kMine);

    int done = 0;
    drops.flySceneItemNew(Action(forever, [&] { ++done; }), 2);
    EXPECT_FALSE(gold->isvalid) << "a flight takes it out of reach of the aim";
    EXPECT_EQ(SceneItemDropManager::sceneTweeners.size(), 1u);
    EXPECT_EQ(SceneItemDropManager::panelTweeners.size(), 1u);
    ASSERT_TRUE(fight.idleUntil([&] { return !money.empty(); }, 3));
    EXPECT_EQ(money.front().toInt(), kGold);
    fight.step();
    EXPECT_FALSE(inTheLevel(gold));
    ASSERT_TRUE(fight.idleUntil([&] { return done == 1; }, 3)) << "the callback runs after the given time";
    EXPECT_EQ(TacticalPackageManager::getItemNum(kMine), mines + 1);
    EXPECT_TRUE(SceneItemDropManager::sceneTweeners.empty());
    EXPECT_TRUE(SceneItemDropManager::panelTweeners.empty());
}

TEST(CollectingDrops, LeavingTheFightStopsTheFlightsWithoutPaying) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    fight.idleUntil([] { return false; }, 2);
    SceneItemDropManager& drops = SceneItemDropManager::instance();
    const Ref<ItemObject> mine = drops.dropItem(kMine, kOnTheLane, 1, false);
    ASSERT_TRUE(fight.idleUntil([&] { return mine->isvalid; }, 5));
    const int mines = TacticalPackageManager::getItemNum(kMine);
    ASSERT_TRUE(drops.flySceneItemIcon(*mine)) << "as the gun's aim collects it";
    EXPECT_EQ(SceneItemDropManager::panelTweeners.size(), 1u);
    drops.release();
    fight.idleUntil([] { return false; }, 2);
    EXPECT_EQ(TacticalPackageManager::getItemNum(kMine), mines);
    EXPECT_TRUE(SceneItemDropManager::panelTweeners.empty());
}

TEST(CollectingDrops, ADroppedItemLiesWhereItWasDroppedEvenBeforeTheScreensHaveLoaded) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    SceneItemDropManager& drops = SceneItemDropManager::instance();
    Ref<ItemObject> mine;
    // The second one reuses the first one's pooled model.
    for (int round = 0; round < 2; ++round) {
        ASSERT_NO_THROW(mine = drops.dropItem(kMine, kOnTheLane, 1, false));
        ASSERT_TRUE(mine);
        ASSERT_TRUE(fight.idleUntil([&] { return mine->isvalid; }, 5));
        if (round == 0) {
            const Ref<ItemObject> gold = drops.dropItem(kGold, kOnTheLane, 5, true);
            ASSERT_TRUE(fight.idleUntil([&] { return gold->isvalid; }, 5));
            ASSERT_NO_THROW(drops.flySceneCurrency(*gold)) << "the top bar may not have loaded yet";
        }
        fight.idleUntil([] { return false; }, 1);
        const Vec3 at = mine->getCurPosition();
        EXPECT_LT(glm::distance(Vec3(at.x, 0, at.z), Vec3(kOnTheLane.x, 0, kOnTheLane.z)), 1.5f) << round;
        EXPECT_LT(std::abs(at.y - kOnTheLane.y), 1.f) << round << ": it pops up a little and rests on the ground";
        ASSERT_NO_THROW(drops.flySceneItemNew({}, 0));
        fight.idleUntil([] { return false; }, 1);
    }
}

TEST(CollectingDrops, AnItemIsCollectedByAimingAtItAndFliesToItsSlot) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    fight.idleUntil([] { return false; }, 2);
    constexpr Vec3 kAside{2, 0, 6};
    const Ref<ItemObject> mine = SceneItemDropManager::instance().dropItem(kMine, kAside, 1, false);
    ASSERT_TRUE(fight.idleUntil([&] { return mine->isvalid; }, 5));
    fight.idleUntil([] { return false; }, 1);
    const int mines = TacticalPackageManager::getItemNum(kMine);
    ASSERT_TRUE(mine->isvalid) << "lying there, it waits to be aimed at";

    const auto aimed = [&] {
        fight.aimAt(mine->getCurPosition());
        return !mine->isvalid;
    };
    ASSERT_TRUE(fight.stepUntil(aimed, 5)) << "the reticle on it takes it out of reach";
    EXPECT_EQ(SceneItemDropManager::panelTweeners.size(), 1u) << "its icon flies";
    EXPECT_TRUE(fight.idleUntil([&] { return TacticalPackageManager::getItemNum(kMine) == mines + 1; }, 3));
}

}  // namespace
}  // namespace GameWorld
