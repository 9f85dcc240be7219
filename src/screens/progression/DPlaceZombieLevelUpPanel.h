#pragma once

#include "data/config/PlaceCfg.h"
#include "ui/BasePanel.h"

namespace GameWorld::GameScripts::Manager {
class FruitsData;
}
namespace GameWorld::UI::Component {
class ModelRender;
class PlaceRenderItem;
}  // namespace GameWorld::UI::Component

namespace GameWorld::UI::Panel {

/// One planted plot: its zombie, a level tab and a star tab. Its parameter is the station that was tapped. The rules
/// and the payment are `PlaceManager`'s; this screen shows costs and progress and refreshes when it reports a step.
class DPlaceZombieLevelUpPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DPlaceZombieLevelUpPanel";
    DPlaceZombieLevelUpPanel() : BasePanel(NAME, {ID_PlaceLvUp, ID_PlaceStarUp}) {}

    /// The pages of "c1".
    enum Tab { kLevelTab, kStarTab };

    Handle<PlaceRenderItem> _m_cur;
    const PlaceCfg::C_p_fruits* _cfg = nullptr;
    Ref<FruitsData> _fruit;
    Ref<ModelRender> _model;
    const CfgList<PlaceCfg::C_p_lvatt>* _lv_atts = nullptr;
    const CfgList<PlaceCfg::C_p_staratt>* _star_atts = nullptr;
    /// The level and star already seen, to find the rows that the last step unlocked.
    int _oldlv = 0, _oldstar = 0;
    /// The refresh follows a step that the manager reported.
    bool m_islv = false;
    /// The level tab's item cost is at hand.
    bool _bLvBtn = false;
    /// The full widths of the two "next" markers.
    float upNextWidth = 0, starNextWidth = 0;

    void OnLvUpClick();
    void OnPlantingClick();
    void OnC1Change();
    void OnShowItemTips();
    /// The light screen has no other way in: it opens from here for the plot on view.
    void OnLightClick();

    void ShowMod();
    void UpdateShow(bool islv);
    void UpdateLvUpShow(bool islv);
    void UpdateStarUpShow(bool islv);
    void RenderListItem(int index, ui::Component& item);
    void showStarRow(const PlaceCfg::C_p_staratt& bonus, ui::Component& item);
    void showLevelRow(int index, const PlaceCfg::C_p_lvatt& bonus, ui::Component& item);
    std::string levelBonusText(const PlaceCfg::C_p_lvatt& bonus, int lv) const;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    /// Shows an item cost in the cell and a money cost on the button.
    void showCost(const IntList& item, const IntList& money, bool plainDigits);

public:
    Handle<ui::Graph> holder;
    Handle<ui::Text> m_name, m_need, m_unlock;
    /// The level bar "n2", its next-level marker, its animation and its texts "titlee" and "n7".
    Handle<ui::ProgressBar> m_lvBar;
    Handle<ui::Graph> m_lvNext;
    Handle<ui::Transition> m_lvMove;
    Handle<ui::Text> m_lvTitle, m_lvValue;
    /// The star bar "n9", its next-step marker, its animation and its texts "title1" and "titlee".
    Handle<ui::ProgressBar> m_starBar;
    Handle<ui::Graph> m_starNext;
    Handle<ui::Transition> m_starMove;
    Handle<ui::Text> m_starGain, m_starTitle;
    Handle<ui::Controller> m_tab, m_page, m_stars;
    Handle<ui::List> m_list;
    Handle<ui::Button> m_item;
    /// The action button "n12": its label, red dot, pages and money.
    Handle<ui::Button> m_btn, m_plant;
    Handle<ui::Text> m_btnLabel, m_btnMoney;
    Handle<ui::Component> m_btnRed, m_lvRed, m_starRed;
    Handle<ui::Controller> m_btnPage;
};

}  // namespace GameWorld::UI::Panel
