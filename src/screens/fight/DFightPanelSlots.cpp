// The three tactical-item slots of the heads-up display.
#include "data/config/ItemTable.h"
#include "fight/actors/PlayerObject.h"
#include "fight/drops/ItemObject.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "frame/scenes/CameraManager.h"
#include "meta/NewGuideManager.h"
#include "meta/TacticalPackageManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "screens/fight/DFightPanel.h"
#include "services/LogEventManager.h"

namespace GameWorld::UI::Panel {
namespace {

// The item that stays locked in its slot until the burn guides allow it; see onTactical().
constexpr int kBurnItem = 5006;
constexpr int kFirstSlotPressStep = 6500;
constexpr int kSecondBurnGuideStep = 6622;
constexpr float kHintPause = 5;
constexpr float kHintSeconds = 6.5f;

// An item the package has no entry for counts as none held, so callers can test the number alone.
int heldCount(int id) {
    const Ref<TactPagData> package = TacticalPackageManager::GetTactPagData(id);
    return package ? package->num() : 0;
}

bool isBurnGuide(NewGuideManager::EGuideType type) {
    return type == NewGuideManager::Type_UseBurn || type == NewGuideManager::Type_UseBurn_2;
}

// Unlocking the burn item for good takes both guides; aBurnGuideDone() is content with either one.
bool burnGuidesDone() {
    return NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_UseBurn) &&
           NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_UseBurn_2);
}

bool aBurnGuideDone() {
    return NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_UseBurn) ||
           NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_UseBurn_2);
}

}  // namespace

// False while there is no player, so updateTactical() can still fill the slots before one exists.
bool DFightPanel::hasCaptureWeapon() {
    return FightManager::_player && FightManager::_player->gun_type() == kCaptureWeapon;
}

// Equips the item first and then redraws from the manager's list, so the buttons follow that list
// instead of keeping their own. Id 0 or the capture gun in hand leaves both untouched.
void DFightPanel::updateTactical(int openid) {
    if (openid == 0 || hasCaptureWeapon()) return;
    TacticalPackageManager::Equip(openid, true);
    const std::vector<int>& slots = TacticalPackageManager::GetEquip();
    for (int k = 1; k <= 3 && k <= static_cast<int>(slots.size()); ++k) {
        const auto& button = m_tempItem[k - 1];
        const int id = slots[k - 1];
        if (id == TacticalPackageManager::kEmptySlot) {
            button.setVisible(false);
            continue;
        }
        button.setVisible(true);
        // The press handler and the hints find the item and its slot through these two values.
        // Slot 2 has key 2 but sits at m_tempItem[1].
        button.root->_obj = id;
        button.root->_key = k;
        button.Tex2->setText(std::to_string(heldCount(id)));
        button.setIcon(id);
    }
}

// Marks one slot, or none for 0, and clears a use hint. The lower bound of 1 keeps the array index
// valid: 0 reads m_tempItem[0], not m_tempItem[-1].
void DFightPanel::selectTemp(int index) {
    for (int k = 1; k <= 3; ++k) m_tempItem[k - 1].root->setSelected(k == index);
    ui::Controller& hint = *m_tempItem[std::max(index, 1) - 1].aniController;
    if (hint.page() != 0) hint.setPage(0);
    temp_Index = index;
}

void DFightPanel::onTactical(ui::TouchEvent& touch) {
    PlayerObject* player = FightManager::_player.get();
    if ((player && player->ismoveing) || CloseUpManager::isRun) return;
    GunManager::Instance().ClearDelayFire();

    const ui::Object& pressed = *touch.sender;
    const int id = pressed._obj.isInteger() ? pressed._obj.toInt() : 0;
    const bool ready = player && !player->ismoveing && pressed._obj.isInteger() && !FightManager::IsClampIng;
    // The burn item works once both its guides are complete, or while one of them is running. With
    // only Type_UseBurn complete and no burn guide current, the press is refused.
    const bool burnLocked = id == kBurnItem && !burnGuidesDone() && !isBurnGuide(NewGuideManager::CurGuideType);
    if (ready && !burnLocked) {
        LogEventManager::sendLog(kFirstSlotPressStep);
        if (id == kBurnItem && NewGuideManager::CurGuideType == NewGuideManager::Type_UseBurn_2) {
            LogEventManager::sendLog(kSecondBurnGuideStep);
        }
        if (heldCount(id) > 0 && !hasCaptureWeapon()) {
            // Whoever has just pressed the item needs no hint for it: after a press at time 40,
            // showGuide() stays quiet until 45.
            guideTime[id] = clocks().time() + kHintPause;
            // A non-zero result keeps the pressed slot selected. With 0 the slot is let go, and
            // the last gun comes back if at least one burn guide is complete.
            if (player->changeGun(id, false) != 0 || id < 1) {
                temp_Index = pressed._key.toInt();
                // The press marked its own slot; the one held before lets go.
                for (const auto& slot : m_tempItem) slot.root->setSelected(slot.root.get() == &pressed);
                if (guide && guide->root->_obj == pressed._obj) guide->aniController->setPage(0);
            } else {
                if (aBurnGuideDone()) player->changeGun(GunManager::Instance().LastGunIdx, true);
                selectTemp(0);
            }
            return;
        }
    }
    // The press has already changed the button's own mark, so a refused press must put back the
    // mark of the slot in use.
    selectTemp(temp_Index);
}

void DFightPanel::showGuide(int itemId, int state) {
    // An item without an entry starts at 0 and is not held back; a time already set by a press is
    // kept.
    guideTime.try_emplace(itemId, 0.0f);
    if (heldCount(itemId) <= 0 || clocks().time() < guideTime[itemId]) return;
    for (const auto& slot : m_tempItem) {
        if (!slot.root->_obj.isInteger() || slot.root->_obj.toInt() != itemId) continue;
        // Points into the panel's own array, so it stays valid as long as the panel does.
        // onTactical() uses it to clear the hint when that item is pressed.
        guide = &slot;
        if (state == 0 || state == 1) slot.aniController->setPage(1);
        if (state == 2) slot.aniController->setPage(2);
        const int index = static_cast<int>(&slot - m_tempItem.data());
        // The timer carries the zero-based array index, whereas _key and temp_Index count from 1.
        timers().add(kHintSeconds, 1, {this, &DFightPanel::hideGuide}, {.param = index});
        return;
    }
}

void DFightPanel::hideGuide(const Value& slot) {
    if (slot.isInteger()) m_tempItem[slot.toInt()].aniController->setPage(0);
}

void DFightPanel::FlyTactical(const Value& item) {
    const Ref<ItemObject> dropped = item.ref<ItemObject>();
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (!dropped || !dropped->itemData || !camera) return;
    for (const auto& slot : m_tempItem) {
        if (!slot.root->_obj.isInteger() || slot.root->_obj.toInt() != dropped->itemData->id) continue;
        // The slot is on the screen and the item in the world, so the flight aims at a point a
        // little way along the camera's ray through the slot.
        const Ray ray = camera->screenPointToRay(slot.root->toScreen());
        SceneItemDropManager::instance().FlyItem(*dropped, ray.pointAt(2), 2, &TacticalPackageManager::FlyComplete);
    }
}

}  // namespace GameWorld::UI::Panel
