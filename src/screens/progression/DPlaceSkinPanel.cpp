#include "screens/progression/DPlaceSkinPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DPlaceSkinPanel);

void DPlaceSkinPanel::CreateComponents() {
    BaseTabPanel::CreateComponents();
    bindClick("m_close", &DPlaceSkinPanel::onClickClose);
}

void DPlaceSkinPanel::OnShowed() {
    ChangeChildSelect(0);
}

void DPlaceSkinPanel::OnHided() {
    const int shown = m_curTabIndex;
    ChangeChildSelect(kNoTab);
    // Its tabs lie inside it: with no tab, the one that was shown goes too.
    if (shown >= 0 && shown < countOf(m_tabName)) PanelMgr::hide(m_tabName[shown]);
}

}  // namespace GameWorld::UI::Panel
