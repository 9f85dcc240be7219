#pragma once

#include "data/player/AwardRows.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Grants and lists what the fight dropped. Reached only by its name.
class DFightResultPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightResultPanel";
    DFightResultPanel() : BasePanel(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;
    void updateLv();
    void RenderListItem(int index, ui::Component& cell);
    void onClose();

    Handle<ui::Text> m_floor;
    Handle<ui::Text> m_chapter;
    Handle<ui::Text> m_people;
    Handle<ui::Button> m_close;
    Handle<ui::ProgressBar> m_lvPro;
    Handle<ui::Text> m_level;
    /// Shown only for a level without an experience need.
    Handle<ui::Text> m_levelTxt;
    Handle<ui::List> m_list;
    /// Rows [id, count], without a placeholder.
    AwardRows _item;
};

}  // namespace GameWorld::UI::Panel
