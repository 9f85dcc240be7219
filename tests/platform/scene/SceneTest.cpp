/*
 * Small trees of nodes are built in code or from XML text, then checked directly or after runFrame
 * has advanced time by a given number of seconds. Diary is the probe for component behaviour: its
 * hooks append their names to the shared list calls, and the tests compare that list with the
 * expected order. The other tests cover transforms, cloning, failed loading, scene ownership and
 * path tweens, with IsAt comparing positions to within a thousandth of a unit.
 */
#include <gmock/gmock.h>

#include "platform/assets/Xml.h"
#include "platform/host/Frame.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/NodeTweens.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

MATCHER_P(IsAt, place, "") {
    return glm::distance(arg, place) < 1e-3f;
}

std::vector<std::string> calls;

class Diary : public Component {
public:
    Handle<Node> partner;

private:
    // The path is resolved from the component's own node, so a Diary in a copied tree can be told
    // from its original by where partner leads.
    void configure(const Element& element) override { partner = node().child(element.text("partner")); }
    void onCreated() override { calls.emplace_back("created"); }
    void onEnabled() override { calls.emplace_back("enabled"); }
    void onStarted() override { calls.emplace_back("started"); }
    void onFixedUpdate() override { calls.emplace_back("fixed"); }
    void onUpdate() override { calls.emplace_back("update"); }
    void onLateUpdate() override { calls.emplace_back("late"); }
    void onDisabled() override { calls.emplace_back("disabled"); }
    void onDestroyed() override { calls.emplace_back("destroyed"); }
};

REGISTER_COMPONENT(Diary);

SharedElement content(const std::string& xml) {
    return std::make_shared<const Element>(parseXml(xml, "farm.prefab"));
}

TEST(Component, LivesThroughItsHooksInOrder) {
    Node& parent = Node::create("Parent");
    const Handle<Diary> diary = Node::create("Child", parent).addComponent<Diary>();
    runFrame(0.025f);
    // Taking the list with std::exchange leaves it empty, so the second half of the test sees only
    // later hooks.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("created", "enabled", "started", "fixed", "update", "late"));

    parent.setActive(false);
    runFrame(0.02f);
    parent.setActive(true);
    // Destruction is deferred: the handle still holds after this call, and the last frame runs
    // update and late before disabled and destroyed. Started does not come again after the second
    // enabling.
    parent.destroy();
    EXPECT_TRUE(diary);
    runFrame(0.001f);
    EXPECT_THAT(calls, ElementsAre("disabled", "enabled", "update", "late", "disabled", "destroyed"));
    EXPECT_FALSE(diary);
}

TEST(Node, ComposesTransformsAndKeepsThemWhenReparented) {
    Node& parent = Node::create("Parent");
    Node& child = Node::create("Child", parent);
    child.setLocalPosition({1, 0, 0});
    EXPECT_THAT(child.position(), IsAt(Vec3(1, 0, 0)));
    parent.setPosition({0, 5, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale({-2, 2, 2});
    // The child's local x of 1 is scaled to -2, the quarter turn about y takes that to z = 2, and
    // the parent's position adds y = 5.
    EXPECT_THAT(child.position(), IsAt(Vec3(0, 5, 2)));
    EXPECT_THAT(child.inverseTransformPoint(child.transformPoint({1, 2, 3})), IsAt(Vec3(1, 2, 3)));

    child.setParent(nullptr, Keep::World);
    EXPECT_THAT(child.localPosition(), IsAt(Vec3(0, 5, 2)));
    EXPECT_THAT(child.forward(), IsAt(kRight));
    // Keep::Local retains the local numbers and lets the world position change, the reverse of
    // Keep::World above.
    child.setParent(parent, Keep::Local);
    EXPECT_THAT(child.localPosition(), IsAt(Vec3(0, 5, 2)));
    EXPECT_THROW(parent.setParent(child), std::runtime_error);
}

TEST(Instantiate, ACloneLinksToItsOwnNodes) {
    Node& original = instantiate(content(R"(<node name="Tree"><Diary partner="Twig/Leaf"/>
                                              <node name="Twig"><node name="Leaf" pos="0 1 0"/></node></node>)"));
    original.child("Twig").setActive(false);
    // The copy goes inside the tree being copied. Its Twig must hold the Leaf alone, not a further
    // copy of the twin.
    Node& twin = clone(original, original.child("Twig"));
    EXPECT_EQ(twin.component<Diary>().partner->path(), "Tree/Twig/Tree/Twig/Leaf");
    EXPECT_EQ(twin.child("Twig").childCount(), 1);
    EXPECT_FALSE(twin.child("Twig").isActive());
}

TEST(Instantiate, WrongContentIsNamedAndLeavesNothingBehind) {
    // The first node is valid and the error comes on the second line, so a half-built scene has to
    // be taken back.
    EXPECT_THAT([] { instantiateScene("Farm", content("<scene><node/>\n<node><Tractor/></node></scene>")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("farm.prefab:2: <Tractor>")));
    EXPECT_THROW(instantiate(content("<node><Diary partner='Nobody'/></node>")), std::runtime_error);
    EXPECT_TRUE(scenes().allNodes().empty());
    EXPECT_FALSE(scenes().find("Farm"));
    EXPECT_TRUE(calls.empty());
}

TEST(Scenes, UnloadOnlyWhatStillBelongsToThem) {
    Scene& home = scenes().create("Home");
    Scene& level = instantiateScene("Level", content("<scene><node name='Barn'/><node name='Cow'/></scene>"));
    scenes().setActive(level);
    // A new node joins the active scene, here level, and therefore goes when level is unloaded.
    const Handle<Node> fresh = Node::create("Fresh");
    scenes().findNode("/Cow")->moveToScene(home);
    scenes().unload(level);
    EXPECT_FALSE(fresh);
    EXPECT_FALSE(scenes().findNode("Barn"));
    EXPECT_TRUE(scenes().findNode("Cow"));
    EXPECT_EQ(&scenes().active(), &home);
}

TEST(NodeTweens, WalkAPathAtAnEvenPaceFacingAhead) {
    Node& walker = Node::create("Walker");
    // The path is 1 + 3 = 4 units long from the walker's start at the origin. Half the time covers
    // 2 units: one along z, then one along x.
    tweenPath(walker, {{0, 0, 1}, {3, 0, 1}}, 0.5f, {.lookAhead = 0.1f}).ease(Ease::Linear);
    runFrame(0.25f);
    EXPECT_THAT(walker.position(), IsAt(Vec3(1, 0, 1)));
    runFrame(0.3f);
    // The frames add up to 0.55 of 0.5 seconds, so the end must be met exactly, without
    // overshooting.
    EXPECT_EQ(walker.position(), Vec3(3, 0, 1));
    EXPECT_THAT(walker.forward(), IsAt(kRight));
}

}  // namespace
}  // namespace platform
