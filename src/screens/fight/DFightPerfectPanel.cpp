/*
 * Plays one light effect over the fight and hides itself a second after being shown.
 */
#include "screens/fight/DFightPerfectPanel.h"

#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightPerfectPanel);

DFightPerfectPanel::DFightPerfectPanel() : BasePanel(NAME) {}

void DFightPerfectPanel::CreateComponents() {
    bind(holder, "m_model");
}

void DFightPerfectPanel::OnShowed() {
    timers().after(1, this, &DFightPerfectPanel::onTimer);
    holder->setVisible(true);
    // Shown again while still up, the panel reuses its render.
    if (!_model) _model = makeRef<ModelRender>();
    _model->change("Effect/175/Effect_175.prefab", *holder, {0, 0, 600}, {100, 100, 100}, kZero, false);
}

void DFightPerfectPanel::OnHided() {
    // If something else hides the panel early, a timer left running could cut the next showing
    // short.
    timers().remove(this, &DFightPerfectPanel::onTimer);
    // A removed render is finished; the next showing makes a new one.
    if (_model) _model->remove();
    _model = nullptr;
}

void DFightPerfectPanel::onTimer() {
    PanelMgr::hide(NAME);
}

}  // namespace GameWorld::UI::Panel
