// The finger stick of the heads-up display. It only draws the finger; the fight aims by its own touch handling.
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Ui.h"
#include "screens/fight/DFightPanel.h"

namespace GameWorld::UI::Panel {
namespace {

bool isFirstStage() {
    return FightManager::CurChapter == 1 && FightManager::CurLevel == 1;
}

bool isFirstStageWave(int wave) {
    return isFirstStage() && FightManager::CurMaxWave() == 1 && FightManager::CurWave == wave;
}

// Positions are corners, so half the size comes off: a 100 by 100 object centred on (300, 500) is
// placed at (250, 450).
void centreOn(ui::Object& object, Vec2 point) {
    object.setPosition(point - object.size() / 2.0f);
}

Vec2 centreOf(const ui::Object& object) {
    return object.position() + object.size() / 2.0f;
}

}  // namespace

// The flag must change together with the three parts: the touch handlers ignore fingers while it
// is false, and onStickHome() reads it to decide whether the base comes back.
void DFightPanel::SetJoystickState(bool isshow) {
    center->setVisible(isshow);
    joystick_btn->setVisible(isshow);
    touch->setVisible(isshow);
    _isYaoGanShow = isshow;
}

// The preference counts backwards: show_yaogan() 0 lets the stick show, 1 keeps it off.
void DFightPanel::UpdateTouchAreaState(bool isshow) {
    SetJoystickState(isshow && FightManager::show_yaogan() == 0);
}

void DFightPanel::UpdateJoystick() {
    SetJoystickState(!isFirstStageWave(1) && FightManager::show_yaogan() == 0);
}

void DFightPanel::OnYaoGanChange() {
    if (FightManager::_player && FightManager::_player->ismoveing) return;
    UpdateJoystick();
}

// Turns the stick off in chapter 1, level 4. Setting close_yaogan() as well makes later calls
// return early, so they do not override a player who has turned the stick on again.
void DFightPanel::CloseJoystick() {
    if (FightManager::CurChapter != 1 || FightManager::CurLevel != 4 || FightManager::close_yaogan() != 0) return;
    FightManager::setShow_yaogan(1);
    FightManager::setClose_yaogan(1);
}

// An integer parameter other than -1 changes nothing; -1 skips the guide cases and goes straight
// to the preference.
void DFightPanel::UpdateJoystickShow() {
    if (_params.isInteger()) {
        if (_params.toInt() != -1) return;
    } else if (NewGuideManager::CurGuideType == NewGuideManager::Type_Change_Gun ||
               NewGuideManager::CurGuideType == NewGuideManager::Type_Change_Gun2_2 || isFirstStageWave(3)) {
        // The gun lesson, or the first stage's third wave (never also its first): the controls show.
        BubbleHide(false);
    } else if (isFirstStageWave(1)) {
        BubbleHide(true);
        SetJoystickState(false);
        return;
    }
    SetJoystickState(FightManager::show_yaogan() == 0);
}

void DFightPanel::UpdateJoyStickState() {
    const int page = isFirstStage() ? 0 : 1;
    center->controller("c1").setPage(page);
    joystick_btn->controller("c1").setPage(page);
}

void DFightPanel::OnTouchBegin(ui::TouchEvent& event) {
    if (FightManager::show_yaogan() == 1 || !_isYaoGanShow || touchId != -1) return;
    touchId = event.finger;
    // A return still under way would pull the button from under the new finger.
    if (_tweener) _tweener->kill();
    _tweener = nullptr;

    const Vec2 root = ui::root().size();
    // Keeps the starting centre on screen, with room for the base's upper half at the top. With a
    // 720 by 1280 root and a base 200 high, a touch at (-5, 60) starts at (0, 100).
    Vec2 point = event.position;
    point.x = std::clamp(point.x, 0.0f, root.x);
    if (point.y > root.y) {
        point.y = root.y;
    } else if (point.y < center->height() / 2) {
        point.y = center->height() / 2;
    }
    _startStageX = _lastStageX = point.x;
    _startStageY = _lastStageY = point.y;
    centreOn(*joystick_btn, point);
    centreOn(*center, point);
    thumb1->setVisible(false);
}

void DFightPanel::OnTouchMove(ui::TouchEvent& event) {
    if (FightManager::show_yaogan() == 1 || !_isYaoGanShow || touchId == -1 || event.finger != touchId) return;
    const Vec2 point = event.position;
    // Only the finger's movement since the last event is added, so a knob held at the rim answers
    // at once when the finger turns back.
    joystick_btn->setPosition(joystick_btn->position() + point - Vec2(_lastStageX, _lastStageY));
    _lastStageX = point.x;
    _lastStageY = point.y;

    const Vec2 start(_startStageX, _startStageY);
    Vec2 offset = centreOf(*joystick_btn) - start;
    const float angle = std::atan2(offset.y, offset.x);
    thumb1->setVisible(true);
    // Screen y grows downwards, so straight up is -90 degrees; adding 90 makes that rotation 0,
    // and a push to the right 90.
    thumb1->setRotation(angle * 180 / kPi + 90);

    // Limits the knob to a circle, axis by axis; the limits share the offset's direction, so the
    // angle is kept. With radius 80, an offset of (120, 90) is cut to (64, 48), while (30, 40) has
    // limits (48, 64) and stays.
    const float maxX = static_cast<float>(_radius) * std::cos(angle);
    const float maxY = static_cast<float>(_radius) * std::sin(angle);
    if (std::abs(offset.x) > std::abs(maxX)) offset.x = maxX;
    if (std::abs(offset.y) > std::abs(maxY)) offset.y = maxY;
    Vec2 knob = start + offset;
    knob.x = std::max(knob.x, 0.0f);
    knob.y = std::min(knob.y, ui::root().height());
    centreOn(*joystick_btn, knob);
}

void DFightPanel::OnTouchEnd(ui::TouchEvent& event) {
    if (FightManager::show_yaogan() == 1 || !_isYaoGanShow || touchId == -1 || event.finger != touchId) return;
    releaseStick();
}

// Leaves out the preference and visibility tests of OnTouchEnd(), so a stick switched off under
// the finger is still released. After a normal end touchId is -1 and this does nothing.
void DFightPanel::OnTouchUp(const InputManager::Records& /*records*/) {
    if (touchId != -1) releaseStick();
}

void DFightPanel::releaseStick() {
    touchId = -1;
    thumb1->setVisible(false);
    center->setVisible(false);
    _tweener = &joystick_btn->tweenPosition({_InitX, _InitY}, 0).onComplete(this, &DFightPanel::onStickHome);
}

void DFightPanel::onStickHome() {
    _tweener = nullptr;
    thumb1->setRotation(0);
    center->setPosition({_InitX, _InitY});
    // Switched off while the finger was down, the stick stays off.
    center->setVisible(_isYaoGanShow);
}

}  // namespace GameWorld::UI::Panel
