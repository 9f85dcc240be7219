/*
 * A `QuestionBox` that adds nothing but the panel name it hands down.
 */
#pragma once

#include "screens/lobby/QuestionBox.h"

namespace GameWorld::UI::Panel {

/// Opened by `PanelMgr::showMsgBox`.
class DMessageBox : public QuestionBox {
public:
    static constexpr const char* NAME = "DMessageBox";
    DMessageBox() : QuestionBox(NAME) {}
};

}  // namespace GameWorld::UI::Panel
