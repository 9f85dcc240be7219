#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A text shipped with the game for the player to read, as the terms or the privacy notice of the settings. The
/// parameter is the text key of its title; the body is the key with "_text" added.
class DReadingPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DReadingPanel";
    DReadingPanel() : BasePanel(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;

    Handle<ui::Text> m_title, m_body;
};

}  // namespace GameWorld::UI::Panel
