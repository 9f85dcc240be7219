/*
 * Looks on each update whether the back key was pressed and closes the window that the UI root
 * names for it, if its panel allows that and no guide is running or has switched it off.
 */
#include "ui/widgets/UIBackClose.h"

#include "meta/NewGuideManager.h"
#include "platform/host/Input.h"
#include "platform/ui/Root.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Component {

REGISTER_COMPONENT(UIBackClose);

void UIBackClose::onUpdate() {
    if (!input().wasPressed(Key::Back)) return;
    if (NewGuideManager::isRunning() || !NewGuideManager::esc_close) return;
    if (const Handle<ui::Window> front = ui::root().backKeyWindow()) closePanel(front->name());
}

void UIBackClose::closePanel(const std::string& panelName) {
    const Handle<BasePanel> panel = PanelMgr::GetPanel(panelName);
    if (panel && panel->isShowing() && panel->isBackClose) panel->OnClosePanel();
}

}  // namespace GameWorld::UI::Component
