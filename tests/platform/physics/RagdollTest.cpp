/*
 * Puts the ragdoll of a monster prefab through being shot, knocked down, killed, taken apart and
 * used again, and checks where its bones end up. The fixture spawns a walking monster on the
 * Playground floor. Tests change the ragdoll's mode or state, push one of its muscles and mostly
 * run some frames before they measure. Bones are read from the targets of the muscles, not from
 * the muscles' own bodies.
 */
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Playground.h"
#include "platform/physics/Ragdoll.h"

namespace platform {
namespace {

constexpr float kBlast = 10040;
constexpr float kSpring = 15000;
constexpr float kTumble = 700;
constexpr int kWalk = 3;

class Ragdolls : public Playground {
protected:
    Ragdolls() { spawn(); }

    void spawn() {
        // The first call finds no zombie; later ones must remove the old body at once, or two
        // would stand in the same place.
        if (zombie) zombie->destroyNow();
        zombie = spawnTemplate("Actor/Prefabs/Monster/0/A_P_Monster_0_Root.prefab");
        ragdoll = zombie->findComponentInChildren<Ragdoll>();
        ragdoll->setMode(RagdollMode::Active);
        zombie->child("Body").component<Animator>().setInt("State", kWalk);
        run(0.3f, Clocks::kFixedDelta);
    }

    Muscle& muscle(const std::string& name) { return ragdoll->node().child("Bip001 " + name).component<Muscle>(); }
    Vec3 bone(const std::string& name) { return muscle(name).target().position(); }

    void knock(Vec3 force, const std::string& where = "Pelvis") {
        // Both settings are needed for a fall: with canDown off or a knockOutDistance of 1 a push
        // leaves the monster standing.
        ragdoll->canDown = true;
        ragdoll->balance()->knockOutDistance = 0;
        muscle(where).Hit(10, force, bone(where));
    }

    Handle<Node> zombie;
    Handle<Ragdoll> ragdoll;
};

TEST_F(Ragdolls, ABulletOfAnySpeedHitsAForearmAndReportsIt) {
    Collider& forearm = muscle("L Forearm").node().component<Collider>();
    // With the animation stopped and the muscles kinematic, the forearm stays where the aim was
    // taken while the bullet flies.
    zombie->child("Body").component<Animator>().speed = 0;
    ragdoll->setMode(RagdollMode::Kinematic);
    run(kFrame);
    for (int shot = 0; shot < 300; ++shot) {
        // Speeds run from 10 to 1505. At the top a bullet covers about 25 units in a 60th of a
        // second, so comparing its positions frame by frame would miss the forearm.
        const float speed = 10.0f + 5.0f * shot;
        const Vec3 aim = forearm.hull().pose.position + Vec3(0, rng().real(-0.06f, 0.06f), 0);
        Node& bullet = fire(aim - kRight * rng().real(0.5f, 9.0f), kRight * speed);
        Recorder& recorder = bullet.addComponent<Recorder>();
        // Switching the bullet off at its first contact keeps it from touching the body again, so
        // exactly one contact is expected below.
        recorder.onContact = [&](const Collision&) { bullet.setActive(false); };
        // The bullet starts at most 9 units away, so the time for 10 units plus 0.05 s is enough
        // to arrive: 1.05 s at speed 10.
        run(10 / speed + 0.05f);

        ASSERT_EQ(recorder.contacts.size(), 1u) << speed;
        const Collision& hit = recorder.contacts[0];
        ASSERT_EQ(hit.node->name(), "Bip001 L Forearm") << speed;
        EXPECT_EQ(hit.node->component<Muscle>().ragdoll(), ragdoll);
        EXPECT_LT(glm::distance(hit.point, aim), 0.15f);
        EXPECT_EQ(hit.velocity, kRight * speed);
        bullet.destroyNow();
    }
}

TEST_F(Ragdolls, AHitMakesItFlinchAndRecoverEvenWithoutAnimation) {
    zombie->child("Body").component<Animator>().setEnabled(false);
    run(kFrame);
    const Vec3 head = bone("Head");
    fire(head + Vec3(0, 0.3f, 3), -kForward * 100.0f).addComponent<Recorder>().onContact = [](const Collision& hit) {
        hit.ownCollider->node().destroy();
    };
    run(0.15f);
    EXPECT_LT(bone("Head").z, head.z - 0.05f);
    EXPECT_FALSE(ragdoll->isLoose());
    run(2);
    EXPECT_LT(glm::distance(bone("Head"), head), 0.001f);
}

TEST_F(Ragdolls, FallsOnlyWhenEveryRuleAllowsIt) {
    const struct {
        RagdollMode mode;
        bool canDown, froze;
        float knockOut;
        bool falls;
    } cases[] = {
        {RagdollMode::Active, true, false, 0, true},     {RagdollMode::Active, false, false, 0, false},
        {RagdollMode::Active, true, true, 0, false},     {RagdollMode::Active, true, false, 1, false},
        {RagdollMode::Kinematic, true, false, 0, false}, {RagdollMode::Disabled, true, false, 0, false},
    };
    for (const auto& rule : cases) {
        spawn();
        ragdoll->setMode(rule.mode);
        ragdoll->canDown = rule.canDown;
        ragdoll->balance()->Froze = rule.froze;
        ragdoll->balance()->knockOutDistance = rule.knockOut;
        muscle("Spine1").node().component<Collider>().body()->addForceAt(-kForward * kTumble, bone("Head"));
        run(1);
        EXPECT_EQ(bone("Head").y < 0.6f, rule.falls) << &rule - cases;
        // Disabled is the one mode that leaves no Puppet collider to find.
        EXPECT_EQ(overlapSphere(kZero, 5, Layers::maskOfNames("Puppet")).empty(), rule.mode == RagdollMode::Disabled);
    }
}

TEST_F(Ragdolls, GetsUpWhereAndHowItLiesWithoutAJump) {
    for (const auto& [direction, state] : {std::pair{kForward, 25}, {-kForward, 26}}) {
        spawn();
        std::vector<int> asked;
        Animator& animator = zombie->child("Body").component<Animator>();
        const auto play = [&](int number) {
            asked.push_back(number);
            animator.setInt("State", number);
        };
        for (auto* events : {&ragdoll->balance()->onGetUpProne, &ragdoll->balance()->onGetUpSupine}) {
            // Both events get the same callback, so whichever side it lands on, the requested
            // state is recorded before it goes to the Animator.
            events->front().useSelfAnimatorAction = {forever, play};
        }
        // Struck in mid-stride it may roll over as it lands.
        animator.play("Idle");
        run(0.2f);
        knock(direction * kTumble * 3.0f, "Spine1");
        // Waits up to 3 s for the request to get up and stops at the first, so that the frames
        // right after it can be checked for jumps.
        for (int frame = 0; frame < 180 && asked.empty(); ++frame) run(kFrame);
        ASSERT_THAT(asked, testing::ElementsAre(state));
        // Body must have moved along with the fall, or the monster would get up where it was
        // struck.
        EXPECT_GT(glm::dot(zombie->child("Body").position(), direction), 0.5f);
        for (int frame = 0; frame < 100; ++frame) {
            const Vec3 head = bone("Head");
            run(kFrame);
            ASSERT_LT(glm::distance(bone("Head"), head), 0.1f) << frame;
        }
        EXPECT_GT(bone("Head").y, 1);
    }
}

TEST_F(Ragdolls, ACorpseHoldsTogetherAndComesToRestHoweverItIsThrown) {
    for (int throwing = 0; throwing < 30; ++throwing) {
        spawn();
        run(rng().real(0.0f, 1.0f));
        ragdoll->setState(RagdollState::Dead);
        const Vec3 direction = normalized({rng().real(-1.0f, 1.0f), rng().real(-0.3f, 1.0f), rng().real(-1.0f, 1.0f)});
        // The force cycles through 0, 7500 and 15000 and the struck muscle alternates, so six
        // throws cover each pairing: throw 4 gives 7500 on the R Forearm.
        knock(direction * kSpring * (throwing % 3 / 2.0f), throwing % 2 ? "Pelvis" : "R Forearm");
        zombie->forEachNode([](Node& node) { node.setLayer(Layers::named("Dead")); });
        for (int frame = 0; frame < 360; ++frame) {
            run(kFrame);
            // Checked in every frame, not just at the end, because a joint can stretch for a
            // moment and close again.
            ASSERT_NEAR(glm::distance(bone("R Forearm"), bone("R UpperArm")), 0.26f, 0.1f) << throwing;
            ASSERT_NEAR(glm::distance(bone("L Calf"), bone("L Thigh")), 0.32f, 0.1f) << throwing;
        }
        for (const Handle<Muscle>& limb : ragdoll->muscles()) {
            EXPECT_EQ(limb->velocity(), kZero) << throwing << limb->node().name();
            EXPECT_GT(limb->target().position().y, 0) << throwing << limb->node().name();
        }
        EXPECT_LT(bone("Pelvis").y, 0.4f) << throwing;
        const float knee = deltaAngle(0, glm::degrees(glm::pitch(muscle("L Calf").target().localRotation())));
        EXPECT_GT(knee, -5) << throwing;
    }
}

TEST_F(Ragdolls, TheSameThrowEndsInTheSamePlace) {
    // Both runs must begin alike: the old body goes, the random numbers restart from 7, and the
    // floor is switched off and on before the new monster spawns.
    const auto throwOne = [&] {
        zombie->destroyNow();
        rng().seed(7);
        floor->setActive(false);
        floor->setActive(true);
        spawn();
        knock(normalized({0.3f, 1, -0.4f}) * kBlast);
        run(1.8f, Clocks::kFixedDelta);
        return std::vector{bone("Head"), bone("L Forearm"), bone("R Calf")};
    };
    const std::vector<Vec3> first = throwOne();
    // Shows that the throw carried the head more than 2 units away; two bodies that never moved
    // would also compare equal.
    EXPECT_GT(glm::length(flattened(first[0])), 2);
    EXPECT_EQ(throwOne(), first);
}

TEST_F(Ragdolls, ACorpseKeepsItsPoseUntilItIsUsedAgain) {
    // At a weight of 0 the targets do not follow the dead muscles, so the head is still above 1
    // after 2 s; a weight of 1 brings it down to them.
    ragdoll->mappingWeight = 0;
    ragdoll->setState(RagdollState::Dead);
    run(2);
    EXPECT_GT(bone("Head").y, 1);
    ragdoll->mappingWeight = 1;
    zombie->child("Body").component<Animator>().setEnabled(false);
    ragdoll->setMode(RagdollMode::Disabled);
    run(0.5f);
    EXPECT_LT(bone("Head").y, 0.6f);

    zombie->setActive(false);
    zombie->setPosition({9, 0, 0});
    zombie->setActive(true);
    ragdoll->setState(RagdollState::Alive);
    ragdoll->setMode(RagdollMode::Active);
    // No frame has run since the revival, so the ray shows that the colliders have already moved
    // to the new place.
    EXPECT_EQ(raycast(bone("Head") + kUp * 3.0f + kForward * 0.1f, -kUp, 9, Layers::maskOfNames("Puppet")).node->name(),
              "Bip001 Head");
    EXPECT_GT(bone("Head").y, 1);
    EXPECT_NEAR(bone("Head").x, 9, 0.5f);
}

TEST_F(Ragdolls, LosesAnArmAndGetsItBackOnRebuilding) {
    std::vector<std::string> lost;
    ragdoll->onMuscleRemoved = {forever, [&](Muscle& limb) { lost.push_back(limb.node().name()); }};
    // The second removal must change nothing: lost lists the two muscles once.
    for (int twice = 0; twice < 2; ++twice) ragdoll->removeMuscle(muscle("L UpperArm"), MuscleRemoval::Explode);
    run(3);
    EXPECT_THAT(lost, testing::ElementsAre("Bip001 L UpperArm", "Bip001 L Forearm"));
    EXPECT_EQ(muscle("L Forearm").index(), 9);
    EXPECT_LT(bone("L UpperArm").y, 0.2f);
    EXPECT_LT(bone("L Forearm").y, 0.2f);
    EXPECT_GT(bone("Head").y, 1);

    ragdoll->rebuild();
    run(kFrame);
    EXPECT_EQ(ragdoll->muscles().size(), 11u);
    EXPECT_LT(glm::distance(bone("L UpperArm"), bone("Head")), 0.4f);
}

TEST_F(Ragdolls, ASeveredArmStaysInOnePieceAndAFrozenBodyHangsInTheAir) {
    ragdoll->removeMuscle(muscle("R UpperArm"), MuscleRemoval::Sever);
    run(2);
    EXPECT_LT(bone("R UpperArm").y, 0.2f);
    EXPECT_NEAR(glm::distance(bone("R Forearm"), bone("R UpperArm")), 0.26f, 0.01f);

    knock(kUp * kBlast);
    run(0.5f);
    // Half a second after the blow the body is in the air; once frozen, its pelvis must still be
    // above 2 two seconds later.
    ragdoll->setState(RagdollState::Frozen);
    run(2);
    EXPECT_GT(bone("Pelvis").y, 2);
}

TEST_F(Ragdolls, ANumbArmIsNoLongerListedButStaysOn) {
    ragdoll->removeMuscle(muscle("R UpperArm"), MuscleRemoval::Numb);
    EXPECT_EQ(ragdoll->muscles().size(), 9u);
    knock(kUp * kBlast);
    run(1);
    EXPECT_LT(glm::distance(bone("R UpperArm"), bone("Head")), 0.4f);
}

TEST_F(Ragdolls, SurvivesTheLossOfItsMusclesInMidAir) {
    knock(kUp * kBlast);
    run(0.3f);
    // Takes the spine away in flight, then goes through death, disabling and destruction, which
    // must all cope with muscles that are gone.
    muscle("Spine1").node().destroy();
    run(0.3f);
    ragdoll->setState(RagdollState::Dead);
    ragdoll->setMode(RagdollMode::Disabled);
    zombie->destroy();
    run(0.3f);
    EXPECT_TRUE(overlapSphere(kZero, 50, Layers::maskOfNames("Puppet")).empty());
}

}  // namespace
}  // namespace platform
