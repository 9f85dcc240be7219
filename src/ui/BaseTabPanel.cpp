/*
 * Hosts other panels as tabs on one strip that slides sideways behind a container. OnInit loads
 * the tab lists from the panel table, and CreateComponents puts the strip in place and listens to
 * the tab bar. A page change then goes through ChangeChildSelect, which marks the old tab as
 * leaving, opens the new one through PanelMgr and slides the strip to it. Tabs left behind are
 * hidden once the slide ends.
 */
#include "ui/BaseTabPanel.h"

#include <algorithm>

#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr float kSlideSeconds = 0.3f;

template <class From, class To>
void copyRowsIfGiven(const CfgList<From>& list, std::vector<To>& target) {
    if (list) target.assign(list.rows().begin(), list.rows().end());
}

}  // namespace

void BaseTabPanel::OnInit() {
    if (const PanelCfg::C_p_cfg* row = GlobalConfigManager::PanelCfg2()->cfg.find(strName)) {
        copyRowsIfGiven(row->sort, m_tabSort);
        copyRowsIfGiven(row->m_tabString, m_tabString);
        copyRowsIfGiven(row->m_tab, m_tabName);
    }
    BasePanel::OnInit();
}

void BaseTabPanel::CreateComponents() {
    m_tabControl = findController("c1");
    if (m_tabControl) m_tabControl->onChanged.add(this, &BaseTabPanel::ChangeChildSelect);

    _pos = findChild("container");
    _con = ui::make<ui::Component>();
    if (!_pos) {
        content()->addChild(*_con);
        return;
    }
    ui::Component& area = *_pos->parent();
    // The strip takes the placeholder's own index, so it keeps that place in the drawing order
    // among its siblings.
    area.addChildAt(*_con, area.indexOf(*_pos));
    _con->setPosition(_pos->position());
}

bool BaseTabPanel::ChangeChildSelect(int index) {
    const int tab = tabOfPage(index);
    if (tab == m_curTabIndex) return false;
    if (tab < 0) {
        m_curTabIndex = tab;
        return true;
    }
    // Asked before the old tab is left, so a locked tab changes nothing but the bar, which is
    // turned back. The checked at() also guards the plain indexing by tab further down.
    if (!PanelMgr::isOpen(m_tabName.at(tab), true)) {
        if (m_tabControl) m_tabControl->setPage(pageOfTab(m_curTabIndex));
        return false;
    }

    if (m_curTabIndex >= 0) leaveTab(m_curTabIndex);
    m_curTabIndex = tab;
    if (m_tabControl) m_tabControl->setPage(index);

    // Not `ShowPanel`: without a parameter that would toggle off a tab that is still sliding out.
    const Handle<BasePanel> panel = PanelMgr::show(m_tabName[tab], nullptr, _params);
    if (panel) slideTo(*panel, GetTweenStartIndex(index));
    return true;
}

void BaseTabPanel::leaveTab(int tab) {
    leftTabs_.insert(tab);
    if (const Handle<BasePanel> panel = PanelMgr::GetPanel(m_tabName[tab])) panel->isLeaving = true;
}

int BaseTabPanel::tabOfPage(int page) const {
    return page < 0 || m_tabSort.empty() ? page : m_tabSort.at(page);
}

int BaseTabPanel::pageOfTab(int tab) const {
    // The reverse of tabOfPage: with m_tabSort {2, 0, 1}, page 0 is tab 2, and tab 2 gives page 0.
    const auto found = std::ranges::find(m_tabSort, tab);
    return found == m_tabSort.end() ? tab : static_cast<int>(found - m_tabSort.begin());
}

void BaseTabPanel::slideTo(BasePanel& tab, int slot) {
    const Rect area = _pos ? _pos->bounds() : content()->bounds();
    _con->addChild(tab);
    // With a container 700 wide at x 20, slot 2 lies at 1400 on the strip, which moves to -1380 to
    // bring it into view.
    tab.setX(area.width * static_cast<float>(slot));

    tweens().kill(*_con);
    if (_hasTween) {
        _con->tweenX(area.x - tab.x(), kSlideSeconds).onComplete(this, &BaseTabPanel::hideLeftTabs);
        return;
    }
    _con->setX(area.x - tab.x());
    hideLeftTabs();
}

void BaseTabPanel::hideLeftTabs() {
    for (const int tab : std::exchange(leftTabs_, {})) {
        // A tab the player came back to during the slide is current again and must stay.
        if (tab != m_curTabIndex) PanelMgr::hide(m_tabName[tab]);
    }
}

}  // namespace GameWorld::UI::Panel
