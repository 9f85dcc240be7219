/*
 * Follows scene objects through their whole life: registration, loading of the model, updates,
 * removal, and return to the pool or release. Every test spawns Crate or MonsterObject instances
 * into one DemoScene, steps the Driver or the scene, and reads the counters that the crates keep.
 * Removal has two stages, a request by gid and the scene update that carries it out, and loading
 * takes frames, so much here depends on what happens between those points. The last test covers
 * searches by area.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "frame/app/App.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/scenes/GameWorld.h"
#include "monsters/MonsterObject.h"
#include "platform/assets/Assets.h"
#include "support/Driver.h"
#include "support/Failures.h"
#include "support/game/Objects.h"

namespace GameWorld {
namespace {

using support::Crate;
using testing::ElementsAre;

class Registry : public testing::Test {
protected:
    Registry() {
        driver.stepUntil(App::IsInitialized);
        // Makes the fixture's scene the current one, so that the running game and the tests work
        // on the same scene.
        GameWorld::Instance().Cur_Scene = scene;
    }

    // Every spawn hands out a new gid, also to a reused crate, so an id from an earlier life no
    // longer finds it. The index matters for monsters, whose loading is spread over time.
    void spawn(const Ref<Crate>& crate, int index = 0) {
        crate->objectGid = FightManager::GetGid();
        crate->onInitialize(index);
        scene->AddSceneObject(crate);
    }

    // Steps until the model is in place. Passing std::nullopt as the sign gives a crate that
    // belongs to no pool.
    Ref<Crate> spawnReady(std::optional<std::string> sign = "Crate") {
        const Ref<Crate> crate = makeRef<Crate>();
        crate->pooltye = std::move(sign);
        spawn(crate);
        EXPECT_TRUE(driver.stepUntil([&] { return crate->isInitized; }));
        return crate;
    }

    void removeNow(const Ref<Crate>& crate) {
        scene->RemoveObject(crate->objectGid);
        // RemoveObject only files the request, and this update carries it out.
        scene->Update();
    }

    support::Driver driver;
    Ref<SceneBase> scene = makeRef<DemoScene>(1);
};

TEST_F(Registry, AnObjectEntersUpdatesGoesToItsPoolAndComesBackWithItsModel) {
    const Ref<Crate> crate = spawnReady();
    const Handle<Node> model = crate->loadObject;
    EXPECT_EQ(model->path(), fmt::format("Objects/Item/Item_{}/Crate", crate->InstanceID()));
    EXPECT_EQ(model->position(), Vec3(0, 1000, 0));
    EXPECT_TRUE(scene->GetObjectByInstanceID(crate->InstanceID()) == crate.get());

    crate->updates = 0;
    // Adding a registered object again must change nothing: three frames give three updates, not
    // six, and still one entry.
    scene->AddSceneObject(crate);
    driver.step(3);
    EXPECT_EQ(crate->entries, 1);
    EXPECT_EQ(crate->updates, 3);

    // The request is made twice before the update, once here and once in removeNow, yet the object
    // is removed once.
    scene->RemoveObject(crate->objectGid);
    removeNow(crate);
    EXPECT_EQ(crate->removals, 1);
    EXPECT_FALSE(scene->GetObjectByGid(crate->objectGid));
    EXPECT_FALSE(model->isActiveInHierarchy());
    EXPECT_TRUE(FightManager::PauseCallBack.empty());

    ASSERT_TRUE(Pool::getItemByClass<Crate>("Crate") == crate);
    spawn(crate);
    // No frame has passed since the spawn: a pooled crate still owns its model and is ready at
    // once.
    EXPECT_TRUE(crate->isInitized);
    EXPECT_EQ(crate->loadObject, model);
    EXPECT_TRUE(model->isActiveInHierarchy());
}

TEST_F(Registry, OfAnUnpooledObjectOnlyTheShellIsKept) {
    const Ref<Crate> crate = spawnReady(std::nullopt);
    removeNow(crate);
    driver.step();
    EXPECT_FALSE(crate->loadObject);
    EXPECT_EQ(assets().loadCount(crate->address), 0);
    // The next crate gets the same outer node, while the model below it was destroyed and its
    // asset released.
    EXPECT_EQ(spawnReady()->baseObject, crate->baseObject);
}

TEST_F(Registry, AWaitingObjectIsFoundAndCanLeaveWithoutEntering) {
    const Ref<Crate> crate = makeRef<Crate>();
    spawn(crate);
    EXPECT_TRUE(scene->GetObjectByGid(crate->objectGid) == crate.get());
    removeNow(crate);
    EXPECT_EQ(crate->entries, 0);
    EXPECT_EQ(crate->removals, 1);
}

TEST_F(Registry, EmptyingReleasesTheWaitingAndWhatTheLastUpdateSpawns) {
    const Ref<Crate> live = spawnReady();
    const Ref<Crate> waiting = makeRef<Crate>(), shot = makeRef<Crate>(), debris = makeRef<Crate>();
    // The live crate spawns one object in its last update and another while it is removed. Both
    // arrive when the scene is already being emptied and must still be released.
    live->onUpdateAction.add(forever, [&] { spawn(shot); });
    live->onRemoveAction = {forever, [&] { spawn(debris); }};
    spawn(waiting);
    scene->RemoveObject(live->objectGid);
    scene->DeleteAllObjExceptMainPlayer();
    scene->Update();
    for (const Ref<Crate>& crate : {live, waiting, shot, debris}) EXPECT_EQ(crate->removals, 1);
    EXPECT_TRUE(scene->ObjList().empty());
    // The emptying is over by now, so an object spawned later is not swept away with the rest.
    EXPECT_EQ(spawnReady()->removals, 0);
}

TEST_F(Registry, AFaultyObjectHoldsUpNoOther) {
    support::ExpectFailure fault("rotten");
    const Ref<Crate> faulty = spawnReady(), sound = spawnReady();
    faulty->onRemoveAction = {forever, [] { fail("rotten"); }};
    scene->DeleteAllObjExceptMainPlayer();
    driver.step(2);
    EXPECT_EQ(sound->removals, 1);
    // The faulty crate also reaches the pool, although its own remove action failed.
    EXPECT_EQ(Pool::getObjectNumBySign("Crate"), 2);
}

TEST_F(Registry, MonstersAreStaggeredAndARemovedOneStaysDown) {
    const Ref<Crate> kept = spawnReady(), reused = spawnReady(), fresh = makeRef<Crate>();
    removeNow(kept);
    removeNow(reused);
    for (const Ref<Crate>& monster : {kept, reused, fresh}) {
        monster->type = "Monster";
        spawn(monster, 3);
    }
    // Index 3 holds the model back for between 0.4 and 0.55 seconds. This applies even to kept,
    // which already has a model and would be ready at once if it were not a monster.
    driver.stepSeconds(0.4f);
    EXPECT_FALSE(kept->isInitized);
    removeNow(reused);
    removeNow(fresh);
    fresh->onInitingAction = {forever, [] { ADD_FAILURE() << "A removed monster asked for its model"; }};
    driver.stepSeconds(0.15f);
    EXPECT_TRUE(kept->isInitized);
    EXPECT_FALSE(reused->isInitized);
}

TEST_F(Registry, AnObjectReusedWhileLoadingTakesOnlyItsNewModel) {
    support::LogRecord log;
    const Ref<Crate> crate = makeRef<Crate>();
    crate->pooltye = "Crate";
    spawn(crate);
    const Handle<Node> shell = crate->baseObject;
    // No frame has been stepped since the spawn, so the first load is still under way when the
    // crate goes to the pool and comes straight back. Two loads then end for one crate: the first
    // result is discarded with a log line, and only the second is attached.
    removeNow(crate);
    spawn(Pool::getItemByClass<Crate>("Crate"));
    driver.step(10);
    EXPECT_EQ(crate->setUps, 1);
    EXPECT_EQ(crate->baseObject, shell);
    EXPECT_EQ(shell->childCount(), 1);
    EXPECT_EQ(assets().loadCount(crate->address), 1);
    EXPECT_EQ(log.count("对象已经被释放:Test/Crate.prefab"), 1);
}

TEST_F(Registry, APooledObjectSwapsItsModelForAnotherResource) {
    // Only a Handle is kept, so after the removal it is the pool that keeps the crate alive.
    const Handle<Crate> pooled = spawnReady();
    const Handle<Node> oldModel = pooled->loadObject;
    removeNow(pooled.get());
    driver.step();

    const Ref<Crate> crate = Pool::getItemByClass<Crate>("Crate");
    // The crate still carries its old model. A different resource id and address make the next
    // spawn destroy that model, release its asset and load the new one into the same outer node.
    crate->objectResid = 2;
    crate->address = "Test/RedCube.prefab";
    spawn(crate);
    ASSERT_TRUE(driver.stepUntil([&] { return crate->isInitized; }));
    driver.step();
    EXPECT_FALSE(oldModel);
    EXPECT_EQ(crate->baseObject->childCount(), 1);
    EXPECT_EQ(assets().loadCount("Test/Crate.prefab"), 0);
}

TEST_F(Registry, AnObjectWithoutAModelStaysRegisteredButIsNeverStepped) {
    support::ExpectFailure missing("Test/Nothing.prefab");
    support::LogRecord log;
    for (const char* address : {"", "Test/Nothing.prefab"}) {
        const Ref<Crate> crate = makeRef<Crate>();
        crate->address = address;
        spawn(crate);
        driver.step(10);
        EXPECT_EQ(crate->entries, 1) << address;
        EXPECT_EQ(crate->updates, 0) << address;
    }
    // Two objects went through the loop, but only one of them logs a failed load.
    EXPECT_EQ(log.count("资源加载失败:"), 1);
}

TEST_F(Registry, AreaQueriesAnswerInTheOrderOfEntry) {
    // Builds a monster that already has its nodes, so that no load is needed and the positions are
    // exact.
    const auto place = [&](Vec3 position, int camp) {
        const Ref<MonsterObject> monster = makeRef<MonsterObject>();
        monster->baseObject = Node::create("Shell");
        monster->baseObject->setPosition(position);
        monster->LocalBaseTransform = monster->baseObject;
        monster->loadObject = monster->LocalLoadTransform = Node::create("Model", monster->baseObject);
        monster->setLayer(LayerHelper::Idx_Enemy);
        monster->camp = camp;
        scene->AddSceneObject(monster);
        return monster;
    };
    // The declarators run from left to right, which fixes the order of entry that the queries are
    // compared with.
    const auto edge = place({5, 0, 0}, 1), left = place({-2, 0, 0}, 2), right = place({2, 0, 0}, 1);
    const auto high = place({0, 3, 0}, 1);
    place({5.1f, 0, 0}, 1);
    scene->Update();

    // The radius includes its limit, so 5 is in and 5.1 is out. The next argument limits the
    // height, which drops high at 3, and camp 0 accepts every camp. The farthest monster comes
    // first because it entered first.
    EXPECT_THAT(scene->GetMonstersByRadius(kZero, 5, 1, 0), ElementsAre(edge, left, right));
    // The last argument caps the number of results, and 0 in the next query means no cap.
    EXPECT_THAT(scene->GetMonstersByRadius(kZero, 5, 1, 0, 2), ElementsAre(edge, left));
    EXPECT_THAT(scene->GetMonstersByRadius(kZero, 5, 3, 1, 0, {edge->objectGid}), ElementsAre(right, high));
    // left and right are both 2 away, and the one that entered first wins.
    EXPECT_TRUE(scene->findNearObject(kZero, 5, LayerHelper::Idx_Enemy) == left);
    EXPECT_TRUE(scene->findNearObject(kZero, 5, LayerHelper::Idx_Enemy, {left->objectGid}) == right);
    EXPECT_FALSE(scene->findNearObject(kZero, 5, LayerHelper::Idx_Dead));
    edge->isDisposed = true;
    // Of camp 1, edge is disposed and high is too far up, which leaves right.
    EXPECT_EQ(scene->findFightObject(kZero, 5, 1, 1).size(), 1u);
}

}  // namespace
}  // namespace GameWorld
