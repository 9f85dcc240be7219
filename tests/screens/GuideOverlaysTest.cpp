/*
 * Plays the part of the guide engine for two overlays, the pointing finger and the text bubble. A
 * test fills a Guide::Step, makes it current through static fields of NewGuideManager, and opens
 * the overlay, which reads the step from there. Opening it again with the same index is a repeated
 * check of the same step, while another index is a new step and starts a new slide. The finger is
 * given either a rectangle or an object to lift, and what it changes on that object has to be
 * undone when the step ends or changes.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "meta/NewGuideManager.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DGuideNewPanel.h"
#include "screens/lobby/DGuideNewPanel1.h"
#include "support/Screens.h"
#include "support/game/Panels.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld {
namespace {

using Guide = NewGuideManager;

// The overlays as the guide engine drives them: it makes a step current, then opens the overlay again at every check.
class GuideOverlays : public testing::Test {
protected:
    // Only the address of the step is kept, so the step has to stay alive while the overlay reads
    // it. It also means that a test can change a field of the step afterwards and just open the
    // overlay again.
    void makeCurrent(const Guide::Step& shown, int index = 1, EGuideType type = Guide::Type_EnterChapter_1_2) {
        Guide::CurStepCfg = &shown;
        Guide::CurGuideIndex = index;
        Guide::CurGuideType = type;
    }

    // Points at a rectangle and leaves the third parameter empty. A target to be lifted goes in
    // that third place instead, with the first two empty.
    DGuideNewPanel1& pointAt(Rect area) {
        PanelMgr::ShowPanel(DGuideNewPanel1::NAME, Params{area, true, Value()});
        return finger();
    }

    // Passes on the parameters the panel already holds, so the target given to ShowPanel stays as
    // it is. The panel must have been shown before, as its pointer is used unchecked.
    DGuideNewPanel1& finger() {
        return support::openPanel(game, DGuideNewPanel1::NAME, PanelMgr::GetPanel(DGuideNewPanel1::NAME)->_params)
            .as<DGuideNewPanel1>();
    }

    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
    Guide::Step step;
};

constexpr Rect kTarget{100, 300, 200, 120};

TEST_F(GuideOverlays, TheFingerSlidesOncePerStepFromTheCentreAfterItsPause) {
    step.smo = 2;
    step.pas = 0.5f;
    // Half the size of kTarget, which moves the point from the rectangle's corner to its middle:
    // 100 + 100 and 300 + 60 give the (200, 360) expected below.
    step.offset = {100, 60};
    makeCurrent(step);
    DGuideNewPanel1& overlay = pointAt(kTarget);
    const Vec2 centre = overlay.content()->size() / 2.0f;
    const Vec2 target{200, 360};
    EXPECT_EQ(overlay.point, centre);
    EXPECT_EQ(overlay.target, target);
    EXPECT_EQ(overlay.TouchArea2->size(), Vec2(200, 120));

    game.stepSeconds(0.4f);
    EXPECT_EQ(overlay.TouchArea1->position(), centre) << "it waits out the pause";
    // 1.5 seconds have gone by: half a second of pause and one of the two seconds of the slide, so
    // the finger is between both ends.
    game.stepSeconds(1.1f);
    const Vec2 halfway = overlay.TouchArea1->position();
    EXPECT_NE(halfway, centre);
    EXPECT_NE(halfway, target);
    EXPECT_EQ(overlay.TouchArea2->position(), halfway) << "the highlight travels with the finger";

    // The engine checks the step again in the middle of the slide.
    pointAt(kTarget);
    game.step();
    EXPECT_NE(overlay.TouchArea1->position(), centre) << "a later check does not start the slide over";
    EXPECT_FALSE(overlay.slow);

    // Now 2.7 seconds have passed, more than the 2.5 that pause and slide take together. Only then
    // do slow, the circle and the t0 animation come on.
    game.stepSeconds(1.2f);
    EXPECT_TRUE(overlay.slow);
    EXPECT_EQ(overlay.TouchArea1->position(), target);
    EXPECT_TRUE(overlay.circle->isVisible());
    EXPECT_TRUE(overlay.t0->isPlaying());

    // The next step slides anew.
    makeCurrent(step, 2);
    pointAt({500, 900, 200, 120});
    EXPECT_FALSE(overlay.slow);
    EXPECT_EQ(overlay.TouchArea1->position(), centre);
}

TEST_F(GuideOverlays, AStepThatComesInTheMiddleOfASlideMakesItsOwn) {
    step.smo = 1;
    makeCurrent(step);
    DGuideNewPanel1& overlay = pointAt(kTarget);
    game.stepSeconds(0.5f);

    Guide::Step next;
    next.smo = 2;
    makeCurrent(next, 2);
    pointAt({600, 1200, 200, 120});
    // The first slide lasts one second and was half done when the second step came, so it would
    // have ended by now. If its end still counted, slow would be set or the finger would be at the
    // first target, (100, 300).
    game.stepSeconds(1);
    EXPECT_FALSE(overlay.slow) << "the first slide's end is not the second's";
    EXPECT_NE(overlay.TouchArea1->position(), Vec2(100, 300));
    // 2.2 seconds after the second step began, its own two-second slide is over.
    game.stepSeconds(1.2f);
    EXPECT_TRUE(overlay.slow);
    EXPECT_EQ(overlay.TouchArea1->position(), Vec2(600, 1200));
}

TEST_F(GuideOverlays, AStepWithoutASlidePointsAtOnceAndPausesTheFightAsItSays) {
    step.pause = true;
    step.fr = 35;
    makeCurrent(step);
    DGuideNewPanel1& overlay = pointAt(kTarget);
    // With no offset in the step the finger goes to the corner of the rectangle, and with no slide
    // it is there without any game time passing.
    EXPECT_EQ(overlay.TouchArea1->position(), Vec2(100, 300));
    EXPECT_EQ(overlay.TouchArea1->rotation(), 35);

    // Zero stands for no rotation of the step's own, so the finger must return to initfr and not
    // keep the 35 degrees from before.
    step.fr = 0;
    pointAt(kTarget);
    EXPECT_EQ(overlay.TouchArea1->rotation(), overlay.initfr);
}

TEST_F(GuideOverlays, TheSortingOrderIsTheStepsOrThirty) {
    // Zero and negative values count as unset and give 30, while 1 shows that even a small
    // positive order is kept.
    for (const auto& [so, order] : {std::pair{0, 30}, {-3, 30}, {1, 1}, {45, 45}}) {
        step.so = so;
        makeCurrent(step);
        EXPECT_EQ(pointAt(kTarget).sortingOrder(), order) << "so " << so;
    }
}

TEST_F(GuideOverlays, HidingTheFingerFreezesItUntilTheNextCheck) {
    makeCurrent(step);
    DGuideNewPanel1& overlay = pointAt(kTarget);
    NotificationIDsMgr::send(NotificationIDs::ID_HideGudieFinger, false);
    EXPECT_FALSE(overlay.circle->isVisible());
    // Read after the finger was hidden, so an equal offset later proves that the animation does
    // not move it. After the next check the same wait has to change it.
    const Vec2 pressed = overlay.content()->child("n31/hand").offset();
    game.stepSeconds(0.3f);
    EXPECT_EQ(overlay.content()->child("n31/hand").offset(), pressed) << "the press animation stands still";

    pointAt(kTarget);
    EXPECT_TRUE(overlay.circle->isVisible());
    game.stepSeconds(0.3f);
    EXPECT_NE(overlay.content()->child("n31/hand").offset(), pressed);
}

TEST_F(GuideOverlays, OnlyAnUntouchableStepLetsTouchesThroughItsOwnParts) {
    step.untouch = true;
    makeCurrent(step);
    EXPECT_FALSE(pointAt(kTarget).isTouchable());
    step.untouch = false;
    EXPECT_TRUE(pointAt(kTarget).isTouchable());
}

TEST_F(GuideOverlays, TheTapOnTheHighlightedTargetReachesIt) {
    bool tapped = false;
    PanelMgr::showMsgBox("Ready?", "", "", {forever, [&](const Params&) { tapped = true; }}, nullptr, false, {});
    game.stepSeconds(1);
    const Rect button = support::childOf("DMessageBox", "m_ok").rootBounds();
    // The point lies at the button's middle and the highlight has the button's size, so the tap
    // below goes through the highlighted area.
    step.offset = button.size() / 2.0f;
    step.size = button.size();
    makeCurrent(step);
    pointAt(button);
    game.step();
    game.tap("DMessageBox", "m_ok");
    EXPECT_TRUE(tapped);
}

// A lifted target must not stay lifted, nor the overlay's content stay on its screen, once the step is over.
TEST_F(GuideOverlays, ALiftedTargetAndTheContentGoBackWhenTheStepEndsOrChanges) {
    PanelMgr::showMsgBox("Ready?", "", "", nullptr, nullptr, false, {});
    game.stepSeconds(1);
    ui::Object& button = support::childOf("DMessageBox", "m_ok");
    // Taken before the button is lifted, to compare with once the step is over.
    const int ownOrder = button.sortingOrder();
    step.mode = 1;
    makeCurrent(step);
    PanelMgr::ShowPanel(DGuideNewPanel1::NAME, Params{Value(), Value(), Handle<ui::Object>(&button)});
    DGuideNewPanel1& overlay = finger();
    ASSERT_EQ(overlay.content()->parent(), button.parent()) << "the content goes under the target's parent";
    EXPECT_FALSE(overlay.TouchArea2->isVisible());
    // The three are stacked one apart: content, then the button, then the finger. The button is
    // thus drawn above the overlay's content, yet below the finger.
    EXPECT_EQ(button.sortingOrder(), overlay.content()->sortingOrder() + 1);
    EXPECT_EQ(overlay.TouchArea1->sortingOrder(), button.sortingOrder() + 1);

    PanelMgr::hide(DGuideNewPanel1::NAME);
    EXPECT_EQ(overlay.content()->parent().get(), &overlay);
    EXPECT_EQ(button.sortingOrder(), ownOrder);

    // Once more, and now the guide moves to a step that points at a rectangle.
    PanelMgr::ShowPanel(DGuideNewPanel1::NAME, Params{Value(), Value(), Handle<ui::Object>(&button)});
    ASSERT_EQ(overlay.content()->parent(), button.parent());
    // This step keeps the default mode and the panel is not hidden in between, so the change of
    // step alone has to put the content and the button's order back.
    Guide::Step next;
    makeCurrent(next, 2);
    pointAt(kTarget);
    EXPECT_EQ(overlay.content()->parent().get(), &overlay);
    EXPECT_EQ(button.sortingOrder(), ownOrder);
    EXPECT_TRUE(overlay.TouchArea2->isVisible());
}

TEST_F(GuideOverlays, HidingPutsTheFingerBackAtTheCentre) {
    step.smo = 1;
    makeCurrent(step);
    DGuideNewPanel1& overlay = pointAt(kTarget);
    game.stepSeconds(0.5f);
    PanelMgr::hide(DGuideNewPanel1::NAME);
    EXPECT_EQ(overlay.curidx, -1);
    EXPECT_FALSE(overlay.hastween);
    EXPECT_EQ(overlay.TouchArea1->position(), overlay.point);
    // Long enough for the one-second slide to have ended if it were still running, which would
    // have moved the finger off the centre.
    game.stepSeconds(1);
    EXPECT_EQ(overlay.TouchArea1->position(), overlay.point) << "the slide that was under way has ended";
}

TEST_F(GuideOverlays, TheBubbleTakesItsTextAndStyleFromTheStep) {
    // The page is trans - 1, but the text does not follow it: styles 2 and 3 share Guide_7.
    for (const auto& [trans, text, page] : {std::tuple{1, "Guide_6", 0}, {2, "Guide_7", 1}, {3, "Guide_7", 2}}) {
        step.trans = trans;
        makeCurrent(step);
        auto& bubble = support::openPanel(game, DGuideNewPanel::NAME, true).as<DGuideNewPanel>();
        EXPECT_EQ(bubble.overcom2->text(), GlobalConfigManager::getContent(text)) << "trans " << trans;
        EXPECT_EQ(bubble.transctr->page(), page);
        EXPECT_TRUE(bubble.transitions[page]->isPlaying());
        EXPECT_TRUE(bubble.overcom1->isVisible());
        EXPECT_FALSE(bubble.m_airm->isVisible()) << "no marker without a monster";
        PanelMgr::hide(DGuideNewPanel::NAME);
    }
    // A step of no style, or no step at all, has no text for the bubble: it stays away rather than show empty.
    step.trans = 0;
    // The list type is spelled out because a step's address and nullptr have different types, from
    // which no common element type would be deduced.
    for (const Guide::Step* current : std::initializer_list<const Guide::Step*>{&step, nullptr}) {
        if (current)
            makeCurrent(*current);
        else
            Guide::CurStepCfg = nullptr;
        auto& bubble = support::openPanel(game, DGuideNewPanel::NAME, true).as<DGuideNewPanel>();
        EXPECT_FALSE(bubble.overcom1->isVisible()) << (current ? "trans 0" : "no step");
        PanelMgr::hide(DGuideNewPanel::NAME);
    }
}

}  // namespace
}  // namespace GameWorld
