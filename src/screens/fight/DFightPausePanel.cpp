/*
 * Holds the fight still while its talents, objectives and switches are on screen. Showing the
 * panel pauses the fight, reads the switches back from the current settings and fills both lists,
 * whose cells are drawn by the callbacks set at creation. Going on, or confirming the exit, lifts
 * the pause and hides the panel. Hiding lifts it as well, so closing the panel from elsewhere does
 * not leave the fight frozen.
 */
#include "screens/fight/DFightPausePanel.h"

#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "frame/sound/SoundManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightPausePanel);

void DFightPausePanel::CreateComponents() {
    bind(ContinueBtn, "ContinueBtn");
    bind(GoMainBtn, "GoMainBtn");
    bind(MusicBtn, "MusicBtn");
    bind(ShockBtn, "ShockBtn");
    bind(joystickBtn, "n23");
    bind(t_list, "t_list");
    bind(m_list, "m_list");
    ContinueBtn->onClick.add(this, &DFightPausePanel::onStart);
    GoMainBtn->onClick.add(this, &DFightPausePanel::onExit);
    MusicBtn->onClick.add(this, &DFightPausePanel::onMusic);
    ShockBtn->onClick.add(this, &DFightPausePanel::onShock);
    joystickBtn->onClick.add(this, &DFightPausePanel::onJoyStickClick);
    t_list->itemRenderer = {this, &DFightPausePanel::RenderTaskListItem};
    m_list->itemRenderer = {this, &DFightPausePanel::RenderListItem};
}

void DFightPausePanel::OnShowed() {
    FightManager::pause(true);
    FightManager::pauseOther(true);
    MusicBtn->setSelected(!audio().isMusicOn);
    ShockBtn->setSelected(!FightManager::isShock());
    // Selected stands for 1, the value that keeps the stick off, just as selected means off on the
    // other two switches.
    joystickBtn->setSelected(FightManager::show_yaogan() == 1);
    // The panel can be shown again, so the old ids go first. The list gets its count only after
    // the refill, because RenderListItem() reads m_talent by index.
    m_talent.clear();
    if (DataManager::fight) {
        for (const auto& [id, level] : DataManager::fight->talent) m_talent.push_back(id);
    }
    m_list->setCount(countOf(m_talent));
    // Before the first boost of the fight the tray says so rather than stand empty.
    child("m_none").setVisible(m_talent.empty());
    UpdateTaskCondition();
}

void DFightPausePanel::UpdateTaskCondition() {
    objectives.show(*t_list);
    child("t_none").setVisible(t_list->count() == 0);
}

void DFightPausePanel::RenderTaskListItem(int index, ui::Component& cell) {
    objectives.RenderListItemCond(index, cell);
}

void DFightPausePanel::RenderListItem(int index, ui::Component& cell) {
    const int id = m_talent.at(index);
    // Stays 0 if the lookup sets nothing. At level 3 the title comes from the text gift_color_3,
    // with 3 as its argument.
    int lv = 0;
    TalentManager::findTalentValue(id, lv);
    const FightCfg::C_f_talent* talent = TalentManager::getTalentConfig(id);
    cell.child("icon").setIcon(EquipManager::getIconPath(IconKind::Fight, talent ? talent->icon : 0));
    cell.child("title").setText(GlobalConfigManager::getContent("gift_color_" + std::to_string(lv), lv));
}

void DFightPausePanel::onStart() {
    FightManager::pause(false);
    FightManager::pauseOther(false);
    hide();
}

void DFightPausePanel::onMusic() {
    // The click has already flipped the button, so this reads its new state: unselected means on.
    // The one switch sets music and effects alike.
    const bool on = !MusicBtn->isSelected();
    SoundManager::setAudioState(SoundType::Music, on);
    SoundManager::setAudioState(SoundType::Effect, on);
}

void DFightPausePanel::onShock() {
    FightManager::setShock(!FightManager::isShock());
}

void DFightPausePanel::onJoyStickClick() {
    if (FightManager::_player && FightManager::_player->ismoveing) {
        // The stick cannot be switched while the player is moving, so the flip made by the click
        // is undone.
        joystickBtn->setSelected(!joystickBtn->isSelected());
        return;
    }
    FightManager::setShow_yaogan(1 - FightManager::show_yaogan());
    FightManager::OnYaoGanChangeHandler();
}

void DFightPausePanel::onExit() {
    PanelMgr::showMsgBox(GlobalConfigManager::getContent("fight_23"), "", "", {this, &DFightPausePanel::onOk});
}

void DFightPausePanel::onOk() {
    FightManager::pause(false);
    FightManager::exit();
    hide();
}

void DFightPausePanel::OnHide() {
    BasePanel::OnHide();
    FightManager::pause(false);
    FightManager::pauseOther(false);
    objectives.clear();
}

}  // namespace GameWorld::UI::Panel
