/*
 * Lists the gifts that PlaceManager creates when the panel is shown, and opens an item tip for the
 * one tapped. The rows are moved into _awd before the count is set, because the renderer reads
 * them from there.
 */
#include "screens/progression/DPlaceGiftPanel.h"

#include "meta/PlaceManager.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kId = 0, kCount = 1;

}  // namespace

REGISTER_PANEL(DPlaceGiftPanel);

void DPlaceGiftPanel::CreateComponents() {
    bindClick("m_close", &DPlaceGiftPanel::onClickClose);
    bind(GetBtn, "GetBtn");
    bind(m_list, "m_list").itemRenderer = {this, &DPlaceGiftPanel::RenderListItem};
    m_list->onItemClick.add(this, &DPlaceGiftPanel::onClickItem);
}

void DPlaceGiftPanel::OnShowed() {
    if (std::optional<AwardRows> gifts = PlaceManager::createGift()) {
        _awd = std::move(*gifts);
        m_list->setCount(countOf(_awd));
    }
    // The notice for an empty list follows the list's own count, so it also covers a result with
    // no rows.
    child("m_none").setVisible(m_list->count() == 0);
}

void DPlaceGiftPanel::RenderListItem(int index, ui::Component& item) {
    if (index >= countOf(_awd)) return;
    const std::vector<int>& row = _awd[index];
    ItemRener::showItem(item, row.at(kId), NAME, row.at(kCount), false, nullptr, false, 0, true);
}

void DPlaceGiftPanel::onClickItem(ui::Component& item) {
    // Only an entry whose key is an item id opens a tip.
    if (item._key.is<int16_t>()) PanelMgr::showItemTip(item._key.as<int16_t>(), false);
}

}  // namespace GameWorld::UI::Panel
