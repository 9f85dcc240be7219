/*
 * Checks how drops leave the ground in a real stage: by the sweep at a wave's end, by the player's
 * aim, or at once when they fall close to the camera. An item turns valid when it can be collected
 * and invalid as soon as its flight starts, while the payment comes only when the flight ends. The
 * tests therefore wait for isvalid, start a flight, and then watch the two tweener lists and the
 * package's count. Most waits are bounded polls, because landing and flying take game time. The
 * last test samples a whole wave of play and measures how long drops stay near the camera.
 */
#include <gmock/gmock.h>

#include "fight/actors/PlayerObject.h"
#include "fight/drops/ItemObject.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "meta/TacticalPackageManager.h"
#include "monsters/MonsterObject.h"
#include "support/game/FightStart.h"
#include "support/game/NotificationLog.h"
#include "ui/NotificationIDs.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr int kGold = 1;
constexpr int kMine = 5006;
// Beyond the few metres round the camera where a drop flies in as it lands.
constexpr Vec3 kOnTheLane{0, 0, 8};

// Looks the item up by gid in the current scene. The caller's Ref keeps the object itself alive,
// so the question can still be asked after the scene has let go of it.
bool inTheLevel(const Ref<ItemObject>& item) {
    return GameWorld::Instance().Cur_Scene && GameWorld::Instance().Cur_Scene->GetObjectByGid(item->objectGid);
}

TEST(CollectingDrops, AtAMaxWavesEndGoldFliesToItsCounterAndItemsToTheirSlots) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    // The fight's screens settle first.
    fight.idleUntil([] { return false; }, 2);
    ASSERT_TRUE(PanelMgr::IsShow("DFightTopPanel"));
    // A reference to the log's own list, so notifications sent later in the test show up in it.
    std::vector<Value>& money = support::NotificationLog::of(NotificationIDs::ID_FlyMoney);
    SceneItemDropManager& drops = SceneItemDropManager::instance();
    const Ref<ItemObject> gold = drops.dropItem(kGold, kOnTheLane, 5, true);
    const Ref<ItemObject> mine = drops.dropItem(kMine, kOnTheLane, 1, false);
    // Both must have become valid before the sweep, since isvalid is what shows below that a
    // flight has claimed the gold.
    ASSERT_TRUE(fight.idleUntil([&] { return gold->isvalid && mine->isvalid; }, 5));
    // Counted before the flight starts, so the later check measures a difference and does not
    // depend on what the player already owns.
    const int mines = TacticalPackageManager::getItemNum(kMine);

    int done = 0;
    drops.flySceneItemNew(Action(forever, [&] { ++done; }), 2);
    EXPECT_FALSE(gold->isvalid) << "a flight takes it out of reach of the aim";
    // The two kinds travel separately: the gold is the one scene flight, the item's icon the one
    // panel flight.
    EXPECT_EQ(SceneItemDropManager::sceneTweeners.size(), 1u);
    EXPECT_EQ(SceneItemDropManager::panelTweeners.size(), 1u);
    ASSERT_TRUE(fight.idleUntil([&] { return !money.empty(); }, 3));
    EXPECT_EQ(money.front().toInt(), kGold);
    // The gold's removal from the scene is checked one step after its notification, not in the
    // same step.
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
    // Released while the icon is still in the air. The 2 s afterwards give a flight that survived
    // time to arrive and pay, which would raise the count.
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
        // Ground distance and height are checked apart, so a sideways slip of up to 1.5 m cannot
        // hide an item that floats or sinks by a metre.
        EXPECT_LT(glm::distance(Vec3(at.x, 0, at.z), Vec3(kOnTheLane.x, 0, kOnTheLane.z)), 1.5f) << round;
        EXPECT_LT(std::abs(at.y - kOnTheLane.y), 1.f) << round << ": it pops up a little and rests on the ground";
        // An empty callback and a time of zero: the sweep takes the item away so that the next
        // round starts with a new drop.
        ASSERT_NO_THROW(drops.flySceneItemNew({}, 0));
        fight.idleUntil([] { return false; }, 1);
    }
}

TEST(CollectingDrops, AnItemIsCollectedByAimingAtItAndFliesToItsSlot) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    fight.idleUntil([] { return false; }, 2);
    constexpr Vec3 kAside{2.5f, 0, 6.5f};
    const Ref<ItemObject> mine = SceneItemDropManager::instance().dropItem(kMine, kAside, 1, false);
    ASSERT_TRUE(fight.idleUntil([&] { return mine->isvalid; }, 5));
    // A second of lying untouched shows that this spot is not collected by itself, so the later
    // pickup must come from the aim.
    fight.idleUntil([] { return false; }, 1);
    const int mines = TacticalPackageManager::getItemNum(kMine);
    ASSERT_TRUE(mine->isvalid) << "lying there, it waits to be aimed at";

    // Aims afresh at the item's current position on each call and then reports whether it has been
    // taken, so stepUntil repeats the aiming until it works.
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

namespace GameWorld {
namespace {

/// Items lying on the ground, waiting to be collected, within `reach` metres of the camera over the ground.
std::vector<Ref<ItemObject>> itemsNearTheEye(float reach) {
    std::vector<Ref<ItemObject>> found;
    const Handle<Camera> camera = CameraManager::MainCamera();
    SceneBase* scene = GameWorld::Instance().Cur_Scene.get();
    // Without a camera or a scene there is nothing to measure, and the caller gets an empty list.
    if (!camera || !scene) return found;
    const Vec3 eye = camera->node().position();
    for (const auto& [gid, object] : scene->ObjList()) {
        // The cast gives null for scene objects that are not items, and the next line skips those.
        // It also requires loadObject, which is dereferenced for the position.
        const Ref<ItemObject> item(dynamic_cast<ItemObject*>(object.get()));
        if (!item || !item->isvalid || !item->loadObject) continue;
        const Vec3 at = item->loadObject->position();
        // Height is left out. A drop 3 m aside and 4 m ahead is exactly 5 m away and, with a reach
        // of 5, is not counted.
        if (glm::distance(Vec2(eye.x, eye.z), Vec2(at.x, at.z)) < reach) found.push_back(item);
    }
    return found;
}

// What zombies drop at the player's feet would fill the lower half of the view until the max wave ends.
TEST(CollectingDrops, WhatFallsAtThePlayersFeetFliesInAtOnce) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    fight.idleUntil([] { return false; }, 2);
    SceneItemDropManager& drops = SceneItemDropManager::instance();
    const Vec3 feet = FightManager::_player->getCurPosition() + Vec3(0, 0, 1);
    const int tokens = TacticalPackageManager::getItemNum(7);
    // The control case: 9 m ahead of the player, against 1 m for the others, so it must still be
    // lying there at the end.
    const Ref<ItemObject> far = drops.dropItem(kGold, feet + Vec3(0, 0, 8), 5, true);
    const std::vector<Ref<ItemObject>> near = {drops.dropItem(kGold, feet, 5, true), drops.dropItem(7, feet, 1, true),
                                               drops.dropItem(kMine, feet, 1, false)};
    ASSERT_TRUE(fight.idleUntil([&] { return far->isvalid; }, 5));
    fight.idleUntil([] { return false; }, 2);
    for (const Ref<ItemObject>& item : near) EXPECT_FALSE(inTheLevel(item)) << item->itemData->id;
    EXPECT_TRUE(far->isvalid) << "what lies up the lane waits for the wave's end";
    EXPECT_EQ(TacticalPackageManager::getItemNum(7), tokens + 1);
}

// Stage 1-5's zombies are let come close and shot there, dropping their coins and tokens at the player's feet: none
// lies in front of the camera for long.
TEST(CollectingDrops, NoDropLoomsInFrontOfTheCameraInStageOneFive) {
    support::FightStart fight{support::FightStart::Newcomer{}};
    GameWorld::Instance().destroyLoading();
    FightManager::enter(1, 5, 1);
    ASSERT_TRUE(fight.stepUntil(support::FightStart::isInPlay, 60));
    // Counts only living, initialised monsters of another camp, and not the shop car, so that the
    // wait ends on something the player can shoot.
    const auto zombieAtHand = [] {
        const auto near = FightManager::GetMonstersByRadius(FightManager::_player->getCurPosition(), 4, 5, 0);
        return std::ranges::any_of(near, [](const Ref<MonsterObject>& m) {
            return !m->isDead && m->isInitized && m->camp != FightManager::_player->camp &&
                   m->monsterTYpe != MonsterKind::ShopCar;
        });
    };
    ASSERT_TRUE(fight.idleUntil(
        [&] {
            fight.answerStageScreens();
            return zombieAtHand();
        },
        180));
    // Each call of the predicate below is credited with kLook seconds, so the measured times hold
    // only if playUntil calls it about every 0.2 s.
    constexpr float kReach = 5, kMoment = 0.5f, kLook = 0.2f;
    std::map<int, float> lingering;
    float worst = 0;
    int dropsAtHand = 0;
    bool pictured = false;
    fight.playUntil(
        [&] {
            if (!pictured && itemsNearTheEye(100).size() >= 20) {
                pictured = true;
                fight.savePicture("drops-stage-1-5");
            }
            // Rebuilt at each look, so a drop that is gone or out of reach loses its time and
            // would start again from zero. Seen in three looks running it has 0.2, 0.4, then 0.6
            // s, which passes the limit of 0.7; a fourth look makes 0.8 and fails.
            std::map<int, float> still;
            for (const Ref<ItemObject>& item : itemsNearTheEye(kReach)) {
                // Must come before the next line, whose operator[] inserts a missing gid with
                // zero.
                if (!lingering.contains(item->objectGid)) ++dropsAtHand;
                still[item->objectGid] = lingering[item->objectGid] + kLook;
                worst = std::max(worst, still[item->objectGid]);
            }
            lingering = std::move(still);
            return FightManager::fightResult || FightManager::CurMaxWave() > 1;
        },
        120);
    // Without this the time limit would also hold if nothing had dropped nearby.
    EXPECT_GT(dropsAtHand, 0) << "the zombies shot at hand dropped something there";
    EXPECT_LT(worst, kMoment + kLook) << "seconds a drop lay within " << kReach << " m of the camera";
}

}  // namespace
}  // namespace GameWorld
