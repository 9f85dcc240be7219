/*
 * Keeps the capture button hidden until the notification named in the constructor arrives while
 * `FightManager::ArrestMonster` is set, then starts the capture at most once in each showing.
 */
#include "screens/fight/DBossPanel.h"

#include "fight/run/FightManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DBossPanel);

DBossPanel::DBossPanel() : BasePanel(NAME, {ID_ShowArrestBtn}) {}

void DBossPanel::CreateComponents() {
    bind(m_hpprog, "m_hpprog");
    bind(m_war, "m_war");
    bind(m_arrest, "m_arrest").onClick.add(this, &DBossPanel::onArrest);
}

void DBossPanel::OnShowed() {
    m_arrest->setVisible(false);
    // Anything but a number of hit points leaves the bar empty; it is hidden either way.
    const int hp = _params.isInteger() ? _params.toInt() : 0;
    m_hpprog->setMax(hp);
    m_hpprog->setValue(hp);
    m_hpprog->setVisible(false);
    m_war->setVisible(false);
}

void DBossPanel::OnHided() {
    // Lets the next showing start a capture again.
    sumed = false;
}

void DBossPanel::HandleNotification(int notify_id, const Value& /*arg*/) {
    if (notify_id == ID_ShowArrestBtn && FightManager::ArrestMonster) m_arrest->setVisible(true);
}

void DBossPanel::onArrest() {
    if (sumed) return;
    m_arrest->setVisible(false);
    // Set before the capture starts, so that a further click during that call returns at once.
    sumed = true;
    FightManager::StartArrest();
}

}  // namespace GameWorld::UI::Panel
