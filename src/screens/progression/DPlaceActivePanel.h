#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Component {
class MilkRender;
class ModelRender;
}  // namespace GameWorld::UI::Component

namespace GameWorld::UI::Panel {

/// Announces a newly opened plot (its zombie) or a newly unlocked skin (its counter). Its parameter is a
/// `PlaceManager::Notice` plus the index: the thousands digit is the kind, the rest the index.
class DPlaceActivePanel : public BasePanel {
public:
    static constexpr const char* NAME = "DPlaceActivePanel";
    DPlaceActivePanel() : BasePanel(NAME) {}

    /// The kinds of the thousands digit.
    enum Kind { kNothing = 0, kPlot = 1, kSkin = 2 };

    Handle<ui::Text> m_name;
    Ref<ModelRender> _model, _model2;
    Handle<ui::Graph> holder, holder2;
    Handle<ui::Button> GoBtn;
    Handle<ui::Controller> c1;
    Handle<ui::Component> skinCom;
    Ref<MilkRender> _milkRender;
    int _type = kNothing;

    /// Leads to the place tab for a plot, then hides.
    void onGo();

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
};

}  // namespace GameWorld::UI::Panel
