/*
 * Fills one chapter's texts, picture and list from its table record on each showing, then lets the
 * list draw its rows through renderTal.
 */
#include "screens/lobby/DChapterNew.h"

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "meta/ChapterManager.h"
#include "meta/EquipManager.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DChapterNew);

void DChapterNew::CreateComponents() {
    bindClick("m_close", &DChapterNew::onClickClose);
    bind(ChapterName, "ChapterName");
    bind(ChapterDes, "ChapterDes");
    bind(icon, "icon");
    bind(m_list, "m_list");
    m_list->itemRenderer = {this, &DChapterNew::renderTal};
}

void DChapterNew::OnShowed() {
    // Without an integer parameter the lookup is made with 0; when it finds no record, nothing
    // below runs and the widgets keep what they held.
    const int chapter = _params.isInteger() ? _params.toInt() : 0;
    const ChapterCfg::C_c_cfg* found = ChapterManager::getChapter(chapter);
    if (!found) return;

    const ChapterCfg::C_c_cfg& record = *found;
    ChapterName->setText(GlobalConfigManager::getContent(record.n));
    ChapterDes->setText(GlobalConfigManager::getContent(record.des));
    icon->setIcon(EquipManager::getIconPath(IconKind::Chapter, chapter));
    // Set before setCount, because renderTal reads its rows from here, counting from 1.
    _tal = record.lockTal;
    m_list->setVisible(static_cast<bool>(_tal));
    if (_tal) m_list->setCount(_tal.rowCount());
}

void DChapterNew::renderTal(int index, ui::Component& item) {
    ItemRener::showTal(item, _tal[index + 1]);
}

}  // namespace GameWorld::UI::Panel
