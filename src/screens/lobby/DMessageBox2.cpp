/*
 * Prices the missing gold in gems when the box opens, and on OK either trades the gems for it or
 * sends the player to the shop. `OnShowed` stores both amounts, and `onOk` charges exactly those.
 * After a purchase the stored callback is run again with its parameters.
 */
#include "screens/lobby/DMessageBox2.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "data/config/ShopCfg.h"
#include "data/player/Ids.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kPricingPack = 2;
constexpr int kShopTab = 4;

/// What that much gold costs at the rate of the shop's pack, rounded up.
int gemPriceOf(int gold) {
    // If the pack's `p` is 20 and it yields 1000 gold, 130 missing gold comes to 2.6 and costs 3
    // gems.
    const ShopCfg::C_s_buy& pack = GlobalConfigManager::ShopCfg()->buy1[kPricingPack];
    const int64_t product = int64_t{pack.m} * PlaceManager::fruits_money();
    const float packGold = static_cast<float>(product) / GlobalConfigManager::PlaceCfg2()->time;
    return ceilToInt(static_cast<float>(pack.p) / packGold * static_cast<float>(gold));
}

}  // namespace

REGISTER_PANEL(DMessageBox2);

void DMessageBox2::CreateComponents() {
    m_close = bindClick("m_close", &DMessageBox2::onClickClose);
    m_ok = bindClick("n12", &DMessageBox2::onOk);
    bind(m_gold, "m_gold");
}

void DMessageBox2::OnShowed() {
    _money = _params.as<int>();
    _diamonds = gemPriceOf(_money);
    m_gold->setText(std::to_string(_money));
    m_ok->setText("×" + std::to_string(_diamonds));
}

void DMessageBox2::onOk() {
    // Copies, because the retry may run short again and reopen this box.
    const BoxCallback retry = ok_fun;
    const Params params = call_params;
    // Hidden before the retry: hiding afterwards would close the box that the retry may have
    // reopened.
    hide();
    if (DataManager::player->Diamonds < _diamonds) {
        PanelMgr::ShowPanel("DMainPanel", kShopTab);
        return;
    }
    PlayerManager::updateMoney(ItemId::Gems, -_diamonds, true, "game", "coinsnotenough");
    PlayerManager::updateMoney(ItemId::Gold, _money);
    if (retry) retry(params);
}

}  // namespace GameWorld::UI::Panel
