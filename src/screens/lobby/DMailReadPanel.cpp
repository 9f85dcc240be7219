/*
 * Shows one mail and lets its attachments be claimed with a single button. OnShowed picks the page
 * and the label by the mail's state, and onClickReceive makes the same distinction: claim while
 * something is unclaimed, otherwise close. After a claim the screen stays until the success
 * notification with this mail's id hides it.
 */
#include "screens/lobby/DMailReadPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DMailReadPanel);

namespace {

// Pages of "c1".
constexpr int kAttachedPage = 0;
constexpr int kLetterPage = 1;

}  // namespace

DMailReadPanel::DMailReadPanel() : BasePanel(NAME, {ID_ReceiveMaillSucced}) {}

void DMailReadPanel::CreateComponents() {
    bind(m_title, "title");
    bind(m_content, "n3");
    m_acrsctr = controller("c1");
    bind(m_rawardlist, "n5");
    bind(m_receive, "n6");
    bind(m_closebtn, "n1");
    m_rawardlist->itemRenderer = {this, &DMailReadPanel::renderAward};
    m_receive->onClick.add(this, &DMailReadPanel::onClickReceive);
    m_closebtn->onClick.add(this, &DMailReadPanel::onClickClose);
}

void DMailReadPanel::OnShowed() {
    m_mail = _params.ref<GameScripts::Manager::Mail>();
    if (!m_mail) return hide();

    if (m_mail->hasacces()) {
        m_rawardlist->setCount(countOf(*m_mail->award));
        m_acrsctr->setPage(kAttachedPage);
        m_receive->setText(GlobalConfigManager::getContent(m_mail->isreceacces() ? "DMailPanel_4" : "DMailPanel_3"));
    } else {
        m_rawardlist->setCount(0);
        m_receive->setText(GlobalConfigManager::getContent("DMailPanel_4"));
        m_acrsctr->setPage(kLetterPage);
    }
    m_title->setText(m_mail->title);
    m_content->setText(m_mail->content);
}

void DMailReadPanel::OnHided() {
    m_mail = nullptr;
}

void DMailReadPanel::HandleNotification(int, const Value& arg) {
    // The id is compared so that the claim of another mail leaves this one open; m_mail is null
    // while hidden.
    if (m_mail && arg.toInt() == m_mail->id) hide();
}

void DMailReadPanel::renderAward(int index, ui::Component& cell) {
    const std::vector<int>& pair = m_mail->award->at(index);
    // The id must fit 16 bits, at most 32767; the cell keeps it in this type for onClickCell.
    const auto id = static_cast<int16_t>(pair.at(0));
    ItemRener::showItem(cell, id, NAME, pair.at(1));
    cell._obj = id;
    cell.setEnabled(!m_mail->isreceacces());
    // A cell can be drawn again, so _key2 marks one that already has its click handler; otherwise
    // handlers would pile up. _obj is renewed at each drawing.
    if (!cell._key2.isNone()) return;
    cell._key2 = true;
    cell.onClick.add(this, &DMailReadPanel::onClickCell);
}

void DMailReadPanel::onClickCell(ui::TouchEvent& touch) {
    PanelMgr::showItemTip(touch.sender->_obj);
}

void DMailReadPanel::onClickReceive() {
    if (!m_mail->hasacces() || m_mail->isreceacces()) return hide();
    MailManager::receive(m_mail);
}

}  // namespace GameWorld::UI::Panel
