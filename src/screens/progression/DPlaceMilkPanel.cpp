/*
 * Fills a list of shop skins and a detail pane for the selected one, both read from the milkShop
 * table. Skins are numbered from 1, and curSelect carries that number between the list, the pane
 * and the action button. A tap, a notification and a normal opening all end in update(), which
 * redraws the pane. The button only calls PlaceManager; the pane and the list are redrawn when
 * ID_ChangeMilkSkin arrives.
 */
#include "screens/progression/DPlaceMilkPanel.h"

#include <fmt/format.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "platform/ui/Ui.h"
#include "ui/BaseTabPanel.h"
#include "ui/renders/MilkRender.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

/// The pages of "c1", the action.
enum Action { kUnlock, kInUse, kInvalid, kUse, kCannotUnlock };
/// The pages of a list item's "c1".
enum ItemPage { kOwnedOrReady, kItemInUse, kLocked };

/// [_, kind, item id, count]
constexpr int kOpenKind = 1, kOpenItem = 2, kOpenCount = 3;
constexpr int kByItem = 1;
constexpr int kSkinOfItem = 2;

// True for the skin in use as well, since that state also differs from SkinNotOwned; code that
// wants an idle skin tests inUse() too.
bool owned(int index) {
    return PlaceManager::milkSkinState(index) != PlaceManager::SkinNotOwned;
}

bool inUse(int index) {
    return PlaceManager::milkSkinState(index) == PlaceManager::SkinInUse;
}

}  // namespace

REGISTER_PANEL(DPlaceMilkPanel);

void DPlaceMilkPanel::CreateComponents() {
    bind(m_list, "n50").itemRenderer = {this, &DPlaceMilkPanel::RenderListItem};
    m_list->onItemClick.add(this, &DPlaceMilkPanel::onItemClick);
    bind(m_name, "Name");
    bind(m_bonus, "V1");
    bind(m_cost, "Value2");
    bind(m_active, "n51").onClick.add(this, &DPlaceMilkPanel::onActive);
    bind(m_action, "c1");
    bind(m_preview, "n54");
    _milkRender = makeRef<MilkRender>(*m_preview, true);
    bind(m_costIcon, "n56");
    bind(m_source, "n58");
}

void DPlaceMilkPanel::OnShowed() {
    _shopCfg = &GlobalConfigManager::PlaceCfg2()->milkShop;
    m_list->setCount(_shopCfg->rowCount());

    if (_params.is<int16_t>()) {
        std::vector<int> skin;
        // On success slot 2 of the filled list is the skin that the item unlocks. An item that is
        // not a milk item leaves the selection and the details as they were.
        if (!PlaceManager::isMilkItem(_params.as<int16_t>(), skin)) return;
        curSelect = skin[kSkinOfItem];
    } else {
        curSelect = DataManager::player->milkUsing;
    }
    // List items count from 0 and skins from 1, so skin 3 is list item 2.
    m_list->setSelectedIndex(curSelect - 1);
    update(curSelect);
}

void DPlaceMilkPanel::OnHided() {
    _milkRender->clear();
}

void DPlaceMilkPanel::HandleNotification(int, const Value&) {
    // Setting the count again makes the list render its rows anew, so their dots and pages follow
    // the changed state.
    m_list->setCount(_shopCfg->rowCount());
    update(curSelect);
}

void DPlaceMilkPanel::onClickClose() {
    // Climbs to the nearest enclosing tab panel and hides that one by name; this panel hides
    // itself only when no ancestor is a tab panel.
    for (Handle<ui::Component> above = parent(); above; above = above->parent()) {
        if (const Handle<BaseTabPanel> host = above.as<BaseTabPanel>()) {
            PanelMgr::hide(host->strName);
            return;
        }
    }
    hide();
}

void DPlaceMilkPanel::onItemClick(ui::Component& item) {
    if (!item._key.isInteger()) return;
    curSelect = item._key.toInt();
    update(curSelect);
}

void DPlaceMilkPanel::onActive() {
    if (inUse(curSelect)) return;
    if (owned(curSelect)) {
        PlaceManager::useSkin(curSelect);
    } else {
        PlaceManager::milkActiveSkin(curSelect);
    }
}

void DPlaceMilkPanel::RenderListItem(int index, ui::Component& item) {
    const int row = index + 1;
    const PlaceCfg::C_p_milkShop* skin = _shopCfg->find(row);
    if (!skin) return;
    // onItemClick reads this key back to learn which skin was tapped.
    item._key = row;
    item.child<ui::Image>("n4").setUrl(fmt::format("ui://milkIcon/icon_{}", skin->icon));
    const bool canUnlock = PlaceManager::milkCanLock(row);
    ItemRener::showRed(item.findChild<ui::Component>("n12"), ItemRener::Dot, !owned(row) && canUnlock ? 1 : 0);
    // A skin that can be unlocked shares its page with the owned ones; the red dot tells them
    // apart.
    item.controller("c1").setPage(inUse(row) ? kItemInUse : owned(row) || canUnlock ? kOwnedOrReady : kLocked);
}

void DPlaceMilkPanel::update(int index) {
    if (DataManager::player->milkUsing >= _shopCfg->size()) return;
    // A selection of 0 or less shows the first skin; curSelect itself is not changed.
    const int idx = index < 2 ? 1 : index;
    const PlaceCfg::C_p_milkShop* skin = _shopCfg->find(idx);
    if (!skin) return;

    if (skin->att) {
        m_bonus->setText(skin->att[1] >= 0 ? std::string(GlobalConfigManager::getContent("place_1", skin->att[1]))
                                           : std::string());
    } else if (skin->player_att) {
        m_bonus->setText(GlobalFunction::attName(skin->player_att[1], skin->player_att[2]));
    } else {
        m_bonus->setText("");
    }
    m_source->setText(GlobalConfigManager::getContent(skin->text));

    const bool isOwned = owned(idx);
    const bool canUnlock = PlaceManager::milkCanLock(idx);
    // The order decides: invalid overrides ownership, and the last branch is left with skins that
    // are not owned but can be unlocked.
    if (skin->invalid) {
        m_action->setPage(kInvalid);
    } else if (isOwned && !inUse(idx)) {
        m_action->setPage(kUse);
    } else if (!isOwned && !canUnlock) {
        m_action->setPage(kCannotUnlock);
    } else if (inUse(idx)) {
        m_action->setPage(kInUse);
    } else {
        m_action->setPage(kUnlock);
    }

    if (!isOwned) {
        if (!skin->open) {
            m_cost->setText("");
        } else if (skin->open[kOpenKind] == kByItem) {
            const auto item = static_cast<int16_t>(skin->open[kOpenItem]);
            m_cost->setText(GlobalConfigManager::getContent(
                "milk_1", GlobalFunction::itemNumStringById(item, skin->open[kOpenCount], true)));
        }
    }
    if (skin->open) GlobalFunction::showItemIcon(static_cast<int16_t>(skin->open[kOpenItem]), *m_costIcon);
    m_name->setText(GlobalConfigManager::getContent(skin->n));
    // Each skin brings its own offset for the preview.
    m_preview->setPosition({static_cast<float>(skin->px), static_cast<float>(skin->py)});
    _milkRender->show(idx);
    m_active->setEnabled(canUnlock || (isOwned && !inUse(idx)));
}

}  // namespace GameWorld::UI::Panel
