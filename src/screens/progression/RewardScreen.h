#pragma once

#include "data/player/AwardRows.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// What the two reward screens share: the cells of items that were just granted, revealed one after another.
/// The parameter is an `AwardRows`.
class RewardScreen : public BasePanel {
protected:
    using BasePanel::BasePanel;

    /// With `firstRow` 0 the rows are [id, count]; with 1 they are [_, id, count] and row 0 is a placeholder.
    void showRewards(int firstRow, int multiplier);
    void stopReveal();

private:
    void CreateComponents() override;
    void fillCell(int index, ui::Component& cell);
    void openTip(ui::Component& cell);
    void startReveal();
    void revealNext();
    void fitCard();

    AwardRows _awd;
    Handle<ui::List> m_list;
    float m_listHeight = 0;  ///< as designed: room for the most rows shown without scrolling
    int m_curIdx = 0;        ///< the next cell to reveal
    int idColumn_ = 0;
    int multiplier_ = 1;
};

}  // namespace GameWorld::UI::Panel
