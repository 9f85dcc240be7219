#pragma once

#include <map>
#include <vector>

#include "meta/MailManager.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The mailbox: local mails and the mail service's, each with its time left, an unread badge and its attachments
/// while they are unclaimed; claim all and delete all. The service's mails are fetched one at a time while it shows.
class DMailMainPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DMailMainPanel";
    DMailMainPanel();

    using Mail = GameScripts::Manager::Mail;

    /// One row of the list.
    class RenderAwd {
    public:
        explicit RenderAwd(ui::Component& item);
        void update(Ref<Mail> mail);

        Ref<Mail> m_mail;
        Handle<ui::Text> title;
        Handle<ui::Text> receiveTime;
        Handle<ui::Text> overTime;
        Handle<ui::List> rewadlist;
        Handle<ui::Controller> readctr;
        Handle<ui::Controller> acrsctr;
        Handle<ui::Component> m_TipTag;

    private:
        void renderAward(int index, ui::Component& cell);
    };

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    /// Draws the list, then asks for the next mail's content.
    void updatemaileList();
    /// Draws the list alone.
    void drawList();
    /// Starts the fetch queue over from `MailManager::mailkeys`.
    void restartQueue();
    /// Asks for the next id of the queue, if any.
    void requestNext();
    void renderItem(int index, ui::Component& item);
    void onClickItem(ui::Component& item);
    void onClickReceive();
    void onClickDelete();

    Handle<ui::Controller> m_hasmail;
    Handle<ui::List> m_maillist;
    Handle<ui::Button> m_receive;
    Handle<ui::Button> m_delete;
    Handle<ui::Button> m_BtnBack;
    std::vector<Ref<Mail>> m_mails;
    std::map<int, RenderAwd> awardlist;
    /// The fetch queue: its own copy of the ids, so that deleting mails meanwhile does not move it.
    std::vector<int> keys;
    int begin_Index = 0;
    int end_Index = 0;
};

}  // namespace GameWorld::UI::Panel
