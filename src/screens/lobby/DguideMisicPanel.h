#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A looping hint animation, with no logic of its own.
// The name is the panel table's, misspelling and all.
class DguideMisicPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DguideMisicPanel";

    DguideMisicPanel();

    Handle<ui::Transition> t0;

protected:
    void CreateComponents() override;
    void OnShowed() override;
};

}  // namespace GameWorld::UI::Panel
