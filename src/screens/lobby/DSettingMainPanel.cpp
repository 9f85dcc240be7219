/*
 * Shows the device settings and passes changes on to the managers that own them, keeping no copy
 * apart from what the controls display. Each show loads the controls from those managers, so a
 * value changed elsewhere appears at the next opening. The click handler of a setting either flips
 * the value its manager reports or, for music and quality, follows the button's own selected
 * state; none of them redraws the screen. The slider has no handler and is read once, on hiding.
 */
#include "screens/lobby/DSettingMainPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/LanguageList.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "frame/app/GameApp.h"
#include "frame/app/GameMode.h"
#include "frame/device/ResolutionManager.h"
#include "frame/sound/SoundManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DLanguagePanel.h"
#include "screens/lobby/DReadingPanel.h"
#include "screens/lobby/DebugManager.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DSettingMainPanel);

void DSettingMainPanel::CreateComponents() {
    bind(BtnMusic, "BtnMusic").onClick.add(this, &DSettingMainPanel::onMusic);
    bind(BtnFightHand, "BtnFightHand").onClick.add(this, &DSettingMainPanel::onFightHand);
    bind(BtnShock, "BtnShock").onClick.add(this, &DSettingMainPanel::onShock);
    bind(BtnPush, "BtnPush").onClick.add(this, &DSettingMainPanel::onPush);
    bind(BtnYaoGan, "BtnYaoGan").onClick.add(this, &DSettingMainPanel::onYaoGan);
    bind(m_quality, "n37").onClick.add(this, &DSettingMainPanel::onQuality);
    bind(BtnLanguage, "BtnLanguage").onClick.add(this, &DSettingMainPanel::onLanguage);
    bind(m_slider, "n40");
    bind(VersionTxt, "VersionTxt");
    // The terms and the privacy notice are shipped with the game, to be read here.
    child("BtnService").onClick.add(this, &DSettingMainPanel::onService);
    child("BtnPrivacy").onClick.add(this, &DSettingMainPanel::onPrivacy);

    // The layout may lack this button, so m_debug can be null and is tested before each use.
    m_debug = findChild<ui::Button>("n32");
    if (m_debug) {
        m_debug->setVisible(GameModeManager::Instance().DEBUG);
        m_debug->onClick.add(this, &DSettingMainPanel::onDebug);
    }
}

void DSettingMainPanel::OnShowed() {
    // The stored whole number itself: a round trip through the float sensitivity could lower it.
    m_slider->setValue(PlayerManager::getTouchSensitivity());

    const auto& names = GlobalConfigManager::languageList()->list;
    // Names are stored one place later than the language number: -1 selects entry 0 and 0 selects
    // entry 1. A number outside the list, or a missing name, leaves the button's text as it was.
    const int entry = DataManager::player->language + 1;
    if (entry >= 0 && entry < names.size() && names[entry]) BtnLanguage->setText(names[entry]);

    // These three buttons are selected when their setting is off, while the two fight ones below
    // are selected when the stored value is 1.
    BtnMusic->setSelected(!audio().isMusicOn);
    BtnShock->setSelected(!FightManager::isShock());
    BtnPush->setSelected(!GameApp::isNotifi());
    BtnFightHand->setSelected(FightManager::FightState() == 1);
    BtnYaoGan->setSelected(FightManager::show_yaogan() == 1);
    m_quality->setSelected(FightManager::qua_type == Quality::Low);
    if (m_debug) m_debug->setSelected(DebugManager::debug);

    VersionTxt->setText(GlobalConfigManager::getContent("version", GlobalFunction::getVersion()));
}

void DSettingMainPanel::OnHided() {
    // The cast drops the fraction, so a slider left at 49.7 is stored as 49.
    PlayerManager::setGunSensitivity(static_cast<int>(m_slider->value()));
}

void DSettingMainPanel::onMusic() {
    // Selected means silent. Music and effects get one common state here, though OnShowed reads
    // back the music's alone.
    const bool on = !BtnMusic->isSelected();
    SoundManager::setAudioState(SoundType::Music, on);
    SoundManager::setAudioState(SoundType::Effect, on);
    if (on) ChapterManager::PlayAudUI(true);
}

void DSettingMainPanel::onFightHand() {
    // Any value other than 0 goes back to 0.
    FightManager::setFightState(FightManager::FightState() == 0 ? 1 : 0);
}

void DSettingMainPanel::onShock() {
    FightManager::setShock(!FightManager::isShock());
}

void DSettingMainPanel::onPush() {
    GameApp::setIsNotifi(!GameApp::isNotifi());
}

void DSettingMainPanel::onYaoGan() {
    FightManager::setShow_yaogan(FightManager::show_yaogan() == 0 ? 1 : 0);
}

void DSettingMainPanel::onQuality() {
    ResolutionManager::setQuality(m_quality->isSelected() ? Quality::Low : Quality::High);
}

void DSettingMainPanel::onService() {
    PanelMgr::ShowPanel(DReadingPanel::NAME, std::string("setting_service"));
}

void DSettingMainPanel::onPrivacy() {
    PanelMgr::ShowPanel(DReadingPanel::NAME, std::string("setting_privacy"));
}

void DSettingMainPanel::onLanguage() {
    PanelMgr::ShowPanel(DLanguagePanel::NAME, true);
}

void DSettingMainPanel::onDebug() {
    DebugManager::debugChange(!DebugManager::debug);
}

}  // namespace GameWorld::UI::Panel
