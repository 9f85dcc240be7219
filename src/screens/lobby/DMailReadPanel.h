#pragma once

#include "meta/MailManager.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// One mail: its text, its attachments and one button that claims them. The parameter is the mail.
class DMailReadPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DMailReadPanel";
    DMailReadPanel();

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    void renderAward(int index, ui::Component& cell);
    void onClickCell(ui::TouchEvent& touch);
    void onClickReceive();

    Ref<GameScripts::Manager::Mail> m_mail;
    Handle<ui::Text> m_title;
    Handle<ui::Text> m_content;
    Handle<ui::Controller> m_acrsctr;
    Handle<ui::List> m_rawardlist;
    Handle<ui::Button> m_receive;
    Handle<ui::Button> m_closebtn;
};

}  // namespace GameWorld::UI::Panel
