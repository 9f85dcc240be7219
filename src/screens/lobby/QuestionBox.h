#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// What the message boxes with two answers share.
class QuestionBox : public BasePanel {
public:
    BoxCallback ok_fun;
    /// "Cancel".
    BoxCallback calcel_fun;
    Params call_params;
    /// Closing the box counts as cancelling.
    bool closeCallCancel = false;

    /// An empty button text takes the box's own.
    void showMsg(std::string message, std::string okLabel, std::string cancelLabel);

    /// The back key counts as the close button.
    void OnClosePanel() override { onClose(); }

protected:
    using BasePanel::BasePanel;

private:
    void CreateComponents() override;
    void OnShowed() override { showMsg2(); }
    /// Writes the stored texts, once there is somewhere to write them.
    void showMsg2();
    void onOk() { answer(&QuestionBox::ok_fun); }
    void onCancel() { answer(&QuestionBox::calcel_fun); }
    void onClose();
    void answer(BoxCallback QuestionBox::*chosen);

    std::string _content, ok_str, cancel_str;
    Handle<ui::Object> m_close, m_cancel, m_ok;
    Handle<ui::Text> m_txt;
};

}  // namespace GameWorld::UI::Panel
