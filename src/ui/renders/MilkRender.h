#pragma once

#include "ui/renders/SkeletonRender.h"

namespace GameWorld::UI::Component {

/// Draws the milk-tea counter in one of its skins, with its two cashiers, into a "ui://Simulation/Counter".
class MilkRender : public Shared {
public:
    MilkRender(ui::Component& obj, bool showBg, Handle<DPlaceMainPanel> panel = nullptr);

    const Handle<ui::Component> _obj;

    /// Does nothing for a skin that the table lacks.
    void show(int index);
    /// Removes the cashiers.
    void clear();

    /// The first cashier makes a drink, and holds it until `finishMake`.
    void startMake();
    void finishMake();
    /// The second cashier takes in fruit, unless already at it.
    void startMake2();

private:
    Handle<DPlaceMainPanel> _panel;
    /// Empty without a background.
    Handle<ui::Image> _bg;
    /// The counter's front, its pipe and the pipe's mask.
    Handle<ui::Image> _front, _pi, _piMask;
    Handle<ui::Graph> Pos_Cashier, Pos_Cashier2;
    Ref<SkeletonRender> _waiter, _waiter2;
};

}  // namespace GameWorld::UI::Component
