/*
 * Runs the animator, pendant and puppet components on a loaded zombie model, with physics and
 * animation advanced by the Driver. The fixture builds a floor and a scene, and spawn hands out a
 * Zombie once it has loaded. The components report back through the zombie's overrides, which
 * append to heard. Tests act, step a measured time and then look at heard, the ragdoll or the
 * actor, so the durations are part of what they check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config/AnimationCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PendantController.h"
#include "fight/components/PuppetComponent.h"
#include "fight/run/FightManager.h"
#include "frame/app/App.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/scenes/GameWorld.h"
#include "monsters/MonsterObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contacts.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

using testing::ElementsAre;
using State = EAnimatorState;

/// The plain zombie's model with the components on it; it notes what they tell it.
struct Zombie : MonsterObject {
    std::string getObjectTypeString() const override { return "Monster"; }
    std::string getResLoadPath() const override { return resPathCombine("Monster/0/A_P_Monster_0_Root.prefab"); }

    // Builds the components when the model arrives. The ragdoll and muscle helpers depend on the
    // puppet made here, so they must not be used before the zombie has loaded.
    void onLoadObjectPrefabed(Node&) override {
        baseObject->setActive(true);
        baseObject->setPosition(position);
        animatorComponent = makeRef<AnimatorComponent>(*this);
        animatorComponent->InitAnimatorClips();
        puppet = makeRef<PuppetComponent>(*this);
        puppet->Init();
        puppet->SetPuppetMode(RagdollMode::Active);
    }
    // Only sets the State parameter and leaves the change of clip to the animator. The other two
    // arguments are ignored.
    bool playAnimation(State state, bool = false, int = 0) override {
        curState = state;
        animatorComponent->SetAnimatorInt("State", static_cast<int>(state));
        return true;
    }
    // The monster's own kinds are not at issue here; the one that every actor shares is.
    void onAnimatorEventBack(const IntList& param) override { FightObject::onAnimatorEventBack(param); }
    void onAttackStatr() override { heard.push_back("start"); }
    void onReloadStart() override { heard.push_back("reload"); }
    // Notes the kind together with attIndex as it stands at that moment, for example 16:2.
    void onAttackRealStart(int kind, const IntList&) override { heard.push_back(fmt::format("{}:{}", kind, attIndex)); }
    void onAnimatorEnd(State state) override { heard.emplace_back(nameOfState(state)); }

    Ragdoll& ragdoll() { return *puppet->puppetController; }
    // Takes the bone name without its prefix, so Head looks up Bip001 Head.
    Muscle& muscle(const std::string& name) { return ragdoll().node().child("Bip001 " + name).component<Muscle>(); }

    /// A bullet flying along -z strikes its chest.
    void shoot() {
        Node& chest = muscle("Spine1").node();
        // The hit lives on the stack, so the pointer given to SetTumble is good only during the
        // call.
        const Collision hit{
            .collider = chest.findComponent<Collider>(), .point = chest.position(), .velocity = -kForward * 80.0f};
        puppet->SetTumble(200, &hit, kZero);
    }

    Ref<PuppetComponent> puppet;
    std::vector<std::string> heard;
};

class ActorComponents : public testing::Test {
protected:
    // The app must have finished starting before the scene is set. The floor is one unit high and
    // centred at -0.5, which puts its top at height 0, where the zombies stand.
    ActorComponents() {
        driver.stepUntil(App::IsInitialized);
        GameWorld::Instance().Cur_Scene = scene;
        Node& floor = Node::create("Floor");
        floor.setLayer(LayerHelper::Idx_Ground);
        floor.setLocalPosition({0, -0.5f, 0});
        floor.setLocalScale({200, 1, 200});
        floor.addComponent<BoxCollider>();
    }

    // Zombies stand five units apart, the first at the origin, so they do not collide. The
    // position is set before onInitialize because the load callback copies it to the model.
    // Loading takes an unknown number of steps, hence the wait; the five steps after it let the
    // body settle.
    Ref<Zombie> spawn() {
        const Ref<Zombie> zombie = makeRef<Zombie>();
        zombie->position = kRight * (5.0f * spawned++);
        zombie->onInitialize();
        scene->AddSceneObject(zombie);
        EXPECT_TRUE(driver.stepUntil([&] { return zombie->isInitized; }));
        scene->Update();
        driver.step(5);
        return zombie;
    }

    // Declared before the scene, so it is built first and destroyed last, and the scene is
    // released while it still exists.
    support::Driver driver;
    Ref<SceneBase> scene = makeRef<DemoScene>(1);
    int spawned = 0;
};

TEST_F(ActorComponents, MountPointsAreTheFirstNodesOfTheirNamesAndAreSearchedOnce) {
    const auto zombie = spawn();
    Node& body = zombie->loadObject->child("Body");
    Node::create("Effect", &body);
    EXPECT_EQ(zombie->GetObjectPendant(BodyPoint::Head), body.findDeep("Bip001 Head"));
    EXPECT_EQ(zombie->GetObjectPendant(BodyPoint::Effect), body.find("Effect"));
    // This model has no node for the hips, so the lookup gives nothing.
    EXPECT_FALSE(zombie->GetObjectPendant(BodyPoint::Hips));

    // The failed search is remembered, so a node added under the right name afterwards stays
    // unseen until MountList is cleared.
    Node::create("crab", &body);
    EXPECT_FALSE(zombie->GetObjectPendant(BodyPoint::LeftHand_Crab));
    zombie->pendcontroll->MountList.clear();
    EXPECT_TRUE(zombie->GetObjectPendant(BodyPoint::LeftHand_Crab));
}

TEST_F(ActorComponents, TableEventsAndTheClipsEndReachOnlyTheirActorAndOnlyOnce) {
    const int head = static_cast<int>(BodyPoint::Head);
    // A row pairs a frame with its parameters, of which the second is the kind of event. Frame 15
    // with {0, 16, 2} is heard as 16:2, and frame 16 with {0, 23} as 23:0 because it gives no
    // third number. The row at frame 3 repeats kind 8 with an extra 1 and adds no second reload.
    GlobalConfigManager::AnimationCfg2()->monster.edit()[0].edit()["Attack_end"] = {{},
                                                                                    {1, {0, 4}},
                                                                                    {2, {0, 8}},
                                                                                    {3, {0, 8, 1}},
                                                                                    {4, {0, 101, 7, head}},
                                                                                    {5, {0, 103, 1}},
                                                                                    {15, {0, 16, 2}},
                                                                                    {16, {0, 23}}};
    // Both use the same model and table. The walker must hear nothing, which shows that events go
    // to the actor whose animator raised them.
    const auto walker = spawn(), attacker = spawn();
    walker->playAnimation(State::Walk);
    attacker->playAnimation(State::Attack_end);

    // Long enough for the first rows and too short for frame 15, so the state is still playing and
    // only two events are in.
    driver.stepSeconds(0.45f);
    EXPECT_TRUE(attacker->animatorComponent->GetAnimatorPlaying(State::Attack_end, 0));
    EXPECT_THAT(attacker->heard, ElementsAre("start", "reload"));
    driver.stepSeconds(4);
    EXPECT_THAT(attacker->heard, ElementsAre("start", "reload", "16:2", "23:0", "Attack_end"));
    // Kind 101 stored a point under 7, taken from the head: it lies within one unit of a spot one
    // unit above the feet. Kind 103 left a sound id.
    EXPECT_LT(glm::distance(attacker->aniPoint.at(7), attacker->position + kUp), 1);
    EXPECT_NE(attacker->SoundId, 0);
    EXPECT_THAT(walker->heard, ElementsAre());
}

TEST_F(ActorComponents, AModelForgetsItsActorOnRemovalButItsListenerStillHears) {
    const auto zombie = spawn();
    int ends = 0;
    zombie->animatorComponent->SetAnimatorEndAction({forever, [&] { ++ends; }});
    // Plays the clip on the animator itself, so it works the same after the component has been
    // removed.
    const auto attack = [&] {
        zombie->animatorComponent->TargetAnimator->play("Attack_end");
        driver.stepSeconds(4);
    };
    attack();
    // From here on the actor hears nothing more, while the end listener, which was given no owner
    // to expire with, counts the second run as well.
    zombie->animatorComponent->onRemove();
    zombie->loadObject->setParent(nullptr);
    attack();
    // The blow at frame 15 comes from the shipped table.
    EXPECT_THAT(zombie->heard, ElementsAre("16:0", "Attack_end"));
    EXPECT_EQ(ends, 2);
}

TEST_F(ActorComponents, ParametersOfAnInactiveModelAreLeftAlone) {
    const auto zombie = spawn();
    AnimatorComponent& animator = *zombie->animatorComponent;
    EXPECT_TRUE(animator.paramContainsValue(Animator::hashOf("AttSpeed")));
    EXPECT_FALSE(animator.paramContainsValue(Animator::hashOf("Wings")));
    animator.SetAnimatorFloat("AttSpeed", 2);
    animator.TargetAnimatorObject()->setActive(false);
    animator.SetAnimatorFloat("AttSpeed", 3);
    // While the model is inactive the read gives 1, which is neither the 2 set before nor the
    // refused 3. The 2 is back once the model is active.
    EXPECT_EQ(animator.GetAnimatorFloat("AttSpeed"), 1);
    animator.TargetAnimatorObject()->setActive(true);
    EXPECT_EQ(animator.GetAnimatorFloat("AttSpeed"), 2);
}

TEST_F(ActorComponents, ATumbleFellsTheBodyAlongTheShotAndItsActorGetsUp) {
    const auto zombie = spawn();
    zombie->shoot();
    driver.stepSeconds(0.9f);
    EXPECT_TRUE(zombie->ragdoll().isLoose());
    // The shot flew along -z and the zombie stands at the origin, so a negative z means that the
    // head fell the way the bullet went.
    EXPECT_LT(zombie->muscle("Head").node().position().z, -0.3f);
    EXPECT_TRUE(zombie->puppet->MusicIsInGround());

    zombie->shoot();  // Refused, so the window closes on time.
    // Now 1.1 seconds after the first shot and 0.2 after the second. Had the second one counted,
    // canDown would still be set.
    driver.stepSeconds(0.2f);
    EXPECT_FALSE(zombie->ragdoll().canDown);
    EXPECT_EQ(zombie->puppet->puppet->knockOutDistance, 1);
    EXPECT_TRUE(driver.stepUntil([&] { return zombie->puppet->isGetUp(); }));
}

TEST_F(ActorComponents, RemovalInsideATumbleWindowLeavesNothingForTheNextLife) {
    const auto zombie = spawn();
    // Without a collision the call opens the window but leaves the body standing.
    zombie->puppet->SetTumble(0, nullptr, kForward);
    EXPECT_TRUE(zombie->ragdoll().canDown);
    EXPECT_FALSE(zombie->ragdoll().isLoose());
    zombie->puppet->Remove();
    EXPECT_FALSE(zombie->ragdoll().canDown);

    zombie->puppet->Init();
    // With a hit collider already noted on the actor, the same call as above makes the body loose
    // at once.
    zombie->_colider_l = true;
    zombie->_HitCollider = zombie->muscle("Head").node().findComponent<Collider>();
    zombie->puppet->SetTumble(0, nullptr, kForward);
    EXPECT_TRUE(zombie->ragdoll().isLoose());

    // With canRecove off, Remove does not keep the body for another life, and its parts are gone
    // two steps later.
    zombie->canRecove = false;
    zombie->puppet->Remove();
    driver.step(2);
    EXPECT_EQ(zombie->ragdoll().node().childCount(), 0);
}

TEST_F(ActorComponents, ABlastThrowsTheBodyOnceInTwoSeconds) {
    const auto zombie = spawn();
    // Blows and measures in one go, so each call is a real attempt. A refused blast shows as a
    // pelvis that is not rising faster than 3.
    const auto isThrown = [&] {
        zombie->puppet->BlowUp(kUp, 40);
        return zombie->muscle("Pelvis").velocity().y > 3;
    };
    // The blast has to work even from the disabled mode.
    zombie->puppet->SetPuppetMode(RagdollMode::Disabled);
    EXPECT_TRUE(isThrown());
    // At 1.8 seconds the blast is refused, and at 2.1 it works. The refused attempt does not
    // restart the wait, or the last one would fail too.
    driver.stepSeconds(1.8f);
    EXPECT_FALSE(isThrown());
    driver.stepSeconds(0.3f);
    EXPECT_TRUE(zombie->puppet->blowCDComple());
    EXPECT_TRUE(isThrown());
}

TEST_F(ActorComponents, AFrozenBodyStandsUntilItThaws) {
    const auto zombie = spawn();
    const float spring = zombie->ragdoll().muscleSpring;
    zombie->puppet->SetFrozen(true);
    // Freezing twice must multiply the spring only once, or thawing could not bring back the old
    // value.
    zombie->puppet->SetFrozen(true);
    EXPECT_EQ(zombie->ragdoll().muscleSpring, spring * 10000);
    zombie->shoot();
    EXPECT_FALSE(zombie->ragdoll().isLoose());

    zombie->puppet->SetFrozen(false);
    EXPECT_EQ(zombie->ragdoll().muscleSpring, spring);
    // Lets any tumble window run out first, since a shot inside an open one is refused.
    driver.stepSeconds(1.1f);
    zombie->shoot();
    EXPECT_TRUE(zombie->ragdoll().isLoose());
}

TEST_F(ActorComponents, LimbsAreWeightedTornOffAndPutBack) {
    const auto zombie = spawn();
    PuppetComponent& puppet = *zombie->puppet;
    Muscle& arm = zombie->muscle("L UpperArm");
    EXPECT_TRUE(FightManager::GetObjectByCollider(&arm.node(), false) == zombie.get());
    puppet.SetAllMusicsWeight(0.5f, MuscleGroup::Prop);
    // Comes second to show that the arm keeps its 0.5 when the head alone is set to 0.
    puppet.SetAllMusicsWeight(0, MuscleGroup::Head);
    EXPECT_EQ(arm.mappingWeight, 0.5f);
    EXPECT_EQ(zombie->muscle("Head").mappingWeight, 0);

    // Taken before the arm comes off, to compare with the count after the reset.
    const size_t whole = zombie->ragdoll().muscles().size();
    int removed = 0;
    puppet.SetMuscleRemovedDeleg({forever, [&] { ++removed; }});
    // The removal carries on down the limb from the upper arm, and the listener is called for two
    // muscles.
    puppet.TryRemoveMuscleRecursive(&arm, kRight, 100, arm.node().position(), nullptr, MuscleRemoval::Sever);
    EXPECT_EQ(removed, 2);
    puppet.ResetMusic();
    EXPECT_EQ(zombie->ragdoll().muscles().size(), whole);

    // A body part that was switched off is switched on again by the puppet itself within 1.1
    // seconds, without a call from the test.
    zombie->muscle("Pelvis").node().setActive(false);
    driver.stepSeconds(1.1f);
    EXPECT_TRUE(zombie->muscle("Pelvis").node().isActive());
}

}  // namespace
}  // namespace GameWorld
