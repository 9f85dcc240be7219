#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The victory screen of a special stage.
class DFightSuccessPanel1 : public BasePanel {
public:
    static constexpr const char* NAME = "DFightSuccessPanel1";

    DFightSuccessPanel1() : BasePanel(NAME) {}

    /// Grants the result: multiplied when `awdmul` is 1.
    void UpdateData(int awdmul);
};

}  // namespace GameWorld::UI::Panel
