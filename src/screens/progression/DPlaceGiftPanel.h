#pragma once

#include "data/player/AwardRows.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The items rolled so far for the place's mystery gift. Its get button does nothing.
class DPlaceGiftPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DPlaceGiftPanel";
    DPlaceGiftPanel() : BasePanel(NAME) {}

    Handle<ui::Button> GetBtn;
    Handle<ui::List> m_list;
    /// [item id, count] rows, kept until the next show.
    AwardRows _awd;

    void RenderListItem(int index, ui::Component& item);
    void onClickItem(ui::Component& item);

private:
    void CreateComponents() override;
    void OnShowed() override;
};

}  // namespace GameWorld::UI::Panel
