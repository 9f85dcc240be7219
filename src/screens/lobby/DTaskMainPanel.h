#pragma once

#include <array>

#include "ui/BaseTabPanel.h"

namespace GameWorld::UI::Panel {

/// The task book: a daily tab and a growth tab, each label with a red dot while something there can be claimed.
class DTaskMainPanel : public BaseTabPanel {
public:
    static constexpr const char* NAME = "DTaskMainPanel";
    DTaskMainPanel();

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    void updateRed();

    Handle<ui::Controller> m_tab;
    std::array<Handle<ui::Component>, 2> m_red;
};

}  // namespace GameWorld::UI::Panel
