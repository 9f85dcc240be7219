/*
 * Lets zombies walk, fight, fall and get up in the scene Levels_1, with pictures along the way and
 * checks on where their bodies end up. A test spawns an animated body, adds a navigation agent
 * when it has to walk, and knocks it over through its ragdoll. Agent, animator and ragdoll act on
 * the same body, so the tests switch between them in a set order. Waits are for a condition, not a
 * fixed time, wherever the moment of an event can vary.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contacts.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/Camera.h"
#include "support/Driver.h"

namespace platform {
namespace {

// The whole strength of a blow: blowUp normalises the direction, so its length does not count.
constexpr float kBlast = 10040;
constexpr Vec3 kEye{0, 1.6f, 0};
// Where the hay and the pond stand in the scene. The routes below are laid out around these
// points, so they have to match it.
constexpr Vec3 kHay{-1.5f, 0, 11};
constexpr Vec3 kPond{4.6f, 0, 12};
constexpr Vec3 kFacingThePlayer{0, 180, 0};

class Orchard : public testing::Test {
protected:
    Orchard() {
        eye.addComponent<Camera>().fieldOfView = 55;
        look(kEye, {0, 1.3f, 10});
    }

    void look(Vec3 from, Vec3 at) {
        eye.setPosition(from);
        eye.lookAt(at);
    }

    /// Answers the animated model.
    static Node& spawn(int id, Vec3 position, std::string_view state, float share = 0) {
        const std::string address = fmt::format("Actor/Prefabs/Monster/{0}/A_P_Monster_{0}_Root.prefab", id);
        Node& root = assets().get<Template>(address)->instantiate();
        root.setPosition(position);
        root.setEulerAngles(kFacingThePlayer);
        // The first child is what moves and animates, so the tests read positions from it and go
        // through body.root() for the whole monster.
        Node& body = root.child(0);
        EXPECT_TRUE(body.component<Animator>().play(state, 0, share)) << state;
        return body;
    }

    static Ragdoll& blowUp(Node& body, Vec3 direction) {
        Ragdoll& ragdoll = *body.root().findComponentInChildren<Ragdoll>(Search::All);
        ragdoll.setMode(RagdollMode::Active);
        ragdoll.canDown = true;
        Muscle& hips = *ragdoll.muscles()[0];
        // The first muscle is taken as the hips. A direction of {0, 10, 2} has a length of about
        // 10.2, which makes the force about {0, 9845, 1969}: mostly upwards and a little away from
        // the player.
        hips.Hit(10, normalized(direction) * kBlast, hips.node().position());
        return ragdoll;
    }

    support::Driver driver{{.scene = "Levels_1"}};
    Node& eye = Node::create("Eye");
};

TEST_F(Orchard, AWaveComesDownTheLane) {
    spawn(0, {-0.5f, 0, 4.6f}, "Walk");
    spawn(5, {1, 0, 6}, "Walk", 0.4f);
    spawn(1, {0.3f, 0, 10}, "Walk", 0.7f);
    spawn(7, {-2, 0, 8.6f}, "Emerge", 0.25f);
    spawn(7, {1.1f, 0, 15}, "Walk", 0.2f);
    driver.step(10);
    driver.savePicture("orchard-wave");
    // Only the camera moves and no step is taken, so both pictures are of the same moment.
    look({-7, 13, -9}, {1, 0, 15});
    driver.savePicture("orchard-from-above");
}

TEST_F(Orchard, EachFruitHasAFaceOfItsOwn) {
    look({0, 1.6f, 0}, {0, 1.15f, 3});
    for (const int id : {0, 1, 5, 7}) {
        Node& body = spawn(id, {0, 0, 2.8f}, "Idle");
        // Fruit 0 is turned by 15 degrees, the odd ids 1, 5 and 7 by -20.
        body.rotate({0, id % 2 == 0 ? 15 : -20, 0});
        driver.step(20);
        driver.savePicture(fmt::format("zombie-fruit-{}", id));
        // The next fruit is spawned on the same spot, so this one has to be gone at once.
        body.root().destroyNow();
    }
}

TEST_F(Orchard, AZombieHasABadDay) {
    const Vec3 start = kHay + Vec3(0, 0, 3);
    Node& body = spawn(1, start, "Emerge");
    auto& animator = body.component<Animator>();
    const Node& head = *body.findDeep("Bip001 Head");
    // Frames the body from where it is now. At the default distance of 4 the camera is 1.6 to the
    // side, 1.7 up and 4 in front, and looks at a point 1 above the body's origin.
    const auto picture = [&](const std::string& name, float distance = 4) {
        look(body.position() + Vec3(0.4f * distance, 1.7f, -distance), body.position() + Vec3(0, distance / 4, 0));
        driver.savePicture("zombie-" + name);
    };

    driver.stepSeconds(1.1f);
    // Still partly in the ground: the head is under 0.6 here and has to be above 1.1 once the
    // zombie stands again near the end.
    EXPECT_LT(head.position().y, 0.6f);
    picture("1-emerges", 2.4f);
    driver.stepSeconds(1);

    const Vec3 goal = {-0.5f, 0, 6};
    auto& agent = body.addComponent<NavigationAgent>();
    agent.speed = 1;
    agent.setDestination(goal);
    animator.play("Walk");
    // The zombie starts at z 14 and the hay is at z 11 on the same x. When it draws level it must
    // be more than 0.9 to the side, which shows that it went round and not straight through.
    ASSERT_TRUE(driver.stepUntil([&] { return body.position().z < kHay.z; }));
    EXPECT_GT(std::abs(body.position().x - kHay.x), 0.9f);
    picture("2-walks-round-the-hay");
    ASSERT_TRUE(driver.stepUntil([&] { return glm::distance(flattened(body.position()), goal) < 0.05f; }));
    // From here on the animations and the ragdoll move the body, so the agent is switched off
    // first.
    agent.setEnabled(false);

    animator.play("Attack_end");
    driver.stepSeconds(0.3f);
    picture("3-attacks");
    driver.stepSeconds(0.8f);

    animator.play("Idle");
    driver.step(2);
    Ragdoll& ragdoll = blowUp(body, {0, 10, 2});
    driver.stepSeconds(0.45f);
    EXPECT_TRUE(ragdoll.isLoose());
    picture("4-is-blown-up", 7);
    ragdoll.canDown = false;

    // The test goes by the start of the name, so it holds for any state that begins with GetUp.
    ASSERT_TRUE(driver.stepUntil([&] { return animator.currentState().starts_with("GetUp"); }));
    driver.stepSeconds(0.65f);
    picture("5-gets-up");
    driver.stepSeconds(1);
    EXPECT_GT(head.position().y, 1.1f);

    // The fall can leave the body turned any way, so it is made to face the player again for the
    // last picture.
    body.setEulerAngles(kFacingThePlayer);
    animator.play("Hit2");
    driver.step();
    auto& arm = ragdoll.node().child("Bip001 R UpperArm").component<Muscle>();
    arm.Hit(10, Vec3(-100, 250, 50), arm.node().position());
    ragdoll.removeMuscle(arm, MuscleRemoval::Sever);
    driver.stepSeconds(0.2f);
    picture("6-loses-an-arm", 4.5f);
    // The severed arm must have left the shoulder: its target is more than 0.4 from the collar
    // bone it hung on.
    EXPECT_GT(glm::distance(arm.target().position(), body.findDeep("Bip001 R Clavicle")->position()), 0.4f);
}

TEST_F(Orchard, AZombieKnockedOverOnItsWayGetsUpAndArrives) {
    Node& body = spawn(0, {0.5f, 0, 9}, "Walk");
    const Vec3 goal = {0, 0, 3};
    auto& agent = body.addComponent<NavigationAgent>();
    agent.speed = 2;
    agent.setDestination(goal);
    driver.stepSeconds(0.5f);

    // The agent stays enabled through the fall and its destination is not set again, so arriving
    // at the end shows that the walk resumes by itself.
    const Ragdoll& ragdoll = blowUp(body, {0, 10, 2});
    driver.stepSeconds(1);
    ASSERT_TRUE(ragdoll.isLoose());
    // While the ragdoll is loose the body has to keep up with the hips over the ground. Otherwise
    // it would get up somewhere other than where it fell.
    EXPECT_LT(glm::length(flattened(body.position() - ragdoll.muscles()[0]->node().position())), 0.1f);
    ASSERT_TRUE(driver.stepUntil([&] { return !ragdoll.isLoose(); }));
    EXPECT_TRUE(driver.stepUntil([&] { return glm::distance(flattened(body.position()), goal) < 0.05f; }));
}

TEST_F(Orchard, AZombieWalksRoundThePondButCanBeThrownIntoIt) {
    struct Swimmer : ContactListener {
        bool isWet = false;
        // Uses |= so that one touch of the water is remembered, whatever is entered afterwards.
        void onTriggerEntered(Collider& other) override { isWet |= other.node().name() == "Water"; }
    };
    Node& body = spawn(0, kPond + Vec3(0, 0, 5), "Walk");
    body.component<Collider>().setTrigger(true);
    const Swimmer& swimmer = body.addComponent<Swimmer>();
    // From {4.6, 0, 17} to {3.6, 0, 7.5}: the straight line passes about half a unit from the
    // middle of the pond, so only a way round it arrives dry.
    const Vec3 goal = kPond + Vec3(-1, 0, -4.5f);
    auto& agent = body.addComponent<NavigationAgent>();
    agent.setDestination(goal);
    ASSERT_TRUE(driver.stepUntil([&] { return glm::distance(flattened(body.position()), goal) < 0.05f; }));
    EXPECT_FALSE(swimmer.isWet);

    agent.isStopped = true;
    // The goal lies 1 to the left of the pond's middle and 4.5 in front of it, so this direction
    // throws the zombie towards the water. The agent is stopped first so that it does not steer
    // against the throw.
    blowUp(body, {1, 10, 4});
    EXPECT_TRUE(driver.stepUntil([&] { return swimmer.isWet; }));
}

}  // namespace
}  // namespace platform
