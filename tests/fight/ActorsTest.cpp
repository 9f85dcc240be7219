/*
 * Checks fight actors as they load, are placed, act and are removed, on a bare scene with one wide
 * floor. The fixture makes that scene current before a test body runs; enter() then initialises an
 * object, adds it to the scene and steps the game until its model has come. Placing, weapons and
 * animator controllers follow later still, so tests step until a flag or pointer is set before
 * they look. Objects are pooled and live again, and several tests make sure that timers, loops and
 * loads of one life do not reach the next. The last four tests try components without an actor.
 */
#include <gtest/gtest.h>

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/SkillCfg.h"
#include "fight/actors/NpcObject.h"
#include "fight/actors/PickUpObject.h"
#include "fight/actors/PlayerObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/ColliderComponent.h"
#include "fight/components/DairyComponent.h"
#include "fight/components/IKComponent.h"
#include "fight/components/TitledPathPoint.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BoneJiggle.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clocks.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contacts.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "support/game/GameDriver.h"
#include "support/game/Objects.h"

namespace GameWorld {
namespace {

using State = EAnimatorState;

constexpr int kDaisy = 2025;
/// The tomato brute of the roster.
constexpr int kBrute = 2075;
// Where a loaded model waits, a thousand units up, until the timer that places the actor fires.
constexpr Vec3 kOutOfSight{0, 1000, 0};

/// A sprout of the plain zombie's model that runs only the fighting actor's own steps, staggered like any monster.
struct Sprout : FightObject {
    // The type decides when the model is asked for: a "Monster" waits its turn by the number given
    // to onInitialize, while an "Npc" loads at once, so tests that want no wait change it before
    // initialising.
    std::string getObjectTypeString() const override { return type; }
    std::string getResLoadPath() const override { return resPathCombine("Monster/0/A_P_Monster_0_Root.prefab"); }

    // Counts the loops that ran to their end; a loop cut off by removal leaves it unchanged.
    void onLoopEnd() override { ++loopEnds; }

    std::string type = "Monster";
    int loopEnds = 0;
};

class Actors : public testing::Test {
protected:
    Actors() {
        GameWorld::Instance().Cur_Scene = scene;
        Node& floor = Node::create("Floor");
        floor.setLayer(LayerHelper::Idx_Ground);
        // The box is one unit thick, so its centre at -0.5 + 0.5 = 0 puts its top at kFloor. With
        // sides of 200 it ends 100 units from the origin, and a spot such as (500, 500) has
        // nothing below it.
        floor.setLocalPosition({0, -0.5f + kFloor, 0});
        floor.setLocalScale({200, 1, 200});
        floor.addComponent<BoxCollider>();
    }

    /// Daisy, standing and shooting, with 500 hit points.
    Ref<NpcObject> daisy(Vec3 at = {2, 0, 6}) {
        daisyCfg.id = kDaisy;
        daisyCfg.weap = kDaisy;
        daisyCfg.isat = true;
        daisyCfg.skills = {0, 2};
        // A pooled actor is preferred, and then needs a new gid, since the gid is what tells one
        // life of an object from the next.
        Ref<NpcObject> npc = Pool::getItemByClass<NpcObject>(kDaisyPool);
        if (npc) {
            npc->objectGid = FightManager::GetGid();
        } else {
            npc = makeRef<NpcObject>();
        }
        npc->pooltye = kDaisyPool;
        // The actor is given the address of the fixture's row, so a test can change daisyCfg while
        // she lives and she follows the change.
        npc->npccfg = &daisyCfg;
        npc->objectResid = kDaisy;
        npc->camp = NpcObject::kCamp;
        npc->position = at;
        // A key is an attribute's number times a hundred plus a kind: 100 is the base of attribute
        // 1, the hit points, and 200 the base of attribute 2.
        npc->initBaseAtt(OrderedMap<int, int>{{100, 500}, {200, 30}});
        return npc;
    }

    template <class Object>
    Ref<Object> enter(Ref<Object> object) {
        // The load needs game steps, so the wait is for isInitized and not for a fixed count. If
        // it never comes, the test is marked as failed but the object is still returned.
        object->onInitialize();
        scene->AddSceneObject(object);
        EXPECT_TRUE(game.stepUntil([&] { return object->isInitized; }));
        return object;
    }

    static constexpr const char* kDaisyPool = "Npc_2025";
    static constexpr float kFloor = 0.5f;

    // Members are built in this order and destroyed in reverse, so the driver exists before the
    // scene is made and outlives it.
    support::GameDriver game;
    Ref<SceneBase> scene = makeRef<DemoScene>(1);
    C_c_cfg_list_list_npc daisyCfg;
};

// In a key, kind 0 given to initBaseAtt is the base, kind 1 a rate in ten-thousandths and kind 2 a
// flat bonus. The value is base * (1 + rate) + bonus, cut to a whole number.
TEST(FightObjectAttributes, ValuesFollowBaseRateAndFlatBonus) {
    NpcObject actor;
    actor.initBaseAtt(OrderedMap<int, int>{{100, 800}, {400, 5}, {401, 5000}});
    EXPECT_EQ(actor.getAttValue(1), 800);
    EXPECT_EQ(actor.getAttValue(4), 5) << "a rate given with the base waits for the next change";
    // Adding 0 changes no amount but has the value worked out anew: 5 * (1 + 5000 / 10000) = 7.5,
    // cut to 7.
    actor.updateAtt(400, 0);
    EXPECT_EQ(actor.getAttValue(4), 7);

    actor.setHp(900);
    EXPECT_EQ(actor.hp(), 800);
    actor.setHp(-3);
    EXPECT_EQ(actor.hp(), 0);

    // Attribute 21 changes the current hit points. Key 2101 adds a share of the maximum, 800 *
    // 5000 / 10000 = 400, so 300 becomes 700 and the next 400 stops at 800. Key 2100 adds a plain
    // amount, and -1000 stops at 0.
    actor.setHp(300);
    actor.updateAtt(2101, 5000);  // half the maximum
    EXPECT_EQ(actor.hp(), 700);
    actor.updateAtt(2101, 5000);
    EXPECT_EQ(actor.hp(), 800);
    actor.updateAtt(2100, -1000);
    EXPECT_EQ(actor.hp(), 0);
    EXPECT_EQ(actor.getAttValue(21), 0) << "hit-point changes are no attribute";

    // Rates add up. -20000 would give 800 * (1 - 2), below zero, so the rate is passed over and
    // 800 stands. Adding 15000 leaves -5000, which counts again: 800 * 0.5 + 50 = 450.
    actor.updateAtt(101, -20000);
    EXPECT_EQ(actor.getAttValue(1), 800) << "a rate that takes away everything counts as none";
    actor.updateAtt(102, 50);
    EXPECT_EQ(actor.getAttValue(1), 850);
    actor.updateAtt(101, 15000);
    EXPECT_EQ(actor.getAttValue(1), 50 + 800 * 0.5f);

    const OrderedMap<int, int> gains{{200, 10}, {201, 1000}};
    // Each gain is scaled by 1.5, so 10 becomes 15 and 1000 becomes 1500. The value is 15 and not
    // 17, as attribute 2 was given no base for the rate to work on. subAtt needs the same factor
    // to undo it.
    actor.addAtt(gains, 1.5f);
    EXPECT_EQ(actor.getAttValue(2), 15);
    EXPECT_EQ(actor.getRateAttValue(2), 1500);
    actor.subAtt(gains, 1.5f);
    EXPECT_EQ(actor.getAttValue(2), 0);

    // A second initBaseAtt replaces the first, so attribute 4 is back to 0. Keys may be text, and
    // "x", which is no number, does no harm.
    actor.initBaseAtt(OrderedMap<std::string, Value>{{"100", Value(300)}, {"x", Value(1)}});
    EXPECT_EQ(actor.getAttValue(1), 300);
    EXPECT_EQ(actor.getBaseAttValue(4), 0);
}

TEST(FightObjectAttributes, EnemiesAreOfTwoSidesThatAreBothSomething) {
    NpcObject a, b;
    // Camp 0 is on no side, so it and camp 1 are not enemies from whichever end it is asked.
    const std::tuple<int, int, bool> cases[] = {
        {2, 1, true}, {3, 1, true}, {2, 2, false}, {0, 1, false}, {1, 0, false}};
    for (const auto& [mine, theirs, enemies] : cases) {
        a.camp = mine;
        b.camp = theirs;
        EXPECT_EQ(a.isEnemy(&b), enemies) << mine << " against " << theirs;
    }
    EXPECT_FALSE(a.isEnemy(nullptr));
}

TEST_F(Actors, AnActorIsPlacedAFifthOfASecondAfterItsModelComes) {
    // At this point the model has come but the placing timer has not fired: the shell is active,
    // though out of sight, and the attributes are already set.
    const auto npc = enter(daisy());
    EXPECT_TRUE(npc->baseObject->isActive());
    EXPECT_EQ(npc->baseObject->position(), kOutOfSight);
    EXPECT_EQ(npc->hp(), 500);
    EXPECT_EQ(npc->maxhp, 500);
    EXPECT_EQ(npc->curSkill, 2);
    ASSERT_TRUE(npc->animatorComponent && npc->skillComponent && npc->bufferComponent);
    EXPECT_FALSE(npc->puppetComponent);

    game.stepSeconds(0.25f);
    EXPECT_TRUE(npc->isInitedPosition);
    EXPECT_EQ(npc->baseObject->position(), Vec3(2, 0, 6));
    // The weapon and the animator controller come at no fixed time, so both are awaited before the
    // hand and the spawn point are looked up.
    ASSERT_TRUE(game.stepUntil([&] { return npc->_weapon && npc->initanictrcple; }));
    EXPECT_TRUE(npc->_weapon->isUnder(*npc->loadObject->findDeep("Bip001 R Hand")));
    EXPECT_TRUE(npc->GetObjectPendant(BodyPoint::BulletSpawn));

    // A blow without attacker or contact is accepted: 500 - 499 leaves 1, and the next 5 go past
    // zero and kill her. Her disposal shows one step later.
    EXPECT_TRUE(npc->onTakeDamage(nullptr, 499, nullptr, nullptr));
    EXPECT_EQ(npc->hp(), 1);
    EXPECT_TRUE(npc->onTakeDamage(nullptr, 5, nullptr, nullptr));
    EXPECT_TRUE(npc->isDead);
    game.step();
    EXPECT_TRUE(npc->isDisposed) << "with nobody to protect, her death only takes her away";
    EXPECT_FALSE(FightManager::_result);
}

TEST_F(Actors, RemovalStopsWhatTheLifeHadPendingAndThePooledActorComesBackClean) {
    const auto npc = enter(daisy());
    // The fields are dirtied by hand, past onTakeDamage, so nothing of an ordinary death runs and
    // the resetting alone is tested.
    npc->_hp = 0;
    npc->isDead = true;
    npc->specialMd[1] = 2;
    npc->aniPoint[1] = kUp;
    scene->RemoveObject(npc->objectGid);
    // Update is called directly, so the removal goes through with no game time passing and the
    // placing timer is still pending when the life ends.
    scene->Update();
    EXPECT_TRUE(npc->isDisposed);
    EXPECT_FALSE(npc->baseObject->isActive());
    EXPECT_TRUE(npc->_base_att.empty());
    EXPECT_TRUE(npc->specialMd.empty());

    game.stepSeconds(0.5f);
    EXPECT_FALSE(npc->isInitedPosition) << "the placing timer went with the life";
    EXPECT_NE(npc->baseObject->position(), Vec3(2, 0, 6));

    const int oldGid = npc->objectGid;
    const Handle<Node> model = npc->loadObject;
    const auto again = daisy({-2, 0, 8});
    ASSERT_EQ(again, npc) << "it was pooled whole";
    EXPECT_NE(again->objectGid, oldGid);
    // enter() would step the game and hide that the kept model makes the actor ready within this
    // very call.
    again->onInitialize();
    EXPECT_TRUE(again->isInitized) << "the same model is used again at once";
    EXPECT_EQ(again->loadObject, model);
    EXPECT_FALSE(again->isDead);
    EXPECT_EQ(again->hp(), 500);
    scene->AddSceneObject(again);
    game.stepSeconds(0.25f);
    EXPECT_EQ(again->baseObject->position(), Vec3(-2, 0, 8));
}

TEST_F(Actors, AMonsterRemovedWhileItWaitsItsTurnNeverLoads) {
    const auto sprout = makeRef<Sprout>();
    // With 3 as its number it is still waiting after 0.2 s. The further second after the removal
    // gives a load that was not called off time to show itself.
    sprout->onInitialize(3);
    scene->AddSceneObject(sprout);
    game.stepSeconds(0.2f);
    scene->RemoveObject(sprout->objectGid);
    game.stepSeconds(1);
    EXPECT_FALSE(sprout->loadObject);
    EXPECT_FALSE(sprout->isInitized);
}

TEST_F(Actors, AnObjectWithNoAddressHasAShellButNeverAModel) {
    struct Marker : BaseObject {
        std::string getObjectTypeString() const override { return "Item"; }
    };
    const auto marker = makeRef<Marker>();
    EXPECT_EQ(marker->InstanceID(), -1) << "no shell yet";
    // Marker names no resource path, so initialising gives it a shell, and with that an instance
    // id, but it stays at isIniting.
    marker->onInitialize();
    scene->AddSceneObject(marker);
    game.step(5);
    EXPECT_NE(marker->InstanceID(), -1);
    EXPECT_TRUE(marker->isIniting);
    EXPECT_FALSE(marker->isInitized);
    EXPECT_FALSE(marker->loadObject);
}

TEST_F(Actors, ALoopingCastEndsWithTheLifeThatBeganIt) {
    constexpr int kChargedShot = 2049;
    // The state in at is the one that loops, as loopani->curani shows below. With t at 0.5 the
    // loop is over well within the second that the test waits.
    SkillCfg::C_s_cfg charged;
    charged.fat = static_cast<int>(State::Attack_start);
    charged.at = static_cast<int>(State::Attack_end);
    charged.t = 0.5f;
    GlobalConfigManager::SkillCfg2()->cfg.edit()[kChargedShot] = charged;

    const auto sprout = makeRef<Sprout>();
    sprout->type = "Npc";
    enter(sprout);
    sprout->PlaySkill(kChargedShot);
    ASSERT_TRUE(sprout->loopani);
    EXPECT_EQ(sprout->loopani->curani, State::Attack_end);
    sprout->PlaySkill(2);
    EXPECT_EQ(sprout->curSkill, kChargedShot) << "a cast waits for the loop to end";

    scene->RemoveObject(sprout->objectGid);
    scene->Update();
    EXPECT_FALSE(sprout->loopani);
    // Had the loop's end outlived the removal, it would have called onLoopEnd by now.
    game.stepSeconds(1);
    EXPECT_EQ(sprout->loopEnds, 0);

    // A second life runs the same cast to its end, which shows that the 0 above is due to the
    // removal and not to a loop that never finishes.
    sprout->onInitialize();
    sprout->PlaySkill(kChargedShot);
    game.stepSeconds(1);
    EXPECT_EQ(sprout->loopEnds, 1);
}

TEST_F(Actors, AModelThatArrivesForAnEarlierLifeIsReleased) {
    support::LogRecord log;
    const auto sprout = makeRef<Sprout>();
    sprout->type = "Npc";  // loads at once
    // Two lives begin before either load has come, so two models arrive for one object. The one
    // asked for in the first life is released, which the log notes once, and the shell keeps a
    // single child.
    sprout->onInitialize(0);
    sprout->onRemove();
    sprout->onInitialize(0);
    ASSERT_TRUE(game.stepUntil([&] { return sprout->isInitized; }));
    // A few more steps let the other model arrive as well, should it come after the one that was
    // taken.
    game.step(3);
    EXPECT_EQ(log.count("对象已经被释放"), 1);
    EXPECT_EQ(sprout->loadObject->parent(), sprout->baseObject);
    EXPECT_EQ(sprout->baseObject->childCount(), 1);
}

TEST_F(Actors, PickUpsStandOnTheGroundAndAreHandedOutOldestFirstOnce) {
    PickUpManager::init({0, 2, 0, 99});
    // The numbers go in pairs, so six make three pick-ups. The second of a pair is the index of
    // the row, as with the last row used further down.
    PickUpManager::init({0, 1, 0, 3, 99, 2});  // a new fight forgets the last one's
    ASSERT_EQ(PickUpManager::pickGid.size(), 3u);
    std::vector<Ref<PickUpObject>> picks;
    for (const int gid : PickUpManager::pickGid) picks.push_back(PickUpManager::picks.at(gid));
    ASSERT_TRUE(game.stepUntil(
        [&] { return std::ranges::all_of(picks, [](const Ref<PickUpObject>& pick) { return pick->isInitized; }); }));

    const PickUpObject& crate = *picks[0];
    EXPECT_EQ(crate.objectResid, 2025);
    EXPECT_EQ(crate.loadObject->position(), Vec3(-3.5f, kFloor, 13));
    EXPECT_EQ(crate.baseObject->layer(), LayerHelper::Idx_Pick);
    EXPECT_EQ(crate.loadObject->child(0).layer(), LayerHelper::Idx_Pick);
    EXPECT_FLOAT_EQ(picks[1]->baseObject->localScale().x, 1.15f);

    // getPick follows the order of pickGid and gives null once all three have been handed out.
    for (const Ref<PickUpObject>& pick : picks) EXPECT_EQ(PickUpManager::getPick(), pick);
    EXPECT_FALSE(PickUpManager::getPick());

    auto& rows = GlobalConfigManager::PickUpCfg()->cfg.edit();
    PickUpCfg::C_p_Cfg offTheMap = rows[1];
    offTheMap.pos = {500, 7, 500};
    rows.push_back(offTheMap);
    // The new row lies beyond the floor's edge, so the search for ground finds nothing and the
    // row's own height of 7 is not used either.
    PickUpManager::init({0, countOf(rows) - 1});
    const Ref<PickUpObject> astray = PickUpManager::picks.begin()->second;
    ASSERT_TRUE(game.stepUntil([&] { return astray->isInitized; }));
    EXPECT_EQ(astray->loadObject->position(), Vec3(500, 0, 500)) << "with no ground below, it stands at height 0";
}

TEST_F(Actors, ThePlayerHoldsItsGunBeforeTheEyeAndCarriesTheCameraRig) {
    const auto player = makeRef<PlayerObject>();
    player->objectResid = PlayerObject::kResid;
    enter(player);
    EXPECT_EQ(player->camp, 2);
    ASSERT_TRUE(player->_root2 && player->_root && player->CameraPos && player->Camera001 && player->CameraCon);
    EXPECT_EQ(player->_root->parent(), player->_root2);
    EXPECT_TRUE(player->CameraCon->isUnder(*player->_root));
    EXPECT_TRUE(player->m_LeftHand);
    EXPECT_TRUE(player->EffectTrans);
    EXPECT_TRUE(player->rigidbody->isKinematic());
    EXPECT_FALSE(player->physicalBoneManager->isEnabled());
    EXPECT_EQ(player->loadObject->layer(), LayerHelper::Idx_Player);

    // The rig is held here by its own handle because it outlives the player: on removal it goes
    // back under "Launcher" instead of vanishing with the body that carried it.
    const Handle<Node> rig = CloseUpManager::MainCameraCM1;
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->parent(), player->CameraCon);
    // The rig's place is worked out through a chain of parents, so it is compared within a small
    // tolerance and not exactly.
    EXPECT_LT(glm::distance(rig->position(), player->_root2->position()), 1e-4f) << "the view is from the eye";

    ASSERT_TRUE(game.stepUntil([&] { return player->_weapon && player->initanictrcple; }));
    EXPECT_EQ(player->_weapon->parent(), player->_root);
    ASSERT_TRUE(player->SpawnBulletTrans);
    EXPECT_TRUE(player->SpawnBulletTrans->isUnder(*player->_weapon));
    EXPECT_GT(player->SpawnBulletTrans->position().z, player->_root->position().z) << "the muzzle is ahead";

    scene->RemoveObject(player->objectGid);
    scene->Update();
    EXPECT_EQ(rig->parent()->name(), "Launcher");
    EXPECT_FALSE(player->_weapon);
}

TEST_F(Actors, AShotLeavesOnceThoughTheGunPlaysTheSameClipAsTheHands) {
    const auto player = makeRef<PlayerObject>();
    player->objectResid = PlayerObject::kResid;
    enter(player);
    ASSERT_TRUE(game.stepUntil([&] { return player->_weaponAni && player->initanictrcple; }));
    game.stepSeconds(1);  // the gun comes up
    // Shots are scene objects of type "Skill". They are compared with the count taken before, so
    // those already there do not matter.
    const auto shots = [&] {
        return std::ranges::count_if(scene->ObjList(),
                                     [](const auto& entry) { return entry.second->getObjectTypeString() == "Skill"; });
    };
    const auto before = shots();
    // Hands and gun each have an animator playing this clip, so its firing event could be heard
    // twice; exactly one new shot shows that it is not.
    player->playAnimation(State::Attack_end, true);
    game.step(10);
    EXPECT_EQ(shots(), before + 1);
}

TEST_F(Actors, APlayersGunChangeCannotBeCutShort) {
    const auto player = makeRef<PlayerObject>();
    player->objectResid = PlayerObject::kResid;
    enter(player);
    player->changeAnimator(101);
    ASSERT_TRUE(game.stepUntil([&] { return player->initanictrcple; }));
    Animator& hands = *player->animatorComponent->TargetAnimator;

    // While Change runs, a plain request for Reload is refused with false. The change ends by
    // itself in Idle, and the same request is then accepted.
    EXPECT_TRUE(player->playAnimation(State::Change, true));
    EXPECT_FALSE(player->playAnimation(State::Reload)) << "a change runs to its end";
    ASSERT_TRUE(game.stepUntil([&] { return player->curState == State::Idle; }, 2));
    EXPECT_TRUE(player->playAnimation(State::Reload));
    // An accepted request does not mean that the animator is there yet; two steps let it pass into
    // the state.
    game.step(2);
    EXPECT_EQ(hands.currentState(), "Reload");
}

// An object pooled and handed out again lives another life; a load that the old life asked for is not its.
TEST_F(Actors, AnAnimatorLoadedForAnEarlierLifeIsNotTaken) {
    const auto player = makeRef<PlayerObject>();
    player->objectResid = PlayerObject::kResid;
    enter(player);
    player->changeAnimator(101);
    // A new gid stands for a new life. The controller asked for just above belongs to the old one,
    // so its arrival must leave initanictrcple false.
    player->objectGid = FightManager::GetGid();
    game.stepSeconds(1);
    EXPECT_FALSE(player->initanictrcple);
}

TEST_F(Actors, ThePlayerWalksOnBetweenMaxWavesAndTurnsAtSharpCorners) {
    const auto player = makeRef<PlayerObject>();
    player->objectResid = PlayerObject::kResid;
    enter(player);
    // Lets the placing timer fire first, so that the walk starts from a settled place.
    game.stepSeconds(0.25f);
    FightManager::isFighting = true;

    int arrivals = 0;
    player->CanMove = false;  // a resumed fight stands at the end of the walk already
    // With a single point there is nothing to walk: the arrival is told and CanMove set again
    // within the call, before any step of the game.
    player->setMove({{0, kFloor, 3}}, 0, {forever, [&] { ++arrivals; }}, 0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(player->CanMove);
    EXPECT_FALSE(player->ismoveing);

    // The leg along x needs a turn of 90 degrees, made on the spot in two seconds. After 1 s the
    // player is therefore still at the corner, and after 3 s it has walked for about one.
    player->setMove({{0, kFloor, 3}, {3, kFloor, 3}}, 0, {forever, [&] { ++arrivals; }}, 0);
    EXPECT_TRUE(player->ismoveing);
    game.stepSeconds(1);
    EXPECT_LT(glm::distance(player->baseObject->position(), Vec3(0, kFloor, 3)), 0.01f) << "turning at the corner";
    game.stepSeconds(2);  // a right angle takes two seconds
    EXPECT_GT(player->baseObject->position().x, 0.5f);
    ASSERT_TRUE(game.stepUntil([&] { return arrivals == 2; }, 2));
    EXPECT_FALSE(player->ismoveing);
    EXPECT_EQ(player->baseObject->position(), Vec3(3, kFloor, 3));
    EXPECT_LT(angleBetween(player->baseObject->forward(), kRight), 1);
}

TEST_F(Actors, AShakeAgainstTheCrabCountsOnceInAThirdOfASecond) {
    const auto player = makeRef<PlayerObject>();
    player->objectResid = PlayerObject::kResid;
    enter(player);
    // The first shake lifts waggspeed from 2 to 4; the second comes too soon and adds nothing.
    // After 0.35 s, just over a third of a second, both values are back and a shake counts again.
    player->WaggleMult();
    player->WaggleMult();
    EXPECT_EQ(player->waggspeed, 4);
    EXPECT_EQ(player->randy, 0.13f);
    EXPECT_TRUE(FightManager::IsWaggle);
    game.stepSeconds(0.35f);
    EXPECT_EQ(player->waggspeed, 2);
    EXPECT_EQ(player->randy, 0);
    player->WaggleMult();
    EXPECT_EQ(player->waggspeed, 4);
}

TEST_F(Actors, BulletTimeNeedsTheBulletAndAThrowLooksAtTheViewsPitch) {
    const auto player = makeRef<PlayerObject>();
    player->objectResid = PlayerObject::kResid;
    enter(player);
    // Without the bullet there is nothing for the camera to follow, so neither the flag nor the
    // slowed time may be set.
    player->BullectfFab = nullptr;
    player->BulletCamera({0, 1, 10});
    EXPECT_FALSE(player->inbulletcamera);
    EXPECT_EQ(clocks().timeScale(), 1);

    // Angles run from 0 to 360, so 348.8 is 11.2 degrees to the other side of level. The range
    // that needs no turn passes through 0 and holds 348.8 and 0.5, but not 348.6, 330 or 20; one
    // limit thus lies between 348.6 and 348.8.
    const std::pair<float, bool> pitches[] = {{348.8f, false}, {0.5f, false}, {348.6f, true}, {330, true}, {20, true}};
    for (const auto& [pitch, turnsFirst] : pitches) {
        player->_root2->setLocalEulerAngles({pitch, 0, 0});
        EXPECT_EQ(player->AngleCheck(), turnsFirst) << pitch;
    }
}

// Her shots land; what they take away is the damage rules' business, which count only the player's and the monsters'
// attack.
TEST_F(Actors, DaisyTurnsToTheNearestZombieAndShootsAtIt) {
    // Seen from (0, 2), the near zombie is sqrt(9 + 49) = 7.6 units away and the far one sqrt(4 +
    // 196) = 14.1, so the choice is clear.
    const auto npc = enter(daisy({0, kFloor, 2}));
    const Ref<MonsterObject> near = MonsterManager::CreateMonsterByid(kBrute, false, {3, kFloor, 9}, {});
    const Ref<MonsterObject> far = MonsterManager::CreateMonsterByid(kBrute, false, {-2, kFloor, 16}, {});
    ASSERT_TRUE(near && far);
    // Each model's controller is its own, so that its clips can carry its events.
    near->aniControllerID = far->aniControllerID = kBrute;
    ASSERT_TRUE(game.stepUntil([&] { return near->emergeEnd && far->emergeEnd; }, 10));
    EXPECT_EQ(npc->getMonster(), near);
    // _HitPoint leaves zero when a shot lands, which tells of a hit without looking at hit points.
    ASSERT_TRUE(game.stepUntil([&] { return near->_HitPoint != kZero; }, 5));
    EXPECT_EQ(far->_HitPoint, kZero);
    // Heights are dropped before comparing, and a dot product above 0.9 means that she faces the
    // zombie within about 26 degrees.
    EXPECT_GT(
        glm::dot(flattened(npc->GetForward()), normalized(flattened(near->getCurPosition() - npc->getCurPosition()))),
        0.9f);

    daisyCfg.isat = false;  // a hostage stands still
    // Two seconds let shots already on their way land before the mark is cleared; the three after
    // that must leave it at zero.
    game.stepSeconds(2);
    near->_HitPoint = kZero;
    game.stepSeconds(3);
    EXPECT_EQ(near->_HitPoint, kZero);

    // Only an ordinary monster is hers to aim at, and a dead one no longer is.
    near->monsterTYpe = MonsterKind::Chicken;
    EXPECT_EQ(npc->getMonster(), far);
    far->isDead = true;
    EXPECT_FALSE(npc->getMonster());
}

TEST_F(Actors, DaisyWalksHerPathButNotBeyondHerLife) {
    C_c_cfg_list_list_move& walk = daisyCfg.move.create();
    // The leg from z = 2 to z = 6 takes t = 2 seconds, so after one she is near z = 4, and the
    // bounds leave room around that. The path has to be in the row before enter(), as she is
    // already walking when it returns.
    walk.pos = CfgList<Vec3>({{}, {0, kFloor, 2}, {0, kFloor, 6}});
    walk.t = 2;
    const auto npc = enter(daisy({0, kFloor, 2}));
    EXPECT_TRUE(npc->ismoveing);
    game.stepSeconds(1);
    const float halfway = npc->loadObject->position().z;
    EXPECT_GT(halfway, 2.5f);
    EXPECT_LT(halfway, 5.5f);

    scene->RemoveObject(npc->objectGid);
    // Had the walk gone on, two more seconds would have brought her to its end at z = 6.
    game.stepSeconds(2);
    EXPECT_FALSE(npc->ismoveing);
    EXPECT_LT(npc->loadObject->position().z, 5.5f) << "the walk went with her life";
}

TEST_F(Actors, HandsAreHeldUpBeforeTheCamera) {
    Node& holder = assets().get<Template>("Test/Holder.prefab")->instantiate();
    Node& right = *holder.findDeep("Hand R");
    const Vec3 goal = holder.position() + CameraManager::MainCamera()->node().forward() * IKComponent::kReach +
                      IKComponent::kHandHeight;
    // The pull starts from the animated pose in each frame, so 0.8 of the distance remains however
    // many frames pass. If the pulls added up, three frames would leave 0.8 * 0.8 * 0.8 = 0.512 of
    // it.
    const float before = glm::distance(right.position(), goal);
    game.step(3);
    EXPECT_NEAR(glm::distance(right.position(), goal), before * 0.8f, 0.01f) << "a fifth of the way, each frame anew";
}

TEST_F(Actors, AContactForwarderTellsOfBlowsAndOfWhatEntersItsTrigger) {
    // The pond is a trigger hanging between the drop and the floor. The drop falls through it,
    // which the pond hears as one entry, and comes to rest on the floor, which the drop hears as
    // one blow followed by stays.
    Node& pond = Node::create("Pond");
    pond.setLayer(LayerHelper::Idx_Water);
    pond.setPosition({0, 2, 10});
    pond.addComponent<BoxCollider>().setTrigger(true);
    auto& pondEar = pond.addComponent<ColliderComponent>();
    Node& drop = Node::create("Drop");
    drop.setLayer(LayerHelper::Idx_Item);
    drop.setPosition({0, 4, 10});
    drop.addComponent<BoxCollider>();
    drop.addComponent<RigidBody>();
    auto& dropEar = drop.addComponent<ColliderComponent>();

    int entered = 0, blows = 0, stays = 0;
    pondEar.OnTriggeEnterAct = {forever,
                                [&](Collider& other, bool flag) { entered += flag && &other.node() == &drop; }};
    dropEar.OnCollisionEnterAct = {forever, [&](const Collision& hit) { blows += hit.node->name() == "Floor"; }};
    dropEar.OnCollisionStayAct = {forever, [&] { ++stays; }};
    // Several stays show that the drop is lying still, so a second entry or blow would have been
    // counted by then.
    ASSERT_TRUE(game.stepUntil([&] { return stays > 3; }, 3));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(blows, 1);
}

TEST_F(Actors, ACowGrazesNowAndThen) {
    Node& cow = assets().get<Template>("Actor/Prefabs/Monster/0/A_P_Monster_0_Root.prefab")->instantiate();
    cow.addComponent<DairyComponent>();
    const Animator& animator = *cow.findComponentInChildren<Animator>(Search::All);
    const auto state = [&] { return static_cast<State>(animator.getInt("State")); };
    game.step();
    EXPECT_EQ(state(), State::Idle);
    ASSERT_TRUE(game.stepUntil([&] { return state() == State::Idle2; }, 3.1f)) << "within the first few seconds";
    // Together with the wait below, this fixes the grazing at 4.9 to 5.2 seconds from when it was
    // first seen.
    game.stepSeconds(4.9f);
    EXPECT_EQ(state(), State::Idle2);
    ASSERT_TRUE(game.stepUntil([&] { return state() == State::Idle; }, 0.3f)) << "five seconds of grazing";
}

TEST_F(Actors, AGridOfMarkersFollowsItsScaleAndKeepsSpareTiles) {
    Node& grid = Node::create("Grid");
    Node& tile = Node::create("Tile", grid);
    grid.setLocalScale({2, 1, 3});
    auto& markers = grid.addComponent<TitledPathPoint>();
    // The tile is the pattern for the markers and is itself hidden once they are made.
    markers.cube = tile;
    game.step(2);
    // A scale of 2 by 3 gives 6 tiles, centred in their cells in the grid's unscaled space. Tile 5
    // is last in both directions: x = 1.5 / 2 - 0.5 = 0.25 and z = 2.5 / 3 - 0.5 = 1/3.
    ASSERT_EQ(markers.titleds.size(), 6u);
    EXPECT_FALSE(tile.isActive());
    EXPECT_EQ(markers.titleds[5]->name(), "5");
    EXPECT_LT(glm::distance(markers.titleds[5]->localPosition(), Vec3(0.25f, 0.5f, 1 / 3.0f)), 1e-6f);

    // 2 by 2 needs 4 tiles; the other 2 are kept inactive and still handed out, so a caller has to
    // check isActive. Tile 3 is now the last, at 1.5 / 2 - 0.5 = 0.25 both ways.
    grid.setLocalScale({2, 1, 2});
    game.step();
    std::vector<Handle<Node>> all;
    markers.GetActionPathPoint(&all);
    EXPECT_EQ(all.size(), 6u);
    EXPECT_EQ(std::ranges::count_if(all, [](const Handle<Node>& one) { return one->isActive(); }), 4);
    EXPECT_EQ(markers.titleds[3]->localPosition(), Vec3(0.25f, 0.5f, 0.25f));
}

}  // namespace
}  // namespace GameWorld
