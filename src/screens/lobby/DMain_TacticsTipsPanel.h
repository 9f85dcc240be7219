#pragma once

#include <array>

#include "data/GlobalFunction.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A tactical package's detail: its level track and what it does at this level and the next. Opened with the
/// package's item id as an `int`.
class DMain_TacticsTipsPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DMain_TacticsTipsPanel";
    static constexpr int kTrackMarks = 10;

    DMain_TacticsTipsPanel();

    int id = 0;  ///< the package shown

protected:
    void CreateComponents() override;
    void OnShowed() override;

private:
    GlobalFunction::TacticalButton item;
    Handle<ui::Text> itemname, curdes, nextdes;
    std::array<Handle<ui::Controller>, kTrackMarks> progctr;
};

}  // namespace GameWorld::UI::Panel
