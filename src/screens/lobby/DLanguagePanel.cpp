/*
 * Lists the languages and switches to the one picked. A click stores the choice in the player's
 * record, saves it and leaves the switch itself to a timer. Rows and the stored language count
 * from 0, while the names start at entry 1.
 */
#include "screens/lobby/DLanguagePanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/LanguageList.h"
#include "meta/DataManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DLanguagePanel);

void DLanguagePanel::CreateComponents() {
    bindClick("m_close", &DLanguagePanel::onClickClose);
    bind(m_list, "m_list");
    m_list->itemRenderer = {this, &DLanguagePanel::renderItem};
    m_list->onItemClick.add(this, &DLanguagePanel::onClickItem);
}

void DLanguagePanel::OnShowed() {
    _pending = -1;
    // Entry 0 of the names is a placeholder.
    m_list->setCount(GlobalConfigManager::languageList()->list.rowCount());
}

void DLanguagePanel::renderItem(int index, ui::Component& item) {
    const auto& names = GlobalConfigManager::languageList()->list;
    // Row 0 shows names[1]. A missing name leaves the row's text as it was.
    if (index + 1 < names.size() && names[index + 1]) item.setText(names[index + 1]);
    item.as<ui::Button>().setSelected(index == DataManager::player->language);
    item._key = index;
}

void DLanguagePanel::onClickItem(ui::Component& item) {
    const int index = item._key.as<int>();
    // One pick per showing: a second click before the switch, or a click on the current language,
    // saves nothing.
    if (_pending >= 0 || index == DataManager::player->language) return;

    _pending = index;
    DataManager::player->language = index;
    DataManager::saveData(false);
    // The switch destroys every panel, this one too, so it does not run inside this panel's own click.
    timers().after(0, this, &DLanguagePanel::applyLanguage);
}

void DLanguagePanel::applyLanguage() {
    PanelMgr::changeLanguage();
}

}  // namespace GameWorld::UI::Panel
