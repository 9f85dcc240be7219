/*
 * Draws the mailbox from MailManager's mails while their contents are fetched one by one. Showing
 * the screen asks for the list and starts a queue of ids; each notification redraws the rows, and
 * requestNext sends the next id when no fetch is running. A new list starts the queue over. Rows
 * are RenderAwd objects kept by index until the screen hides, and a click on a row opens its mail
 * in DMailReadPanel.
 */
#include "screens/lobby/DMailMainPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "meta/TimeToolManager.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DMailMainPanel);

namespace {

// Pages of the screen's "c1".
constexpr int kListPage = 0;
constexpr int kEmptyPage = 1;

// Pages of a row's "c1" and "c2".
constexpr int kNewPage = 0;
constexpr int kReadPage = 1;
constexpr int kAttachedPage = 0;
constexpr int kLetterPage = 1;

}  // namespace

DMailMainPanel::DMailMainPanel()
    : BasePanel(NAME, {ID_ReadMailSucced, ID_DeleteMaillSucced, ID_RequestMailInfoBack, ID_RequestMialListBack}) {}

DMailMainPanel::RenderAwd::RenderAwd(ui::Component& item) {
    title = item.child<ui::Text>("title");
    receiveTime = item.child<ui::Text>("receiveTime");
    overTime = item.child<ui::Text>("overTime");
    rewadlist = item.child<ui::List>("rewadlist");
    readctr = item.controller("c1");
    acrsctr = item.controller("c2");
    m_TipTag = item.child<ui::Component>("TipTag");
    // The renderer captures this, so a RenderAwd must stay at the address where it was built; a
    // copy's list would still call the first object.
    rewadlist->itemRenderer = {*rewadlist, [this](int cell, ui::Component& object) { renderAward(cell, object); }};
}

void DMailMainPanel::RenderAwd::update(Ref<Mail> mail) {
    m_mail = std::move(mail);
    readctr->setPage(m_mail->isread() ? kReadPage : kNewPage);
    acrsctr->setPage(m_mail->hasacces() ? kAttachedPage : kLetterPage);
    title->setText(m_mail->title);
    overTime->setText(GlobalConfigManager::getContent(
        "DMailPanel_1", TimeToolManager::GetHMSBySecondsStr3(m_mail->overtime - GlobalFunction::nowTime())));
    // Claimed attachments are no longer listed, though the row stays on its attachment page. The
    // award is read only when hasacces() holds.
    const bool showsAttachment = m_mail->hasacces() && !m_mail->isreceacces();
    rewadlist->setCount(showsAttachment ? countOf(*m_mail->award) : 0);
    ItemRener::showRed(m_TipTag, ItemRener::Dot, m_mail->isread() ? 0 : 1);
}

void DMailMainPanel::RenderAwd::renderAward(int cell, ui::Component& object) {
    // An award is at least two numbers, the item id first; at() throws on a shorter one.
    const std::vector<int>& pair = m_mail->award->at(cell);
    ItemRener::showItem(object, pair.at(0), NAME, pair.at(1));
}

void DMailMainPanel::CreateComponents() {
    m_hasmail = controller("c1");
    bind(m_maillist, "n18");
    bind(m_receive, "n20");
    bind(m_delete, "n19");
    bind(m_BtnBack, "BtnBack");
    m_maillist->itemRenderer = {this, &DMailMainPanel::renderItem};
    m_maillist->onItemClick.add(this, &DMailMainPanel::onClickItem);
    m_receive->onClick.add(this, &DMailMainPanel::onClickReceive);
    m_delete->onClick.add(this, &DMailMainPanel::onClickDelete);
    m_BtnBack->onClick.add(this, &DMailMainPanel::onClickClose);
}

void DMailMainPanel::OnShowed() {
    MailManager::requestMailList();
    MailManager::isNewMail = false;
    restartQueue();
    // The local mails are there already; a box without service mails would otherwise never draw them.
    drawList();
}

void DMailMainPanel::OnHided() {
    m_mails.clear();
    awardlist.clear();
    m_maillist->setCount(0);
    keys.clear();
    // The empty range keeps requestNext from reading the cleared keys.
    begin_Index = end_Index = 0;
}

void DMailMainPanel::HandleNotification(int notify_id, const Value&) {
    if (notify_id == ID_RequestMialListBack) {
        restartQueue();
        drawList();
        return;
    }
    updatemaileList();
}

void DMailMainPanel::updatemaileList() {
    drawList();
    requestNext();
}

void DMailMainPanel::drawList() {
    // renderItem reads m_mails, so it is renewed before the row count is set.
    m_mails = MailManager::mails;
    m_maillist->setCount(countOf(m_mails));
    m_hasmail->setPage(m_mails.empty() ? kEmptyPage : kListPage);
    // An empty box has nothing to claim or delete.
    m_receive->setEnabled(!m_mails.empty());
    m_delete->setEnabled(!m_mails.empty());
}

void DMailMainPanel::restartQueue() {
    keys = MailManager::mailkeys;
    begin_Index = 0;
    end_Index = countOf(keys);
    requestNext();
}

void DMailMainPanel::requestNext() {
    // A step while a fetch is under way would be dropped by the manager and its id skipped.
    if (MailManager::requestid != MailManager::kNoRequest || begin_Index >= end_Index) return;
    // With keys {7, 9} the calls send 7, then 9, and stop once begin_Index reaches 2. Each
    // position is sent once, whatever its answer.
    MailManager::requestMailInfo(keys[begin_Index++]);
}

void DMailMainPanel::renderItem(int index, ui::Component& item) {
    auto found = awardlist.find(index);
    // try_emplace builds the row inside its map node, which never moves, as the this captured in
    // RenderAwd needs.
    if (found == awardlist.end()) found = awardlist.try_emplace(index, item).first;
    const Ref<Mail>& mail = m_mails.at(index);
    item._obj = mail;
    found->second.update(mail);
}

void DMailMainPanel::onClickItem(ui::Component& item) {
    const Ref<Mail> mail = item._obj.ref<Mail>();
    if (!mail) return;
    // Only a mail without attachments is marked read here; one with attachments keeps its state on
    // this click.
    if (!mail->hasacces()) MailManager::setMailRead(mail);
    PanelMgr::ShowPanel("DMailReadPanel", mail);
}

void DMailMainPanel::onClickReceive() {
    MailManager::allReceive();
}

void DMailMainPanel::onClickDelete() {
    MailManager::allDelete();
}

}  // namespace GameWorld::UI::Panel
