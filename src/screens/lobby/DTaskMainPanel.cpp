/*
 * Opens the task book on its daily tab and keeps the red mark of each tab label up to date. The
 * marks are worked out afresh on showing and at either award notification, whatever the
 * notification carries. Hiding deselects the tab and then hides its panel.
 */
#include "screens/lobby/DTaskMainPanel.h"

#include "meta/TaskManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DTaskMainPanel);

namespace {

constexpr int kDailyTab = 0;
constexpr int kGrowthTab = 1;

}  // namespace

DTaskMainPanel::DTaskMainPanel() : BaseTabPanel(NAME, {ID_UpdateTaskAward, ID_UpdateDailyAward}) {
    _hasTween = false;
}

void DTaskMainPanel::CreateComponents() {
    BaseTabPanel::CreateComponents();
    m_tab = m_tabControl;
    for (int tab = 0; tab < countOf(m_red); ++tab) {
        // Children are numbered from 1: tab 0 has its mark at "Lable1/n4".
        m_red[tab] = child<ui::Component>("Lable" + std::to_string(tab + 1) + "/n4");
    }
}

void DTaskMainPanel::OnShowed() {
    ChangeChildSelect(kDailyTab);
    updateRed();
}

void DTaskMainPanel::OnHided() {
    // The base only forgets the tab; the tab must leave too, so that its countdown stops.
    const int leaving = m_curTabIndex;
    ChangeChildSelect(kNoTab);
    // A negative index means that no tab was selected, and at() would throw on it.
    if (leaving >= 0) PanelMgr::hide(m_tabName.at(leaving));
}

void DTaskMainPanel::HandleNotification(int, const Value&) {
    updateRed();
}

void DTaskMainPanel::updateRed() {
    // Either source is enough: a daily task or a chest of the points bar.
    m_red[kDailyTab]->setVisible(TaskManager::hasReadDily() || TaskManager::hasDailyPointAwd());
    m_red[kGrowthTab]->setVisible(TaskManager::hasReadGrow());
}

}  // namespace GameWorld::UI::Panel
