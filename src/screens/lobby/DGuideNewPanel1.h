#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The guide's finger. The guide engine opens it again at every check of its step, with
/// `Params{target rectangle in root units or none, whether the step is new or none, lifted object or none}`;
/// a slide to the target runs once per step, later checks only keep the finger there.
class DGuideNewPanel1 : public BasePanel {
public:
    static constexpr const char* NAME = "DGuideNewPanel1";

    DGuideNewPanel1();

    /// The finger, with its ring and its press animation.
    Handle<ui::Component> TouchArea1;
    Handle<ui::Component> circle;
    Handle<ui::Transition> t0;
    /// The highlighted area.
    Handle<ui::Graph> TouchArea2;
    /// The finger's rotation in the package.
    float initfr = 0;
    /// The centre of the screen, where every slide starts.
    Vec2 point;
    Vec2 target;
    Rect rect;
    /// The step last shown; `curidx` is -1 while hidden.
    int curidx = -1;
    int curtype = 0;
    /// A slide is under way; `slow`: it has arrived.
    bool hastween = false;
    bool slow = false;

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

private:
    void liftTarget(ui::Object& lifted);
    /// Gives the content back to the overlay and the lifted target its sorting order.
    void putBackLifted();
    void pointAtRect(Rect area);
    void onSlideEnd();
    void stopSlide();
    void placeAreas(Vec2 at);
    float fingerRotation() const;

    Handle<ui::Object> lifted_;
    int liftedOrder_ = 0;
};

}  // namespace GameWorld::UI::Panel
