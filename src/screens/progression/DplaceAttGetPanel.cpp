#include "screens/progression/DplaceAttGetPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/EquipCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

/// The pages of "c1".
enum Page { kMoney, kAttribute };
/// [_, id, value]
constexpr int kId = 1, kValue = 2;
constexpr float kPayDelay = 0.5f;
constexpr int kFlyingCoins = 10;
constexpr int kScatter = 200;

}  // namespace

REGISTER_PANEL(DplaceAttGetPanel);

void DplaceAttGetPanel::CreateComponents() {
    bindClick("m_close", &DplaceAttGetPanel::onClickClose);
    bind(c1, "c1");
    bind(sure_btn, "n7");
    sure_btn->onClick.clear();
    sure_btn->onClick.add(this, &DplaceAttGetPanel::onClickClose);
    auto& money = child<ui::Component>("n6");
    ord_lb = &money.child<ui::Text>("n2");
    money_ico = &money.child<ui::Image>("n0");
    adv_lb = &child<ui::Component>("n8").child<ui::Text>("n2");
}

void DplaceAttGetPanel::OnShowed() {
    const FruitReword* reward = _params.tryAs<FruitReword>();
    if (!reward || reward->reword.size() <= kValue) return;
    const int id = reward->reword[kId];
    const int value = reward->reword[kValue];

    if (reward->type == Growth::Kiwi) {
        c1->setPage(kMoney);
        ord_lb->setText(std::to_string(value));
        // The money is paid even when the screen is closed sooner, so the timer is no one's but the game's.
        const Vec2 from = GlobalFunction::centreInRoot(*money_ico);
        timers().add(kPayDelay, 1, {forever, [id, value, from] {
                                        PlayerManager::addItem(static_cast<int16_t>(id), value, true, false, true);
                                        GlobalFunction::flyMoney(ItemId::Gold, from, kScatter, kScatter, kFlyingCoins);
                                    }});
        return;
    }

    c1->setPage(kAttribute);
    const std::string key = GlobalConfigManager::EquipCfg2()->attName2.valueOr(id);
    // Spelt as every bonus of the orchard is, "Health +40", and a rate as its percentage.
    adv_lb->setText(GlobalConfigManager::getContent("FruitAttname_3", GlobalConfigManager::getContent(key),
                                                    GlobalFunction::attName(id, value, true, true)));
    int& total = DataManager::player->FruitAtts[id];
    total = saturate(int64_t{total} + value);
    // The attributes may have been worked out already, before this bonus.
    PlayerManager::resetPlayerAtt();
    DataManager::saveData();
}

}  // namespace GameWorld::UI::Panel
