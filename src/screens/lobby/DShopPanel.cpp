/*
 * Draws the shop page from the config tables and the player's data, and hands purchases to
 * ShopManager. A chest's state is worked out in updateBox, which picks its page and sets a
 * deadline; a once-a-second timer turns the deadlines into countdown texts and calls updateBox
 * again when one passes. The page shown on a chest is also the way of paying that a click sends.
 * Table rows count from 1 while lists and arrays count from 0, so row numbers are carried on the
 * list items. A finished purchase comes back as a notification that redraws its section.
 */
#include "screens/lobby/DShopPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/ShopCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/ShopManager.h"
#include "meta/advManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "services/LogEventManager.h"
#include "ui/renders/ModelRender.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

// Pages of a chest's controller, which are also how `op_prize` is paid.
constexpr int kPageGems = ShopManager::WithGems;
constexpr int kPageKeys = ShopManager::WithKeys;
constexpr int kPageFree = ShopManager::ForFree;

// The gold section lies below the gems, so that both scroll positions can be reached.
constexpr float kGoldScroll = 2000;
constexpr float kGemsScroll = 1000;

constexpr const char* kChestEffect = "Effect/173/Effect_173.prefab";
constexpr const char* kTenChestEffect = "Effect/202/Effect_202_5.prefab";
constexpr Vec3 kEffectPosition{0, 0, 600};
constexpr float kChestEffectScale = 70;
constexpr float kTenChestEffectScale = 120;
/// Row effects of the gem list are numbered after those of the gold list.
constexpr int kGemModelBase = 10;

constexpr float kStaySeconds = 15;
constexpr int kSecondsPerHour = 3600;

// Pages of a pack's button: "c2" is whether it costs gems, "c1" whether it shows a bonus.
constexpr int kBonusShown = 0;
constexpr int kBonusHidden = 1;
constexpr int kGoldButton = 2;
// Pages of a gold row's own "c1".
constexpr int kRowGems = 0;
constexpr int kRowVideo = 1;

const ShopCfg& shop() {
    return *GlobalConfigManager::ShopCfg();
}

// Slot i of the chest arrays belongs to row i + 1, so the first chest reads row 1.
const ShopCfg::C_s_box_list& chestRow(int kind) {
    return shop().box->list[kind];
}

std::string gemsText(int gems) {
    return "×" + std::to_string(gems);
}

}  // namespace

REGISTER_PANEL(DShopPanel);

DShopPanel::DShopPanel() : BasePanel(NAME, {ID_ShopBoxSuc, ID_ShopBuySuc, ID_ConsumeProductSucced}) {}

void DShopPanel::CreateComponents() {
    bind(_scroll, "_scroll");
    // The layout names start at different numbers: slot 0 is bound to "c1" but to "Time0" and
    // "BuyBtn0".
    for (int i = 0; i < kChests; ++i) {
        const std::string index = std::to_string(i);
        bind(_c[i], "_scroll/Goods/n6/c" + std::to_string(i + 1));
        bind(_cd[i], "_scroll/Goods/n6/Time" + index);
        bind(BuyBtn[i], "_scroll/Goods/n6/BuyBtn" + index);
        BuyBtn[i]->_obj = i;
        BuyBtn[i]->onClick.add(this, &DShopPanel::onClickBox);
        bind(TipTag[i], "_scroll/Goods/n6/BuyBtn" + index + "/n8");
        _num[i] = BuyBtn[i]->controller("c1");
        // The gem price stands on the button's gem page, which this screen never rewrites otherwise.
        BuyBtn[i]->child("price").setText(gemsText(chestRow(i + 1).money));
    }
    bind(m_count, "_scroll/Goods/n6/n16");
    bind(holder, "_scroll/Goods/n6/m_model");
    bind(holder2, "_scroll/Goods/n6/m_model2");
    bind(holder3, "_scroll/Goods/n6/n23/n34/n33");
    // This "BuyBtn1" sits inside "n23" and is another button than the one bound in the loop.
    ui::Button& ten = child<ui::Button>("_scroll/Goods/n6/n23/BuyBtn1");
    ten.setText(gemsText(chestRow(ShopManager::TenSuperChests).money));
    ten.onClick.add(this, &DShopPanel::onClickTenBox);

    bind(_moneyList, "_scroll/Goods/n8/n8");
    _moneyList->itemRenderer = {this, &DShopPanel::renderMoney};
    _moneyList->onItemClick.add(this, &DShopPanel::onClickMoney);
    bind(_moneyList2, "_scroll/Goods/n7/n8");
    _moneyList2->itemRenderer = {this, &DShopPanel::renderDiamond};
    _moneyList2->onItemClick.add(this, &DShopPanel::onClickDiamond);
}

void DShopPanel::OnShowed() {
    advManager::prepareVideo();
    updateBox();
    _moneyList->setCount(shop().buy1.rowCount());
    _moneyList2->setCount(shop().buy2.rowCount());

    ui::ScrollPane& page = _scroll->scrollPane();
    if (_scrollType == kScrollGold) {
        page.setY(kGoldScroll);
    } else if (_scrollType == kScrollGems) {
        page.setY(kGemsScroll);
    } else {
        page.setY(0);
    }

    showChestEffects();
    LogEventManager::sendAttribution("_open_storepage_op_imp");
    // Hiding removes this timer, so a visit shorter than 15 seconds sends no stay event.
    timers().after(kStaySeconds, this, &DShopPanel::onStay15s);
}

void DShopPanel::OnHided() {
    _scrollType = kScrollTop;
    // The loop goes over pointers to the members so that it can clear the members themselves; an
    // empty one makes the next show create a fresh render instead of reusing a removed one.
    for (Ref<ModelRender>* render : {&_model, &_model2, &_model3}) {
        if (*render) (*render)->remove();
        *render = nullptr;
    }
    timers().remove(this, &DShopPanel::onTimer);
    timers().remove(this, &DShopPanel::onStay15s);
}

void DShopPanel::HandleNotification(int notify_id, const Value& /*arg*/) {
    if (notify_id == ID_ShopBoxSuc) {
        updateBox();
    } else if (notify_id == ID_ShopBuySuc) {
        _moneyList->setCount(shop().buy1.rowCount());
    } else if (notify_id == ID_ConsumeProductSucced) {
        _moneyList2->setCount(shop().buy2.rowCount());
    }
}

void DShopPanel::showChestEffects() {
    const auto show = [](Ref<ModelRender>& render, const char* url, ui::Graph& graph, float scale) {
        if (!render) render = makeRef<ModelRender>();
        render->change(url, graph, kEffectPosition, Vec3(scale));
    };
    show(_model, kChestEffect, *holder, kChestEffectScale);
    show(_model2, kChestEffect, *holder2, kChestEffectScale);
    show(_model3, kTenChestEffect, *holder3, kTenChestEffectScale);
}

void DShopPanel::onStay15s() {
    LogEventManager::sendAttribution("_stay15s_storepage_op_imp");
}

void DShopPanel::updateBox() {
    if (!isReady()) return;
    for (int i = 0; i < kChests; ++i) {
        const ShopCfg::C_s_box_list& row = chestRow(i + 1);
        const int keys = PlayerManager::getItemNum(row.id);
        const int left = ShopManager::getPrizeTime(i);
        // A free chest has no countdown: with the deadline at 0 onTimer passes over it.
        if (left < 1) {
            _c[i]->setPage(kPageFree);
            _num[i]->setPage(0);
            _cd[i]->setText("");
            ItemRener::showRed(TipTag[i], ItemRener::Dot, 1);
            _endTime[i] = 0;
            continue;
        }
        // Keys are preferred once there are enough: with 2 keys and a cost of 3 the chest asks for
        // gems, with 3 the button reads "3/3".
        if (keys < row.c) {
            _c[i]->setPage(kPageGems);
            _num[i]->setPage(1);
            ItemRener::showRed(TipTag[i], ItemRener::Dot, 0);
        } else {
            _c[i]->setPage(kPageKeys);
            _num[i]->setPage(0);
            _cd[i]->setText("");
            ItemRener::showRed(TipTag[i], ItemRener::Dot, 1);
            BuyBtn[i]->setText(fmt::format("{}/{}", keys, row.c));
        }
        // Reached for gems and for keys alike, as both wait for the next free opening. A fixed
        // deadline keeps late ticks from adding up: at real time 100 with 90 seconds left it is
        // 190, and at 130.5 the text is made from 59.
        _endTime[i] = clocks().realTime() + static_cast<float>(left);
        // This line is met for each waiting chest and again on later redraws, so the check keeps
        // to a single timer.
        if (!timers().isPending(this, &DShopPanel::onTimer)) timers().every(1, this, &DShopPanel::onTimer);
        onTimer();
    }
    m_count->setText(GlobalConfigManager::getContent(
        "shop_2", chestRow(ShopManager::SuperChest).count - DataManager::player->_shopBoxCount));
}

void DShopPanel::onTimer() {
    if (!isReady()) return;
    bool counting = false;
    for (int i = 0; i < kChests; ++i) {
        if (_endTime[i] == 0) continue;
        const float left = _endTime[i] - clocks().realTime();
        // Zero still counts as running: 0.4 seconds left shows as 0, and the chest is redrawn at
        // the first tick below zero.
        if (left >= 0) {
            _cd[i]->setText(GlobalConfigManager::getContent("shop_1", GlobalFunction::TimeStr4(truncToInt(left))));
            counting = true;
        } else {
            // Must be cleared before updateBox, which can call onTimer in turn; a passed deadline
            // left in place could make the two call each other without end. The return follows
            // because the nested call has already gone over both chests.
            _endTime[i] = 0;
            updateBox();
            return;
        }
    }
    // When both chests are free updateBox leaves a running timer alone, and the next tick stops it
    // here.
    if (!counting) timers().remove(this, &DShopPanel::onTimer);
}

void DShopPanel::onClickBox(ui::TouchEvent& event) {
    const int i = event.sender->_obj.as<int>();
    const int page = _c[i]->page();
    if (i == 0) {
        LogEventManager::sendUIClick("Shop", "TreasureChest_click");
        // Only the first chest's free opening goes through a video; the second one's goes straight
        // to op_prize with the free page.
        if (page == kPageFree) {
            LogEventManager::sendUIClick("rewardvideo", "TreasureChest_play");
            advManager::playVoide(VideoReward::FreeChest);
            return;
        }
        ShopManager::op_prize(ShopManager::Chest, page, 0);
        return;
    }
    LogEventManager::sendUIClick("Shop", "SupremeChest_click");
    ShopManager::op_prize(ShopManager::SuperChest, page, 0);
}

void DShopPanel::onClickTenBox() {
    LogEventManager::sendUIClick("Shop", "10Chest_click");
    ShopManager::op_prize(ShopManager::TenSuperChests, kPageGems, 0);
}

void DShopPanel::renderMoney(int index, ui::Component& item) {
    const int r = index + 1;
    const ShopCfg::C_s_buy& pack = shop().buy1[r];
    const int gold = ShopManager::goldOf(pack);
    item._obj = r;
    // Kept for onClickMoney, so that its question names the amount drawn here.
    item._key = gold;

    ui::Component& button = item.child<ui::Component>("n13");
    button.child("icon").setIcon(EquipManager::getIconPath(IconKind::Goods, pack.i));
    button.child("name").setText(GlobalFunction::numToStr(gold));
    button.child("n19").setText(GlobalConfigManager::getContent(pack.n));
    button.child("price/n22").setText(gemsText(pack.p));
    // Whole hours: 7200 gives 2 and 5400 gives 1.
    button.child("n15").setText(GlobalConfigManager::getContent("shop_3", pack.m / kSecondsPerHour));
    button.controller("c2").setPage(1);
    // The plain look is set first and the branches below replace it; an item drawn before for
    // another pack would otherwise keep that pack's page.
    button.controller("c1").setPage(kGoldButton);
    item.controller("c1").setPage(kRowGems);
    // A video pack's button stands where the price would.
    button.child("price").setVisible(pack.adv < 1);

    if (pack.adv > 0) {
        item.controller("c1").setPage(kRowVideo);
        const int watched = valueOr(DataManager::player->_shopMoneyAdv, static_cast<uint8_t>(r));
        // With 5 videos allowed and 2 watched, 3 are left. Should the watched number exceed the
        // limit, as 6 of 5, the button is disabled and the badge is given 0 rather than -1.
        const int left = pack.adv - watched;
        ui::Button& video = item.child<ui::Button>("n14");
        video.setEnabled(left > 0);
        ItemRener::showRed(video.findChild<ui::Component>("n8"), ItemRener::Count, std::max(left, 0));
    } else if (pack.m2 > 0) {
        button.controller("c1").setPage(kBonusShown);
        button.child("n13").setText(GlobalConfigManager::getContent("shop_6", pack.m2));
    }
    if (!pack.effect.empty()) {
        showModel(index, pack.effect, button.child<ui::Graph>("eff"), kEffectPosition, Vec3(pack.scale), kZero);
    }
}

void DShopPanel::renderDiamond(int index, ui::Component& item) {
    const int r = index + 1;
    const ShopCfg::C_s_buy& pack = shop().buy2[r];
    item._obj = r;

    ui::Component& button = item.child<ui::Component>("n13");
    button.child("icon").setIcon(EquipManager::getIconPath(IconKind::Goods, pack.i));
    // Here m is the amount itself, while in the gold table it is a number of seconds.
    button.child("name").setText(std::to_string(pack.m));
    button.child("n19").setText(GlobalConfigManager::getContent(pack.n));
    button.controller("c2").setPage(0);
    button.child("price").setVisible(true);
    // The bonus is no longer shown once the pack's id is in _buyFirst.
    if (pack.m2 < 1 || DataManager::player->_buyFirst.contains(pack.id)) {
        button.controller("c1").setPage(kBonusHidden);
    } else {
        button.controller("c1").setPage(kBonusShown);
        button.child("n13").setText(GlobalConfigManager::getContent("shop_6", pack.m2));
    }
    if (!pack.effect.empty()) {
        // The gem row at index 0 takes number 10, so gold rows must stay within 0 to 9: an
        // eleventh gold pack would share its number.
        showModel(index + kGemModelBase, pack.effect, button.child<ui::Graph>("eff"), kEffectPosition, Vec3(pack.scale),
                  kZero);
    }
}

void DShopPanel::onClickMoney(ui::Component& item) {
    const int r = item._obj.as<int>();
    const ShopCfg::C_s_buy& pack = shop().buy1[r];
    if (pack.adv > 0) {
        ShopManager::buy1(r);
        return;
    }
    const std::string content =
        GlobalConfigManager::getContent("shop_7", pack.p, GlobalFunction::numToStr(item._key.as<int>()));
    PanelMgr::showMsgBox(content, "", "", {forever, [r] { ShopManager::buy1(r); }});
}

void DShopPanel::onClickDiamond(ui::Component& item) {
    ShopManager::give(shop().buy2[item._obj.as<int>()].id);
}

}  // namespace GameWorld::UI::Panel
