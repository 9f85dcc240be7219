/*
 * Lets the player take several offers from one hand and closes itself after the last. refresh
 * works out how many picks are needed; each click records the offer in _buyed, buys it, and
 * updates both lists and the number still to pick. The last pick starts a short delay, after which
 * OnCanHide hides the panel. _buyed, _needSelectCount and m_talent must agree, since the bought
 * slots are drawn from all three.
 */
#include "screens/fight/DFightShopPanel1.h"

#include <algorithm>

#include "data/config/GlobalConfigManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/EquipManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightShopPanel1);

namespace {

/// After this many cells have rolled in a showing, the others are filled at once.
constexpr int kRolledCells = 6;
constexpr float kHideDelay = 0.8f;
constexpr float kDanceEndDelay = 3;
/// Its monsters dance while the shop is open, and the fight goes on meanwhile.
constexpr int kDanceChapter = 1;
constexpr int kDanceStage = 7;

}  // namespace

bool DFightShopPanel1::pausesFight() {
    return FightManager::CurChapter != kDanceChapter && FightManager::CurLevel != kDanceStage;
}

void DFightShopPanel1::CreateComponents() {
    FightShopScreen::CreateComponents();
    bind(m_listBuyed, "n16");
    bind(m_needBuyTF, "n17");
    m_listBuyed->itemRenderer = {this, &DFightShopPanel1::RenderListBuyed};
    m_list->onItemClick.add(this, &DFightShopPanel1::clickItem);
}

void DFightShopPanel1::OnShowed() {
    _nCountPlayer = 0;
    _playScroll = false;
    // Picks of an earlier showing must go before showShop, since their positions point into the
    // old hand.
    _buyed.clear();
    FightManager::WaveNode(FightManager::kNodeShop1);
    FightManager::RemoveCarMonster();
    if (pausesFight()) FightManager::pause(true);
    showShop();
    closeIfEmpty();
}

void DFightShopPanel1::refresh() {
    FightShopScreen::refresh();
    const FightCfg::C_f_talent_lib* library = libraryRow();
    // Zeros in the hand are not counted as offers. A hand of 12, 0 and 31 has two, so a library
    // asking for 3 needs 2 picks and one asking for 0 needs 1. Without offers the need is 0, and
    // clamp is not called with an upper bound below its lower one.
    const int offers =
        static_cast<int>(std::count_if(m_talent.begin(), m_talent.end(), [](int id) { return id != 0; }));
    // A short hand could never be finished otherwise, nor one that asks for no pick at all.
    _needSelectCount = offers > 0 ? std::clamp(library ? library->select : 0, 1, offers) : 0;
    m_listBuyed->setCount(_needSelectCount);
    showNeed();
}

void DFightShopPanel1::showNeed() {
    m_needBuyTF->setText(GlobalConfigManager::getContent("talent_27", _needSelectCount - countOf(_buyed)));
}

bool DFightShopPanel1::rollsCell() {
    if (_playScroll) return false;
    // The sixth call sets the flag but still returns true, so six cells roll and the seventh is
    // the first that does not.
    if (++_nCountPlayer >= kRolledCells) _playScroll = true;
    return true;
}

void DFightShopPanel1::RenderListBuyed(int index, ui::Component& slot) {
    ui::Controller& filled = slot.controller("c2");
    ui::Object& level = slot.child("m_level");
    if (index >= countOf(_buyed)) {
        slot._key = {};
        slot.child("m_icon1").setIcon(EquipManager::getIconPath(IconKind::Fight, 0));
        slot.setEnabled(false);
        level.setText("");
        filled.setPage(0);
        return;
    }
    filled.setPage(1);
    // _buyed keeps the order of picking, so slot 0 shows the first pick; the stored position leads
    // back to its id in m_talent.
    const int position = std::next(_buyed.begin(), index)->second;
    const int id = m_talent.at(position);
    const FightCfg::C_f_talent* record = TalentManager::getTalentConfig(id);
    slot._key = id;
    int lv = 0;
    TalentManager::findTalentValue(id, lv);
    level.setText(GlobalConfigManager::getContent("gift_color_" + std::to_string(lv), lv));
    level.setVisible(true);
    slot.child("m_icon1").setIcon(EquipManager::getIconPath(IconKind::Fight, record ? record->icon : 0));
    slot.setEnabled(true);
}

void DFightShopPanel1::clickItem(ui::Component& cell) {
    // The count check also stops clicks during the delay before hiding.
    if (!cell._key.isInteger() || !_canBuy || countOf(_buyed) >= _needSelectCount) return;
    const int id = cell._key.toInt();
    if (!_buyed.contains(id)) _buyed[id] = cell._obj.toInt();
    picked.push_back(id);

    // The last pick counts as the last one of the library, also when the hand was short.
    const FightCfg::C_f_talent_lib* library = libraryRow();
    const bool isLast = countOf(_buyed) >= _needSelectCount;
    // With a library of 3 picks and a hand of 2 offers, the two purchases pass 1 and then 3.
    TalentManager::buy(id, isLast && library ? library->select : countOf(_buyed));

    updateHp();
    m_listBuyed->setCount(_needSelectCount);
    m_list->setCount(countOf(m_talent));
    showNeed();
    continueFight(id, FightManager::isDeployOpen());
    if (isLast) timers().after(kHideDelay, this, &DFightShopPanel1::OnCanHide);
}

void DFightShopPanel1::OnCanHide() {
    FightManager::WaveNode(FightManager::kNodeShop2);
    hide();
}

void DFightShopPanel1::OnHided() {
    timers().remove(this, &DFightShopPanel1::OnCanHide);
    NotificationIDsMgr::send(ID_TopBubbles, false);
    removeShopkeeper();
    // Must ask the same question as OnShowed, or a pause could stay on, or be lifted without
    // having been set.
    if (pausesFight()) FightManager::pause(false);
    closeForTheGuns();
    CloseUpManager::Restore();
    if (FightManager::CurChapter == kDanceChapter && FightManager::CurLevel == kDanceStage) {
        // Not tied to the panel, so it still runs after the panel has closed.
        timers().after(kDanceEndDelay, &FightManager::onStopDance);
    }
}

}  // namespace GameWorld::UI::Panel
