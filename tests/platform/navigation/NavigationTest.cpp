/*
 * Builds a small yard and checks ways, straight walks and moving agents in it. The free functions
 * findWay and walkStraight are tried first, then agents that walk frame by frame and are held to
 * their speed, their exact goal and their distance from others. The expected positions follow from
 * the sizes in the yard and from how far the mesh keeps away from edges.
 */
#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Playground.h"

namespace platform {
namespace {

// A thin fence across the middle, a low branch, a ramp up to a deck, and a pillar that nothing leads onto.
constexpr const char* kYard = R"(
<node>
  <NavigationMesh size="40 20 40"/>
  <node name="Fence" pos="0 .8 0"><BoxCollider size="8 .1 .04"/></node>
  <node name="Branch" pos="-12 2.5 0"><BoxCollider size="6 .3 .3"/></node>
  <node name="Ramp" layer="Ground" pos="12 .5 0" rot="-14.04 0 0"><BoxCollider center="0 -.25 0" size="4 .5 4.12"/></node>
  <node name="Deck" layer="Ground" pos="12 .5 4"><BoxCollider size="4 1 4"/></node>
  <node name="Pillar" layer="Ground" pos="0 2 -14"><BoxCollider size="4 4 4"/></node>
</node>)";

class Navigation : public Playground {
protected:
    NavigationAgent& walker(Vec3 from, Vec3 to) {
        Node& node = Node::create("Walker");
        node.setPosition(from);
        NavigationAgent& agent = node.addComponent<NavigationAgent>();
        agent.radius = 0.4f;
        agent.speed = 2;
        agent.setDestination(to);
        return agent;
    }

    // Placed before the body of each test, so the mesh is there when the first walker is created.
    // It is a handle, which tests false after the yard is destroyed.
    Handle<Node> yard = place(kYard);
};

TEST_F(Navigation, WaysAndRaysRespectWhatStandsInTheWay) {
    const auto round = findWay({1, 0, -3}, {1, 0, 3});
    ASSERT_TRUE(round);
    ASSERT_GE(round->size(), 3u);
    EXPECT_LT(glm::distance(round->front(), Vec3(1, 0, -3)), 1e-3);
    EXPECT_LT(glm::distance(round->back(), Vec3(1, 0, 3)), 1e-3);
    // The fence ends at x = 4, and the way turns about half a metre beyond it.
    EXPECT_NEAR((*round)[1].x, 4.5f, 0.4f);
    // In turn: the top of the pillar, which no slope reaches; a point beyond the mesh, which ends
    // at 20; and a coordinate that is no number.
    EXPECT_FALSE(findWay({1, 0, -3}, {0, 4, -14}));
    EXPECT_FALSE(findWay({1, 0, -3}, {30, 0, 0}));
    EXPECT_FALSE(findWay({1, 0, -3}, {1, NAN, 3}));

    EXPECT_NEAR(walkStraight({1, 0, -3}, {1, 0, 3}).z, -0.6f, 0.3f);
    // The underside of the branch is at 2.5 - 0.15 = 2.35 m, high enough to walk beneath.
    EXPECT_EQ(walkStraight({-12, 0, -3}, {-12, 0, 3}), Vec3(-12, 0, 3));
    // A start off the mesh is answered unchanged.
    EXPECT_EQ(walkStraight({30, 0, 0}, kZero), Vec3(30, 0, 0));
}

TEST_F(Navigation, AgentsReachTheVeryPointAtTheirSpeed) {
    // Each time leaves a little room: the third walk is 2.9 m, which takes 1.45 s at 2 m/s.
    const struct {
        Vec3 from, to;
        float seconds;
    } walks[] = {
        {{1, 0, -3}, {1, 0, 3}, 6},             // round the fence
        {{12, 0, -5}, {12.5f, 1, 4.5f}, 5.2f},  // up the ramp
        {{-2, 0, -0.1f}, {-2, 0, -3}, 1.7f},    // from closer to the fence than the mesh goes
        {{-2, 0, 3}, {-2, 0, 0.2f}, 1.7f},      // and the other way about
    };
    for (const auto& [from, to, seconds] : walks) {
        NavigationAgent& agent = walker(from, to);
        Node& node = agent.node();
        for (float time = 0; time < seconds; time += kFrame) {
            const Vec3 before = node.position();
            run(kFrame);
            // Only the horizontal step is measured, so climbing the ramp does not count against
            // the speed; one percent is left for rounding.
            ASSERT_LE(glm::length(flattened(node.position() - before)), agent.speed * kFrame * 1.01f);
            // A change of sign in z means that the walker crossed the line of the fence, which is
            // allowed only beyond its ends.
            if (before.z * node.position().z < 0) {
                EXPECT_GT(std::abs(before.x), 4);
            }
        }
        EXPECT_EQ(flattened(node.position()), flattened(to)) << from.x;
        EXPECT_NEAR(node.position().y, to.y, 1e-3);
        EXPECT_EQ(agent.velocity(), kZero);
        // Agents avoid one another, so this one must be gone before the next walks.
        node.destroyNow();
    }
}

TEST_F(Navigation, AnAgentStopsIsMovedAndLeavesTheMesh) {
    NavigationAgent& agent = walker({-9, 0, 9}, {9, 0, 9});
    Node& node = agent.node();
    run(1);
    EXPECT_LT(angleBetween(node.forward(), kRight), 5);
    agent.isStopped = true;
    const Vec3 stoppedAt = node.position();
    run(1);
    EXPECT_EQ(node.position(), stoppedAt);

    agent.isStopped = false;
    // Three metres above the ground is off the mesh. Back on the ground, the agent goes on to its
    // old destination without being told again.
    node.setPosition({9, 3, 8});
    EXPECT_FALSE(agent.isOnMesh());
    node.setPosition({9, 0, 8});
    run(1);
    EXPECT_EQ(flattened(node.position()), agent.destination());

    agent.setDestination({60, 0, 9});
    run(7);
    // The goal lies beyond the yard, so the agent stops near the edge at x = 20. The 10.5 m take
    // about 5.3 s of the 7.
    EXPECT_NEAR(node.position().x, 19.5f, 0.4f);
    yard->destroyNow();
    EXPECT_FALSE(agent.isOnMesh());
    // An agent whose mesh is gone must get through further frames without failing.
    run(0.1f);
}

TEST_F(Navigation, AgentsGoRoundEachOtherAndRoundObstacles) {
    const Node& barrel = place(R"(<node pos="4 0 12"><NavigationObstacle radius="1"/></node>)");
    // The first two meet head-on along z = 12, the third cuts across their line, and the barrel
    // stands in the way of the first.
    NavigationAgent* const crossing[] = {&walker({-8, 0, 12}, {8, 0, 12}), &walker({1, 0, 12}, {-8, 0, 12}),
                                         &walker({-3.5f, 0, 7.5f}, {-3.5f, 0, 17})};
    for (int frame = 0; frame < 600; ++frame) {
        run(kFrame);
        for (int one = 0; one < 3; ++one) {
            const Vec3 position = crossing[one]->node().position();
            // Comparing each with the next in the ring covers all three pairs. Two radii make 0.8
            // m and barrel plus agent 1.4 m; both limits allow 0.15 m less.
            ASSERT_GT(glm::distance(position, crossing[(one + 1) % 3]->node().position()), 0.65f) << frame;
            ASSERT_GT(glm::distance(position, barrel.position()), 1.25f) << frame;
        }
    }
    for (NavigationAgent* agent : crossing) EXPECT_EQ(flattened(agent->node().position()), agent->destination());
}

}  // namespace
}  // namespace platform
