/*
 * Plays the opening for the prizes passed as the panel's parameter and sets up the button that
 * opens a chest again. The parameter's type picks between the grid and the single prize, and
 * either path starts one of t1 to t4. The chest model is then chosen from whichever transition is
 * playing, so that step has to come last. Two timers bring in the grid and the burst while the
 * opening plays; they are cancelled on hiding and before a new opening.
 */
#include "screens/lobby/DBusinessBuyBoxPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemData.h"
#include "data/config/ShopCfg.h"
#include "data/player/PlayerManager.h"
#include "meta/EquipManager.h"
#include "meta/ShopManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Root.h"
#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

// Elements of a prize row.
constexpr int kPrizeItem = 2;
constexpr int kPrizeCount = 3;
// Elements of an [id, count] pair.
constexpr int kPairItem = 0;
constexpr int kPairCount = 1;

/// Prizes above this quality are made much of.
constexpr int kEpicQuality = 3;

// Pages of the again-button's "c1".
constexpr int kAgainWithKeys = 1;
constexpr int kAgainLowerPrice = 2;
constexpr int kAgainFullPrice = 3;

constexpr const char* kEpicCellEffect = "Effect/202/Effect_202_7.prefab";
constexpr const char* kBurstEffect = "Effect/202/Effect_202_3.prefab";
constexpr const char* kChestModel = "Effect/202/GameObject.prefab";
constexpr const char* kTenChestModel = "Effect/202/GameObject_t4.prefab";
constexpr const char* kEpicChestModel = "Effect/202/GameObject_t3.prefab";
constexpr const char* kKeyIcon = "ui://ShopMall/icon_";

constexpr Vec3 kModelPosition{0, 0, 600};
constexpr Vec3 kEpicCellScale{60, 70, 60};
constexpr float kChestScale = 100;
constexpr float kGridDelay = 0.85f;
constexpr float kBurstDelay = 1.5f;
constexpr Vec2 kDesignSize{1080, 1920};

const ShopCfg::C_s_box_list& chestRow(int kind) {
    return GlobalConfigManager::ShopCfg()->box->list[kind];
}

// An id without a config row counts as quality 0, so it gets no epic treatment.
int qualityOf(int16_t id) {
    const ItemData* item = GlobalConfigManager::findItem(id);
    return item ? item->Qua : 0;
}

}  // namespace

REGISTER_PANEL(DBusinessBuyBoxPanel);

DBusinessBuyBoxPanel::DBusinessBuyBoxPanel() : BasePanel(NAME) {}

void DBusinessBuyBoxPanel::CreateComponents() {
    bind(item, "prize/item");
    bind(n4, "prize/n4");
    bind(n5, "prize/n5");
    bind(n17, "prize/n17");
    bind(_buy, "_buy");
    _buy->onClick.add(this, &DBusinessBuyBoxPanel::onClickBuy);
    bind(price1, "_buy/n11");
    bind(price2, "_buy/n13");
    bind(m_num, "_buy/n15");
    bind(n20, "_buy/n20");
    bind(c1, "_buy/c1");
    bind(t1, "t1");
    bind(t2, "t2");
    bind(t3, "t3");
    bind(t4, "t4");
    bind(n38, "n38");
    bind(box_t1, "n38/t1");
    // Indices run from 0 to 9 but the elements are named n1 to n10.
    for (int i = 0; i < kGridCells; ++i) {
        bind(m_list[i], "n38/n" + std::to_string(i + 1));
        m_list[i]->onClick.add(this, &DBusinessBuyBoxPanel::onClickCell);
    }
    bind(holder, "eff_1");
    bind(holder2, "eff_2");
}

void DBusinessBuyBoxPanel::OnShowed() {
    // Stays false until onTransitionEnd, when the opening has played out.
    isBackClose = false;
    n38->setVisible(false);
    // Only a single epic prize starts the burst, so one left from the last opening must not stay
    // behind this one.
    if (_model2) _model2->remove();
    _model2 = nullptr;
    // Opened again from its own button while the last opening still plays.
    for (const Handle<ui::Transition>& transition : {t1, t2, t3, t4, box_t1}) transition->stop();
    // A timer left from the last opening would lay the grid or the burst over the new prize.
    timers().remove(this, &DBusinessBuyBoxPanel::showGrid);
    timers().remove(this, &DBusinessBuyBoxPanel::showBurst);

    if (const auto* prizes = _params.tryAs<AwardRows>()) {
        showTen(*prizes);
    } else if (const auto* prize = _params.tryAs<const IntList*>(); prize && *prize) {
        update(**prize);
    }
    // Reads isPlaying on t1 and t4, so it has to follow showTen or update, which start them.
    changeMode();
}

void DBusinessBuyBoxPanel::showTen(const AwardRows& prizes) {
    // Any page but kAgainWithKeys makes onClickBuy pay with gems.
    c1->setPage(kAgainFullPrice);
    removeModelAll();
    _needMoney = 0;
    for (int i = 0; i < kGridCells; ++i) {
        ui::Button& cell = *m_list[i];
        // A cell without a prize must not keep the id of an earlier opening, which onClickCell
        // would show.
        cell._obj = {};
        const bool shown = i < countOf(prizes);
        cell.setVisible(shown);
        if (!shown) continue;
        const auto id = static_cast<int16_t>(prizes[i][kPairItem]);
        ItemRener::showItem(cell, id, strName, prizes[i][kPairCount]);
        cell._obj = id;
        // The test is strict: quality 3 gets no effect, 4 does.
        if (qualityOf(id) > kEpicQuality) {
            showModel(i, kEpicCellEffect, cell.child<ui::Graph>("n3"), kModelPosition, kEpicCellScale, kZero);
        }
    }
    t4->play({this, &DBusinessBuyBoxPanel::onTransitionEnd});
    // The price comes from the ten-chest row itself, not from _shopType as in update.
    price1->setText(std::to_string(chestRow(ShopManager::TenSuperChests).money));
    // n38 was hidden in OnShowed, so the filled cells appear only when this timer fires, while
    // box_t1 brings them in.
    timers().after(kGridDelay, this, &DBusinessBuyBoxPanel::showGrid);
}

// Expects a row of at least four elements, since it reads the id at 2 and the count at 3. The
// text, the icon and the button are filled before the opening starts.
void DBusinessBuyBoxPanel::update(const IntList& prize) {
    const auto id = static_cast<int16_t>(prize[kPrizeItem]);
    const int quality = qualityOf(id);
    ItemRener::showItem(*item, id, strName, prize[kPrizeCount]);
    n4->setText(GlobalFunction::getItemName(id, true));
    const ItemData* data = GlobalConfigManager::findItem(id);
    n5->setText(data ? std::string(data->des) : std::string());
    // Quality counts from 0 but this table is read from 1, so quality 3 takes entry 4.
    n17->setIcon(
        EquipManager::getIconPath(IconKind::ShopEquip, GlobalConfigManager::FightCfg2()->item_cfg->qua[quality + 1]));

    const ShopCfg::C_s_box_list& row = chestRow(ShopManager::_shopType);
    n20->setIcon(kKeyIcon + std::to_string(row.id));
    // The chest row's id doubles as the item id of its key and as the ending of the key's icon
    // name.
    const int keys = PlayerManager::getItemNum(row.id);
    // With row.c at 1, no keys leads to a gem price and one key to the key page.
    if (keys < row.c) {
        price1->setText(std::to_string(row.money));
        if (ShopManager::_moneyType != ShopManager::WithGems) {
            c1->setPage(kAgainFullPrice);
            _needMoney = row.money;
        } else {
            // Both prices are filled on this page, but the button pays the lower one, money2,
            // through _needMoney.
            c1->setPage(kAgainLowerPrice);
            price2->setText(std::to_string(row.money2));
            _needMoney = row.money2;
        }
    } else {
        // _needMoney keeps its old value here, which does no harm because onClickBuy sends 0 when
        // it pays with keys.
        c1->setPage(kAgainWithKeys);
        m_num->setText(std::to_string(keys) + "/1");
    }

    // The treasure chest takes t1 whatever it holds, so it never gets the burst. Other chests take
    // t3 with the burst for a quality above 3, and t2 otherwise.
    Handle<ui::Transition> opening = t2;
    if (ShopManager::_shopType == ShopManager::Chest) {
        opening = t1;
    } else if (quality > kEpicQuality) {
        opening = t3;
        timers().after(kBurstDelay, this, &DBusinessBuyBoxPanel::showBurst);
    }
    opening->play({this, &DBusinessBuyBoxPanel::onTransitionEnd});
}

void DBusinessBuyBoxPanel::changeMode() {
    // Each chest opens in its own colours: the super chest is purple whichever prize it holds, so only the treasure
    // chest's opening takes the plain one.
    std::string url = kEpicChestModel;
    if (t1->isPlaying()) {
        url = kChestModel;
    } else if (t4->isPlaying()) {
        url = kTenChestModel;
    }
    // A render that already shows the wanted model is kept; one with another model is removed and
    // made anew below.
    if (_model && !_model->url().empty() && _model->url() != url) {
        _model->remove();
        _model = nullptr;
    }
    if (!_model) _model = makeRef<ModelRender>();
    _model->change(url, *holder, kModelPosition, Vec3(kChestScale));
}

void DBusinessBuyBoxPanel::showGrid() {
    n38->setVisible(true);
    box_t1->play();
}

void DBusinessBuyBoxPanel::showBurst() {
    // The burst fills the 1080 x 1920 design at 100 and stretches with the stage. The stage is measured in the UI's
    // units, which already follow the screen's pixels, so it is 1080 x 1920 where the screen has the design's shape
    // and grows along the side that a screen of another shape has to spare. Pixels would scale the burst twice.
    const Vec2 stage = ui::root().size();
    // On a 1080 x 2400 stage, x is 1080 * 100 / 1080 = 100 and y is 2400 * 100 / 1920 = 125. Depth
    // stays at 100.
    const Vec3 scale{stage.x * kChestScale / kDesignSize.x, stage.y * kChestScale / kDesignSize.y, kChestScale};
    if (!_model2) _model2 = makeRef<ModelRender>();
    _model2->change(kBurstEffect, *holder2, kModelPosition, scale);
}

void DBusinessBuyBoxPanel::onTransitionEnd() {
    isBackClose = true;
}

// Hiding can come in the middle of an opening. Without cancelling the timers, showBurst would make
// a new render on a hidden panel after the old one was dropped.
void DBusinessBuyBoxPanel::OnHided() {
    n38->setVisible(false);
    for (Ref<ModelRender>* render : {&_model, &_model2}) {
        if (*render) (*render)->remove();
        *render = nullptr;
    }
    timers().remove(this, &DBusinessBuyBoxPanel::showGrid);
    timers().remove(this, &DBusinessBuyBoxPanel::showBurst);
}

// The page that update or showTen set decides the payment, so page and _needMoney have to change
// together. After ten prizes the amount sent is 0.
void DBusinessBuyBoxPanel::onClickBuy() {
    if (c1->page() == kAgainWithKeys) {
        ShopManager::op_prize(ShopManager::_shopType, ShopManager::WithKeys, 0);
    } else {
        ShopManager::op_prize(ShopManager::_shopType, ShopManager::WithGems, _needMoney);
    }
}

void DBusinessBuyBoxPanel::onClickCell(ui::TouchEvent& event) {
    const Value& id = event.sender->_obj;
    if (!id.isNone()) PanelMgr::showItemTip(id, false);
}

}  // namespace GameWorld::UI::Panel
