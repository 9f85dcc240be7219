#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A short progress bar after the cloud copy was taken; then the chapter map is refreshed.
class DsettingUpdatePanel : public BasePanel {
public:
    static constexpr const char* NAME = "DsettingUpdatePanel";
    DsettingUpdatePanel() : BasePanel(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

    void onFilled();
    void finish();

    Handle<ui::ProgressBar> m_bar;  ///< "n8"
};

}  // namespace GameWorld::UI::Panel
