/*
 * The parameter picks the opening tab: an int names it, anything else opens the first. For a
 * piece, its quality decides whether the second tab can be pressed, and a worn piece gets a
 * levelling badge that is refreshed by a timer and by the level and star notifications.
 */
#include "screens/progression/DEquipPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemData.h"
#include "data/player/EquipData.h"
#include "meta/EquipManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr float kRedSeconds = 3;
constexpr int kLevelBadge = 3;
// Pages of "c2": opened on a chosen tab, or about a piece.
constexpr int kChosenTab = 0;
constexpr int kAboutPiece = 1;
/// Only better pieces have a second tab.
constexpr int kFirstQualityWithSecondTab = 2;

}  // namespace

REGISTER_PANEL(DEquipPanel);

void DEquipPanel::CreateComponents() {
    BaseTabPanel::CreateComponents();
    bindClick("m_close", &DEquipPanel::onClickClose);
    bind(TableBtn2, "TableBtn2");
    bind(c2, "c2");
    TipTag[0] = child<ui::Component>("TableBtn1/n4");
    TipTag[1] = child<ui::Component>("TableBtn2/n4");
}

void DEquipPanel::OnShowed() {
    if (_params.is<int>()) {
        ChangeChildSelect(_params.as<int>());
        c2->setPage(kChosenTab);
    } else {
        c2->setPage(kAboutPiece);
        ChangeChildSelect(0);
    }

    const Ref<EquipData> piece = _params.ref<EquipData>();
    const ItemData* item = piece ? GlobalConfigManager::findItem(piece->id) : nullptr;
    if (!item) return;
    // Quality 1 disables the button, quality 2 and above enable it.
    TableBtn2->setEnabled(item->Qua >= kFirstQualityWithSecondTab);
    if (piece->isBody) {
        timers().every(kRedSeconds, this, &DEquipPanel::updateRed);
        // The direct call sets the badge now rather than at the timer's next tick.
        updateRed();
    } else {
        for (const Handle<ui::Component>& badge : TipTag) ItemRener::showRed(badge, kLevelBadge, 0);
    }
}

void DEquipPanel::OnHided() {
    // The timer must end with the showing, or it would go on updating a hidden panel. A bag piece
    // started none, and the call is made all the same.
    timers().remove(this, &DEquipPanel::updateRed);
    ChangeChildSelect(kNoTab);
}

void DEquipPanel::HandleNotification(int notify_id, const Value&) {
    if (notify_id == ID_EquipLvSuc || notify_id == ID_EquipStarSuc) updateRed();
}

void DEquipPanel::updateRed() {
    const Ref<EquipData> piece = _params.ref<EquipData>();
    if (!piece) return;
    ItemRener::showRed(TipTag[0], kLevelBadge, EquipManager::canLv(piece) ? 1 : 0);
}

}  // namespace GameWorld::UI::Panel
