/*
 * Checks how MonsterManager turns a table row, a spawn entry or both into a monster, and what a
 * monster keeps when it comes back from the pool. The fixture waits for the app to be initialised
 * and then makes a scene current, because attributes changed by an entry last only as long as that
 * scene's fight. Most checks read the new object straight after creation; only the one on a model
 * handed over steps the driver until loading is done.
 */
#include <set>

#include <gtest/gtest.h>

#include "frame/Pool.h"
#include "frame/app/App.h"
#include "frame/scenes/GameWorld.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Crab.h"
#include "platform/assets/Assets.h"
#include "platform/core/Random.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

// Rows of the roster: the tomato brute starts emerging with 120 hit points and one skill.
constexpr int kBrute = 2075;
constexpr int kBruteHitPoints = 120;
constexpr int kBruteSwipe = 2075;
constexpr int kBoss = 2079;
// Key of the hit points in an attribute map; the brute's row holds 120 under it.
constexpr int kHitPointsKey = 100;

class MonsterFactory : public testing::Test {
protected:
    // Initialisation comes first, and the scene is set by hand, so that creation has a current
    // fight to work with.
    MonsterFactory() {
        driver.stepUntil(App::IsInitialized);
        GameWorld::Instance().Cur_Scene = fight;
    }

    // Fills in the id alone and leaves the other fields at their defaults, so each test sets just
    // the fields it is about.
    static C_c_lib_cfg_list_monsters entry(int id) {
        C_c_lib_cfg_list_monsters elem;
        elem.id = id;
        return elem;
    }

    /// Sends the monster back to its pool, as the scene does once it has been removed.
    static void pool(const Ref<MonsterObject>& monster) {
        // The pool is chosen by the monster's own pooltye, such as "Monster_2075", so the next
        // monster created with the same id can be this very object.
        monster->onRemove();
        Pool::recover(*monster->pooltye, monster);
    }

    support::Driver driver;
    Ref<SceneBase> fight = makeRef<DemoScene>(1);
};

TEST_F(MonsterFactory, RefusesWhatItCannotBuild) {
    EXPECT_FALSE(MonsterManager::CreateMonsterByid(0, false, kZero, {}));
    EXPECT_FALSE(MonsterManager::CreateMonsterByid(999, false, kZero, {}));
    const C_c_lib_cfg_list_monsters none = entry(0);
    // The entry's id wins over the id argument: an entry with id 0 is refused although the valid
    // kBrute stands beside it.
    EXPECT_FALSE(MonsterManager::Parse(&none, kBrute, false, kZero, {}, nullptr, 0, 0));
    EXPECT_FALSE(MonsterManager::CreateMonsterBycfg(nullptr, nullptr, kBrute, false, kZero, {}, nullptr, false));
    EXPECT_FALSE(MonsterManager::CreateChapterMonsters(nullptr));
}

TEST_F(MonsterFactory, CopiesTheTableRowAndLetsTheEntryOverrideIt) {
    const Ref<MonsterObject> plain = MonsterManager::CreateMonsterByid(kBrute, false, {1, 0, 9}, 7);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->monsterid, kBrute);
    EXPECT_EQ(plain->objectResid, kBrute);
    EXPECT_EQ(plain->anistate, 1) << "the table's start state";
    EXPECT_EQ(plain->position, Vec3(1, 0, 9));
    EXPECT_EQ(plain->pooltye, "Monster_2075");
    EXPECT_EQ(plain->sumParam, Value(7));
    EXPECT_EQ(plain->getResLoadPath(), "Actor/Prefabs/Monster/2075/A_P_Monster_2075_Root.prefab");

    C_c_lib_cfg_list_monsters elem = entry(kBrute);
    elem.exp = 40;
    elem.scale = 2;
    elem.fd = 4;
    // The id argument is 0 here, so the monster's id comes from the entry.
    const Ref<MonsterObject> waved = MonsterManager::Parse(&elem, 0, false, kZero, {}, nullptr, 1, 0);
    EXPECT_EQ(waved->anistate, 0) << "an entry without a start state starts idle";
    EXPECT_EQ(waved->position, kZero) << "the entry's point holds even when it is zero";
    EXPECT_EQ(waved->exp, 40);
    EXPECT_EQ(waved->scale, 2);
    EXPECT_EQ(waved->falldis, 4);
    EXPECT_EQ(waved->chaptercfg, &elem);

    // A start state of -2 hands the choice back to the table, which gives 1; the untouched entry
    // above gave 0.
    elem.a = -2;
    EXPECT_EQ(MonsterManager::Parse(&elem, 0, false, kZero, {}, nullptr, 1, 0)->anistate, 1);
    // A last argument other than 0 beats the entry's own fd: 3 is kept, not 4.
    EXPECT_EQ(MonsterManager::Parse(&elem, 0, false, kZero, {}, nullptr, 1, 3)->falldis, 3);
}

TEST_F(MonsterFactory, AnEntrysAttributesLastForTheFightOnly) {
    // Looks the attributes up anew on each call, because the answer changes with earlier spawns
    // and with the current scene.
    const auto hitPoints = [] { return (*MonsterManager::fightAttr(kBrute))[kHitPointsKey]; };
    EXPECT_EQ(hitPoints(), kBruteHitPoints);
    C_c_lib_cfg_list_monsters strong = entry(kBrute);
    strong.attr = IntMap(OrderedMap<int, int>{{kHitPointsKey, 500}, {4000, 9}});
    // The returned monster is dropped at once; what matters is the merge it leaves behind, where
    // 500 replaces 120 and key 4000 is new.
    MonsterManager::Parse(&strong, 0, false, kZero, {}, nullptr, 1, 0);
    EXPECT_EQ(hitPoints(), 500) << "later spawns of the fight take the merge";
    EXPECT_EQ((*MonsterManager::fightAttr(kBrute))[4000], 9) << "a new key is added";
    EXPECT_EQ(MonsterManager::GetMonsterCfg(kBrute)->attr[kHitPointsKey], kBruteHitPoints) << "the table is untouched";

    // A different current scene counts as a new fight, so the merged 500 is gone and 120 is read
    // again.
    GameWorld::Instance().Cur_Scene = makeRef<DemoScene>(2);
    EXPECT_EQ(hitPoints(), kBruteHitPoints) << "the next fight starts from the table";
    EXPECT_FALSE(MonsterManager::fightAttr(25) && MonsterManager::fightAttr(25)->contains(4000));
}

TEST_F(MonsterFactory, PicksASpawnPointOfTheEntry) {
    C_c_lib_cfg_list_monsters elem = entry(kBrute);
    // The first point is a placeholder, which leaves two real ones. With an even pick, 40 draws
    // make it all but certain that both turn up.
    elem.randps = CfgList<Vec3>({{100, 0, 100}, {1, 0, 5}, {2, 0, 6}});
    std::set<float> xs;
    for (int i = 0; i < 40; ++i) {
        xs.insert(MonsterManager::CreateMonsterBycfg(nullptr, &elem, 0, false, kZero, {}, nullptr, true)->position.x);
    }
    EXPECT_EQ(xs, (std::set<float>{1, 2})) << "the placeholder is never drawn";

    C_c_lib_cfg_list_monsters boxed = entry(kBrute);
    // The box spans -2 to 2 in x and -1 to 1 in z around the origin. Were it centred on p, x would
    // lie between 8 and 12 and fail the check.
    boxed.p = {10, 0, 10};
    boxed.randp = {2, 0, 1};
    for (int i = 0; i < 20; ++i) {
        const Vec3 point =
            MonsterManager::CreateMonsterBycfg(nullptr, &boxed, 0, false, kZero, {}, nullptr, true)->position;
        EXPECT_LE(std::abs(point.x), 2) << "the box is not centred on the entry's point";
        EXPECT_LE(std::abs(point.z), 1);
        EXPECT_EQ(point.y, 0);
    }

    const Ref<MonsterObject> spawner = MonsterManager::CreateMonsterByid(kBrute, false, {3, 0, 3}, {});
    C_c_lib_cfg_list_monsters relative = entry(kBrute);
    relative.p = {1, 0, 0};
    relative.relapos = true;
    // No step has run since the spawner was created, so its node is placed by hand. The entry's
    // point is then added to it: 3 + 1 gives x = 4.
    spawner->baseObject->setPosition({3, 0, 3});
    EXPECT_EQ(MonsterManager::CreateMonsterBycfg(spawner, &relative, 0, false, kZero, {}, nullptr, false)->position,
              Vec3(4, 0, 3));
}

TEST_F(MonsterFactory, TakesAModelThatIsHandedOver) {
    // Uses the brute's own prefab, so the rider gets a fitting model; comparing the node's address
    // later proves that this instance was taken and no second one loaded.
    Node& carried = assets().get<Template>("Actor/Prefabs/Monster/2075/A_P_Monster_2075_Root.prefab")->instantiate();
    const Ref<MonsterObject> rider = MonsterManager::Parse(nullptr, kBrute, false, kZero, {}, carried, 0, 0);
    ASSERT_TRUE(driver.stepUntil([&] { return rider->isInitized; }));
    EXPECT_EQ(rider->loadObject.get(), &carried);
    EXPECT_EQ(carried.parent(), rider->baseObject);
}

TEST_F(MonsterFactory, ForcedCountingClearsTheStat) {
    C_c_lib_cfg_list_monsters leaver = entry(kBrute);
    leaver.stat = 1;
    EXPECT_EQ(MonsterManager::Parse(&leaver, 0, false, kZero, {}, nullptr, 1, 0)->stat, 1);
    // The third argument is the forced count: with it the entry's stat of 1 ends up as 0.
    EXPECT_EQ(MonsterManager::Parse(&leaver, 0, true, kZero, {}, nullptr, 1, 0)->stat, 0);
}

TEST_F(MonsterFactory, APooledMonsterStartsItsNextLifeLikeANewOne) {
    C_c_lib_cfg_list_monsters elem = entry(kBoss);
    elem.gold = IntList({0, 3, 30});
    elem.talk_e = 12;
    elem.close = 5;
    elem.dmonster = kBrute;
    const Ref<MonsterObject> first = MonsterManager::Parse(&elem, 0, false, kZero, {}, nullptr, 1, 0);
    // Copied now, because first and second turn out to be one object, and first->objectGid would
    // then read the new life's number.
    const int firstGid = first->objectGid;
    // What a first life leaves behind.
    first->HpSkill[1] = true;
    first->angerv = 0;
    first->isangering = true;
    first->aiLeveled.emplace();
    first->aitime = 30;
    first->curindex = 2;
    // This 999 must reach neither the next life nor the table row, which is why the last check
    // compares the two lists whole.
    first->skills.edit().push_back(999);
    first->_origskill = IntList({0, 1});
    first->closered = true;
    first->crab().IsLock = true;
    pool(first);

    const Ref<MonsterObject> second = MonsterManager::CreateMonsterByid(kBoss, false, kZero, {});
    ASSERT_EQ(second.get(), first.get()) << "the pool gives the same object back";
    EXPECT_NE(second->objectGid, firstGid);
    EXPECT_EQ(second->chaptercfg, nullptr);
    EXPECT_FALSE(second->gold);
    EXPECT_EQ(second->talk_e, 0);
    EXPECT_EQ(second->close, 0);
    EXPECT_EQ(second->dmonster, 0);
    EXPECT_TRUE(second->HpSkill.empty());
    EXPECT_EQ(second->angerv, -1);
    EXPECT_FALSE(second->isangering);
    EXPECT_FALSE(second->aiLeveled);
    EXPECT_EQ(second->aitime, 0);
    EXPECT_EQ(second->curindex, 0);
    EXPECT_TRUE(second->_origskill.empty());
    EXPECT_FALSE(second->closered);
    EXPECT_FALSE(second->crab().IsLock);
    EXPECT_EQ(second->skills.items(), MonsterManager::GetMonsterCfg(kBoss)->sk.items());
}

TEST_F(MonsterFactory, EachLifeHasItsOwnSkillList) {
    const Ref<MonsterObject> one = MonsterManager::CreateMonsterByid(kBrute, false, kZero, {});
    // edit() has to give the monster a list of its own. If it wrote through to the shared row,
    // both the second brute and the table would show 1 instead of 2075.
    one->skills.edit()[1] = 1;
    const Ref<MonsterObject> two = MonsterManager::CreateMonsterByid(kBrute, false, kZero, {});
    EXPECT_EQ(two->skills[1], kBruteSwipe);
    EXPECT_EQ(MonsterManager::GetMonsterCfg(kBrute)->sk[1], kBruteSwipe);
}

}  // namespace
}  // namespace GameWorld
