/*
 * Puts the bonus text on screen; a parameter that is not a string is shown by its description
 * instead.
 */
#include "screens/progression/DPlaceGetStarPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DPlaceGetStarPanel);

void DPlaceGetStarPanel::CreateComponents() {
    bind(_tex, "n5");
}

void DPlaceGetStarPanel::OnShowed() {
    _tex->setText(_params.is<std::string>() ? _params.as<std::string>() : _params.describe());
}

}  // namespace GameWorld::UI::Panel
