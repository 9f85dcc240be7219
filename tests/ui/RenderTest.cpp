/*
 * Runs the renderers inside a whole game that a driver steps by frames or seconds, then checks
 * what is left in the scenes, on the head's bars, in the asset counts and in the pool. Results
 * come later than the request, so each test makes its requests, steps the game and then looks.
 * Several ask again, remove or drop the renderer before stepping, which makes a load or an
 * animation end after it has stopped being wanted. The order of requests and steps is therefore
 * the thing under test, and an extra step between two requests would change what is checked.
 */
#include <gmock/gmock.h>

#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/SceneManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/canvas/Figure.h"
#include "platform/render/canvas/Text.h"
#include "platform/scene/Scene.h"
#include "support/Failures.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/HeadedZombie.h"
#include "ui/renders/MilkRender.h"
#include "ui/renders/ModelRender.h"
#include "ui/renders/ModelRender2.h"
#include "ui/renders/SkeletonRender.h"

namespace GameWorld {
namespace {

std::string zombie(int id) {
    return fmt::format("Actor/Prefabs/Monster/{0}/A_P_Monster_{0}_Root.prefab", id);
}

// Counts by the name of one node inside the monster prefabs, so a model that was replaced but not
// destroyed still adds to the number.
int zombiesAlive() {
    return static_cast<int>(
        std::ranges::count_if(scenes().allNodes(), [](Node* node) { return node->name() == "Head2"; }));
}

class Renders : public testing::Test {
protected:
    // The test framework builds a new fixture for each test, so each one starts with its own game.
    support::GameDriver game;
};

TEST_F(Renders, OnlyTheModelAskedForLastStays) {
    ui::Graph& holder = ui::make<ui::Graph>();
    const auto inGraph = makeRef<ModelRender>();
    const auto onCamera = makeRef<ModelRender2>();
    const auto change = [&](int id) {
        inGraph->change(zombie(id), holder, kZero, kOne);
        onCamera->change(zombie(id), kZero, kOne);
    };
    // Model 1 is given time to arrive. Models 5 and 7 are then asked for with no step between
    // them, so 5 is already outdated when its load could end. The 2 expected below is one model in
    // the graph plus one on the camera.
    change(1);
    game.step(5);
    change(5);
    change(7);
    game.step(5);
    EXPECT_EQ(zombiesAlive(), 2);
    EXPECT_THAT(holder.shownNode()->name(), testing::HasSubstr("7"));
    EXPECT_EQ(onCamera->loadObject->parent(), SceneManager::_uiModel);

    // Removed in the same frame as the request: a load that ends later must not bring a model
    // back.
    change(1);
    inGraph->remove();
    onCamera->remove();
    game.step(5);
    EXPECT_EQ(zombiesAlive(), 0);
}

TEST_F(Renders, AModelThatIsNoLongerAskedForNeverShows) {
    ui::Graph& holder = ui::make<ui::Graph>();
    const auto render = makeRef<ModelRender>();
    // The state is asked for before there is a model, so the render has to remember it and apply
    // it to the animator once the prefab is there.
    render->playAct(4);
    render->change(zombie(1), holder, kZero, kOne);
    game.step(5);
    const Handle<Node> first = holder.shownNode();
    EXPECT_EQ(first->findComponentInChildren<Animator>()->getInt("State"), 4);

    // The last load fails, so nothing would cover up the outdated one.
    const support::ExpectFailure failure("Nowhere.prefab");
    render->change(zombie(5), holder, kZero, kOne);
    render->change("Nowhere.prefab", holder, kZero, kOne);
    game.step(5);
    EXPECT_EQ(holder.shownNode(), first);
    // A hidden model would still hold its asset. A count of 0 shows that the outdated load was
    // given back as well as not shown.
    EXPECT_EQ(assets().loadCount(zombie(5)), 0);
}

TEST_F(Renders, ControllersAreGivenBackEvenWhenTheyArriveLate) {
    const std::string controller = "Actor/Prefabs/Monster/5/A_C_Monster_5.controller";
    // Counted from what is loaded already, so that the test measures this render's share and
    // nothing else.
    const int before = assets().loadCount(controller);
    const auto render = makeRef<ModelRender2>();
    render->changeAnimator(controller);
    game.step(5);
    EXPECT_EQ(assets().loadCount(controller), before + 1);

    // The second request is followed by the removal with no step between. Both the controller in
    // use and the one still on its way have to be given back for the count to return to where it
    // began.
    render->changeAnimator(controller);
    render->remove();
    game.step(5);
    EXPECT_EQ(assets().loadCount(controller), before);
}

TEST_F(Renders, TheFirstCashierHoldsTheDrinkUntilItIsServed) {
    ui::loadPackage("Simulation");
    ui::Component& counter = ui::create("Simulation", "Counter");
    ui::root().addChild(counter);
    const auto render = makeRef<MilkRender>(counter, true);
    const auto actOf = [&](const char* cashier) {
        return counter.child<ui::Graph>(cashier).shownNode()->component<Figure>().animation();
    };
    render->show(1);
    game.step(5);
    // Both are asked for in the same frame, yet after five seconds the first cashier is back at
    // "act_1" while the second still plays "act_2".
    render->startMake();
    render->startMake2();
    EXPECT_EQ(actOf("Pos_Cashier"), "act_2");

    game.stepSeconds(5);
    EXPECT_EQ(actOf("Pos_Cashier"), "act_1");
    EXPECT_EQ(actOf("Pos_Cashier2"), "act_2");
    // No step follows, so the second cashier has to change back within this call.
    render->finishMake();
    EXPECT_EQ(actOf("Pos_Cashier2"), "act_1");
}

TEST_F(Renders, ACharacterPlaysWhatWasAskedEarlyAndThenIdles) {
    const auto cashier = makeRef<SkeletonRender>(103);
    cashier->change(kZero, kOne);
    // No frame has run since `change`, so the request has to outlast the loading of the skeleton.
    cashier->startMake(false);
    game.step(5);
    EXPECT_EQ(cashier->skeleton()->animation(), "act_2");
    // The making animation ends by itself. The driver steps until the idle one has taken over, for
    // no longer than the limit of 5.
    EXPECT_TRUE(game.stepUntil([&] { return cashier->skeleton()->animation() == "act_1"; }, 5));
    EXPECT_TRUE(cashier->skeleton()->loop);
}

TEST_F(Renders, ACustomerWaitsIsServedAndLeavesForThePool) {
    ui::loadPackage("Simulation");
    const auto customer = makeRef<SkeletonRender>(2);
    customer->change(kZero, kOne);
    customer->obj->setX(600);
    customer->startTime();

    // The seconds add up from row to row: the checks fall 6.9, 8, 9.5 and 13.5 seconds after
    // `startTime`. Changing one row moves the moments of the rows after it.
    const std::tuple<float, std::string, float> steps[] = {
        {6.9f, "act_1", 600}, {1.1f, "act_2", 500}, {1.5f, "act_3", 400}, {4, "act_4", 175}};
    for (const auto& [seconds, animation, x] : steps) {
        game.stepSeconds(seconds);
        EXPECT_EQ(customer->skeleton()->animation(), animation);
        EXPECT_NEAR(customer->obj->x(), x, 10);
    }
    game.stepSeconds(4);
    // Comparing with the customer itself shows that this very object went back to the pool. It
    // lies under a key that ends in the 2 it was made with.
    EXPECT_EQ(Pool::getItemByClass<SkeletonRender>("role_2"), customer);
}

TEST_F(Renders, TheSlowBarTrailsDamageAndLeadsHealing) {
    constexpr int kTenth = 200'000'000;  // A hundred times this does not fit 32 bits.
    // Full health is 10 * 200,000,000 = 2,000,000,000, which still fits a signed 32-bit number (at
    // most 2,147,483,647).
    const support::HeadedZombie zombie({0, 0, 5}, 10 * kTenth);
    // Sets the health, lets the head take it over and steps on. The answer holds "m_hp" as x and
    // "n4" as y, both in percent, so 5 tenths read as 50.
    const auto barsAfter = [&](int tenths, float seconds) {
        zombie.monster->_hp = tenths * kTenth;
        zombie.head->updateData(false);
        game.stepSeconds(seconds);
        return Vec2(zombie.bars->child<ui::ProgressBar>("m_hp").value(),
                    zombie.bars->child<ui::ProgressBar>("n4").value());
    };
    // On damage "m_hp" drops at once and "n4" follows within 0.6 seconds. On healing it is the
    // other way round: "m_hp" still stands at 50 after a quarter of a second and reaches 80 later.
    EXPECT_EQ(barsAfter(5, 0), Vec2(50, 100));
    EXPECT_EQ(barsAfter(5, 0.6f), Vec2(50, 50));
    EXPECT_EQ(barsAfter(8, 0.25f).x, 50);
    EXPECT_EQ(barsAfter(8, 0.6f), Vec2(80, 80));
    barsAfter(0, 0);
    EXPECT_FALSE(zombie.bars->child("m_hp").isVisible());
}

TEST_F(Renders, BarsGrowWithDistanceAndNumbersGoBackToThePool) {
    const support::HeadedZombie zombie({0, 0, 5}, 100);
    FightManager::_player = makeRef<PlayerObject>();
    Node& player = Node::create("Player");
    FightManager::_player->baseObject = FightManager::_player->LocalBaseTransform = player;
    // The zombie stands at z = 5, so the player is put at 3, -8 and -25. The head is updated
    // directly, and no game time passes between the distances.
    for (const auto& [distance, scale] : {std::pair(2.0f, 1.0f), {13, 3}, {30, 5}}) {
        player.setPosition({0, 0, 5 - distance});
        zombie.head->update();
        EXPECT_FLOAT_EQ(zombie.bars->child("m_hp").scale().x, scale);
    }
    // The player is static and would otherwise outlive this test.
    FightManager::_player = nullptr;

    // One number for each motion, each showing its motion as its text. After 1.5 seconds the third
    // alone is still visible, and after 2.1 seconds in total the three of them are in the pool.
    for (const int motion : {1, 2, 3}) zombie.head->blood(motion, "", {0, 1, 5}, {}, false, {}, 50, motion);
    game.stepSeconds(1.5f);
    EXPECT_THAT(support::visibleTexts(*zombie.bars), testing::ElementsAre("3"));
    game.stepSeconds(0.6f);
    EXPECT_EQ(Pool::getObjectNumBySign("blood"), 3);
}

/// The damage number of the head that shows `text`.
const ui::Text* numberShowing(const ui::Component& head, const std::string& text) {
    // Searches depth first through nested components and answers the first text that matches in
    // full, or null.
    for (const Handle<ui::Object>& child : head.children()) {
        if (const auto* holder = dynamic_cast<const ui::Component*>(child.get())) {
            if (const ui::Text* found = numberShowing(*holder, text)) return found;
        } else if (const auto* number = dynamic_cast<const ui::Text*>(child.get()); number && number->text() == text) {
            return number;
        }
    }
    return nullptr;
}

// The point hit is under the sight: a number that comes out of it is see-through there and whole once it has popped
// out, while one that bursts above it shows whole at once. The motion is the same either way.
TEST_F(Renders, NumbersComeOutOfThePointHitSeeThrough) {
    const support::HeadedZombie zombie({0, 0, 5}, 100);
    for (const int motion : {HeadRender2::Scatter, HeadRender2::Rise, HeadRender2::Burst}) {
        // The motion doubles as the amount, so the text of a number tells which motion it has.
        // `alphaOf` relies on that.
        zombie.head->blood(motion, "", {0, 1, 5}, {}, false, {}, 50, motion);
    }
    const auto alphaOf = [&](int motion) {
        const ui::Text* number = numberShowing(*zombie.bars, std::to_string(motion));
        return number ? number->alpha() : -1;
    };
    // A single frame, so that the numbers are caught while they are still coming out.
    game.step();
    for (const int motion : {HeadRender2::Scatter, HeadRender2::Rise}) EXPECT_LT(alphaOf(motion), 0.1f) << motion;
    EXPECT_EQ(alphaOf(HeadRender2::Burst), 1);
    game.stepSeconds(0.35f);
    for (const int motion : {HeadRender2::Scatter, HeadRender2::Rise, HeadRender2::Burst}) {
        EXPECT_EQ(alphaOf(motion), 1) << motion;
    }
    const ui::Text* rising = numberShowing(*zombie.bars, std::to_string(HeadRender2::Rise));
    ASSERT_TRUE(rising);
    // Up is negative here: a y below -110 means more than 110 above the start.
    EXPECT_LT(rising->y(), -110) << "it rose 120 and has begun to sink";
}

// A number cut by the edge of the screen reads wrong ("0" for "10"), so each one slides until its letters are on it.
TEST_F(Renders, ANumberAtTheEdgeOfTheScreenShowsWhole) {
    support::HeadedZombie zombie({0, 0, 5}, 100);
    const Camera& camera = *CameraManager::MainCamera();
    const auto rootX = [&](Vec3 point) { return ui::root().fromWorld(point, camera).x; };
    // Points of the world that the camera shows just inside the left and the right edge.
    const float leftward = rootX({1, 1, 5}) > rootX({0, 1, 5}) ? -0.02f : 0.02f;
    Vec3 left{0, 1, 5};
    Vec3 right{0, 1, 5};
    // Moves in steps of 0.02, so 2000 of them cover 40 units. The limit ends the search when an
    // edge is not reached, and the assertions below then stop the test.
    for (int step = 0; step < 2000 && rootX(left) > 5; ++step) left.x += leftward;
    for (int step = 0; step < 2000 && rootX(right) < ui::root().width() - 5; ++step) right.x -= leftward;
    ASSERT_LE(rootX(left), 5);
    ASSERT_GE(rootX(right), ui::root().width() - 5);

    for (const Vec3& hit : {left, right}) {
        for (const int motion : {HeadRender2::Scatter, HeadRender2::Rise, HeadRender2::Burst}) {
            zombie.head->blood(1000 + motion, "", hit, {}, false, {}, 50, motion);
        }
    }
    for (int frame = 0; frame < 40; ++frame) {
        game.step();
        zombie.head->update();
        for (const int motion : {HeadRender2::Scatter, HeadRender2::Rise, HeadRender2::Burst}) {
            const ui::Text* number = numberShowing(*zombie.bars, std::to_string(1000 + motion));
            // A number may already have gone back to the pool in the later frames.
            if (!number) continue;
            const Rect box = number->rootBounds();
            // The box may be wider than the letters, so their own width is scaled to the screen.
            // Letters 40 wide in a text 100 wide whose box takes up 150 reach 40 * 150 / 100 / 2 =
            // 30 to each side of the centre.
            const float half = number->layout().size().x * box.width / number->width() / 2;
            EXPECT_GE(box.center().x - half, -0.5f) << motion << " at frame " << frame;
            EXPECT_LE(box.center().x + half, ui::root().width() + 0.5f) << motion << " at frame " << frame;
        }
    }
}

TEST_F(Renders, NumbersLeaveAHeadWhoseRenderWasDropped) {
    support::HeadedZombie zombie({0, 0, 5}, 100);
    for (const int motion : {1, 2, 3}) zombie.head->blood(motion, "", {0, 1, 5}, {}, false, {}, 50, motion);
    // The numbers are still in flight. They have to finish and return to the pool without the
    // render that started them.
    zombie.head = nullptr;
    game.stepSeconds(2.1f);
    EXPECT_THAT(support::visibleTexts(*zombie.bars), testing::IsEmpty());
    EXPECT_EQ(Pool::getObjectNumBySign("blood"), 3);
}

}  // namespace
}  // namespace GameWorld
