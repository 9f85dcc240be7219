/*
 * Poses the player's model, a weapon and a few other characters in a loaded scene and saves
 * pictures of them, with no fight running. The fixture brings up the scene, puts a camera on the
 * model and finds the animator of its arms; hold() then adds a gun and records its animator and
 * muzzle for the test to use. Animator states are started by hand, and the driver is stepped
 * before a picture is saved, so the length of the step decides which moment of the animation is
 * seen.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "support/Driver.h"

namespace platform {
namespace {

constexpr Vec3 kFacingThePlayer{0, 180, 0};
constexpr const char* kMuzzleFlash = "Effect/2050/Effect_2050.prefab";

/// The player's first-person view in the orchard, as the fight's camera rig sees it from "CameraCon".
class PlayerView : public testing::Test {
protected:
    PlayerView() {
        player.setEulerAngles({0, 4, 0});
        Node& mount = *player.findDeep("CameraCon");
        Node& eye = Node::create("Eye", mount);
        eye.addComponent<Camera>().fieldOfView = 55;
        // Searched under "root", the same node that hold() hangs the gun from.
        arms = player.findDeep("root")->findComponent<Animator>();
    }

    /// Hangs a weapon's model where the avatar mounts it, with the animator that its hands use.
    bool hold(int weapon) {
        const std::string model = fmt::format("Actor/Prefabs/Weapon/{0}/A_P_Weapon_{0}.prefab", weapon);
        // Leaves before anything is touched, so a missing model changes neither the arms nor the
        // handles.
        if (!assets().contains(model)) return false;
        Node& gun = assets().get<Template>(model)->instantiate();
        gun.setParent(player.findDeep("root"), Keep::Local);
        // The muzzle and the gun's animator may not be found, which is why the test checks both
        // handles before it uses them.
        muzzle = gun.findDeep("BulletSpawn");
        gunAnimator = gun.findComponent<Animator>();
        const std::string hands = fmt::format("Actor/Prefabs/Weapon/{0}/A_C_Weapon_{0}.controller", weapon);
        arms->setController(assets().get<AnimatorController>(hands));
        return true;
    }

    // The animator sits on the root's first child, while position and heading go on the root
    // itself. Differing shares, such as 0.3, 0.7 and 0.1, keep walkers in the same state from
    // moving in step.
    static void spawn(int id, Vec3 position, std::string_view state, float share) {
        const std::string address = fmt::format("Actor/Prefabs/Monster/{0}/A_P_Monster_{0}_Root.prefab", id);
        Node& root = assets().get<Template>(address)->instantiate();
        root.setPosition(position);
        root.setEulerAngles(kFacingThePlayer);
        root.child(0).component<Animator>().play(state, 0, share);
    }

    // Declared before the player, because members are built in this order and the player's model
    // is instantiated into the scene that the driver has loaded.
    support::Driver driver{{.scene = "Levels_1"}};
    Node& player = assets().get<Template>("Actor/Prefabs/Player/1/A_P_Player_1.prefab")->instantiate();
    Handle<Animator> arms, gunAnimator;
    Handle<Node> muzzle;
};

TEST_F(PlayerView, TheGunIsInHandAndKicks) {
    spawn(1, {0.6f, 0, 7}, "Walk", 0.3f);
    spawn(0, {-1.2f, 0, 11}, "Walk", 0.7f);
    spawn(5, {1.6f, 0, 15}, "Walk", 0.1f);
    ASSERT_TRUE(hold(101));
    driver.stepSeconds(1);
    driver.savePicture("player-view");
    // As the avatar plays a state: on its hands and on the gun.
    ASSERT_TRUE(arms->play("Attack_end"));
    if (gunAnimator) gunAnimator->play("Attack_end");
    if (muzzle && assets().contains(kMuzzleFlash)) {
        assets().get<Template>(kMuzzleFlash)->instantiate().setParent(muzzle, Keep::Local);
    }
    // Short enough to catch the kick and the flash just after they start.
    driver.stepSeconds(0.05f);
    driver.savePicture("player-view-kick");
}

// Does not call hold(): the weapon here hangs from the other character's root.
TEST_F(PlayerView, DaisyFightsBesideThePlayer) {
    Node& daisy = assets().get<Template>("Actor/Prefabs/Npc/2025/A_P_Npc_2025.prefab")->instantiate();
    daisy.setPosition({-0.6f, 0, 4});
    daisy.setEulerAngles({0, 200, 0});
    Node& blaster = assets().get<Template>("Actor/Prefabs/Weapon/2025/A_P_Weapon_2025.prefab")->instantiate();
    blaster.setParent(daisy.findDeep("root"), Keep::Local);
    daisy.findDeep("Body")->component<Animator>().play("Attack_end", 0, 0.45f);
    player.findDeep("root2")->setLocalEulerAngles({14, -8, 0});
    driver.stepSeconds(0.05f);
    driver.savePicture("player-view-daisy");
}

}  // namespace
}  // namespace platform
