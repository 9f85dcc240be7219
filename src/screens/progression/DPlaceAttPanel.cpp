/*
 * Lists the planted plots, with their income or their drop values, and on the gift view also the
 * items of the gift library. OnShowed sets the page first because RenderListItem reads it to
 * choose the text, then collects the plots, sizes the list and fits the frame around it. _fruit
 * and m_item back the two lists, so they are filled before the counts are set.
 */
#include "screens/progression/DPlaceAttPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/PlaceManager.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr float kListHeight = 1070;
constexpr int kPrice = 1;
constexpr float kFrameMargin = 70;

}  // namespace

REGISTER_PANEL(DPlaceAttPanel);

void DPlaceAttPanel::CreateComponents() {
    bindClick("m_close", &DPlaceAttPanel::onClickClose);
    bind(m_list, "m_list").itemRenderer = {this, &DPlaceAttPanel::RenderListItem};
    bind(m_list2, "n12").itemRenderer = {this, &DPlaceAttPanel::RenderListItem2};
    m_list2->onItemClick.add(this, &DPlaceAttPanel::onClickItem);
    bind(c1, "c1");
}

void DPlaceAttPanel::OnShowed() {
    const bool income = _params.isInteger() && _params.toInt() == 1;
    c1->setPage(income ? kIncome : kGift);

    _fruit.clear();
    // An opened plot that is not planted has time 0 and is left out.
    for (const auto& [plot, data] : DataManager::player->fruitsData) {
        if (data->time > 0) _fruit.push_back(plot);
    }
    m_list->setCount(countOf(_fruit));
    // The list first grows to hold all rows and is then cut to the maximum height; fitFrame has to
    // come after both, since it measures the result.
    m_list->resizeToFit();
    if (m_list->height() > kListHeight) m_list->setHeight(kListHeight);

    if (!income) {
        m_item = PlaceManager::giftLibrary();
        m_list2->setCount(m_item ? m_item->list.rowCount() : 0);
    }
    fitFrame();
}

// The frame ends under its rows: two planted plots leave no empty window.
void DPlaceAttPanel::fitFrame() {
    const Handle<ui::Component> rows = m_list->parent();
    const Handle<ui::Component> frame = child("m_close").parent();
    // For example, rows at y 200 with height 500 give a frame of 770.
    if (rows && frame) frame->setHeight(rows->y() + rows->height() + kFrameMargin);
}

void DPlaceAttPanel::RenderListItem(int index, ui::Component& item) {
    if (index >= countOf(_fruit)) return;
    const int plot = _fruit[index];
    const PlaceCfg::C_p_fruits* row = PlaceManager::getFruits(plot);
    if (!row) return;
    // The plot's own sign, as the orchard shows it: the portraits by number are the player's, not the fruit's.
    item.child<ui::Image>("m_icon").setUrl(EquipManager::getIconPath(IconKind::Zombie, row->icon));
    const std::string name = GlobalConfigManager::getContent(row->n);
    auto& text = item.child<ui::Text>("m_name");
    if (c1->page() == kGift) {
        text.setText(GlobalConfigManager::getContent("place_29", name, row->drop));
        return;
    }
    // The plot number was taken from this same map in OnShowed, so the lookup relies on the entry
    // still being there.
    const FruitsData& data = *DataManager::player->fruitsData.at(plot);
    // A row too short to hold a price counts as 0, and the plot then shows only its added income.
    const int price = row->att.size() > kPrice ? row->att[kPrice] : 0;
    const int perPeriod = price + PlaceManager::GetAddAtt(*row, data);
    text.setText(name + GlobalConfigManager::getContent("place_31", PlaceManager::perMinute(perPeriod)));
}

void DPlaceAttPanel::RenderListItem2(int index, ui::Component& item) {
    // Row 0 of the library is skipped, so entry 0 shows row 1. With a size of 4, index 2 reads row
    // 3 and index 3 is refused.
    if (!m_item || index + 1 >= m_item->list.size()) return;
    const int id = m_item->list[index + 1][1];
    ItemRener::showItem(item, id, NAME, 0, false, nullptr, false, 0, true);
}

void DPlaceAttPanel::onClickItem(ui::Component& item) {
    if (item._key.is<int16_t>()) PanelMgr::showItemTip(item._key.as<int16_t>(), true);
}

}  // namespace GameWorld::UI::Panel
