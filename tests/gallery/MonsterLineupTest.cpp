/*
 * Poses monster prefabs in front of a camera in the scene Levels_1 and saves a picture of each
 * group. The fixture loads the scene and makes the camera node; a test then aims the camera,
 * spawns its monsters in given animation states, lets the driver step so that the poses take
 * effect, and saves. The one thing checked besides the pictures is that a monster with an animator
 * can play the state it was asked for.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "support/Driver.h"

namespace platform {
namespace {

constexpr Vec3 kFacingThePlayer{0, 180, 0};

// Each monster of the wave rosters, as the player first meets it.
class MonsterLineup : public testing::Test {
protected:
    MonsterLineup() { eye.addComponent<Camera>().fieldOfView = 50; }

    void look(Vec3 from, Vec3 at) {
        eye.setPosition(from);
        eye.lookAt(at);
    }

    // Puts the id into the address twice, so 2075 gives
    // Actor/Prefabs/Monster/2075/A_P_Monster_2075_Root.prefab. The share goes to the animator with
    // the state, as the point to start from, so that monsters side by side need not move in step.
    // Answers the root, which callers turn or dress further.
    static Node& spawn(int id, Vec3 position, std::string_view state, float scale = 1, float share = 0) {
        const std::string address = fmt::format("Actor/Prefabs/Monster/{0}/A_P_Monster_{0}_Root.prefab", id);
        Node& root = assets().get<Template>(address)->instantiate();
        root.setPosition(position);
        root.setEulerAngles(kFacingThePlayer);
        root.setLocalScale(kOne * scale);
        // The animator is looked for on the first child, not on the root. A prefab without one
        // there is still placed and fails nothing, while a state that cannot be played fails the
        // test but still answers the node.
        if (Handle<Animator> animator = root.child(0).findComponent<Animator>()) {
            EXPECT_TRUE(animator->play(state, 0, share)) << id << " " << state;
        }
        return root;
    }

    // Hangs a pendant on the mount of the monster that wears it.
    static void wear(Node& monster, int pendant, const char* mount) {
        const std::string address = fmt::format("Actor/Prefabs/Pendant/{0}/A_P_Pendant_{0}.prefab", pendant);
        // Keep::Local keeps the pendant's own offset and turn relative to the mount. The pendant
        // then follows the mount as the monster moves, which is why no position is set here.
        assets().get<Template>(address)->instantiate().setParent(monster.findDeep(mount), Keep::Local);
    }

    // One monster close by, turned a little, with its pendant on.
    void wearerUpClose(int id, std::string_view state, int pendant, const char* mount, const std::string& picture) {
        look({0, 1.6f, 0}, {0, 1.2f, 3.2f});
        Node& monster = spawn(id, {0, 0, 3.4f}, state, 1, 0.3f);
        // Adds to the half turn that spawn gave: 180 and 20 make 200 degrees.
        monster.rotate({0, 20, 0});
        wear(monster, pendant, mount);
        driver.step(20);
        driver.savePicture(picture);
    }

    // Must stay above eye: members are built in the order they are declared, so the scene is there
    // before the camera node is created.
    support::Driver driver{{.scene = "Levels_1"}};
    Node& eye = Node::create("Eye");
};

TEST_F(MonsterLineup, TheZombiesOfTheWaves) {
    look({0, 1.7f, 0}, {0, 1.1f, 8});
    spawn(2075, {-1.6f, 0, 8}, "Walk", 1.1f, 0.2f);
    spawn(2076, {-0.5f, 0, 8.8f}, "Idle", 1, 0.5f);
    spawn(2077, {0.6f, 0, 8.4f}, "Walk", 1, 0.6f);
    spawn(2078, {1.7f, 0, 9.2f}, "Idle2", 1, 0.3f);
    driver.step(20);
    driver.savePicture("monsters-roster");
}

TEST_F(MonsterLineup, TheShamanCallsUpTheSprouts) {
    look({0, 1.6f, 0}, {0, 1.3f, 3.5f});
    // The turns lean the two towards different sides: 180 - 20 gives 160 degrees here, and 180 +
    // 25 gives 205 for the other.
    spawn(2078, {0.4f, 0, 3.8f}, "Summon", 1, 0.45f).rotate({0, -20, 0});
    spawn(5, {-0.9f, 0, 3.2f}, "Emerge", 0.7f, 0.6f).rotate({0, 25, 0});
    driver.step(20);
    driver.savePicture("monsters-shaman");
}

TEST_F(MonsterLineup, TheLessonsOfChapterOne) {
    look({0, 1.9f, 0}, {0, 1.9f, 9});
    spawn(1001, {-1.2f, 0, 9}, "Attack_end2", 1, 0.3f).rotate({0, 25, 0});
    Node& flier = spawn(127, {1.3f, 1.1f, 9.5f}, "Walk2", 1, 0.3f);
    // Pendants have numbers of their own, apart from the monsters' ids: monster 127 wears pendant
    // 126 here, while 126 is also the id of a monster spawned in another test.
    wear(flier, 126, "Pendant2");
    driver.step(20);
    driver.savePicture("monsters-lessons");
}

TEST_F(MonsterLineup, TheKingOfTheMelons) {
    look({0, 1.8f, 0}, {0, 2, 7});
    Node& king = spawn(2079, {0, 0, 7}, "Idle", 1.7f);
    // The three points are switched on by hand, since no fight runs here to do it, and before the
    // steps so that the picture has them.
    for (const char* point : {"QtePoint_1", "QtePoint_2", "QtePoint_3"}) king.findDeep(point)->setActive(true);
    driver.step(20);
    driver.savePicture("monsters-boss");
}

TEST_F(MonsterLineup, TheHelpersBetweenWaves) {
    look({0, 2.2f, -1}, {0, 1.2f, 8});
    // setEulerAngles replaces the turn that spawn gave, so this one ends at 230 degrees, where
    // rotate would have added to the 180.
    spawn(25, {1.6f, 0, 10}, "Idle").setEulerAngles({0, 230, 0});
    spawn(12, {-1.1f, 0, 7.5f}, "Walk", 1, 0.3f);
    spawn(2080, {0.3f, 1.4f, 8}, "Idle", 1, 0.4f);
    driver.step(20);
    driver.savePicture("monsters-helpers");
}

// The aiming lesson's three practice targets: the lookout, the mine kind's sapper and the spring kind's jumper.
TEST_F(MonsterLineup, TheAimingLessonsTargets) {
    look({0, 1.7f, 0}, {0, 1.1f, 8.4f});
    spawn(2300, {-1.25f, 0, 8}, "Idle", 1.1f, 0.2f);
    spawn(3680, {0, 0, 8.8f}, "Idle", 1.1f, 0.5f);
    spawn(3681, {1.25f, 0, 8}, "Idle", 1.1f, 0.7f);
    driver.step(20);
    driver.savePicture("monsters-lesson-targets");
}

TEST_F(MonsterLineup, ThePearHidesBehindItsShield) {
    wearerUpClose(2077, "Walk", 2077, "Pendant", "monsters-shield");
}

TEST_F(MonsterLineup, ThePoppingPlumDriftsDownUnderItsBalloon) {
    look({0, 1.6f, 0}, {0, 2.4f, 5});
    Node& plum = spawn(126, {0.2f, 0.8f, 5}, "Walk2", 1, 0.3f);
    wear(plum, 1, "Pendant2");
    driver.step(20);
    driver.savePicture("monsters-popping-plum");
}

TEST_F(MonsterLineup, ThePotHeadOnionGuardsUnderItsPan) {
    wearerUpClose(61, "Elude_loop", 3, "Pendant2", "monsters-pot-head-onion");
}

TEST_F(MonsterLineup, TheTeaTrayOrangeGuardsBehindItsTray) {
    wearerUpClose(1, "Elude_loop", 2, "Pendant", "monsters-tea-tray-orange");
}

TEST_F(MonsterLineup, TheCatcherAndTheVanArrive) {
    look({0, 1.9f, 0}, {0.4f, 1.1f, 6});
    spawn(12, {-0.6f, 0, 4.5f}, "Walk", 1, 0.6f).rotate({0, -35, 0});
    Node& van = spawn(25, {1.8f, 0, 9}, "Idle");
    van.rotate({0, 40, 0});
    TimelinePlayer& arrival = van.component<TimelinePlayer>();
    // The arrival is a timeline asset played on the root, on top of the Idle state that spawn
    // started. It is set before play and given 80 steps instead of the usual 20, so the picture
    // shows it well under way.
    arrival.setTimeline(assets().get<Timeline>("Actor/Prefabs/Monster/25/A_P_Monster_25_Root_Timeline_1.playable"));
    arrival.play();
    driver.step(80);
    driver.savePicture("monsters-arrivals");
}

TEST_F(MonsterLineup, TheTombstoneCracksWhileTheBoxerGuardsAndTheBruteWalks) {
    look({0, 1.8f, -1}, {0, 1.3f, 8});
    Node& stone = spawn(310, {0.3f, 0, 10}, "Summon", 1.1f, 0.4f);
    // The animator is on the first child, as in spawn. The value is set before the steps, so they
    // already run with it.
    stone.child(0).component<Animator>().setFloat("Blend", 0.75f);
    spawn(61, {-1.3f, 0, 6.5f}, "Elude_loop", 1, 0.3f).rotate({0, 25, 0});
    spawn(128, {1.6f, 0, 8}, "Walk", 1.2f, 0.6f).rotate({0, -25, 0});
    driver.step(20);
    driver.savePicture("monsters-tombstone");
}

}  // namespace
}  // namespace platform
