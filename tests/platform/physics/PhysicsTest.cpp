/*
 * Places small scenes from XML and checks what rays and overlaps find, how bodies fall, rest and
 * get pushed, and which contacts and triggers are reported. Queries are expected to see a change
 * at once, whereas motion and contacts need run(), which passes time by frames. Recorder
 * components collect what their node hears, and the handlers given to them switch off or destroy
 * nodes during a report. Most expected numbers come straight from the sizes, scales and positions
 * in the XML.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/Playground.h"
#include "platform/physics/RigidBody.h"

namespace platform {
namespace {

using Physics = Playground;

// The crate is one metre high, so it rests with its centre 0.5 m above whatever carries it.
constexpr const char* kCrate = R"(<node name="Crate" layer="Item" pos="0 3 0"><BoxCollider/><RigidBody/></node>)";

TEST_F(Physics, RaysMeetEachShapeAtItsSurface) {
    // Distances follow from scale and turn: in the first case the centre offset becomes 4 and the
    // half depth 2, so 10 + 4 - 2 = 12. The sphere takes the largest scale, giving radius 2 and 10
    // - 2 = 8, and is met although it is a trigger. The last three miss: 0.51 is just beyond the
    // radius, 101 - 0.5 is farther than the ray goes, and the last ray starts inside its shapes.
    const struct {
        const char* node;
        float distance;  // from (0, 5, 0) along z; 0 for a miss
    } cases[] = {
        {R"(<node pos="0 5 10" scale="1 1 4"><BoxCollider center="0 0 1"/></node>)", 12},
        {R"(<node pos="0 5 10" rot="0 90 0"><BoxCollider size="6 1 1"/></node>)", 7},
        {R"(<node pos="0 5 10" scale="1 2 1"><SphereCollider radius="1" trigger="true"/></node>)", 8},
        {R"(<node pos="0 5 90"><CapsuleCollider radius=".05" height="1"/></node>)", 89.95f},
        {R"(<node pos="0 5 10"><CapsuleCollider axis="z" height="4"/></node>)", 8},
        {R"(<node pos=".51 5 10"><CapsuleCollider/></node>)", 0},
        {R"(<node pos="0 5 101"><BoxCollider/></node>)", 0},
        {R"(<node pos="0 5 0"><BoxCollider/><SphereCollider/></node>)", 0},
    };
    for (const auto& [xml, distance] : cases) {
        Node& node = place(xml);
        // The direction is seven long, yet the distance must come out in units of the world. A
        // miss reports 0.
        EXPECT_NEAR(raycast({0, 5, 0}, kForward * 7.0f, 100).distance, distance, 1e-4) << xml;
        EXPECT_FALSE(raycast({0, 5, 0}, kZero, 100));
        node.destroyNow();
    }
}

TEST_F(Physics, QueriesSeeEveryChangeWithoutAStep) {
    Node& holder = place(R"(<node layer="Enemy"><node name="Far" pos="0 1 9"><SphereCollider/></node></node>)");
    Node& far = holder.child("Far");
    Node& near = place(R"(<node layer="Enemy" pos="0 1 4"><BoxCollider/></node>)");
    const LayerMask enemies = Layers::maskOfNames("Enemy");
    // The ray starts one metre up and runs along z, so near hides far until it leaves the layer
    // mask.
    const auto seen = [&] { return raycast(kUp, kForward, 50, enemies).node.get(); };

    EXPECT_EQ(raycast({3, 100, 4}, -kUp, 300, Layers::maskOfNames("Ground")).point, Vec3(3, 0, 4));
    const std::vector<RaycastHit> all = raycastAll(kUp, kForward, 50, enemies);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].node.get(), &near);
    EXPECT_EQ(all[1].normal, -kForward);

    near.setLayer(Layers::named("Dead"));
    EXPECT_EQ(seen(), &far);
    // Moving the parent takes the sphere to x = 2, out of reach of its radius of 0.5. Five times
    // the size makes that 2.5, which crosses the ray again.
    holder.setPosition({2, 0, 0});
    EXPECT_EQ(seen(), nullptr);
    far.setLocalScale(Vec3(5));
    EXPECT_EQ(seen(), &far);
    far.component<Collider>().setEnabled(false);
    EXPECT_EQ(seen(), nullptr);
}

TEST_F(Physics, OverlapsGoByTheShapesAndNotTheirBounds) {
    place(R"(<node layer="Puppet" pos="0 5 0"><SphereCollider radius="1"/></node>)");
    const LayerMask puppets = Layers::maskOfNames("Puppet");
    EXPECT_EQ(overlapSphere({0, 5, 0}, 1, puppets).size(), 1u);
    // The centres are 1.41 apart, less than the radii's sum of 1.5. Shifted along z as well they
    // are 1.73 apart, although the boxes around the two spheres still overlap.
    EXPECT_EQ(overlapSphere({1, 6, 0}, 0.5f, puppets).size(), 1u);
    EXPECT_EQ(overlapSphere({1, 6, 1}, 0.5f, puppets).size(), 0u);
    EXPECT_EQ(overlapBox({3, 5, 0}, {0.1f, 0.1f, 2.1f}, kNoRotation, puppets).size(), 0u);
    // The sizes are half extents: turned by 90 degrees, the long side reaches from x = 3 to 0.9,
    // just inside the sphere.
    EXPECT_EQ(overlapBox({3, 5, 0}, {0.1f, 0.1f, 2.1f}, fromEuler({0, 90, 0}), puppets).size(), 1u);
    EXPECT_EQ(overlapBox(kZero, Vec3(20), kNoRotation, puppets).size(), 1u);
}

TEST_F(Physics, BodiesLandAndComeToACompleteRest) {
    // Besides the plain crate: a drop from 80 m, which arrives fast enough to jump through a thin
    // floor, a body whose collider sits on a child, and a ball that bounces.
    for (const char* xml : {
             kCrate,
             R"(<node layer="Item" pos="0 80 0"><BoxCollider/><RigidBody/></node>)",
             R"(<node layer="Item" pos="0 3 0"><RigidBody/><node><BoxCollider/></node></node>)",
             R"(<node layer="Grenade" pos="0 3 0"><SphereCollider/><RigidBody bounce=".4"/></node>)",
         }) {
        Node& node = place(xml);
        const Recorder& recorder = node.addComponent<Recorder>();
        node.component<RigidBody>().addVelocity({2, 0, 0});
        run(14);
        EXPECT_NEAR(node.position().y, 0.5f, 0.02f) << xml;
        EXPECT_GT(node.position().x, 1) << xml;
        // Exactly zero, not merely small: the body has to be put to rest rather than creep on.
        EXPECT_EQ(node.component<RigidBody>().velocity(), kZero) << xml;
        ASSERT_FALSE(recorder.contacts.empty()) << xml;
        EXPECT_EQ(recorder.contacts[0].node->name(), "Floor");
        EXPECT_NEAR(recorder.contacts[0].point.y, 0, 0.1f) << xml;
        // The contact carries the speed of the impact and not what is left afterwards; falling 2.5
        // m under earth's gravity gives about 7 m/s.
        EXPECT_LT(recorder.contacts[0].velocity.y, -6) << xml;
        EXPECT_GT(recorder.stays, 100) << xml;
        node.destroyNow();
    }
}

TEST_F(Physics, FreezesTheKinematicSwitchAndPushes) {
    Node& crate = place(kCrate);
    RigidBody& body = crate.component<RigidBody>();
    body.setKinematic(true);
    // An impulse on a kinematic body is discarded and not saved up, or the crate would shoot off
    // once it is switched back.
    body.addImpulse({9, 0, 0});
    run(0.5f);
    EXPECT_EQ(crate.position(), Vec3(0, 3, 0));

    body.setKinematic(false);
    body.mass = 2;
    body.freeze = Freeze::PositionY | Freeze::PositionZ | Freeze::RotationX | Freeze::RotationZ;
    // The force acts for a single step: 100 / 2 = 50 m/s² over 0.02 s gives 1 m/s, hence 1 m in
    // the second that follows. Applied half a metre off centre along z, it also turns the crate
    // about y, the one axis left free.
    body.addForceAt({100, 100, 100}, {0, 3.5f, 0.5f});
    run(1);
    EXPECT_LT(glm::distance(crate.position(), Vec3(1, 3, 0)), 0.05f);
    EXPECT_NEAR(crate.up().y, 1, 1e-4);
    EXPECT_GT(angleBetween(crate.rotation(), kNoRotation), 20);

    body.drag = 10;
    crate.setPosition({-20, 8, 0});
    run(1);
    // The crate keeps its 1 m/s when it is moved; a drag of 10 lets it glide only about 1 / 10 =
    // 0.1 m farther.
    EXPECT_LT(glm::distance(crate.position(), Vec3(-19.9f, 8, 0)), 0.05f);
}

TEST_F(Physics, StrangersAndIgnoredPairsPassThrough) {
    Node& shelf = place(R"(<node layer="Ground" pos="0 1.5 0"><BoxCollider size="9 .2 9"/></node>)");
    place(R"(<node layer="Enemy" pos="0 5 0"><BoxCollider size="9 .2 9"/></node>)");
    Node& stopped = place(kCrate);
    Node& ignoring = place(kCrate);
    // Starts above the Enemy slab, which it must fall through because their layers do not collide,
    // and lands on the shelf, whose top is at 1.6 m.
    stopped.setPosition({3, 7, 0});
    // Only this one pair is ignored: the second crate drops through the shelf and still lands on
    // the floor.
    shelf.component<Collider>().ignore(ignoring.component<Collider>());
    run(3);
    EXPECT_NEAR(stopped.position().y, 2.1f, 0.02f);
    EXPECT_NEAR(ignoring.position().y, 0.5f, 0.02f);
}

TEST_F(Physics, ATriggerHearsEachEntryOnceAndStopsNothing) {
    place(R"(<node name="Pond" layer="Water" pos="0 5 0"><BoxCollider size="4 1 4"/></node>)");
    Node& wader = place(R"(<node layer="Logic" pos="9 5 0">
                             <CapsuleCollider trigger="true"/><RigidBody kinematic="true"/>
                           </node>)");
    const Recorder& recorder = wader.addComponent<Recorder>();
    // Nine metres away nothing may be reported. Setting the position then puts the trigger inside
    // the pond, which it must hear of once however many steps it stays.
    run(0.1f);
    EXPECT_TRUE(recorder.entries.empty());
    wader.setPosition({0, 5, 0});
    run(0.1f);
    EXPECT_THAT(recorder.entries, testing::ElementsAre("Pond"));
    // No longer kinematic, it falls out of the pond and through the floor, reporting the floor
    // without being held by it.
    wader.component<RigidBody>().setKinematic(false);
    run(2);
    EXPECT_THAT(recorder.entries, testing::ElementsAre("Pond", "Floor"));
    EXPECT_LT(wader.position().y, -5);
}

TEST_F(Physics, BothSidesHearOfAHitWhateverTheHandlersDo) {
    // Two colliders on one node must still make a single hit.
    Node& missile = place(R"(<node layer="Mskill" pos="0 5 5"><BoxCollider/><BoxCollider/></node>)");
    Node& bullet = fire({0, 5, 0}, kForward * 100.0f);
    int hits = 0;
    for (Node* side : {&missile, &bullet}) {
        side->addComponent<Recorder>().onContact = [&, side](const Collision&) {
            ++hits;
            // Whichever side hears first switches itself off; the other must be told all the same.
            side->setActive(false);
        };
    }
    run(0.5f);
    EXPECT_EQ(hits, 2);
    // The bullet's speed is unchanged although it struck something.
    EXPECT_EQ(bullet.component<RigidBody>().velocity(), kForward * 100.0f);

    const Handle<Node> crate = place(kCrate);
    crate->addComponent<Recorder>().onContact = [&](const Collision& collision) {
        // Destroys the floor and then the crate itself while their contact is still being
        // reported.
        collision.node->destroyNow();
        crate->destroyNow();
    };
    run(2);
    EXPECT_FALSE(crate);
}

TEST_F(Physics, SlowMotionMovesABodyInEveryFrame) {
    Node& bullet = fire({0, 5, 0}, kForward * 10.0f);
    run(0.1f);
    clocks().setTimeScale(0.1f);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = bullet.position().z;
        run(kFrame);
        // At a tenth of the speed of time the bullet covers 10 x 0.1 = 1 m in a real second, so
        // kFrame metres in each frame. Fewer physics steps than frames happen then, so the
        // position has to be filled in between steps.
        EXPECT_NEAR(bullet.position().z - before, kFrame, 1e-3);
    }
}

}  // namespace
}  // namespace platform
