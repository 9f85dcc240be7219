#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The list of languages. Picking another one reloads every screen, this one too.
class DLanguagePanel : public BasePanel {
public:
    static constexpr const char* NAME = "DLanguagePanel";
    DLanguagePanel() : BasePanel(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;

    void renderItem(int index, ui::Component& item);
    void onClickItem(ui::Component& item);
    /// Runs after the click, since switching destroys this panel. A hide meanwhile does not stop it.
    void applyLanguage();

    Handle<ui::List> m_list;
    int _pending = -1;  ///< the language picked, until it is applied
};

}  // namespace GameWorld::UI::Panel
