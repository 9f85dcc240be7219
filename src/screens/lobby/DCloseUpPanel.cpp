/*
 * Showing the panel disables the close button and starts one timer that enables it again. Hiding
 * drops that timer and ends the close-up through CloseUpManager.
 */
#include "screens/lobby/DCloseUpPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "fight/run/CloseUpManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DCloseUpPanel);

void DCloseUpPanel::CreateComponents() {
    BaseTabPanel::CreateComponents();
    bind(m_name, "card/name");
    bind(m_Txt, "card/Txt");
    bind(t1, "t1");
}

void DCloseUpPanel::OnShowed() {
    m_close2->setEnabled(false);
    const CloseUpCfg::C_c_CloseUpCfg* row = CloseUpManager::closecfg;
    // A missing row or a ct of 0 or less takes the default, so a 2 second animation unlocks after
    // 3.5 seconds, and after 5 with a ct of 3.
    const float reading = row && row->ct > 0 ? row->ct : kDefaultReadSeconds;
    timers().after(t1->duration() + reading, this, &DCloseUpPanel::unlockClose);
    if (const auto* const* monster = _params.tryAs<const MonsterCfg::C_m_cfg*>(); monster && *monster) {
        m_name->setText(GlobalConfigManager::getContent((*monster)->n));
        m_Txt->setText(GlobalConfigManager::getContent((*monster)->des));
    }
}

void DCloseUpPanel::unlockClose() {
    m_close2->setEnabled(true);
}

void DCloseUpPanel::OnHided() {
    // Hidden early, the timer would still fire and could unlock a later showing too soon.
    timers().remove(this, &DCloseUpPanel::unlockClose);
    CloseUpManager::Restore(nullptr);
}

}  // namespace GameWorld::UI::Panel
