/*
 * Loads a chapter map for a test and turns the positions of its nodes into screen pixels. showMap
 * steps the driver until ChapterManager has both _move and _camera, because revealMap and onScreen
 * use them without a check and so must come after loading.
 */
#include "support/game/ChapterMap.h"

#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneProxy.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"

namespace support {

using GameWorld::ChapterManager;

std::vector<int> starsOfCleared(int cleared) {
    std::vector<int> stars;
    // For 4 cleared stages, i runs from 0 to 3 and gives 3, 2, 1, 3; zero or less gives an empty
    // list.
    for (int i = 0; i < cleared; ++i) stars.push_back(3 - i % 3);
    return stars;
}

void showMap(Driver& driver, int chapter) {
    GameWorld::DataManager::player->chapter_select = chapter;
    // Scenes are numbered from the chapter plus 100, so chapter 2 loads scene 102.
    ChapterManager::LoadScene(chapter + 100);
    if (!driver.stepUntil([] { return ChapterManager::_move && ChapterManager::_camera; })) {
        throw std::runtime_error("the chapter map did not load");
    }
    revealMap();
    driver.step(2);
}

void revealMap() {
    ChapterManager::_camera->setEnabled(true);
    ChapterManager::_move->node().root().setActive(true);
    if (const auto main = GameWorld::CameraManager::MainCamera()) main->setEnabled(false);
    GameWorld::GameWorld::Instance().destroyLoading();
}

platform::Vec2 onScreen(const platform::Node& node) {
    // Aims one unit above the node's origin; Vec2 then drops the depth.
    return platform::Vec2(ChapterManager::_camera->worldToScreen(node.position() + platform::Vec3(0, 1, 0)));
}

}  // namespace support
