/*
 * Shows the activity awards as rows beside a progress bar and lets the player claim those reached.
 * refresh() does all the drawing: it writes the points, sizes the lists, fits the bar to the list
 * and sets its fill. A successful claim runs it again, so rows are rendered repeatedly, and
 * `_bound` keeps their click handlers from being added twice.
 */
#include "screens/lobby/DchapterActivePanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/TaskCfg.h"
#include "meta/TaskManager.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DchapterActivePanel);

namespace {

/// The bar runs from the middle of the first row to the middle of the last.
constexpr float kRowHeight = 184;
constexpr int kCells = 3;
constexpr float kFullBar = 100;

// Pages of a row's "c1".
constexpr int kOutOfReach = 0;
constexpr int kReached = 1;

const CfgList<TaskCfg::C_t_active>& awards() {
    return GlobalConfigManager::TaskCfg()->active;
}

}  // namespace

// For v = {10, 30, 60} and 45 points, two awards are reached: 1/2 of the bar, plus 15/30 of the
// next half, gives 75. With 5 points none is reached and the result is -50; with 90 it is 100.
float DchapterActivePanel::barValue(int points, const std::vector<int>& v) {
    const int count = countOf(v);
    // One award makes no step, and `steps` would be a zero divisor below.
    if (count < 2) return 0;
    const float steps = static_cast<float>(count - 1);

    int reached = 0;  // from 1, as the table counts
    // The search runs from the top, so the highest award within the points wins. The one after it
    // is therefore above the points, which keeps `next - here` positive.
    for (int award = count; award >= 1; --award) {
        if (v[award - 1] <= points) {
            reached = award;
            break;
        }
    }
    float fraction = static_cast<float>(reached - 1) / steps;
    // Both tests guard the indexes: `reached - 1` needs an award reached, and `reached` needs one
    // after it.
    if (reached >= 1 && fraction < 1) {
        const float here = static_cast<float>(v[reached - 1]);
        const float next = static_cast<float>(v[reached]);
        fraction += (static_cast<float>(points) - here) / (next - here) / steps;
    }
    return std::min(fraction, 1.0f) * kFullBar;
}

void DchapterActivePanel::CreateComponents() {
    bind(m_value, "m_value");
    bind(m_pro, "m_con/m_pro");
    bind(m_list, "m_con/m_list");
    m_list2 = findChild<ui::List>("m_con/m_list2");
    m_list->itemRenderer = {this, &DchapterActivePanel::renderItem};
}

void DchapterActivePanel::OnShowed() {
    refresh();
}

void DchapterActivePanel::refresh() {
    const int points = TaskManager::getDailyPoint2();
    m_value->setText(std::to_string(points));

    const int count = awards().rowCount();
    m_list->setCount(count);
    m_list->resizeToFit();
    // The second list is optional in the layout. It gets the same count and no renderer here.
    if (m_list2) {
        m_list2->setCount(count);
        m_list2->resizeToFit();
    }
    // Half a row is left out at each end: a list 552 high gives a bar 368 long. The list must have
    // been resized first, or the height would be that of the earlier content.
    m_pro->setWidth(m_list->height() - kRowHeight);

    std::vector<int> needed;
    for (const TaskCfg::C_t_active& award : awards().rows()) needed.push_back(award.v);
    m_pro->setValue(barValue(points, needed));
}

void DchapterActivePanel::renderItem(int index, ui::Component& item) {
    // The list counts from 0, the award table from 1.
    const int award = index + 1;
    const TaskCfg::C_t_active& row = awards()[award];
    item.child("m_value").setText(std::to_string(row.v));

    ui::Button& claim = item.child<ui::Button>("m_awd");
    claim._key = award;
    // insert() reports true only the first time it meets this button.
    if (_bound.insert(&claim).second) claim.onClick.add(this, &DchapterActivePanel::onClickAwd);
    ui::Controller& look = item.controller("c1");
    // A claimed award keeps the reached look, but its button is disabled and takes another text.
    if (TaskManager::hasActiveAwd(award)) {
        claim.setEnabled(false);
        claim.setText(GlobalConfigManager::getContent("global_2"));
        look.setPage(kReached);
    } else {
        const bool reached = TaskManager::getDailyPoint2() >= row.v;
        claim.setEnabled(reached);
        look.setPage(reached ? kReached : kOutOfReach);
        claim.setText(GlobalConfigManager::getContent("global_1"));
    }

    for (int cell = 0; cell < kCells; ++cell) {
        ui::Component& object = item.child<ui::Component>("item" + std::to_string(cell));
        // Rewards start at element 1 of `awd`: a size of 3 fills cells 0 and 1 and hides cell 2.
        const bool shown = cell + 1 < row.awd.size();
        object.setVisible(shown);
        if (!shown) continue;
        ItemRener::showItem(object, row.awd[cell + 1][1], NAME, row.awd[cell + 1][2]);
        if (_bound.insert(&object).second) object.onClick.add(this, &DchapterActivePanel::onClickCell);
    }
}

void DchapterActivePanel::onClickAwd(ui::TouchEvent& touch) {
    // The panel is redrawn only if the claim succeeded.
    if (TaskManager::getActiveAwd(touch.sender->_key.toInt())) refresh();
}

void DchapterActivePanel::onClickCell(ui::TouchEvent& touch) {
    PanelMgr::showItemTip(touch.sender->_key, true);
}

}  // namespace GameWorld::UI::Panel
