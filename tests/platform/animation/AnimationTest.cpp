/*
 * Drives animators, jiggling bones, timelines, waypoint paths and camera blends through counted
 * frames and checks the poses that come out. Most tests share one small model, a lift with a car
 * and a lamp, whose animator plays a controller from the assets, while others build their own
 * nodes or clip descriptions from XML. A test sets parameters or plays a state, steps the driver,
 * and then reads node positions or the events a recorder heard. Poses and events follow from
 * stepped frames, so the frame counts and the expected numbers belong together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/BoneJiggle.h"
#include "platform/animation/CameraBrain.h"
#include "platform/animation/Timeline.h"
#include "platform/animation/WaypointPath.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Xml.h"
#include "platform/render/Camera.h"
#include "platform/scene/Instantiate.h"
#include "support/Driver.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kLift = "Animation/Lift.controller";
// Values for the "State" parameter. Their order must match the states that the controller selects
// by that number.
enum LiftState { kIdle, kRise, kBob, kShift };

// Passes within 0.02 of the point and prints the actual coordinates on a failure. Rise covers 10
// units in 60 frames, about 0.17 a frame, so a result that is a single frame off already fails.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << " " << arg.y << " " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 0.02f;
}

Node& build(const std::string& xml) {
    return instantiate(std::make_shared<const Element>(parseXml(xml, "test")));
}

// Sits on the animator's own node to hear its events. An event is noted as name and argument
// joined, so "on" with "Start" reads "onStart", and it is noted before the hook runs, because a
// hook may change or destroy the model. The hooks start as empty lambdas, since calling an empty
// std::function would throw.
class Recorder : public Component, public AnimationListener {
public:
    std::vector<std::string> heard;
    std::function<void()> onEvent = [] {};
    std::function<void()> onPass = [] {};

    void onAnimationEvent(const std::string& name, const std::string& argument) override {
        heard.push_back(name + argument);
        onEvent();
    }
    void onInverseKinematics() override { onPass(); }
};

class Animation : public testing::Test {
protected:
    // Clip names carry the controller's path, as in "Animation/Lift.controller@Rise", so the clip
    // is found by its ending; the "@" keeps a longer state name with the same ending from
    // matching. A state that matches no clip adds nothing and reports nothing.
    void addEvent(std::string_view state, float time, std::string argument) {
        for (AnimationClip& clip : animator.controller()->clips()) {
            if (clip.name().ends_with(state)) clip.addEvent({time, "on", argument});
        }
    }

    // Declared first because members are built in order: the scene has to exist before the lift is
    // built into it, and the references below point into the lift.
    support::Driver driver{{.scene = support::kEmptyScene}};
    Node& lift = build(R"(<node><Animator controller="Animation/Lift.controller"/>
                          <node name="Car" pos="0 0 1"/><node name="Lamp" active="false"/></node>)");
    Node& car = lift.child("Car");
    Animator& animator = lift.component<Animator>();
    Recorder& recorder = lift.addComponent<Recorder>();
};

TEST_F(Animation, StateSelectsAClipThatHoldsItsEndAndFadesOut) {
    animator.setInt("State", kRise);
    driver.step(30);
    EXPECT_THAT(car.position(), IsAt(0, 5, 1));
    driver.step(60);
    EXPECT_THAT(car.position(), IsAt(0, 10, 1));
    // Time keeps counting past the end while the pose is held: 90 frames are one and a half
    // lengths of the clip.
    EXPECT_NEAR(animator.normalizedTime(), 1.5f, 0.01f);

    animator.setInt("State", kIdle);
    // The current state names the new one as soon as the fade begins, while the pose is still
    // halfway between the held 10 and the idle 0.
    driver.step(15);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_THAT(car.position(), IsAt(0, 5, 1));
}

TEST_F(Animation, FollowsSpeedsAndClocks) {
    animator.setFloat("Pace", 2);
    animator.setInt("State", kRise);
    clocks().setTimeScale(0);
    driver.step(10);
    EXPECT_THAT(car.position(), IsAt(0, 0, 1));
    // Unscaled time runs on at a time scale of 0. With "Pace" at 2, 15 frames count as 30, which
    // is half of Rise.
    animator.usesUnscaledTime = true;
    driver.step(15);
    EXPECT_THAT(car.position(), IsAt(0, 5, 1));

    // At speed 0 no clip advances, so the height of 8 comes from the start point of 0.8 alone, and
    // the 2 of "Held" from "Blend" alone.
    animator.speed = 0;
    animator.play("Rise", 0, 0.8f);
    driver.step(5);
    EXPECT_THAT(car.position(), IsAt(0, 8, 1));
    animator.play("Held");
    animator.setFloat("Blend", 0.5f);
    driver.step();
    EXPECT_THAT(car.position(), IsAt(0, 2, 1));
    EXPECT_FALSE(animator.play("Nowhere"));
}

// The events are added out of order, yet are heard by their time in the clip. At a speed of 600
// one frame runs far past the end of Rise, which must neither skip an event nor repeat one in the
// frames after. For the looping Bob the same frame spans a hundred laps, and each lap fires its
// event.
TEST_F(Animation, EventsFireOnceInOrderHoweverLongTheStep) {
    addEvent("@Rise", 0.99f, "End");
    addEvent("@Rise", 0, "Start");
    addEvent("@Bob", 0.05f, "Lap");
    animator.speed = 600;
    animator.setInt("State", kRise);
    driver.step(3);
    EXPECT_THAT(recorder.heard, ElementsAre("onStart", "onEnd"));

    recorder.heard.clear();
    animator.setInt("State", kBob);
    driver.step();
    EXPECT_EQ(recorder.heard.size(), 100u);
}

TEST_F(Animation, AListenerMayCutTheClipOffOrDestroyTheModel) {
    addEvent("@Rise", 0.2f, "Hit");
    addEvent("@Rise", 0.9f, "End");
    animator.speed = 600;
    // Both events fall within one frame's step. Leaving the state from inside the first must drop
    // the second, as its clip is no longer playing.
    recorder.onEvent = [&] { animator.play("Idle"); };
    animator.setInt("State", kRise);
    driver.step(2);
    EXPECT_THAT(recorder.heard, ElementsAre("onHit"));
    EXPECT_EQ(animator.currentState(), "Idle");

    // Counted in a local because the recorder goes with the model. The animator is destroyed in
    // the middle of its own step here and must not go on to the later event. The fixture's
    // references are dead from then on.
    int calls = 0;
    recorder.onEvent = [&] {
        ++calls;
        lift.destroyNow();
    };
    animator.play("Rise");
    driver.step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Animation, AStateAskedForAgainWithinOneFrameEndsAgain) {
    addEvent("@Rise", 0.99f, "End");
    for (int frame = 0; frame < 90; ++frame) {
        // Writing the number it already has does not restart the state; otherwise Rise would begin
        // anew each frame and never reach its end.
        animator.setInt("State", kRise);
        driver.step();
    }
    EXPECT_EQ(recorder.heard.size(), 1u);
    // A change away and back counts although no frame passes in between, so Rise plays from its
    // start and ends a second time.
    animator.setInt("State", kIdle);
    animator.setInt("State", kRise);
    driver.step(90);
    EXPECT_EQ(recorder.heard.size(), 2u);
}

TEST_F(Animation, AnUpperLayerBlendsByWeightAndGoesOnUnderOtherStates) {
    addEvent("@Shift", 0.49f, "End");
    // Shift lies on the upper layer. Before that layer is given a weight it neither moves the car
    // nor fires its event.
    animator.setInt("State", kShift);
    driver.step(40);
    EXPECT_THAT(car.position(), IsAt(0, 0, 1));
    EXPECT_TRUE(recorder.heard.empty());

    animator.setLayerWeight(1, 0.5f);
    animator.play("Shift", 1);
    // The number now selects Bob on the base layer, but Shift goes on above it: the car is drawn
    // aside to 4 and the end event comes exactly once.
    animator.setInt("State", kBob);
    driver.step(40);
    EXPECT_THAT(car.position(), IsAt(4, 0, 1));
    EXPECT_EQ(animator.currentState(0), "Bob");
    EXPECT_THAT(recorder.heard, ElementsAre("onEnd"));
}

TEST_F(Animation, ATriggerPlaysAStateThatLeadsOn) {
    animator.setTrigger("Ring");
    driver.step(3);
    EXPECT_FALSE(lift.child("Lamp").isActive());
    driver.step(6);
    EXPECT_TRUE(lift.child("Lamp").isActive());
    // Nothing asks for Idle here: the triggered state leads back to it by itself, and the lamp
    // returns to its hidden rest state.
    driver.step(60);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_FALSE(lift.child("Lamp").isActive());
}

TEST_F(Animation, SwappedControllersKeepTheRestPoseAndTheirOwnEvents) {
    addEvent("@Rise", 0.5f, "Tall");
    animator.play("Rise", 0, 0.3f);
    driver.step();
    // Cloned while Rise has the car off its rest position. The copy must still know the true rest
    // pose, or the raised height would become its new zero.
    Node& copy = clone(lift);

    animator.setController(assets().get<AnimatorController>("Animation/Low-Lift.controller"));
    animator.setInt("State", kRise);
    driver.step(70);
    EXPECT_THAT(car.position(), IsAt(0, 4, 1));
    EXPECT_THAT(copy.child("Car").position(), IsAt(0, 0, 1));
    EXPECT_TRUE(recorder.heard.empty());
    // The hyphen of the file name turns into an underscore in the clip name, so a lookup by the
    // plain path would miss it.
    EXPECT_EQ(animator.controller()->clips()[1].name(), "Animation/Low_Lift.controller@Rise");

    // The same path gives the same clip name, so the event added to the first controller's Rise
    // fires for the reloaded one too. The new Rise moves nothing, and the car falls back to its
    // rest pose.
    const Element reloaded = parseXml(R"(<controller><state name="Rise" length="1"/></controller>)", "test");
    animator.setController(makeRef<AnimatorController>(reloaded, kLift, &loadClipLibrary));
    driver.step(70);
    EXPECT_THAT(car.position(), IsAt(0, 0, 1));
    EXPECT_THAT(recorder.heard, ElementsAre("onTall"));
}

TEST_F(Animation, HidingStartsOverButDisablingOnlyHalts) {
    animator.setInt("State", kRise);
    driver.step(30);
    animator.setEnabled(false);
    driver.step(10);
    animator.setEnabled(true);
    // 30 frames before the halt and 6 after it make 36, a height of 6; the 10 disabled frames do
    // not count.
    driver.step(6);
    EXPECT_THAT(car.position(), IsAt(0, 6, 1));
    // Hiding rewinds the clip but keeps "State", so Rise plays again from the bottom and 6 frames
    // give a height of 1.
    lift.setActive(false);
    lift.setActive(true);
    driver.step(6);
    EXPECT_THAT(car.position(), IsAt(0, 1, 1));
}

TEST_F(Animation, AnEchoIsAMirrorImageLaterInTheLoop) {
    const ClipLibrary library(parseXml(R"(<clips><bone name="leg" left="L" right="R"/>
        <clip name="Step" length="2" loop="true"><wave bone="legR" pos="1 2 0" echo="0.25"/></clip></clips>)",
                                       "test"),
                              {});
    const auto motion = library.motion("Step", {});
    ASSERT_EQ(motion->channels.size(), 2u);
    // The wave peaks a quarter into the loop. Its echo of 0.25 peaks on the other leg at 0.25 +
    // 0.25 = 0.5, with x negated.
    EXPECT_THAT(Vec3(motion->channels[1].sample(0.25f)), IsAt(1, 2, 0));
    EXPECT_THAT(Vec3(motion->channels[0].sample(0.5f)), IsAt(-1, 2, 0));
}

// A breathing bush swells and shrinks by a little around its own size, and never vanishes.
TEST_F(Animation, AWavesScaleIsAddedToTheSizeOfThePose) {
    const ClipLibrary library(parseXml(R"(<clips><bone name="bush" node="Bush"/>
        <clip name="Rustle" length="1" loop="true"><wave bone="bush" scale=".2 -.2 .2"/></clip></clips>)",
                                       "test"),
                              {});
    const auto motion = library.motion("Rustle", {});
    ASSERT_EQ(motion->channels.size(), 1u);
    // The samples are offsets around zero. Added to a size of 1 they give 1.2 and 0.8, whereas a
    // wave taken as the size itself would pass through 0.
    EXPECT_THAT(Vec3(motion->channels[0].sample(0.25f)), IsAt(0.2f, -0.2f, 0.2f));
    EXPECT_THAT(Vec3(motion->channels[0].sample(0.75f)), IsAt(-0.2f, 0.2f, -0.2f));
}

// A monster that is asked for a state it lacks would wait for that state's end for ever.
TEST_F(Animation, TheZombieHasEveryStateButThePlayersOwn) {
    animator.setController(assets().get<AnimatorController>("Actor/Prefabs/Monster/0/A_C_Monster_0.controller"));
    std::vector<std::string> missing;
    // The first parameter lists the states that its numbers select, and playing a state the
    // controller lacks returns false.
    for (const std::string& state : animator.parameters().front().selects) {
        if (!animator.play(state)) missing.push_back(state);
    }
    EXPECT_THAT(missing, ElementsAre("Reload", "Change"));
}

TEST_F(Animation, MistakesAreRefusedByName) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<state name="Fly"/>)", "unknown clip \"Fly\""},
        {R"(<state name="A" length="0"/>)", "impossible length"},
        {R"(<state name="A" length="1" then="B"/>)", "unknown state \"B\""},
        {R"(<state name="A" length="1" speed="Pace"/>)", "unknown parameter \"Pace\""},
        {R"(<clip name="A" length="1"><key at="0" tail="1 0 0"/></clip>)", "unknown bone \"tail\""},
        {R"(<clip name="A" length="1"><key at="0.5"/><key at="0.2"/></clip>)", "out of order"},
    };
    // A controller may hold its clips inline, so broken clips and broken states are refused by the
    // same constructor.
    for (const auto& [body, problem] : cases) {
        const Element description = parseXml("<controller>" + body + "</controller>", "test");
        EXPECT_THAT([&] { makeRef<AnimatorController>(description, "x", &loadClipLibrary); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(problem)));
    }
}

TEST_F(Animation, AHandReachesPartOfTheWayAlsoInAMirroredModel) {
    Node& body = build(R"(<node scale="-1 1 1"><Animator controller="Animation/Lift.controller" rightHand="Hand"/>
        <node><node pos="0 -1 0"><node name="Hand" pos="0 0 1"/></node></node></node>)");
    // The hand rests at (0, -1, 1), and half of the way to (2, 1, 1) is (1, 0, 1). The pass runs
    // in each of the 20 frames, so the reach must start from the animated pose every time instead
    // of adding up.
    body.addComponent<Recorder>().onPass = [&] { body.component<Animator>().reach(Hand::Right, {2, 1, 1}, 0.5f); };
    driver.step(20);
    EXPECT_THAT(body.findDeep("Hand")->position(), IsAt(1, 0, 1));
}

TEST_F(Animation, AJigglingBoneLagsSettlesAndSwitchesOff) {
    Node& crab = build(R"(<node><BoneJiggle><bone node="Claw" tip="0 1 0"/></BoneJiggle><node name="Claw"/></node>)");
    const Node& claw = crab.child("Claw");
    driver.step();
    crab.setPosition({0.5f, 0, 0});
    driver.step();
    // The crab jumped to the right in one frame, so the tip stays behind and the claw leans left.
    EXPECT_LT(claw.up().x, -0.3f);
    driver.stepSeconds(3);
    EXPECT_THAT(claw.up(), IsAt(0, 1, 0));
    crab.setPosition(kZero);
    driver.step();
    // No frame is stepped after this: switching off has to put the bone back at once, or it would
    // stay bent.
    crab.component<BoneJiggle>().setEnabled(false);
    EXPECT_THAT(claw.up(), IsAt(0, 1, 0));
}

TEST_F(Animation, ATimelineStopsOnceAtItsEndAndPlaysAgain) {
    Node& road =
        build(R"(<node><TimelinePlayer timeline="Animation/Drive.playable"/><node name="Car" pos="9"/></node>)");
    auto& player = road.component<TimelinePlayer>();
    int stops = 0;
    player.stopped.add(forever, [&] { ++stops; });
    for (int round = 1; round <= 2; ++round) {
        player.play();
        // Checked before any step: play() itself puts the car at its first key, in the second
        // round as well, where it had been left at 5.
        EXPECT_THAT(road.child("Car").position(), IsAt(-5, 0, 0));
        driver.step(30);
        EXPECT_THAT(road.child("Car").position(), IsAt(0, 0, 3));
        driver.step(60);
        EXPECT_THAT(road.child("Car").position(), IsAt(5, 0, 0));
        EXPECT_EQ(stops, round);
    }
}

TEST_F(Animation, AStretchedPathMovesItsWaypointsAndCurve) {
    Node& shot =
        build(R"(<node pos="1 0 0"><WaypointSet/><node><WaypointPath points="0 0 0, 2 0 5, 0 0 10"/></node></node>)");
    WaypointPath& path = *shot.component<WaypointSet>().paths().at(0);
    path.setPoints({kZero, {2, 0, 10}, {0, 0, 20}});
    // Waypoints are nodes and give world positions, so the parent's x of 1 is added; the curve
    // stays in the path's own space, where the same end has an x of 0.
    EXPECT_THAT(path.waypoints().back()->position(), IsAt(1, 0, 20));
    EXPECT_THAT(path.curve(), testing::Contains(IsAt(2, 0, 10)));
    EXPECT_THAT(path.curve().back(), IsAt(0, 0, 20));
}

TEST_F(Animation, TheBrainBlendsToACloseUpAndBackWhileTimeStandsStill) {
    Node& view = build("<node><Camera/><CameraBrain/></node>");
    build(R"(<node pos="0 2 0"><VirtualCamera fov="60"/></node>)");
    Node& closeUp = build(R"(<node active="false"><VirtualCamera fov="40"/></node>)");
    Node& monster = build(R"(<node pos="0 0 12" rot="0 180 0"/>)");
    auto& close = closeUp.component<VirtualCamera>();
    close.follow = close.lookAt = monster;
    // Offsets turn with the monster, which faces back. (0, 2, 2) puts the camera at (0, 2, 10),
    // and (2, 2, 0) aims it at (-2, 2, 12), a direction of (-2, 0, 2), or -0.707 and 0.707 as a
    // unit vector.
    close.followOffset = {0, 2, 2};
    close.aimOffset = {2, 2, 0};
    clocks().setTimeScale(0);
    // Lets the brain settle on the wide camera first, so that the close-up has a view to blend
    // from.
    driver.step();

    auto& brain = view.component<CameraBrain>();
    brain.defaultBlend = {BlendStyle::Linear, 1};
    closeUp.setActive(true);
    // Half of the one-second blend, on a clock that ignores the time scale: z is halfway from 0 to
    // 10, and the field of view halfway from 60 to 40.
    driver.step(30);
    EXPECT_THAT(view.position(), IsAt(0, 2, 5));
    EXPECT_NEAR(view.component<Camera>().fieldOfView, 50, 0.1f);
    driver.step(40);
    EXPECT_THAT(view.forward(), IsAt(-0.707f, 0, 0.707f));

    // A cut ignores the blend's length, so one frame is enough to be back.
    brain.defaultBlend = {BlendStyle::Cut, 1};
    closeUp.setActive(false);
    driver.step();
    EXPECT_THAT(view.position(), IsAt(0, 2, 0));
}

}  // namespace
}  // namespace platform
