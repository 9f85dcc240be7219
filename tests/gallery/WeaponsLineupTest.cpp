#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "support/Driver.h"

namespace platform {
namespace {

// Every weapon the player can hold, on a shelf in the orchard, with the effects of its shots around it.
TEST(Weapons, EachWeaponAndItsProjectileStandInTheOrchard) {
    support::Driver driver({.scene = "Levels_1"});
    Node& eye = Node::create("Eye");
    eye.addComponent<Camera>();
    eye.setPosition({0, 1.55f, -2.4f});
    const support::Screenshot bare = driver.picture();

    const int weapons[] = {101, 201, 301, 401, 502, 503, 506, 601, 701, 801};
    // What each fires (its skill's model); the knife, the net and the claw fire nothing.
    const int projectiles[] = {1, 1, 2050, 2051, 2052, 2053, 2054, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        const float x = i % 2 == 0 ? -0.36f : 0.46f;
        const float y = 2.3f - 0.36f * static_cast<float>(i / 2);
        const std::string weapon = fmt::format("Actor/Prefabs/Weapon/{0}/A_P_Weapon_{0}.prefab", weapons[i]);
        Node& gun = assets().get<Template>(weapon)->instantiate();
        gun.setPosition({x - 0.14f, y - 0.05f, 1});
        gun.setEulerAngles({0, -70, 0});
        if (projectiles[i] == 0) continue;
        const std::string skill = fmt::format("Actor/Prefabs/Skill/{0}/A_P_Skill_{0}.prefab", projectiles[i]);
        Node& shot = assets().get<Template>(skill)->instantiate();
        shot.setPosition({x + 0.26f, y, 1});
        shot.setEulerAngles({0, -40, 0});
        if (const Handle<RigidBody> body = shot.findComponent<RigidBody>()) body->setKinematic(true);
    }
    driver.step(3);
    EXPECT_GT(driver.savePicture("weapons-lineup").differenceFrom(bare), 0.02f);
}

}  // namespace
}  // namespace platform
