/*
 * Lists the first pack's rewards and labels one button by how far the player has come with it. The
 * rewards come from the shop config and the button's state from DirectGiftManager, both read when
 * the panel is shown. The button only leads on to the main panel; nothing is bought or claimed
 * here.
 */
#include "screens/lobby/DBusinessFirstChargePanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/ShopCfg.h"
#include "meta/DirectGiftManager.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DMainPanel.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

// Elements of an award row.
constexpr int kAwardItem = 1;
constexpr int kAwardCount = 2;

const IntRows& firstPack() {
    return GlobalConfigManager::ShopCfg()->first;
}

// A pack only unlocks the first pack: its rewards are paid when the gift screen's claim is taken, so the button
// tells the claim from the unlock.
const char* okText() {
    // Tested first, so the claim state matters only after a recharge: none gives text 1, rewards
    // still to claim text 2, all claimed text 4.
    if (!DirectGiftManager::isRecharged()) return "DBusinessFirstChargePanel_1";
    return DirectGiftManager::isGetAllFirstAwd() ? "DBusinessFirstChargePanel_4" : "DBusinessFirstChargePanel_2";
}

}  // namespace

REGISTER_PANEL(DBusinessFirstChargePanel);

DBusinessFirstChargePanel::DBusinessFirstChargePanel() : BasePanel(NAME) {}

void DBusinessFirstChargePanel::CreateComponents() {
    bindClick("m_close", &DBusinessFirstChargePanel::onClickClose);
    m_ok = child<ui::Button>("m_ok");
    m_ok->onClick.add(this, &DBusinessFirstChargePanel::onClickOk);
    bind(rewardlist, "rewardlist");
    rewardlist->itemRenderer = {this, &DBusinessFirstChargePanel::renderAward};
    rewardlist->onItemClick.add(this, &DBusinessFirstChargePanel::onClickAward);
}

void DBusinessFirstChargePanel::OnShowed() {
    rewardlist->setCount(firstPack().rowCount());
    m_ok->setText(GlobalConfigManager::getContent(okText()));
}

void DBusinessFirstChargePanel::renderAward(int index, ui::Component& cell) {
    // Config rows count from 1, so cell 0 shows row 1.
    const IntList& award = firstPack()[index + 1];
    const auto item = static_cast<int16_t>(award[kAwardItem]);
    ItemRener::showItem(cell, item, NAME, award[kAwardCount]);
    // Kept on the cell so that onClickAward knows which item to describe.
    cell._obj = item;
}

void DBusinessFirstChargePanel::onClickAward(ui::Component& cell) {
    if (!cell._obj.isNone()) PanelMgr::showItemTip(cell._obj, false);
}

// Does the same in all three button states.
void DBusinessFirstChargePanel::onClickOk() {
    PanelMgr::ShowPanel(DMainPanel::NAME, int{DMainPanel::kFightTab});
    hide();
}

}  // namespace GameWorld::UI::Panel
