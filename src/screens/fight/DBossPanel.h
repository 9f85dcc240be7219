#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Offers the capture once a monster that can be captured is down.
class DBossPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DBossPanel";

    DBossPanel();

    Handle<ui::ProgressBar> m_hpprog;
    Handle<ui::Image> m_war;
    Handle<ui::Button> m_arrest;
    /// The capture was started during this showing.
    bool sumed = false;

    void onArrest();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;
};

}  // namespace GameWorld::UI::Panel
