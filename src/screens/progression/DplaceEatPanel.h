#pragma once

#include "meta/PlaceManager.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The choice shown for a ripe variation fruit: eat it, or for a fruit of kind 2 pay gems or watch a video. Its
/// parameter is the station's `FruitData`.
class DplaceEatPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DplaceEatPanel";
    DplaceEatPanel() : BasePanel(NAME) {}

    Handle<ui::Controller> c1;
    Handle<ui::Button> ord_btn, adv_diamond_btn, adv_video_btn;
    Handle<ui::Text> needmoney_lb;
    FruitData _data;

    void onOrd();
    void onDiamond();
    void onVideo();

private:
    void CreateComponents() override;
    void OnShowed() override;
};

}  // namespace GameWorld::UI::Panel
