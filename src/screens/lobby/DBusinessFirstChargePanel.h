#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Shows what the first pack gives, with a button that leads to the main menu.
class DBusinessFirstChargePanel : public BasePanel {
public:
    static constexpr const char* NAME = "DBusinessFirstChargePanel";

    DBusinessFirstChargePanel();

protected:
    void CreateComponents() override;
    void OnShowed() override;

private:
    void renderAward(int index, ui::Component& cell);
    void onClickAward(ui::Component& cell);
    void onClickOk();

    Handle<ui::Button> m_ok;
    Handle<ui::List> rewardlist;
};

}  // namespace GameWorld::UI::Panel
