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

    void ShowMod();
    void UpdateShow(bool islv);
    void UpdateLvUpShow(bool islv);
    void UpdateStarUpShow(bool islv);
    void RenderListItem(int index, ui::Component& item);

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;
};

}  // namespace GameWorld::UI::Panel
