#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/GlobalFunction.h"
#include "frame/input/InputManager.h"
#include "ui/BasePanel.h"

namespace GameWorld::GameScripts::Manager {
class CombeItem;
}

namespace GameWorld::UI::Panel {

/// The heads-up display at the bottom of a fight: magazine, guns, tactical slots, mines, the crab clamp, short fight
/// texts, the finger stick and the kill streak. The message bus drives it; it reads the state back from the fight.
class DFightPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightPanel";

    DFightPanel();

    // ---- The display and its controls.

    /// The gun-switch animation was last played forwards.
    bool ischange = false;
    /// The key of the guide line on screen; empty for none.
    std::string guide_str;
    /// A reload hint is active: the forced-reload prompt follows the controls' visibility.
    bool _isBooting = false;
    /// The forced reload prompt is up, with the fight paused for it.
    bool _isEnforce = false;
    bool _isCreateComponents = false;
    /// The step of the resolution button; 0 on every show.
    int resolutIndex = 0;
    /// The mine button.
    GlobalFunction::TacticalButton boomBtn;

    /// With true the stick goes off and the controls hide; with false both come back.
    void OnTweenMoveHander(bool isbegin);
    void updateBullet();
    void UpdateGunIcon();
    void updateBulletIcon(int slot);
    /// Decides which of the four layouts shows, and with it the gun-switch button.
    void onSelectGun();
    void changeGun();
    void onAddBullet();
    void OnDelayDoing();
    void OnToAddBullet();
    /// Hides (true) or brings back (false) the tactical slots, the gun switch and the reload button.
    void BubbleHide(bool b);
    void updateBoomBtn();
    void onBoomClick();
    void hideBubble();
    void UpdateClamp();
    void OnMutClamp();
    void showTip(int type);
    void ShowPlayerAlive(const Value& key);
    void ShowMonsterSpec(const Value& key);
    void ShowGuideDesc(const Value& key);
    void onResolution();

    // ---- The finger stick. It only shows the finger; aiming is the fight's own touch handling.

    float _InitX = 0, _InitY = 0;
    int _radius = 80;
    float _startStageX = 0, _startStageY = 0;
    float _lastStageX = 0, _lastStageY = 0;
    Handle<Tween> _tweener;
    int touchId = -1;
    bool _isYaoGanShow = false;

    void SetJoystickState(bool isshow);
    /// On only when `isshow` and the preference allows it.
    void UpdateTouchAreaState(bool isshow);
    void UpdateJoystick();
    void OnYaoGanChange();
    void CloseJoystick();
    void UpdateJoystickShow();
    void UpdateJoyStickState();
    void OnTouchBegin(ui::TouchEvent& touch);
    void OnTouchMove(ui::TouchEvent& touch);
    void OnTouchEnd(ui::TouchEvent& touch);
    void OnTouchUp(const CoreFoundation::Inputs::InputManager::Records& records);

    // ---- The kill streak.

    void startKill();
    void endKill();
    void updateKill();
    /// Plays the next queued step, unless an animation is still on.
    void updateCombe();
    void updateKillNum(const CombeItem& step);
    void updateKillNum2(int killNum);
    void updateKillImg(const CombeItem& step);
    void playEff(int effectId);
    void playCombeeff(int effectId);
    void flymoney(int coins, int count);

    // ---- The tactical slots.

    /// Slot k at k - 1. Each button's `_key` is its slot number, `_obj` the item id in it.
    std::array<GlobalFunction::TacticalButton, 3> m_tempItem;
    /// The selected slot, 1 to 3; 0 for none.
    int temp_Index = 0;
    /// The slot that shows a use hint now.
    const GlobalFunction::TacticalButton* guide = nullptr;
    /// Game time before which an item's use hint is not shown; lives for the run.
    static inline std::map<int, float> guideTime;

    /// The gun type of the capture gun, with which neither tactical items nor the gun switch work.
    static constexpr int kCaptureWeapon = 7;
    static bool hasCaptureWeapon();
    void updateTactical(int openid);
    void selectTemp(int index);
    void onTactical(ui::TouchEvent& touch);
    void showGuide(int itemId, int state);
    void hideGuide(const Value& slot);
    void FlyTactical(const Value& item);

protected:
    void CreateComponents() override;
    void bindGunButtons();
    void bindTacticalButtons();
    void bindClamp();
    void bindTexts();
    void bindStick();
    void bindStreak();
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

private:
    void onGuideEntered();
    void onGuideLeft();
    void onMaHuaEnded();
    void releaseStick();
    void onStickHome();

    // Layout.
    Handle<ui::Controller> cotrl, changectrl, c4;
    // The gun switch.
    Handle<ui::Button> m_gun0;
    Handle<ui::Controller> changctr;
    Handle<ui::Transition> changectr;
    Handle<ui::Image> maingun, assgun;
    // The reload button.
    Handle<ui::Button> m_addBullet;
    Handle<ui::Transition> addTransition, m_addbullet_trans;
    Handle<ui::Controller> m_endBullet;
    Handle<ui::Text> m_bullet_cur;
    Handle<ui::Image> m_bullet_gload;
    Handle<ui::Object> n48;
    // The mine button's bubble.
    Handle<ui::Text> bubble;
    Handle<ui::Image> bubbleImg;
    Handle<ui::Transition> bubbleTrans1, bubbleTrans2;
    // The clamp.
    Handle<ui::ProgressBar> clampBar;
    Handle<ui::Image> crabBg, crabImg;
    Handle<ui::Button> clampBtn;
    Handle<ui::Text> m_crabtex;
    // Texts.
    Handle<ui::Text> m_tipTxt, m_showmonsterspec, guidedest, _alive, m_giftTip;
    Handle<ui::Object> mahuaText;
    Handle<ui::Transition> tipTrans, guideEnter, guideLoop, guideOut, aliveTrans, giftTrans, mahuaTrans;
    Handle<ui::Button> fblBtn;
    Handle<ui::Text> fblTex;
    // The stick.
    Handle<ui::Component> center, touch;
    Handle<ui::Button> joystick_btn;
    Handle<ui::Image> thumb1;
    // The streak.
    Handle<ui::ProgressBar> killPro;
    Handle<ui::Text> killNum;
    Handle<ui::Graph> killCombeEffGroup, effGgrap;
    Handle<ui::Transition> killProtrans, killProNumTrans, kilImgTrans;
    Handle<ui::Component> killCom;
    Handle<ui::Image> killtipUrl;
    Ref<ModelRender> _model, _modelCombeEff;
    /// The fight's result waits for the queue to run empty.
    bool _resultWaits = false;
};

}  // namespace GameWorld::UI::Panel
