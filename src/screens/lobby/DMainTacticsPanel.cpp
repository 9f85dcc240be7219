/*
 * Fills a list with one row for each entry of the packages table and three slots with what the
 * player carries. Rows and slots keep no state of their own beyond a package id: they read
 * `TacticalPackageManager` and the player data afresh each time they are drawn. Clicks go back to
 * the manager and change nothing on screen by themselves. The redraw comes with the notifications
 * the panel listens for, which refresh the rows made so far and, for a change of equipment, the
 * slots too.
 */
#include "screens/lobby/DMainTacticsPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/TacticalCfg.h"
#include "data/player/PlayerData.h"
#include "meta/DataManager.h"
#include "meta/TacticalPackageManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

using Tactics = TacticalPackageManager;

constexpr const char* kTipsScreen = "DMain_TacticsTipsPanel";

// Pages of a slot's "c1".
constexpr int kSlotFilled = 1;
// Pages of the level button's "c1".
constexpr int kLevelCost = 0;
constexpr int kLevelTop = 2;
// Pages of the buy button's "c1".
constexpr int kPriceInGold = 1;
// Pages of a level mark.
constexpr int kMarkReached = 2;
constexpr int kMarkCurrent = 1;
constexpr int kMarkAhead = 0;

// Elements of a cost row.
constexpr int kCostItem = 1;
constexpr int kCostCount = 2;

// Entries count from 1, so list index 0 shows `packages()[1]`; `renderRow` adds the one.
const CfgList<TacticalCfg::C_t_cfg>& packages() {
    return GlobalConfigManager::TacticalCfg()->cfg;
}

}  // namespace

REGISTER_PANEL(DMainTacticsPanel);

// Looks up the row's widgets and hooks its clicks once; the package itself appears only with
// `update`. Inside the initialisers' parentheses, `obj` and `index` are the parameters, which hide
// the members of the same name.
DMainTacticsPanel::Render::Render(ui::Component& obj, int index)
    : index(index),
      obj(obj),
      item(GlobalFunction::GetTacticalBtn2(obj.child<ui::Component>("n18"))),
      name(obj.child<ui::Text>("n8")),
      levelBtn(GlobalFunction::GetCommonbtn(obj.child("n4"))),
      buyBtn(GlobalFunction::GetCommonbtn(obj.child("n5"))),
      equipBtn(obj.child<ui::Button>("n6")),
      equipctr(obj.controller("equ")),
      equipctr2(obj.child<ui::Component>("n6").controller("button")),
      unlockctr(obj.controller("c1")),
      unlock(obj.child<ui::Text>("n13")) {
    // The ten marks are "n17" to "n26" inside "n7".
    for (int mark = 0; mark < kTrackMarks; ++mark) {
        progctr[mark] = obj.child<ui::Component>("n7/n" + std::to_string(17 + mark)).controller("c1");
    }
    item.typectr->setPage(0);
    item.btntips->onClick.add(this, &Render::onClickTips);
    levelBtn.onClick().add(this, &Render::onClickLevel);
    buyBtn.onClick().add(this, &Render::onClickBuy);
    equipBtn->onClick.add(this, &Render::onClickEquip);
}

// Sets `id` before anything else, because `showLock` and the click handlers work from it.
void DMainTacticsPanel::Render::update() {
    const TacticalCfg::C_t_cfg& cfg = packages()[index];
    id = cfg.id;
    const std::vector<int>& carried = DataManager::player->EquipTaci;
    equipctr2->setPage(std::ranges::count(carried, id) > 0 ? 1 : 0);
    item.setIcon(id);
    name->setText(GlobalFunction::getItemName(static_cast<int16_t>(id)));

    if (Tactics::IsActive(id)) {
        unlockctr->setPage(0);
        const int level = Tactics::GetTactPagLevel(id);
        const int last = Tactics::GetlevelMax(id);
        if (level < last) {
            levelBtn.typectr->setPage(kLevelCost);
            // A level without a cost row is taken for nothing, as the rules allow.
            const IntRows* costs = Tactics::GetLevelCost(id, level + 1);
            // The cost looked up is that of the next level: at level 3, the one for level 4. The
            // pointer may be null, so it is tested before the row count; null and empty both end
            // in the blank button below.
            if (costs && costs->rowCount() > 0) {
                const IntList& cost = (*costs)[1];
                levelBtn.title->setText(
                    GlobalFunction::itemNumStringById(static_cast<int16_t>(cost[kCostItem]), cost[kCostCount], true));
                levelBtn.setItem(cost[kCostItem]);
            } else {
                // Clears the text and hides the icon, or the row would go on showing the cost of
                // the level before.
                levelBtn.title->setText("");
                levelBtn.item->setVisible(false);
            }
        } else {
            levelBtn.typectr->setPage(kLevelTop);
        }
        buyBtn.title->setText(std::to_string(Tactics::GetBuyMoney(id)));
        buyBtn.setItem(ItemId::Gold);
        buyBtn.typectr->setPage(kPriceInGold);
        if (cfg.show == 1) {
            for (int mark = 0; mark < kTrackMarks; ++mark) {
                // At level 3, marks 0 to 2 are reached, mark 3 is current and 4 to 9 lie ahead.
                // From level 10 on, all ten are reached.
                progctr[mark]->setPage(mark < level ? kMarkReached : mark == level ? kMarkCurrent : kMarkAhead);
            }
        }
        const Ref<TactPagData> owned = Tactics::GetTactPagData(id);
        item.Tex->setText(GlobalConfigManager::getContent("Tactical_3", owned->num(), cfg.hold));
    } else {
        unlockctr->setPage(1);
        showLock();
    }
    // Copies the lock page, 0 for active and 1 for locked, so it has to follow both branches.
    equipctr->setPage(unlockctr->page());
}

// An empty rule leaves the text as it was.
void DMainTacticsPanel::Render::showLock() {
    const std::string rule = Tactics::UnlockText(id);
    if (!rule.empty()) unlock->setText(rule);
}

void DMainTacticsPanel::Render::onClickTips() {
    PanelMgr::ShowPanel(kTipsScreen, id);
}

void DMainTacticsPanel::Render::onClickLevel() {
    Tactics::Level(id);
}

// Reads price and gold afresh on each call, so it can also serve as the callback handed to
// `noMoney`. A package that is not active is priced at 0.
void DMainTacticsPanel::Render::onClickBuy() {
    const int cost = Tactics::IsActive(id) ? Tactics::GetBuyMoney(id) : 0;
    const int gold = DataManager::player->Money;
    if (gold < cost) {
        // Asks for the shortfall only: with a price of 500 and 320 gold in hand, that is 180.
        GlobalFunction::noMoney(ItemId::Gold, cost - gold, {this, &Render::onClickBuy});
        return;
    }
    const Ref<TactPagData> owned = Tactics::GetTactPagData(id);
    // A package without a record counts as none held. Once the held number reaches the limit, a
    // tip takes the place of the purchase.
    if (owned && owned->num() >= Tactics::GetHold(id)) {
        PanelMgr::showTip(GlobalConfigManager::getContent("Tactical_7"));
        return;
    }
    Tactics::Buy(id, cost);
}

void DMainTacticsPanel::Render::onClickEquip() {
    Tactics::Equip(id, true);
}

DMainTacticsPanel::DMainTacticsPanel()
    : BasePanel(NAME, {ID_UpdateTactical, ID_TacticalLevelSucceed, ID_UpdateTacticalEquip}) {}

void DMainTacticsPanel::CreateComponents() {
    int slot = 0;
    for (const char* path : {"n28", "n29", "n30"}) {
        GlobalFunction::TacticalButton2& button = equipItems[slot];
        button = GlobalFunction::GetTacticalBtn2(child<ui::Component>(path));
        button.typectr->setPage(kSlotFilled);
        // The close button carries its slot number, which `onClickUnEquip` reads back as an int;
        // the two types must stay the same.
        button.btnclose->_obj = slot;
        button.btnclose->onClick.add(this, &DMainTacticsPanel::onClickUnEquip);
        ++slot;
    }
    bind(list, "n11");
    // Has to be set before `OnShowed` gives the list its count, since the list fills its rows
    // through it.
    list->itemRenderer = {this, &DMainTacticsPanel::renderRow};
}

void DMainTacticsPanel::OnShowed() {
    updateEquip();
    list->setCount(packages().rowCount());
}

void DMainTacticsPanel::HandleNotification(int notify_id, const Value& /*arg*/) {
    if (notify_id == ID_UpdateTacticalEquip) updateEquip();
    updateRows();
}

// Hides each slot first and shows it again only if it holds a package. The carried list may be
// shorter than three: with one package in it, slots 1 and 2 count as empty, just like a slot
// holding `kEmptySlot`.
void DMainTacticsPanel::updateEquip() {
    if (!isReady()) return;
    const std::vector<int>& carried = Tactics::GetEquip();
    for (int slot = 0; slot < kSlots; ++slot) {
        GlobalFunction::TacticalButton2& button = equipItems[slot];
        button.setVisible(false);
        const int id = slot < countOf(carried) ? carried[slot] : Tactics::kEmptySlot;
        if (id == Tactics::kEmptySlot) continue;
        button.setVisible(true);
        button.setIcon(id);
        const Ref<TactPagData> owned = Tactics::GetTactPagData(id);
        button.Tex2->setText(std::to_string(owned ? owned->num() : 0));
    }
}

// Reaches only rows that `renderRow` has already made; the others read current data when they are
// first drawn.
void DMainTacticsPanel::updateRows() {
    if (!isReady()) return;
    for (auto& [index, render] : renders) render->update();
}

// Makes one `Render` per list index and keeps it, because its constructor adds click handlers and
// a second one on the same component would answer each tap twice. Later calls only update it.
void DMainTacticsPanel::renderRow(int index, ui::Component& obj) {
    Ref<Render>& render = renders[index];
    if (!render) render = makeRef<Render>(obj, index + 1);
    render->update();
}

void DMainTacticsPanel::onClickUnEquip(ui::TouchEvent& event) {
    Tactics::UnEquip(event.sender->_obj.as<int>());
}

}  // namespace GameWorld::UI::Panel
