#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/config/ShopCfg.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The direct gifts: a tab for each gift type but the first pack, the selected type's levels with their contents,
/// price and takes left, and above them, until all are claimed, the first-pack levels. A bought level slides out of
/// the list and the list is sorted again.
class DChapterGiftPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DChapterGiftPanel";

    /// The controller of one level's row, made on its item's first render and kept for the panel's life.
    class Render : public Tracked {
    public:
        Render(DChapterGiftPanel& panel, ui::Component& item);

        void update(const ShopCfg::C_s_immbuy2_level& level);
        void renderAward(int index, ui::Component& cell);
        void onClickItem(ui::Component& cell);
        void onClickGet();

        DChapterGiftPanel& panel;
        Handle<ui::Component> root;
        Handle<ui::Button> getButton;
        Handle<ui::Text> preTextField;
        Handle<ui::Text> labelTextField;
        Handle<ui::Controller> preController;
        Handle<ui::Component> redCom;
        Handle<ui::List> itemList;
        Handle<ui::Text> nameGift;
        Handle<ui::Controller> buyController;
        /// The level shown.
        const ShopCfg::C_s_immbuy2_level* _cfg = nullptr;
    };

    DChapterGiftPanel();

    /// Selects tab `index` (1-based) and draws its levels.
    void updateType(int index);
    /// Orders the selected type's levels of this week: videos with takes left first, then by takes left.
    void updateSort();
    /// Draws the first-pack block, or gives the level list its full height once that is claimed.
    void updateFirst();
    /// Writes the countdown to the end of the type's period.
    void onTime();
    /// After the reward screen closes, slides the rows below a bought level up.
    void closedBack();
    void stopMove();

    void renderType(int index, ui::Component& item);
    void onClickType(ui::Component& item);
    void renderLevel(int index, ui::Component& item);
    void renderFirst(int index, ui::Component& item);
    Render& renderOf(ui::Component& item);

    /// The tabs' gift types; element 0 is a placeholder.
    std::vector<const ShopCfg::C_s_immbuy2*> immbuyList;
    const ShopCfg::C_s_immbuy2* immbuy2 = nullptr;
    static inline int curType = 0;
    int Curidx = 1;
    /// The selected type's levels of this week in the order shown; element 0 is a placeholder.
    std::vector<const ShopCfg::C_s_immbuy2_level*> sortLevels;
    std::map<const ui::Component*, std::unique_ptr<Render>> renders;
    Handle<ui::List> typeList;
    Handle<ui::List> awdList;
    Handle<ui::List> firstList;
    Handle<ui::Controller> typeController;
    Handle<ui::Text> timeTextField;
    /// The level list's height beside the first-pack block, and its full height.
    float height1 = 0;
    float height2 = 0;
    /// node_type * 100 + level of the level just bought; 0 for none.
    int buyBackId = 0;
    std::vector<Handle<ui::Component>> moverObjects;
    bool isMoveing = false;

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

private:
    /// Runs once, a second after a slide starts.
    void afterMove();
};

}  // namespace GameWorld::UI::Panel
