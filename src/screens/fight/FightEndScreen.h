#pragma once

#include <string>
#include <vector>

#include "data/config/ChapterCfg.h"
#include "data/player/AwardRows.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// What the victory, special victory and defeat screens share: the 3D victory effect, the rewards of the stage and the
/// account level bar that moves from its value before the fight to its value now.
class FightEndScreen : public BasePanel {
public:
    /// The rows of rewards shown, [0, id, count]; row 0 is a placeholder.
    const AwardRows& shownAwards() const { return _awd; }

protected:
    using BasePanel::BasePanel;

    /// Adds to the count of an item, in first-come order.
    static void addAward(OrderedMap<int, int>& counts, int id, int count);
    /// Rows [0, id, count] of the counts, without a placeholder row.
    static AwardRows toRows(const OrderedMap<int, int>& counts);
    /// Shows the victory effect in `effGraph`. The render is made on first use.
    void playeff();
    void removeEffect();

    /// The start of the level bar: `TempLevel` and `TempExp`.
    void showLevelBefore();
    /// After the opening: fills the bar, and for a gained level opens the level-up popup.
    void onPlayCompelet();
    /// Shows the player's level now, then enables the way out a second later.
    void updateLv();
    void onTimeEnd();
    /// Opens the level-up popup when the fight has raised the player's level.
    void showLevelGained();
    /// Lets the player leave: the claim or close button, and the back key.
    virtual void enableClose() = 0;
    void stopLevelBar();

    /// The collection pieces that the popups in the lobby are still to pay for the stage just won, of the first
    /// collection and then the second: the screens show them among what the stage gave, without paying them.
    static std::vector<int> duePieces();
    /// As many star slots as the stage has goals, `earned` of them lit: no dark star for a goal the stage never set.
    void showStars(ui::Controller& star, int earned);
    /// The way out comes only once it works: a button that cannot be pressed yet is not drawn grey but not at all.
    static void holdBack(ui::Button& button);
    static void letThrough(ui::Button& button);

    /// Remembers the card, its reward list and the button under it as laid out for a full list.
    void measureCard(ui::Component& card, ui::List& rewards, ui::Object& below);
    /// Closes the card up over the rows that its reward list leaves empty, and `extra` more, and moves the button
    /// under it up as far.
    void fitCard(ui::Component& card, ui::List& rewards, ui::Object& below, float extra = 0);

    Handle<ui::ProgressBar> m_lvPro;
    Handle<ui::Text> m_level;
    Handle<ui::Graph> effGraph;
    Ref<ModelRender> effModelRender;
    /// Row 0 is a placeholder.
    AwardRows _awd;

private:
    void onCloseAllowed();

    /// The card and its button as laid out for a full reward list.
    float cardHeight_ = 0, listHeight_ = 0, belowY_ = 0;
};

/// The objectives of the running stage as a list of cells, main ones first: the victory and pause screens.
class FightObjectives {
public:
    /// Fills `list` with one cell for each objective of the stage.
    void show(ui::List& list);
    void clear();
    /// Controller "result" tells whether it is met, "n2" describes it.
    void RenderListItemCond(int index, ui::Component& cell) const;

    /// Rows of the objective record, main ones first.
    std::vector<const IntList*> cond;
    const C_c_cfg_list_cond* c_cond = nullptr;
    /// The number of main objectives.
    int main = 0;
};

}  // namespace GameWorld::UI::Panel
