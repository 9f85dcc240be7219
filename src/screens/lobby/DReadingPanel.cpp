/*
 * Turns one text key into a whole page of reading: the key that comes with the show call picks the
 * title, and the same key with "_text" appended, such as "setting_privacy_text", picks the body.
 */
#include "screens/lobby/DReadingPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DReadingPanel);

namespace {

/// Opened without a text, the box shows the terms.
constexpr const char* kDefaultText = "setting_service";

}  // namespace

void DReadingPanel::CreateComponents() {
    bindClick("m_close", &DReadingPanel::onClickClose);
    bind(m_title, "title");
    bind(m_body, "m_body");
}

void DReadingPanel::OnShowed() {
    const std::string key = _params.valueOr<std::string>(kDefaultText);
    m_title->setText(GlobalConfigManager::getContent(key));
    m_body->setText(GlobalConfigManager::getContent(key + "_text"));
}

}  // namespace GameWorld::UI::Panel
