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
};

}  // namespace GameWorld::UI::Panel
