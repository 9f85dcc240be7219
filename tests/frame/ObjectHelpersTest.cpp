/*
 * Checks the small helpers that game objects are built on: the object pool, creation of classes by
 * name, layer numbers and masks, searches and copies in the node tree, and the groups that
 * SceneProxy files nodes under. The tests call the static helpers directly and compare node
 * identities, so they show whether something was found again or made anew. A Driver with an empty
 * scene is built where a test needs the platform running.
 */
#include <gtest/gtest.h>

#include "frame/Pool.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/helpers/ReflectHelper.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/SceneProxy.h"
#include "platform/render/Camera.h"
#include "support/Driver.h"
#include "ui/BasePanel.h"

namespace GameWorld {

// Stands outside the unnamed namespace, so that it is registered under the plain name
// "GameWorld.Pebble" that the ReflectHelper test asks for.
struct Pebble : Shared {};
REGISTER_CLASS(Pebble);

namespace {

TEST(Pool, IsLastInFirstOutAndDropsAnEntryOfAnotherClass) {
    const Ref<Pebble> first = makeRef<Pebble>(), second = makeRef<Pebble>();
    Pool::recover("a", first);
    Pool::recover("a", second);
    Pool::recover("a", &Node::create("Stranger"));
    // The node on top of the stack is no Pebble. It is taken off and lost, and the call returns
    // nothing although its second argument asks for a new object when the pool is empty. The two
    // pebbles below it remain.
    EXPECT_FALSE(Pool::getItemByClass<Pebble>("a", true));
    EXPECT_TRUE(Pool::getItemByClass<Pebble>("a") == second);
    EXPECT_TRUE(Pool::getItemByClass<Pebble>("a") == first);
    EXPECT_FALSE(Pool::getItemByClass<Pebble>("a"));
    EXPECT_TRUE(Pool::getItemByClass<Pebble>("a", true));

    for (const char* sign : {"xG_1", "xG_1", "G_1G_", "G"}) Pool::recover(sign, first);
    EXPECT_EQ(Pool::getObjectNumByGun(), 2);
}

TEST(ReflectHelper, KnowsOnlyExactFullNames) {
    support::Driver driver({.scene = support::kEmptyScene});
    EXPECT_TRUE(ReflectHelper::Instance("GameWorld.Pebble").ref<Pebble>());
    EXPECT_TRUE(ReflectHelper::Instance("GameWorld.UI.Panel.DTipTop").handle<BasePanel>());
    for (const char* name : {"", "DTipTop", "gameworld.pebble", "GameWorld.GameApp"}) {
        EXPECT_TRUE(ReflectHelper::Instance(name).isNone()) << name;
    }
}

TEST(LayerHelper, ALayerThatContentLacksHasTheTopBitAsItsMask) {
    support::Driver driver({.scene = support::kEmptyScene});
    EXPECT_EQ(int(LayerNumber("Nowhere")), -1);
    // The missing layer has number -1, which modulo 32 is 31, so the mask is 1 << 31 and not 0.
    EXPECT_EQ(uint32_t(LayerMask(LayerBit("Nowhere"))), 1u << 31);
    for (const char* name : {"Default", "Enemy",  "Bullet", "Grenade",    "Ground",  "Puppet",  "Logic",
                             "Emerge",  "Resist", "Item",   "IgnoreItem", "Pendant", "Water",   "Ballute",
                             "Pskill",  "Mskill", "Dead",   "Player",     "Pick",    "UIModel", "UI"}) {
        EXPECT_GE(int(LayerNumber(name)), 0) << name;
    }
}

TEST(UObjectHelper, BuildsAndSearchesPaths) {
    support::Driver driver({.scene = support::kEmptyScene});
    Node& top = UObjectHelper::MakeChild("top");
    Node& deep = UObjectHelper::MakeChild(top, "a/b/c");
    // Asking for the same path from the root returns the existing node and makes no second branch.
    EXPECT_EQ(&UObjectHelper::MakeChild("top/a/b/c"), &deep);
    EXPECT_EQ(UObjectHelper::FindInChildren(top, "b/c").get(), &deep);

    deep.addComponent<Camera>().fieldOfView = 20;
    Node& shallow = UObjectHelper::MakeChild(top, "z");
    EXPECT_TRUE(UObjectHelper::CopyComponent<Camera>(deep, shallow));
    deep.component<Camera>().fieldOfView = 30;
    // Finds the copy on "z" with 20 and not the camera on "a/b/c" with 30, although "a" was made
    // first: a child is visited before deeper descendants.
    EXPECT_EQ(UObjectHelper::GetComponentInChildren<Camera>(top)->fieldOfView, 20);
    // The target already has a Camera now, so this copy overwrites its values.
    EXPECT_TRUE(UObjectHelper::CopyComponent<Camera>(deep, shallow));
    EXPECT_EQ(shallow.component<Camera>().fieldOfView, 30);

    top.setLayer(LayerHelper::Idx_Enemy);
    UObjectHelper::SyncLayer(top);
    EXPECT_EQ(Layers::nameOf(deep.layer()), "Enemy");
}

TEST(UObjectHelper, KeepsTheFirstSavedTransformAndSparesTemplates) {
    Node& node = Node::create("EnemyPrefab_1");
    node.setLocalPosition(kUp);
    EXPECT_TRUE(UObjectHelper::BeginKeepLocal(node));
    UObjectHelper::Normalize(node);
    // The second call comes after Normalize and must save nothing. Otherwise EndKeepLocal would
    // restore the normalized transform instead of kUp.
    EXPECT_FALSE(UObjectHelper::BeginKeepLocal(node));
    UObjectHelper::EndKeepLocal(node);
    EXPECT_EQ(node.localPosition(), kUp);
    UObjectHelper::DestroyImmediate(node);
    EXPECT_TRUE(node.isAlive());
}

TEST(SceneProxy, TheFirstRequestDecidesWhetherANodeIsActive) {
    Node& group = SceneProxy::AddObjectToNode("Skill", nullptr, false, false);
    // The group already exists and is inactive, so asking for an active one changes nothing. Only
    // after its parent is destroyed does the same request build an active group.
    EXPECT_FALSE(SceneProxy::AddObjectToNode("Skill", nullptr, false, true).isActive());
    group.parent()->destroyNow();
    EXPECT_TRUE(SceneProxy::AddObjectToNode("Skill", nullptr, false, true).isActiveInHierarchy());
}

}  // namespace
}  // namespace GameWorld
