#pragma once

#include <string>

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The developer console: one-line commands that change the player record and the running fight directly. Shown and
/// hidden by `DebugManager`.
class DGMPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DGMPanel";
    DGMPanel() : BasePanel(NAME) {}

    /// Runs one command line. An empty line toggles the cloud-data choice; an unknown word, a missing argument or a
    /// number that does not parse changes nothing.
    static void runCommand(const std::string& line);

private:
    void CreateComponents() override;

    void onClickOk();

    Handle<ui::Button> m_ok;
    Handle<ui::TextInput> m_txt;
    Handle<ui::Button> m_close;
};

}  // namespace GameWorld::UI::Panel
