/*
 * Binds the buttons and the combination list once, then at each showing sizes the list by the rows
 * of the relation table. A click on a cell goes on to the combination tip.
 */
#include "screens/fight/DLevelUpPanel.h"

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DLevelUpPanel);

void DLevelUpPanel::CreateComponents() {
    for (int index = 0; index < countOf(_skill); ++index) {
        bind(_skill[index], "skill" + std::to_string(index));
        _skill[index]->_key = index;
        _skill[index]->onClick.add(this, &DLevelUpPanel::onGetSkill);
    }
    bind(m_refresh, "m_refresh");
    bind(m_refCount, "m_refresh/m_refCount");
    m_refresh->onClick.add(this, &DLevelUpPanel::clickRefresh);
    bind(m_list2, "m_list2");
    m_list2->itemRenderer = {this, &DLevelUpPanel::RenderListItem};
    m_list2->onItemClick.add(this, &DLevelUpPanel::onClickItem);
}

void DLevelUpPanel::OnShowed() {
    m_refresh->setVisible(true);
    m_list2->setCount(GlobalConfigManager::FightCfg2()->relation.rowCount());
    // The note for an empty list appears only when the table has no rows.
    child("m_none").setVisible(m_list2->count() == 0);
}

void DLevelUpPanel::onClickItem(ui::Component& cell) {
    // The key is the id that the tip looks up in the relation table; a cell without an integer key
    // opens nothing.
    if (cell._key.isInteger()) PanelMgr::ShowPanel("DTempSkillCombTip", cell._key.toInt());
}

}  // namespace GameWorld::UI::Panel
