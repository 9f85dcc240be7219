/*
 * Prices one exchange offer for a number of times picked on a slider, and sends the purchase.
 * `OnShowed` splits the parameter into tab and row, looks up the offer and works out `buyNum`;
 * `onNumChange` then redraws the number and the total for each slider move. `_data` stays null
 * until the offer and its currency are both found, and both handlers do nothing while it is null.
 */
#include "screens/progression/DExchangeItemPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemData.h"
#include "data/player/PlayerManager.h"
#include "meta/EquipManager.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

// Has to equal the factor with which `DExchangePanel` packs the parameter: 2003 is tab 2, row 3.
constexpr int kRowsPerTab = 1000;
constexpr Color kShort = Color::rgb(0xE23B3B);
constexpr Color kEnough = Color::rgb(0xFFFFFF);

// Elements of an offer row.
constexpr int kGiven = 1;
constexpr int kPrice = 2;
constexpr int kLimit = 3;
constexpr int kCount = 4;

}  // namespace

REGISTER_PANEL(DExchangeItemPanel);

void DExchangeItemPanel::CreateComponents() {
    bindClick("m_close", &DExchangeItemPanel::onClickClose);
    bind(item, "item");
    bind(icon, "icon");
    bind(nametxt, "nametxt");
    bind(price, "price");
    bind(num, "num");
    bind(m_des, "m_des");
    bind(m_money, "m_money");
    bind(slider, "slider").onChanged.add(this, &DExchangeItemPanel::onNumChange);
    bindClick("buybtn", &DExchangeItemPanel::onBuy);
}

void DExchangeItemPanel::OnShowed() {
    _data = nullptr;
    _select = _params.valueOr(0);
    if (_select == 0) return;

    const int tab = _select / kRowsPerTab;
    const int row = _select % kRowsPerTab;
    int16_t currency = 0;
    const IntList* offer = EquipManager::getExChangeItem(tab, row, currency);
    const ItemData* money = GlobalConfigManager::findItem(currency);
    if (!offer || !money) return;
    _data = offer;

    GlobalFunction::showItemIcon(currency, *icon);
    ItemRener::showItem(*item, (*offer)[kGiven], NAME, (*offer)[kCount]);
    price->setText(std::to_string((*offer)[kPrice]));
    m_des->setText(money->des);
    m_money->setText(GlobalFunction::getItemName(currency));

    const int left = (*offer)[kLimit] - EquipManager::dayExChangeCount(tab, row);
    const int unitPrice = (*offer)[kPrice];
    // A price of zero would divide by zero, so then the daily limit alone decides. With a limit of
    // 10, 4 used, 250 held and a price of 60, `left` is 6, `affordable` is 4 and `buyNum` is 4.
    const int affordable = unitPrice > 0 ? PlayerManager::getItemNum(currency) / unitPrice : left;
    buyNum = std::min(left, affordable);
    // With nothing allowed the slider is hidden, yet its value still ends at 1 below, so the price
    // of one exchange shows in `kShort`.
    if (buyNum < 1) {
        slider->setVisible(false);
        slider->setValue(0);
        slider->setMax(1);
    } else {
        slider->setMax(buyNum);
        slider->setVisible(true);
    }
    slider->setValue(1);
    nametxt->setText(GlobalFunction::getItemName(static_cast<int16_t>((*offer)[kGiven]), true));
    // Called directly so that the number and total are filled in without relying on the slider to
    // raise a change.
    onNumChange();
}

int DExchangeItemPanel::chosenCount() const {
    return std::max(1, roundToInt(slider->value()));
}

void DExchangeItemPanel::onNumChange() {
    if (!_data) return;
    const int n = chosenCount();
    num->setText(std::to_string(n));
    // The product is made in 64 bits and then capped: 3,000 times 1,000,000 is past the 32-bit
    // range.
    price->setText(std::to_string(saturate(int64_t{n} * (*_data)[kPrice])));
    price->setColor(n > buyNum ? kShort : kEnough);
}

void DExchangeItemPanel::onBuy() {
    if (!_data || slider->value() == 0) return;
    EquipManager::op_exchange(_select / kRowsPerTab, _select % kRowsPerTab, chosenCount());
}

}  // namespace GameWorld::UI::Panel
