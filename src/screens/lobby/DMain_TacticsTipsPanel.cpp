/*
 * Resolves the widgets once in `CreateComponents`, then refills them in `OnShowed` from the item
 * id in `_params`. The level that `TacticalPackageManager` reports for that id drives the rest:
 * the lit marks, the text for now and the text for the next level.
 */
#include "screens/lobby/DMain_TacticsTipsPanel.h"

#include "meta/TacticalPackageManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

using Tactics = TacticalPackageManager;

constexpr int kMarkReached = 2;
constexpr int kMarkAhead = 0;

}  // namespace

REGISTER_PANEL(DMain_TacticsTipsPanel);

DMain_TacticsTipsPanel::DMain_TacticsTipsPanel() : BasePanel(NAME) {}

void DMain_TacticsTipsPanel::CreateComponents() {
    for (int mark = 0; mark < kTrackMarks; ++mark) {
        progctr[mark] = child<ui::Component>("n12/n" + std::to_string(17 + mark)).controller("c1");
    }
    item = GlobalFunction::GetTacticalBtn(child<ui::Button>("n2"));
    bind(itemname, "n3");
    bind(curdes, "n8");
    bind(nextdes, "n10");
}

void DMain_TacticsTipsPanel::OnShowed() {
    id = _params.toInt();
    item.setIcon(id);
    itemname->setText(GlobalFunction::getItemName(static_cast<int16_t>(id)));
    const int level = Tactics::GetTactPagLevel(id);
    // At level 3 marks 0 to 2 light up and 3 to 9 stay ahead; a level above 10 just lights all
    // ten.
    for (int mark = 0; mark < kTrackMarks; ++mark) progctr[mark]->setPage(mark < level ? kMarkReached : kMarkAhead);
    // One not unlocked yet does nothing: it says what unlocks it rather than an effect of its level 0.
    const std::string rule = level > 0 ? std::string() : Tactics::UnlockText(id);
    curdes->setText(rule.empty() ? Tactics::GetDes(id, level) : rule);
    // At the top level there is no next description, so the field is cleared.
    nextdes->setText(level < Tactics::GetlevelMax(id) ? Tactics::GetDes(id, level + 1) : std::string());
}

}  // namespace GameWorld::UI::Panel
