/*
 * A tap on a candidate puts it in the first empty slot and flies its icon there; the landing
 * redraws the list and, with three chosen, offers the confirm button. A tap on a chosen cell or a
 * slot icon goes through cancel, which flies the icon back where it can. The choice lives in
 * _selectEquip and _selectEquipDic, which must change together. One flying item serves both
 * directions, so m_flyIndex and the transition t0 lock the taps until the movement ends.
 */
#include "screens/progression/DEquipEvolutionPanel.h"

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemData.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Ui.h"
#include "screens/progression/EquipPieces.h"
#include "ui/renders/ModelRender.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr const char* kResultScreen = "DEquipSuccesPanel";
constexpr const char* kReadyEffect = "Effect/174/Effect_174_1.prefab";
constexpr Vec3 kEffectPosition{0, 0, 600};
constexpr Vec3 kEffectScale{100, 100, 100};
constexpr float kFlightSeconds = 0.5f;
constexpr int kItemsPerFamily = 100;

// Pages of a candidate's cell.
constexpr int kFree = 0;
constexpr int kChosen = 2;
constexpr int kNotFitting = 3;

/// Evolvable first, then by family, better quality and higher level.
bool comesBefore(const EquipCombi& a, const EquipCombi& b) {
    if (a.can != b.can) return a.can;
    const ItemData* first = itemOfPiece(a.equip);
    const ItemData* second = itemOfPiece(b.equip);
    // Past this line both items exist, so the comparisons below may read them.
    if (const auto decided = missingItemGoesLast(first, second)) return *decided;
    // Integer division groups the ids by hundreds: 1203 and 1207 both give 12 and go on to
    // quality, while 1301 gives 13 and sorts after them.
    if (first->id / kItemsPerFamily != second->id / kItemsPerFamily) {
        return first->id / kItemsPerFamily < second->id / kItemsPerFamily;
    }
    if (first->Qua != second->Qua) return first->Qua > second->Qua;
    return a.equip->Level > b.equip->Level;
}

/// Where `mover` must stand in its parent to cover `target`, and at which scale. It scales round its centre.
std::pair<Vec2, float> placeOf(const ui::Object& target, const ui::Object& mover) {
    const Handle<ui::Component> parent = mover.parent();
    const Rect bounds = target.rootBounds();
    const Vec2 centre = parent ? parent->fromRoot(bounds.center()) : bounds.center();
    const float scale = mover.width() > 0 ? bounds.width / mover.width() : 1;
    // The position is that of the unscaled corner, because scaling keeps the centre in place. For
    // a 100 by 100 mover and a 50 by 50 target centred on (200, 200), the scale is 0.5 and the
    // position (150, 150), so the picture covers 175 to 225.
    return {centre - mover.size() / 2.0f, scale};
}

}  // namespace

REGISTER_PANEL(DEquipEvolutionPanel);

void DEquipEvolutionPanel::CreateComponents() {
    bindClick("m_close", &DEquipEvolutionPanel::onClose);
    bind(m_ok, "m_ok").onClick.add(this, &DEquipEvolutionPanel::onOk);
    m_money = m_ok->child<ui::Text>("title2");
    bind(attrList, "attrList").itemRenderer = {this, &DEquipEvolutionPanel::RenderListItem};
    attrList->onItemClick.add(this, &DEquipEvolutionPanel::onClickItem);
    bind(holder, "n0/m_model");
    for (int slot = 0; slot < kSlots; ++slot) {
        bind(_select[slot], "n0/icon" + std::to_string(slot)).onClick.add(this, &DEquipEvolutionPanel::onIcon);
        _select[slot]->_key = slot;
    }
    bind(m_light, "c1");
    bind(t0, "t0");
    bind(m_flyItem, "m_flyItem").setVisible(false);
}

void DEquipEvolutionPanel::OnShowed() {
    for (int slot = 0; slot < kSlots; ++slot) {
        _selectEquip[slot] = nullptr;
        _select[slot]->setVisible(false);
    }
    _selectEquipDic.clear();
    // Clearing the index frees the taps again and makes onFlyEnd ignore a landing left from an
    // earlier showing.
    m_flyIndex = kNoFlight;
    m_flyItem->setVisible(false);
    m_ok->setVisible(false);
    m_light->setPage(0);
    updateItem();
}

void DEquipEvolutionPanel::OnHided() {
    if (_model) _model->remove();
    _model = nullptr;
}

void DEquipEvolutionPanel::HandleNotification(int notify_id, const Value&) {
    // The choice is still in place after a failed attempt, so the same pieces are tried again.
    if (notify_id == ID_EquipEvoMoneyBack) onOk();
}

void DEquipEvolutionPanel::updateItem() {
    _itemList.clear();
    _hasId.clear();
    const auto add = [&](const Ref<EquipData>& piece) {
        // The answer is stored by item id, so five pieces of one id cost a single canCombie call.
        // The map is cleared with the list, since the answer depends on what the player holds at
        // the moment.
        const auto [known, inserted] = _hasId.try_emplace(piece->id, false);
        if (inserted) known->second = EquipManager::canCombie(piece);
        _itemList.push_back({.can = known->second, .equip = piece});
    };
    for (const auto& [slot, piece] : DataManager::player->BodyEquip) add(piece);
    for (const Ref<EquipData>& piece : DataManager::player->equip) add(piece);
    // Worn pieces were added first, and the stable sort keeps them ahead of bag pieces that
    // compare equal.
    std::ranges::stable_sort(_itemList, comesBefore);
    attrList->setCount(countOf(_itemList));
}

int DEquipEvolutionPanel::chosenCount() const {
    return static_cast<int>(
        std::ranges::count_if(_selectEquip, [](const Ref<EquipData>& piece) { return bool(piece); }));
}

bool DEquipEvolutionPanel::isBusy() const {
    // The index covers flights in both directions, since cancel sets it too.
    return t0->isPlaying() || m_flyIndex != kNoFlight;
}

int DEquipEvolutionPanel::modeOf(const Ref<EquipData>& equip) const {
    // This test comes first so that the chosen pieces keep their page when all slots are full; the
    // next test would mark them as not fitting.
    if (_selectEquipDic.contains(equip.get())) return kChosen;
    if (chosenCount() >= kSlots) return kNotFitting;
    const Ref<EquipData>& main = _selectEquip[0];
    // With no main piece every candidate is free, because the first one taken becomes the main
    // piece and sets what fits.
    return !main || EquipManager::isCombie(main, equip) ? kFree : kNotFitting;
}

void DEquipEvolutionPanel::RenderListItem(int index, ui::Component& cell) {
    // The evolution lesson points at cells by their place in the list.
    cell.setName(std::to_string(index));
    const EquipCombi& row = _itemList.at(index);
    ItemRener::showItem(cell, row.equip, NAME, true, modeOf(row.equip));
    ItemRener::showRed(cell.findChild<ui::Component>("m_mark"), ItemRener::Dot, row.can ? 1 : 0);
}

void DEquipEvolutionPanel::onClickItem(ui::Component& cell) {
    // A second flight would take over the shared flying item and overwrite the slot that the first
    // landing still has to read.
    if (isBusy()) return;
    const Ref<EquipData> piece = cell._key.ref<EquipData>();
    if (!piece) return;
    if (const auto chosen = _selectEquipDic.find(piece.get()); chosen != _selectEquipDic.end()) {
        cancel(chosen->second, true);
        return;
    }
    if (NewGuideManager::isRunning()) NewGuideManager::NextGuide();

    const Ref<EquipData>& main = _selectEquip[0];
    // The price depends on the main piece alone, so it is written only when this tap fills slot 0.
    // Slot 0 is the one filled here, because cancelling it empties the others as well.
    if (!main) m_money->setText(GlobalFunction::numToStr(EquipManager::combieNeedMoney(piece->id)));
    if (main && !EquipManager::isCombie(main, piece)) return;

    // The search runs from the front, so a gap is filled first: with slots 0 and 2 taken, the next
    // piece goes to slot 1.
    const auto empty = std::ranges::find_if(_selectEquip, [](const Ref<EquipData>& chosen) { return !chosen; });
    if (empty == _selectEquip.end()) return;
    const int slot = static_cast<int>(empty - _selectEquip.begin());
    _selectEquip[slot] = piece;
    _selectEquipDic[piece.get()] = slot;
    // The choice counts from now on, but the slot icon and the list change only in onFlyEnd, which
    // finds its slot through this index.
    m_flyIndex = slot;

    fly(piece, cell, *_select[slot], &DEquipEvolutionPanel::onFlyEnd);
}

void DEquipEvolutionPanel::fly(const Ref<EquipData>& piece, const ui::Object& from, const ui::Object& to,
                               void (DEquipEvolutionPanel::*end)()) {
    ItemRener::showItem(m_flyItem, piece, NAME);
    // Both places are worked out before the item is moved or scaled.
    const auto [start, startScale] = placeOf(from, *m_flyItem);
    const auto [target, targetScale] = placeOf(to, *m_flyItem);
    m_flyItem->setPosition(start);
    m_flyItem->setScale(startScale);
    m_flyItem->setVisible(true);
    m_flyItem->bringToFront();
    m_flyItem->tweenScale(Vec2(targetScale), kFlightSeconds);
    m_flyItem->tweenPosition(target, kFlightSeconds).onComplete(this, end);
}

void DEquipEvolutionPanel::onFlyEnd() {
    if (m_flyIndex == kNoFlight) return;
    m_flyItem->setVisible(false);
    ItemRener::showItem(_select[m_flyIndex], _selectEquip[m_flyIndex]);
    // The rows and their order stay as they are; the list is filled again because the new choice
    // changes what modeOf returns for them.
    attrList->setCount(countOf(_itemList));
    const int chosen = chosenCount();
    if (chosen == kSlots) {
        m_ok->setVisible(true);
        if (!_model) {
            _model = makeRef<ModelRender>();
            _model->change(kReadyEffect, *holder, kEffectPosition, kEffectScale);
        }
    }
    m_light->setPage(chosen);
    // Reset last, since the slot icon above is drawn through the index.
    m_flyIndex = kNoFlight;
}

void DEquipEvolutionPanel::onIcon(ui::TouchEvent& touch) {
    // A tap while a piece flies or the evolution plays would take the main piece away from under it.
    if (isBusy() || !touch.sender) return;
    cancel(tappedSlot(_select, touch), true);
}

void DEquipEvolutionPanel::cancel(int slot, bool withFlight) {
    // Covers a tap that matches no slot as well as a slot that is already empty.
    if (slot < 0 || slot >= kSlots || !_selectEquip[slot]) return;
    const Ref<EquipData> piece = _selectEquip[slot];

    bool isFlying = false;
    if (withFlight) {
        for (int index = 0; index < attrList->count(); ++index) {
            ui::Component& cell = attrList->itemAt(index);
            // Only a cell on the stage can be flown to. If the piece is scrolled out of view, no
            // flight starts and the list is rebuilt at once below.
            if (cell._key.ref<EquipData>() != piece || !cell.isShownOnStage()) continue;
            // The flight must start before the slot is emptied and hidden, as it measures the slot
            // icon.
            fly(piece, *_select[slot], cell, &DEquipEvolutionPanel::onFlyEnd2);
            m_flyIndex = slot;
            isFlying = true;
            break;
        }
    }

    // Without its main piece the materials fit nothing.
    const int first = slot;
    const int last = slot == 0 ? kSlots - 1 : slot;
    for (int emptied = first; emptied <= last; ++emptied) {
        // The map is keyed by the piece's address, so its entry goes before the reference that
        // supplies the address is cleared.
        if (_selectEquip[emptied]) _selectEquipDic.erase(_selectEquip[emptied].get());
        _selectEquip[emptied] = nullptr;
        _select[emptied]->setVisible(false);
    }
    // With a flight under way the rebuild is left to onFlyEnd2.
    if (!isFlying) updateItem();

    // At least one slot is now empty, so the button and the ready effect go. The light follows the
    // count: taking back slot 2 of three leaves page 2, taking back slot 0 leaves page 0.
    m_ok->setVisible(false);
    m_light->setPage(chosenCount());
    if (_model) _model->remove();
    _model = nullptr;
}

void DEquipEvolutionPanel::onFlyEnd2() {
    m_flyItem->setVisible(false);
    updateItem();
    m_flyIndex = kNoFlight;
}

void DEquipEvolutionPanel::onOk() {
    // While the transition plays the pieces are still in their slots, and another confirmation
    // would spend them again.
    if (!isReady() || t0->isPlaying()) return;
    std::vector<Ref<EquipData>> pieces(_selectEquip.begin(), _selectEquip.end());
    old = EquipManager::op_combie(std::move(pieces));
    // A null result leaves the button and the choice untouched, which the retry from
    // HandleNotification relies on.
    if (old) {
        m_ok->setVisible(false);
        t0->play({this, &DEquipEvolutionPanel::onEnd});
    }
    // The lesson is over once the player has tried, even when the gold was short.
    if (NewGuideManager::CurGuideType == NewGuideManager::Type_Compose) {
        NewGuideManager::ConstSaveGuide(NewGuideManager::Type_Compose);
    }
}

void DEquipEvolutionPanel::onEnd() {
    m_ok->setVisible(true);
    // The result screen gets the main piece from slot 0, so it must be opened before cancel
    // empties the slots.
    PanelMgr::ShowPanel(kResultScreen, Params{old, _selectEquip[0]});
    // No icon flies back here; the list is rebuilt at once from what the player now owns.
    cancel(0, false);
}

void DEquipEvolutionPanel::onClose() {
    // Closing waits for the transition, whose end opens the result screen and clears the choice. A
    // flying icon does not hold it up.
    if (!t0->isPlaying()) hide();
}

}  // namespace GameWorld::UI::Panel
