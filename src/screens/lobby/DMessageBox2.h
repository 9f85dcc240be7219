#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Offers to buy missing gold. Its parameter is the amount.
class DMessageBox2 : public BasePanel {
public:
    static constexpr const char* NAME = "DMessageBox2";
    DMessageBox2() : BasePanel(NAME) {}

    BoxCallback ok_fun;
    Params call_params;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void onOk();

    int _money = 0;     ///< the missing gold
    int _diamonds = 0;  ///< its price in gems
    Handle<ui::Object> m_close, m_ok;
    Handle<ui::Text> m_gold;
};

}  // namespace GameWorld::UI::Panel
