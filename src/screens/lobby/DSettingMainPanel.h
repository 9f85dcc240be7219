#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The device-side settings: sound, fight controls, vibration, notifications, quality, aim sensitivity, language.
/// Each switch is stored by its owner at the click; the sensitivity when the screen hides.
class DSettingMainPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DSettingMainPanel";
    DSettingMainPanel() : BasePanel(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

    void onMusic();
    void onFightHand();
    void onShock();
    void onPush();
    void onYaoGan();
    void onQuality();
    void onLanguage();
    void onService();
    void onPrivacy();
    void onDebug();

    Handle<ui::Button> BtnMusic, BtnFightHand, BtnShock, BtnPush, BtnYaoGan, BtnLanguage;
    Handle<ui::Button> m_quality;  ///< "n37": selected for the reduced resolution
    Handle<ui::Slider> m_slider;   ///< "n40": the aim sensitivity
    Handle<ui::Text> VersionTxt;
    Handle<ui::Button> m_debug;  ///< "n32": the developer console's switch, only in debug builds
};

}  // namespace GameWorld::UI::Panel
