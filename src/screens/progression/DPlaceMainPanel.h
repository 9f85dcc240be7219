#pragma once

#include "ui/BasePanel.h"
#include "ui/renders/MilkRender.h"

namespace GameWorld::UI::Panel {

/// The idle business: the milk-tea shop above its floors of fruit plots.
class DPlaceMainPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DPlaceMainPanel";
    DPlaceMainPanel() : BasePanel(NAME) {}

    /// The customers in the queue, front first, and those who are walking away.
    std::vector<Ref<SkeletonRender>> _customer, _customer2;
    Ref<MilkRender> _milkRender;

    // The customers call these as their visits go on.
    void MoneyFly() { NOT_BUILT(); }
    void updateMoney() { NOT_BUILT(); }
    void addCustomer() { NOT_BUILT(); }
    void startWait() { NOT_BUILT(); }
    /// Moves up the customer behind the given `SkeletonRender`, or with none the front one.
    void moveNext(const Value& /*cur*/) { NOT_BUILT(); }
};

}  // namespace GameWorld::UI::Panel
