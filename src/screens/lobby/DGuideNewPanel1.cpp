/*
 * Directs a finger and a touch area to the target of the current guide step. Depending on the
 * step's mode, OnShowed either points at a rectangle, at once or by a slide from the centre, or
 * raises a given element and moves this panel's content in beside it. It can run again within the
 * same step, so curidx and curtype tell a repeat from a new step, and hastween and slow keep a
 * slide from starting twice. OnHided puts the raised element and the content back.
 */
#include "screens/lobby/DGuideNewPanel1.h"

#include <cmath>

#include "fight/run/FightManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kDefaultSortingOrder = 30;
constexpr float kArrived = 0.01f;
constexpr int kRectangleMode = 0;

using Guide = NewGuideManager;

}  // namespace

REGISTER_PANEL(DGuideNewPanel1);

DGuideNewPanel1::DGuideNewPanel1() : BasePanel(NAME, {ID_HideGudieFinger}) {}

void DGuideNewPanel1::CreateComponents() {
    bind(TouchArea1, "n31");
    circle = TouchArea1->child<ui::Component>("n30");
    t0 = TouchArea1->transition("t0");
    TouchArea2 = content()->child<ui::Component>("n30").child<ui::Graph>("n31");
    // Read before any step turns the finger; fingerRotation falls back to it.
    initfr = TouchArea1->rotation();
    point = content()->size() / 2.0f;
    placeAreas(point);
}

void DGuideNewPanel1::OnShowed() {
    const Guide::Step* step = Guide::CurStepCfg;
    if (!step) return;
    if (curidx != Guide::CurGuideIndex || curtype != Guide::CurGuideType) {
        // Another step: whatever the last one lifted goes back before this one points anywhere, and its slide ends.
        putBackLifted();
        stopSlide();
        hastween = false;
        slow = false;
        curidx = Guide::CurGuideIndex;
        curtype = Guide::CurGuideType;
    }

    const Params* params = _params.tryAs<Params>();
    // A missing list or a short one yields an empty value, which both branches below pass over.
    const auto element = [params](size_t index) {
        return params && index < params->size() ? (*params)[index] : Value();
    };
    if (step->mode != kRectangleMode) {
        TouchArea2->setVisible(false);
        if (const Handle<ui::Object> lifted = element(2).handle<ui::Object>()) liftTarget(*lifted);
    } else if (const Value area = element(0); area.is<Rect>()) {
        TouchArea2->setVisible(true);
        pointAtRect(area.as<Rect>());
    }

    setTouchable(!step->untouch);
    TouchArea1->setRotation(fingerRotation());
    const int order = step->so >= 1 ? step->so : kDefaultSortingOrder;
    if (sortingOrder() != order) setSortingOrder(order);
}

void DGuideNewPanel1::pointAtRect(Rect area) {
    const Guide::Step& step = *Guide::CurStepCfg;
    rect = area;
    target = content()->fromRoot({area.x, area.y}) + step.offset;
    TouchArea2->setSize(area.size());

    if (step.smo <= 0) {
        t0->setPaused(false);
        circle->setVisible(true);
        placeAreas(target);
        TouchArea1->setRotation(fingerRotation());
        FightManager::pauseOther(step.pause);
        return;
    }
    // Once the slide has ended, slow stays set, so a repeated show moves straight to a changed
    // target.
    if (distance(TouchArea1->position(), target) <= kArrived || slow) {
        t0->setPaused(false);
        placeAreas(target);
        return;
    }
    // A repeat during the slide has already stored the new target above; the tweens keep their old
    // end, and onSlideEnd corrects the place.
    if (hastween) return;

    placeAreas(point);
    hastween = true;
    const float wait = step.pas > 0 ? step.pas : 0;
    const auto slide = [this, wait, &step](ui::Object& area) -> Tween& {
        // Worked out for each area on its own, since the two have different parents.
        const Vec2 to = area.parent()->fromRoot(content()->toRoot(target));
        return tweens()
            .value(&area, area.position(), to, step.smo, [&area](Vec2 at) { area.setPosition(at); })
            .delay(wait)
            .unscaled();
    };
    slide(*TouchArea2);
    // Both slides have equal delay and length, so one completion call is enough for the pair.
    slide(*TouchArea1).onComplete(this, &DGuideNewPanel1::onSlideEnd);
}

void DGuideNewPanel1::onSlideEnd() {
    placeAreas(target);
    slow = true;
    circle->setVisible(true);
    t0->setPaused(false);
    // With a slide, the pause waits until the finger has arrived; without one, pointAtRect sets it
    // at once.
    if (Guide::CurStepCfg) FightManager::pauseOther(Guide::CurStepCfg->pause);
}

void DGuideNewPanel1::liftTarget(ui::Object& lifted) {
    const Handle<ui::Component> home = lifted.parent();
    // If the content already shares the element's parent, the lift is done and a repeat changes
    // nothing.
    if (!home || home == content()->parent()) return;
    if (lifted_.get() != &lifted) {
        putBackLifted();
        lifted_ = lifted;
        // Stored before the order is raised below, so putBackLifted can restore it.
        liftedOrder_ = lifted.sortingOrder();
    }
    home->addChild(*content());
    // With the content at order 5, the element gets 6 and the finger 7.
    lifted.setSortingOrder(content()->sortingOrder() + 1);
    TouchArea1->setSortingOrder(lifted.sortingOrder() + 1);
}

void DGuideNewPanel1::putBackLifted() {
    if (content() && content()->parent().get() != this) {
        addChildAt(*content(), 0);
        content()->setPosition({0, 0});
    }
    // lifted_ is emptied as it is read, so a second call does not set the order again.
    if (const Handle<ui::Object> lifted = std::exchange(lifted_, nullptr)) lifted->setSortingOrder(liftedOrder_);
}

void DGuideNewPanel1::OnHided() {
    putBackLifted();
    slow = false;
    hastween = false;
    // Makes the next show count as a new step, even for the same guide.
    curidx = -1;
    // Stopped before the areas go back to the centre, or a running slide would move them away
    // again.
    stopSlide();
    placeAreas(point);
}

void DGuideNewPanel1::HandleNotification(int notify_id, const Value& arg) {
    // Before the panel is ready, circle and t0 may not be bound yet.
    if (notify_id != ID_HideGudieFinger || !isReady()) return;
    // An argument that is not a bool counts as false and hides the circle.
    const bool shown = arg.valueOr(false);
    if (circle->isVisible() != shown) circle->setVisible(shown);
    t0->setPaused(true);
}

void DGuideNewPanel1::stopSlide() {
    // Tweens are ended by the object they move, so each area needs its own call.
    tweens().kill(TouchArea1.get());
    tweens().kill(TouchArea2.get());
}

void DGuideNewPanel1::placeAreas(Vec2 at) {
    TouchArea1->setPosition(TouchArea1->parent()->fromRoot(content()->toRoot(at)));
    TouchArea2->setPosition(TouchArea2->parent()->fromRoot(content()->toRoot(at)));
}

float DGuideNewPanel1::fingerRotation() const {
    const Guide::Step* step = Guide::CurStepCfg;
    return step && step->fr > 0 ? step->fr : initfr;
}

}  // namespace GameWorld::UI::Panel
