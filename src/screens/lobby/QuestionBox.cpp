/*
 * Asks a question with two answers. The texts are stored first and written to the controls
 * separately, so showMsg() works both before the controls exist and while the box is showing. Both
 * answers go through answer(), which hides the box and then runs the chosen callback.
 */
#include "screens/lobby/QuestionBox.h"

#include "data/config/GlobalConfigManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

std::string labelOr(const std::string& label, const std::string& defaultKey) {
    if (!label.empty()) return label;
    return GlobalConfigManager::getContent(defaultKey);
}

}  // namespace

void QuestionBox::CreateComponents() {
    m_close = bindClick("m_close", &QuestionBox::onClose);
    m_cancel = bindClick("m_cancel", &QuestionBox::onCancel);
    m_ok = bindClick("m_ok", &QuestionBox::onOk);
    bind(m_txt, "m_txt");
}

void QuestionBox::showMsg(std::string message, std::string okLabel, std::string cancelLabel) {
    _content = std::move(message);
    ok_str = std::move(okLabel);
    cancel_str = std::move(cancelLabel);
    showMsg2();
}

void QuestionBox::showMsg2() {
    // The controls are bound together in CreateComponents(), so `m_ok` stands for all of them.
    // OnShowed() writes the stored texts later.
    if (!m_ok) return;
    m_ok->setText(labelOr(ok_str, "ok_str"));
    m_cancel->setText(labelOr(cancel_str, "cancel_str"));
    m_txt->setText(_content);
}

void QuestionBox::onClose() {
    // Without the flag, closing runs neither callback.
    if (closeCallCancel) return onCancel();
    hide();
}

// It works on copies, because the callback may open this box again with another question.
void QuestionBox::answer(BoxCallback QuestionBox::*chosen) {
    const BoxCallback callback = this->*chosen;
    const Params params = call_params;
    // Hiding comes first; done after the callback, it would close a box that the callback had just
    // opened again.
    hide();
    if (callback) callback(params);
}

}  // namespace GameWorld::UI::Panel
