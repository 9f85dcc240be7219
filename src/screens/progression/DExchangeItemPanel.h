#pragma once

#include "data/config/CfgTypes.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// One offer of the exchange: how many times to take it, chosen with a slider. Its parameter is
/// (tab + 1) × 1000 + row, the tab counting from 0 and the row from 1.
class DExchangeItemPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DExchangeItemPanel";
    DExchangeItemPanel() : BasePanel(NAME) {}

    int _select = 0;
    /// The offer's row [_, item id, price, limit, count].
    const IntList* _data = nullptr;
    /// The most exchanges allowed now.
    int buyNum = 0;

    /// The slider's value to the nearest whole number, halves to even, but at least 1.
    int chosenCount() const;

private:
    void CreateComponents() override;
    void OnShowed() override;

    void onNumChange();
    void onBuy();

    Handle<ui::Component> item;
    Handle<ui::Image> icon;
    Handle<ui::Text> nametxt, price, num, m_des, m_money;
    Handle<ui::Slider> slider;
};

}  // namespace GameWorld::UI::Panel
