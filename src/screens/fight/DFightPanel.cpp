/*
 * Runs the fight's on-screen controls: gun switch, reload, tactical slots, mine button, stick,
 * hint lines and kill streak. CreateComponents binds everything once; OnShowed attaches the touch
 * handlers and rebuilds each control from the current fight state, and OnHided detaches them and
 * clears timers, hints and models. In between, notifications drive most changes through
 * HandleNotification. BubbleHide is the shared switch that takes the buttons away for popups and
 * clamps and rebuilds them afterwards. _isBooting and _isEnforce track the reload prompt from its
 * start until OnToAddBullet or OnHided ends it.
 */
#include "screens/fight/DFightPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemTable.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "frame/device/ResolutionManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Ui.h"
#include "screens/fight/FightTips.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kMainSlot = 0;
constexpr int kSecondSlot = 50;
constexpr int kTemporaryWeapon = 5;
constexpr int kTwoGunsTalent = 30;
constexpr int kMineIcon = 5001;
constexpr float kForcedReloadDelay = 2.5f;
constexpr float kMineBubbleSeconds = 5;
/// The page of a tactical slot's "c1" while nothing is under way.
constexpr int kTacticalIdlePage = 2;
/// Where the stick rests: centred, this far above the bottom.
constexpr float kStickRestAboveBottom = 450;

// The gun-switch layouts of "c1": two guns then one gun, each right-handed then left-handed.
constexpr int kOneGunRightHanded = 2;
constexpr int kOneGunLeftHanded = 3;

// Toggles between the two worn slots: 0 gives 50, and 50 or anything else gives 0.
int otherSlot(int slot) {
    return slot == kMainSlot ? kSecondSlot : kMainSlot;
}

/// Pictures by the hundreds of a gun's scene resource, from 100 to 499; 0 leaves the loader as it is.
using GunPictures = std::array<int, 4>;
constexpr GunPictures kGunPictures{81, 80, 79, 79};
constexpr GunPictures kAmmunitionPictures{30, 116, 117, 0};
constexpr int kSceneResourceBand = 100;

/// The picture number of a worn gun by its scene resource, or 0 to leave the loader as it is.
int gunPicture(int slot, const GunPictures& pictures) {
    const Ref<EquipData> gun = PlayerManager::getBodyEquip(slot);
    const ItemData* item = gun ? GlobalConfigManager::findItem(gun->id) : nullptr;
    if (!item) return 0;
    // A scene resource of 250 gives 250 / 100 - 1 = 1, the second entry: 80 for the gun, 116 for
    // its ammunition. 99 gives -1 and 500 gives 4; both fall outside the array and yield 0.
    const int band = item->SceneRes / kSceneResourceBand - 1;
    return band >= 0 && band < countOf(pictures) ? pictures[band] : 0;
}

void loadFightImage(ui::Image& loader, int picture) {
    if (picture > 0) loader.setUrl(EquipManager::getIconPath(IconKind::FightImage, picture));
}

// A value that holds no string becomes an empty key, which the hint methods take as the order to
// hide their line.
std::string keyOf(const Value& arg) {
    const std::string* key = arg.tryAs<std::string>();
    return key ? *key : std::string();
}

/// A line over the level shows on its backing, so that the backing is never seen empty.
void showLine(ui::Text& line, bool visible) {
    line.setVisible(visible);
    line.parent()->setVisible(visible);
}

}  // namespace

REGISTER_PANEL(DFightPanel);

DFightPanel::DFightPanel()
    : BasePanel(NAME, {ID_UpdateBulletLeft,    ID_UpdateTempItem,
                       ID_UpdateTopTask,       ID_UpdateTactical,
                       ID_FlyTactical,         ID_ShowMonsterSpec,
                       ID_UpdateTacticalEquip, ID_ShowGuide,
                       ID_GunTempComplete,     ID_ShowFightTip,
                       ID_ShowPlayerAlive,     ID_TopBubbles,
                       ID_GetGiftTip,          ID_ShowGuideDesc,
                       ID_GiftChangeUpdate,    ID_UpdateBoomBtn,
                       ID_UpdatePlayerClamp,   ID_SwitchCrabEff,
                       ID_ShowChangeGuide,     ID_ShowAddBulletTransion,
                       ID_AressBoss,           ID_Reload,
                       ID_MaHuaTextGuide,      ID_ContinueStart,
                       ID_ContinueEnd,         ID_UpdateContinueKill}) {}

void DFightPanel::CreateComponents() {
    bind(cotrl, "c1");
    bind(changectrl, "c3");
    bind(c4, "c4");
    bindGunButtons();
    bindTacticalButtons();
    bindClamp();
    bindTexts();
    bindStick();
    bindStreak();

    m_gun0->onClick.add(this, &DFightPanel::changeGun);
    m_addBullet->onClick.add(this, &DFightPanel::onAddBullet);
    n48->onClick.set(this, &DFightPanel::OnToAddBullet);
    clampBtn->onClick.add(this, &DFightPanel::OnMutClamp);
    fblBtn->onClick.add(this, &DFightPanel::onResolution);
    // Set last, once every handle is bound; OnTweenMoveHander does nothing until then.
    _isCreateComponents = true;
}

/// The gun switch and the reload button.
void DFightPanel::bindGunButtons() {
    bind(m_gun0, "m_gun0");
    changctr = m_gun0->controller("c1");
    changectr = m_gun0->transition("t1");
    maingun = m_gun0->child<ui::Image>("n15");
    assgun = m_gun0->child<ui::Image>("n16");

    bind(m_addBullet, "m_addBullet");
    addTransition = m_addBullet->transition("t1");
    m_addbullet_trans = m_addBullet->transition("t0");
    m_endBullet = m_addBullet->controller("c1");
    m_bullet_cur = m_addBullet->child<ui::Text>("m_bullet_cur");
    m_bullet_gload = m_addBullet->child<ui::Image>("n3");
    bind(n48, "n48");
}

/// The three tactical slots, and the mine button with its bubble.
void DFightPanel::bindTacticalButtons() {
    for (int k = 1; k <= countOf(m_tempItem); ++k) {
        auto& slot = m_tempItem[k - 1];
        slot = GlobalFunction::GetTacticalBtn(child<ui::Button>(fmt::format("Temp{}", k)),
                                              {this, &DFightPanel::onTactical});
        slot.setVisible(false);
        // The key is the number in the child's name, counted from 1, so "Temp1" sits at
        // m_tempItem[0] with key 1.
        slot.root->_key = k;
        slot.aniController->setPage(kTacticalIdlePage);
    }

    boomBtn = GlobalFunction::GetTacticalBtn(child<ui::Button>("BOOM"), {this, &DFightPanel::onBoomClick});
    boomBtn.Icon->setUrl(EquipManager::getIconPath(IconKind::Item, kMineIcon));
    bind(bubble, "n39");
    bind(bubbleImg, "BOOM1");
    bind(bubbleTrans1, "t8");
    bind(bubbleTrans2, "t9");
}

void DFightPanel::bindClamp() {
    bind(clampBar, "n40");
    crabBg = clampBar->child<ui::Image>("n1");
    crabImg = clampBar->child<ui::Image>("n5");
    bind(clampBtn, "n43");
    // The text is fixed here once; afterwards only its visibility changes.
    bind(m_crabtex, "n42").setText(GlobalConfigManager::getContent("crad_1"));
}

void DFightPanel::bindTexts() {
    bind(m_tipTxt, "n29");
    bind(tipTrans, "t2");
    bind(m_showmonsterspec, "specBack/n28").setText("");
    bind(guidedest, "guideBack/n33").setText("");
    bind(guideEnter, "t5");
    bind(guideLoop, "t6");
    bind(guideOut, "t7");
    bind(_alive, "n30").setVisible(false);
    bind(aliveTrans, "t3");
    bind(m_giftTip, "n31");
    bind(giftTrans, "t4");
    bind(mahuaText, "n54");
    bind(mahuaTrans, "t11");
    bind(fblBtn, "n53");
    fblTex = fblBtn->child<ui::Text>("n3");

    child("m_bomb0").setVisible(false);
    child("m_anger").setVisible(false);
    // The task line of older layouts is bound and left alone.
    child<ui::Component>("n27").child<ui::Text>("n29");
}

void DFightPanel::bindStick() {
    bind(center, "center");
    thumb1 = center->child<ui::Image>("thumb1");
    bind(joystick_btn, "joystick_btn");
    bind(touch, "touch");
    touch->_key = std::string("fight_touch");
    // Half the root's width less half the stick's gives the left edge that centres it: 375 - 75 =
    // 300 for a root 750 wide and a stick 150 wide.
    _InitX = ui::root().width() / 2 - center->width() / 2;
    _InitY = ui::root().height() - kStickRestAboveBottom;
}

void DFightPanel::bindStreak() {
    bind(killPro, "n55");
    killNum = killPro->child<ui::Text>("n2");
    killCombeEffGroup = killPro->child<ui::Graph>("n4");
    killProtrans = killPro->transition("t0");
    killProNumTrans = killPro->transition("t1");
    bind(killCom, "n56");
    killtipUrl = killCom->child<ui::Image>("n1");
    effGgrap = killCom->child<ui::Graph>("n2");
    kilImgTrans = killCom->transition("t0");
}

// Puts every control into its resting state first, then fills it from the fight. The handlers
// added here are removed in OnHided; without that pairing, each reopening would add to handlers
// left from the last time.
void DFightPanel::OnShowed() {
    killPro->setVisible(false);
    killCom->setVisible(false);
    touchId = -1;
    resolutIndex = 0;
    mahuaText->setVisible(false);

    touch->onTouchBegin.add(this, &DFightPanel::OnTouchBegin);
    touch->onTouchEnd.add(this, &DFightPanel::OnTouchEnd);
    // Moves are heard on the root, not on the touch area, so a drag is still followed once the
    // finger leaves that area.
    ui::root().onTouchMove.add(this, &DFightPanel::OnTouchMove);
    InputManager::Up.add(this, &DFightPanel::OnTouchUp);
    FightManager::OnYaoGanChangeEvent.add(this, &DFightPanel::OnYaoGanChange);
    thumb1->setVisible(false);
    center->setPosition({_InitX, _InitY});
    joystick_btn->setPosition({_InitX, _InitY});

    _isEnforce = false;
    ischange = false;
    m_crabtex->setVisible(false);
    clampBar->setVisible(false);
    clampBtn->setVisible(false);
    bubble->setVisible(false);
    bubbleImg->setVisible(false);
    // Returns the gun switch to the start of its transition without a visible run, to agree with
    // ischange being false. changeGun picks its play direction from that flag.
    changectr->play({.reverse = true}, nullptr);
    changectr->stop();

    onSelectGun();
    updateBullet();
    child("m_bomb0").setVisible(false);
    selectTemp(0);
    updateTactical(1);
    UpdateGunIcon();
    updateBoomBtn();
    // OnHided does not undo a BubbleHide(true), so the reload button, which nothing above shows
    // again, is brought back here.
    BubbleHide(false);

    UpdateTouchAreaState(true);
    CloseJoystick();
    UpdateJoystickShow();
    UpdateJoyStickState();

    // OnHided drops the streak's models and the lines above hide its bars, so a streak whose
    // countdown is still running has to be started again on screen.
    if (ContinueKillManager::Instance().curCD > 0) startKill();
}

void DFightPanel::OnHided() {
    temp_Index = 0;
    // Pending calls are removed along with the state they would touch, so that none fires on a
    // hidden panel.
    timers().remove(this, &DFightPanel::hideGuide);
    n48->setVisible(true);
    c4->setPage(0);
    timers().remove(this, &DFightPanel::hideBubble);
    m_showmonsterspec->setText("");
    showLine(*m_showmonsterspec, false);
    guide_str.clear();
    guidedest->setText("");
    showLine(*guidedest, false);
    for (const auto& transition : {guideEnter, guideLoop, guideOut}) transition->stop();
    m_crabtex->setVisible(false);
    changctr->setPage(0);
    _isBooting = false;
    _isEnforce = false;
    if (!FightManager::isFighting) {
        // Left with the fight, the prompt would otherwise stop time in the lobby,
        timers().remove(this, &DFightPanel::OnDelayDoing);
        // and a result left waiting would be resumed by the next fight's streak.
        _resultWaits = false;
    }

    touchId = -1;
    touch->onTouchBegin.removeAll(this);
    touch->onTouchEnd.removeAll(this);
    ui::root().onTouchMove.removeAll(this);
    InputManager::Up.removeAll(this);
    FightManager::OnYaoGanChangeEvent.removeAll(this);

    timers().remove(this, &DFightPanel::updateKill);
    // Walks over the addresses of the two references, so that each model is removed and its member
    // is cleared as well.
    for (Ref<ModelRender>* model : {&_model, &_modelCombeEff}) {
        if (*model) (*model)->remove();
        *model = nullptr;
    }
}

void DFightPanel::HandleNotification(int notify_id, const Value& arg) {
    switch (notify_id) {
        case ID_UpdateBulletLeft: updateBullet(); break;
        case ID_UpdateTempItem: updateTactical(1); break;
        case ID_UpdateTactical:
        // The argument is passed on as the update mode; a notification without an integer means
        // mode 0.
        case ID_UpdateTacticalEquip: updateTactical(arg.isInteger() ? arg.toInt() : 0); break;
        case ID_FlyTactical: FlyTactical(arg); break;
        case ID_ShowMonsterSpec: ShowMonsterSpec(arg); break;
        case ID_ShowGuide: {
            const auto* pair = arg.tryAs<std::vector<int>>();
            // The list must hold at least two numbers; a shorter one is ignored rather than read
            // past its end.
            if (pair && pair->size() >= 2) showGuide((*pair)[0], (*pair)[1]);
            break;
        }
        case ID_GunTempComplete: selectTemp(0); break;
        case ID_ShowFightTip: showTip(arg.toInt()); break;
        case ID_ShowPlayerAlive: ShowPlayerAlive(arg); break;
        // For both ids, true means that something covers the fight: the buttons go and the touch
        // area is switched off. False, or an argument that is not a bool, restores them.
        case ID_TopBubbles:
        case ID_AressBoss: {
            const bool b = arg.valueOr(false);
            BubbleHide(b);
            UpdateTouchAreaState(!b);
            break;
        }
        case ID_GetGiftTip:
            m_giftTip->setText(keyOf(arg));
            FightTips::play(*giftTrans);
            break;
        case ID_ShowGuideDesc: ShowGuideDesc(arg); break;
        case ID_GiftChangeUpdate:
            // Of all talents, this is the one that onSelectGun reads, so changes to others need no
            // new layout.
            if (arg.isInteger() && arg.toInt() == kTwoGunsTalent) onSelectGun();
            break;
        case ID_UpdateBoomBtn: updateBoomBtn(); break;
        case ID_UpdatePlayerClamp: UpdateClamp(); break;
        case ID_SwitchCrabEff: m_crabtex->setVisible(arg.valueOr(false)); break;
        case ID_ShowChangeGuide: changctr->setPage(1); break;
        case ID_ShowAddBulletTransion:
            _isBooting = true;
            addTransition->play();
            break;
        // The prompt comes 2.5 seconds later, by which time the fight may be over; OnDelayDoing
        // checks for that.
        case ID_Reload: timers().after(kForcedReloadDelay, this, &DFightPanel::OnDelayDoing); break;
        case ID_MaHuaTextGuide:
            mahuaText->setVisible(true);
            mahuaTrans->play({this, &DFightPanel::onMaHuaEnded});
            break;
        case ID_ContinueStart: startKill(); break;
        case ID_ContinueEnd: endKill(); break;
        case ID_UpdateContinueKill: updateCombe(); break;
        default: break;
    }
}

// Called at both ends of a tween: the stick and buttons go away at the beginning. At the end the
// buttons return, but the stick is enabled only if show_yaogan() is 0.
void DFightPanel::OnTweenMoveHander(bool isbegin) {
    if (!_isCreateComponents) return;
    if (isbegin) {
        SetJoystickState(false);
    } else {
        SetJoystickState(FightManager::show_yaogan() == 0);
    }
    BubbleHide(isbegin);
}

void DFightPanel::updateBullet() {
    const GunManager& gun = GunManager::Instance();
    // The last round gets its own page and text only if the player has a talent that acts on it,
    // that is, if FireEnd() is above 0.
    const bool lastBullet = gun.CurBullet_Num() == 1 && TalentManager::FireEnd() > 0;
    m_endBullet->setPage(lastBullet ? 1 : 0);
    m_bullet_cur->setText(
        GlobalConfigManager::getContent(lastBullet ? "fight_30" : "fight_29", gun.CurBullet_Num(), gun.ToallBullet));
    // The knife, the net and the claw fire no rounds: a count for them would be a number the player cannot use.
    m_bullet_cur->setVisible(GunManager::firesRounds(gun.CurGunId));
}

// maingun shows the gun in hand and assgun the other one, whichever slots they are in. An empty
// slot yields picture 0, which leaves the loader as it was. changeGun does not call this; it plays
// changectr forwards or backwards instead.
void DFightPanel::UpdateGunIcon() {
    const int slot = GunManager::Instance().CurGunIdx;
    updateBulletIcon(slot);
    loadFightImage(*maingun, gunPicture(slot, kGunPictures));
    loadFightImage(*assgun, gunPicture(otherSlot(slot), kGunPictures));
}

void DFightPanel::updateBulletIcon(int slot) {
    loadFightImage(*m_bullet_gload, gunPicture(slot, kAmmunitionPictures));
}

// The switch is shown only with a gun in the second slot and without the two-guns talent. A
// left-handed player with one gun gets page 3 of "c1" and page 1 of "c3"; with two guns, pages 1
// and 0.
void DFightPanel::onSelectGun() {
    int level = 0;
    TalentManager::findTalentValue(kTwoGunsTalent, level);
    const bool twoGuns = PlayerManager::getBodyEquip(kSecondSlot) && level < 1;
    const bool leftHanded = FightManager::FightState() == 1;
    if (twoGuns) {
        cotrl->setPage(leftHanded ? 1 : 0);
        changectrl->setPage(0);
    } else {
        changectrl->setPage(1);
        cotrl->setPage(leftHanded ? kOneGunLeftHanded : kOneGunRightHanded);
    }
    m_gun0->setVisible(twoGuns);
}

// Ignored while the player is moving or holds a capture weapon.
void DFightPanel::changeGun() {
    PlayerObject* player = FightManager::_player.get();
    if (!player || player->ismoveing || hasCaptureWeapon()) return;

    const int target = otherSlot(GunManager::Instance().CurGunIdx);
    if (player->changeGun(target, true) != 0) {
        // std::exchange returns the old flag while flipping it. The first switch reads false and
        // plays forwards, the second reads true and plays in reverse, so the animation alternates
        // with the guns.
        const bool wasForward = std::exchange(ischange, !ischange);
        changectr->play({.reverse = wasForward}, nullptr);
        DataManager::player->_curWeapon = static_cast<uint8_t>(target);
    }
    updateBulletIcon(target);
    m_addbullet_trans->play();
    // The hint is cleared before NextGuide moves the guide on, since this test reads the current
    // guide type.
    if (NewGuideManager::CurGuideType == NewGuideManager::Type_Change_Gun) ShowGuideDesc({});
    if (NewGuideManager::CurGuideType == NewGuideManager::Type_Change_Gun ||
        NewGuideManager::CurGuideType == NewGuideManager::Type_Change_Gun2_2) {
        NewGuideManager::NextGuide();
    }
    changctr->setPage(0);
    selectTemp(0);
}

// With a temporary weapon in hand the button does not reload; it goes back to the gun held before.
void DFightPanel::onAddBullet() {
    PlayerObject* player = FightManager::_player.get();
    if (player && player->gun_type() == kTemporaryWeapon) {
        player->changeGun(GunManager::Instance().LastGunIdx, true);
    } else {
        GunManager::Instance().gun_reload();
    }
}

// Stops the fight and shows the forced reload prompt. The fight stays paused until OnToAddBullet
// is tapped, which also takes c4 back to page 0.
void DFightPanel::OnDelayDoing() {
    if (!FightManager::isFighting) return;
    // While this is set, BubbleHide hides and shows the prompt's button n48 together with the
    // others.
    _isBooting = true;
    _isEnforce = true;
    FightManager::pause(true);
    c4->setPage(1);
    addTransition->play();
}

void DFightPanel::OnToAddBullet() {
    onAddBullet();
    c4->setPage(0);
    _isBooting = false;
    // Only the forced prompt sets _isEnforce, so a tap after the plain reload hint leaves the
    // player's flag alone. The flag is set before saveData so that it is part of that save.
    if (std::exchange(_isEnforce, false)) DataManager::player->isChangeTheMagazine = true;
    DataManager::saveData();
    FightManager::pause(false);
}

// Hiding is direct, but showing goes through updateTactical and onSelectGun, which decide again
// from the current state. Making everything visible would, for instance, bring up the gun switch
// for a player with one gun.
void DFightPanel::BubbleHide(bool b) {
    if (b) {
        for (const auto& slot : m_tempItem) slot.setVisible(false);
        m_gun0->setVisible(false);
        m_addBullet->setVisible(false);
    } else {
        m_addBullet->setVisible(true);
        updateTactical(1);
        onSelectGun();
    }
    if (_isBooting) n48->setVisible(!b);
}

void DFightPanel::updateBoomBtn() {
    const bool mines = FightManager::hasMineMonster();
    boomBtn.setVisible(mines);
    // The explaining bubble appears once per player: first_mine is set and saved as soon as it
    // shows, so later calls stop here after updating the button.
    if (!mines || DataManager::player->first_mine) return;
    bubble->setVisible(true);
    bubbleImg->setVisible(true);
    (FightManager::FightState() == 1 ? bubbleTrans2 : bubbleTrans1)->play();
    DataManager::player->first_mine = true;
    DataManager::saveData();
    timers().after(kMineBubbleSeconds, this, &DFightPanel::hideBubble);
}

// The button is asked for again after the detonation, so it stays while other mine monsters
// remain. The bubble closes at once, and its timer is removed because it has nothing left to hide.
void DFightPanel::onBoomClick() {
    FightManager::DetonateMine();
    boomBtn.root->setSelected(false);
    hideBubble();
    boomBtn.setVisible(FightManager::hasMineMonster());
    timers().remove(this, &DFightPanel::hideBubble);
}

void DFightPanel::hideBubble() {
    (FightManager::FightState() == 1 ? bubbleTrans2 : bubbleTrans1)->stop();
    bubble->setVisible(false);
    bubbleImg->setVisible(false);
}

// While the player is clamped, the button that calls WaggleMult takes the place of the usual ones;
// on release, BubbleHide(false) rebuilds those.
void DFightPanel::UpdateClamp() {
    if (FightManager::IsClampIng) {
        clampBtn->setVisible(true);
        BubbleHide(true);
        m_crabtex->setVisible(true);
    } else {
        clampBar->setVisible(false);
        clampBtn->setVisible(false);
        BubbleHide(false);
        m_crabtex->setVisible(false);
    }
}

void DFightPanel::OnMutClamp() {
    if (FightManager::_player) FightManager::_player->WaggleMult();
}

void DFightPanel::showTip(int type) {
    // The type selects the text by its key: type 3 reads "fightTip_3".
    m_tipTxt->setText(GlobalConfigManager::getContent(fmt::format("fightTip_{}", type)));
    FightTips::play(*tipTrans);
}

void DFightPanel::ShowPlayerAlive(const Value& key) {
    const std::string text = keyOf(key);
    if (text.empty()) {
        _alive->setVisible(false);
        return;
    }
    _alive->setText(GlobalConfigManager::getContent(text));
    _alive->setVisible(true);
    FightTips::play(*aliveTrans);
}

void DFightPanel::ShowMonsterSpec(const Value& key) {
    const std::string text = keyOf(key);
    showLine(*m_showmonsterspec, !text.empty());
    if (!text.empty()) m_showmonsterspec->setText(GlobalConfigManager::getContent(text));
}

// guide_str holds the key that should be on screen. An empty key clears the line at once, the
// first key plays the entrance, and the same key again changes nothing. A different key is stored
// first and the exit is played over the old text; onGuideLeft then swaps the text.
void DFightPanel::ShowGuideDesc(const Value& key) {
    const std::string text = keyOf(key);
    if (text.empty()) {
        guide_str.clear();
        guidedest->setText("");
        showLine(*guidedest, false);
        return;
    }
    if (guide_str.empty()) {
        guide_str = text;
        guidedest->setText(GlobalConfigManager::getContent(text));
        guideEnter->play({this, &DFightPanel::onGuideEntered});
        showLine(*guidedest, true);
        return;
    }
    if (text == guide_str) return;
    guideLoop->stop();
    showLine(*guidedest, true);
    guide_str = text;
    guideOut->play({this, &DFightPanel::onGuideLeft});
}

// The line may have been cleared during the entrance, and an endless loop must not start on a
// hidden line.
void DFightPanel::onGuideEntered() {
    if (guidedest->isVisible()) guideLoop->play({.times = ui::Transition::kEndless}, nullptr);
}

void DFightPanel::onGuideLeft() {
    if (!guidedest->isVisible()) return;
    // Reads guide_str only now, so if several keys arrive during the exit, the latest one is
    // shown.
    guidedest->setText(GlobalConfigManager::getContent(guide_str));
    guideEnter->play({this, &DFightPanel::onGuideEntered});
}

void DFightPanel::onMaHuaEnded() {
    // The transition may end after the panel has been closed; OnShowed hides this text itself the
    // next time.
    if (isShowing()) mahuaText->setVisible(false);
}

// OnShowed resets the index to 0, so the first tap asks for resolution 1. The label is filled
// after the change, with the size that ResolutionManager then reports.
void DFightPanel::onResolution() {
    ++resolutIndex;
    ResolutionManager::SetResolution(resolutIndex);
    fblTex->setText(fmt::format("{} *{}", ResolutionManager::getWidth(), ResolutionManager::getHeight()));
}

}  // namespace GameWorld::UI::Panel
