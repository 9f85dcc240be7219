/*
 * Builds a zombie from its prefab and hangs a hit-point head on it, tying monster, model and head
 * together by hand.
 */
#pragma once

#include "monsters/MonsterObject.h"
#include "platform/assets/Assets.h"
#include "platform/ui/ScenePanel.h"
#include "platform/ui/Ui.h"
#include "ui/renders/HeadRender2.h"

namespace support {

/// A zombie's model with its hit-point head, outside any fight.
struct HeadedZombie {
    HeadedZombie(platform::Vec3 position, int hitPoints) {
        using namespace GameWorld;
        Node& model = assets().get<Template>("Actor/Prefabs/Monster/1/A_P_Monster_1_Root.prefab")->instantiate();
        model.setPosition(position);
        model.setEulerAngles({0, 180, 0});
        monster->baseObject = monster->LocalBaseTransform = model;
        // Both values are set alike, so the zombie starts at full hit points.
        monster->_hp = monster->maxhp = hitPoints;

        Node& mount = *model.findDeep("Head2");
        mount.setActive(true);
        bars = mount.component<ui::ScenePanel>().content();
        // The last argument is the mount's offset from the model's root, hence the subtraction
        // after the model has been placed.
        head = makeRef<HeadRender2>(*monster, *bars, mount, mount.position() - position);
        head->showBloodPro(true);
    }

    // Made by its initializer, so it exists before the constructor's body uses it. Members go in
    // reverse order: the head is released before the monster and bars it was built on.
    platform::Ref<GameWorld::MonsterObject> monster = platform::makeRef<GameWorld::MonsterObject>();
    platform::Handle<platform::ui::Component> bars;
    platform::Ref<GameWorld::HeadRender2> head;
};

}  // namespace support
