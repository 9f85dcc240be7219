#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The result of eating a variation fruit; its parameter is the `FruitReword`. It pays the reward itself: money half a
/// second after it opens (also when closed sooner), or a permanent attribute at once.
class DplaceAttGetPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DplaceAttGetPanel";
    DplaceAttGetPanel() : BasePanel(NAME) {}

    Handle<ui::Controller> c1;
    Handle<ui::Button> sure_btn;
    Handle<ui::Image> money_ico;
    Handle<ui::Text> ord_lb, adv_lb;

private:
    void CreateComponents() override;
    void OnShowed() override;
};

}  // namespace GameWorld::UI::Panel
