#pragma once

#include "data/config/PlaceCfg.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Component {
class MilkRender;
}

namespace GameWorld::UI::Panel {

/// The milk-tea shop's skins: a list, a preview of the selected one on its counter, and the button that unlocks it or
/// puts it in use. Without a parameter it shows the skin in use; with an `int16_t` item id, the skin that it unlocks.
class DPlaceMilkPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DPlaceMilkPanel";
    DPlaceMilkPanel() : BasePanel(NAME, {ID_ChangeMilkSkin}) { _isChildPanel = true; }

    /// The skin whose details are shown, which the action button acts on.
    int curSelect = 0;
    const CfgList<PlaceCfg::C_p_milkShop>* _shopCfg = nullptr;
    Ref<MilkRender> _milkRender;

    /// Inside the tea shop's tabs it closes the tea shop.
    void onClickClose() override;
    void OnClosePanel() override { onClickClose(); }

    void onItemClick(ui::Component& item);
    void onActive();
    void RenderListItem(int index, ui::Component& item);
    /// Shows the details of a skin.
    void update(int index);

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

public:
    Handle<ui::List> m_list;
    Handle<ui::Text> m_name, m_bonus, m_cost, m_source;
    Handle<ui::Button> m_active;
    /// "c1": the action that the button takes.
    Handle<ui::Controller> m_action;
    Handle<ui::Component> m_preview;
    Handle<ui::Image> m_costIcon;
};

}  // namespace GameWorld::UI::Panel
