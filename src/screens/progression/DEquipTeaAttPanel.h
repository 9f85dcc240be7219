#pragma once

#include "meta/PlaceManager.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// What the idle business adds to the fighter, in three groups that fold: the skin in use, the zombie plots and the
/// variation fruit eaten. It only reads.
class DEquipTeaAttPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DEquipTeaAttPanel";
    DEquipTeaAttPanel() : BasePanel(NAME) {}

    /// Rows are this high; an open group shows at most `kMaxGroupHeight` of them.
    static constexpr int kRowHeight = 108;
    static constexpr int kMaxGroupHeight = 883;

    /// The shown value of an attribute: ids ending in 1 are stored in hundredths.
    static int shownValue(int id, int value);
    /// The income row's figure: a period's income over an hour, in 64 bits.
    static int incomePerHour(int perPeriod, float periodSeconds);
    /// The texts of a group's rows, in order; never empty.
    static std::vector<std::string> rowsOf(FruitEnum group);

    /// The group list.
    Handle<ui::List> list;

protected:
    void CreateComponents() override;
    void OnShowed() override;

private:
    void RenderListItem(int index, ui::Component& item);
    void OnSonBtnClick(ui::TouchEvent& event);
    void rebuildRows(int group, ui::Component& item);
};

}  // namespace GameWorld::UI::Panel
