/*
 * A `QuestionBox` that adds nothing but the panel name it hands down.
 */
#pragma once

#include "screens/lobby/QuestionBox.h"

namespace GameWorld::UI::Panel {

/// Opened by `PanelMgr::showMsgBox3`.
class DMessageBox3 : public QuestionBox {
public:
    static constexpr const char* NAME = "DMessageBox3";
    DMessageBox3() : QuestionBox(NAME) {}
};

}  // namespace GameWorld::UI::Panel
