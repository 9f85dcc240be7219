#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The talent that just rose, with its new level and its old and new value. Its parameter is the int talent id.
class TalentGetPanel : public BasePanel {
public:
    static constexpr const char* NAME = "TalentGetPanel";
    TalentGetPanel() : BasePanel(NAME) {}

    Handle<ui::Image> _icon;
    Handle<ui::Text> _level, _title, m_old, m_now, m_attr;
    Handle<ui::Transition> t0;
    Handle<ui::Controller> c1;

private:
    void CreateComponents() override;
    void OnShowed() override;
};

}  // namespace GameWorld::UI::Panel
