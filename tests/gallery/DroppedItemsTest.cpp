/*
 * Drops seven items at two points of the lane, waits until each has touched the ground, then
 * checks where it rests and which layer it is on. The items are held by reference for the whole
 * test, so the same objects are dropped, polled and checked.
 */
#include <gtest/gtest.h>

#include "fight/drops/ItemObject.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/run/CloseUpManager.h"
#include "frame/app/Launcher.h"
#include "frame/helpers/LayerHelper.h"
#include "platform/assets/Assets.h"
#include "support/game/GameDriver.h"
#include "support/game/Story.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

TEST(DroppedItems, WhatZombiesLeaveFallsOntoTheLaneAndRests) {
    support::GameDriver game;
    support::dismissStory(game);
    assets().loadSceneNow("Levels_1");
    if (const Handle<Node> picture = Launcher::Instance()->node().find("ui")) picture->setActive(false);
    // A new player's story comes up once loading is over, over everything: wait for it to put it away.
    support::dismissStory(game);
    for (const char* panel : {"DMainPanel", "DLoadingPanel"}) PanelMgr::hide(panel);
    CloseUpManager::MainCameraCM1->setPosition({0, 1.7f, 0});
    CloseUpManager::MainCameraCM1->lookAt({0, 0.2f, 6.5f});

    std::vector<Ref<ItemObject>> items;
    // Where two zombies fell: each drop lands within a metre of its point.
    for (const auto& [id, x] : std::vector<std::pair<int, float>>{
             {1, -0.8f}, {1, -0.8f}, {2, -0.8f}, {7, 0.8f}, {3001, 0.8f}, {5006, -0.8f}, {201, 0.8f}}) {
        items.push_back(SceneItemDropManager::instance().dropItem(id, {x, 0, 6.5f}, 1, true));
        // A null item ends the test here, before the checks below would read through it.
        ASSERT_TRUE(items.back()) << id;
    }
    ASSERT_TRUE(game.stepUntil(
        [&] {
            return std::all_of(items.begin(), items.end(), [](const Ref<ItemObject>& item) { return item->isconlli; });
        },
        5))
        << "every item touches the ground";
    // Contact comes before rest, so another 30 frames pass before heights are read.
    game.step(30);
    for (const Ref<ItemObject>& item : items) {
        EXPECT_TRUE(item->isvalid);
        // The height may lie between 0.05 and 0.35, which leaves room for items of different
        // shapes.
        EXPECT_NEAR(item->loadObject->position().y, 0.2f, 0.15f);
        // Of the ids dropped, 1 and 7 must be on the ignored layer; 2, 3001, 5006 and 201 must
        // stay on the item layer.
        const bool gathered = item->itemData->id == 1 || item->itemData->id == 7;
        EXPECT_EQ(item->loadObject->layer(), gathered ? int(LayerHelper::Idx_IgnoreItem) : int(LayerHelper::Idx_Item))
            << "the aim ray never takes gold or tokens";
    }
    game.savePicture("dropped-items");
    EXPECT_FALSE(PanelMgr::IsShow("DOpeningPanel")) << "nothing but the fight's view";
}

}  // namespace
}  // namespace GameWorld
