#pragma once

#include <array>

#include "data/config/CfgTypes.h"
#include "data/player/AwardRows.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Shows what a chest gave: one prize with the chest's opening, or ten in a grid, and offers to open the same chest
/// again at once. `ShopManager::op_prize` opens it with one prize row [_, weight, id, count] (`const IntList*`) or
/// the ten as `AwardRows` of [id, count].
class DBusinessBuyBoxPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DBusinessBuyBoxPanel";
    static constexpr int kGridCells = 10;

    DBusinessBuyBoxPanel();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

private:
    /// Fills the single prize and the again-button for it.
    void update(const IntList& prize);
    void showTen(const AwardRows& prizes);
    /// Shows the chest model that goes with the transition that plays.
    void changeMode();
    void showGrid();
    void showBurst();
    void onTransitionEnd();
    void onClickBuy();
    void onClickCell(ui::TouchEvent& event);

    /// The gems that the again-button pays; 0 means the chest row's own price.
    int _needMoney = 0;

    Handle<ui::Button> item;
    Handle<ui::Text> n4, n5;
    Handle<ui::Image> n17, n20;
    Handle<ui::Button> _buy;
    Handle<ui::Text> price1, price2, m_num;
    Handle<ui::Controller> c1;
    Handle<ui::Transition> t1, t2, t3, t4, box_t1;
    Handle<ui::Component> n38;
    std::array<Handle<ui::Button>, kGridCells> m_list;
    Ref<ModelRender> _model, _model2;
    Handle<ui::Graph> holder, holder2;
};

}  // namespace GameWorld::UI::Panel
