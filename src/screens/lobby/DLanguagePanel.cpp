#include "screens/lobby/DLanguagePanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DLanguagePanel);

void DLanguagePanel::CreateComponents() {
    NOT_BUILT();
}

void DLanguagePanel::OnShowed() {
    NOT_BUILT();
}

void DLanguagePanel::OnHided() {
    NOT_BUILT();
}

void DLanguagePanel::renderItem(int /*index*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

void DLanguagePanel::onClickItem(ui::Component& /*item*/) {
    NOT_BUILT();
}

void DLanguagePanel::applyLanguage() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
