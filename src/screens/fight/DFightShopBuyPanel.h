#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Sells one offer, whose id is the parameter: 0 the first aid kit, else an in-fight talent.
class DFightShopBuyPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightShopBuyPanel";
    DFightShopBuyPanel() : BasePanel(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;
    void onBuy();

    Handle<ui::Text> m_name;
    Handle<ui::Text> m_level;
    Handle<ui::Text> m_des;
    Handle<ui::Image> m_icon;
    Handle<ui::Button> m_buy;
    Handle<ui::Text> m_price;
    int m_index = 0;
};

}  // namespace GameWorld::UI::Panel
