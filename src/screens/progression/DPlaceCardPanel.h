#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::GameScripts::Manager {
class FruitsData;
}
namespace GameWorld::UI::Component {
class ModelRender;
class PlaceRenderItem;
}  // namespace GameWorld::UI::Component

namespace GameWorld::UI::Panel {

/// The card of a plot that is opened but not planted, or not opened yet. Its parameter is the station tapped.
class DPlaceCardPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DPlaceCardPanel";
    DPlaceCardPanel() : BasePanel(NAME) {}

    /// The pages of "c1".
    enum Page { kPlanted, kClosed, kNotPlanted };

    Handle<ui::Text> PlantName, AttValue1, AttValue2, m_con;
    Handle<ui::Button> m_change;
    Handle<ui::Graph> holder;
    Handle<ui::Controller> c1;
    Handle<ui::Image> m_icon;
    Ref<ModelRender> _model;
    /// Null for a plot that is not opened.
    Ref<FruitsData> _fruit;
    Handle<PlaceRenderItem> m_cur;

    /// Asks the station to plant, then hides.
    void onChange();

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
};

}  // namespace GameWorld::UI::Panel
