/*
 * Offers the ways to eat a station's fruit and passes the decision on. OnShowed copies the fruit
 * from the parameters into _data and picks the page, and the button handlers later read that copy.
 * The plain and gem buttons end in PlaceManager::OnUseVariationFruit, while the video button hands
 * the fruit to advManager; each handler then closes the panel.
 */
#include "screens/progression/DplaceEatPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "data/player/PlayerManager.h"
#include "meta/advManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

/// The pages of "c1".
enum Page { kKiwi, kVariationFruit };
/// [_, item id, price]
constexpr int kPriceItem = 1, kPrice = 2;

constexpr Color kShortColor = Color::rgb(0xE23B3B);
constexpr Color kPlainColor = Color::rgb(0xFFFFFF);

}  // namespace

REGISTER_PANEL(DplaceEatPanel);

void DplaceEatPanel::CreateComponents() {
    bindClick("m_close", &DplaceEatPanel::onClickClose);
    bind(c1, "c1");
    bind(ord_btn, "n10");
    bind(adv_diamond_btn, "n20");
    needmoney_lb = &adv_diamond_btn->child<ui::Text>("n6");
    bind(adv_video_btn, "n19");
    for (auto [button, action] : {std::pair{ord_btn, &DplaceEatPanel::onOrd},
                                  {adv_diamond_btn, &DplaceEatPanel::onDiamond},
                                  {adv_video_btn, &DplaceEatPanel::onVideo}}) {
        // Handlers already on the button go first, so a press runs one action and not two.
        button->onClick.clear();
        button->onClick.add(this, action);
    }
}

void DplaceEatPanel::OnShowed() {
    advManager::prepareVideo();
    _data = _params.valueOr(FruitData{});
    if (_data.type != Growth::VariationFruit) {
        c1->setPage(kKiwi);
        return;
    }
    c1->setPage(kVariationFruit);
    const IntList& price = GlobalConfigManager::PlaceCfg2()->useKiwiMoney;
    needmoney_lb->setText(GlobalConfigManager::getContent("DFightEnter2_1", price[kPrice]));
    const int owned = PlayerManager::getItemNum(static_cast<int16_t>(price[kPriceItem]));
    // Owning exactly the price is enough: with a price of 20, 19 owned shows red and 20 shows
    // white.
    needmoney_lb->setColor(owned < price[kPrice] ? kShortColor : kPlainColor);
}

void DplaceEatPanel::onOrd() {
    PlaceManager::OnUseVariationFruit(_data, false);
    hide();
}

void DplaceEatPanel::onDiamond() {
    PlaceManager::OnUseVariationFruit(_data, true);
    hide();
}

void DplaceEatPanel::onVideo() {
    advManager::playVoide(VideoReward::VariationFruit, _data);
    hide();
}

}  // namespace GameWorld::UI::Panel
