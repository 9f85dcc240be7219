#include "screens/fight/DFightCountDownPanel.h"

#include "fight/run/TalentManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightCountDownPanel);

namespace {

/// The share of the hit points that an extra life gives back.
constexpr float kExtraLifeShare = 0.2f;

}  // namespace

void DFightCountDownPanel::CreateComponents() {
    bind(t0, "t0");
}

void DFightCountDownPanel::OnShowed() {
    t0->play({this, &DFightCountDownPanel::onEnd});
    TalentManager::sceneGray(true);
}

void DFightCountDownPanel::onEnd() {
    hide();
    TalentManager::startaLive(kExtraLifeShare);
}

void DFightCountDownPanel::OnHided() {
    TalentManager::sceneGray(false);
}

}  // namespace GameWorld::UI::Panel
