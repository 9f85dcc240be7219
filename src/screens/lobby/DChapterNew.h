#pragma once

#include "data/config/CfgTypes.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Presents one chapter, the `int` it is opened with: its name, description, picture and the fight talents that it
/// brings in.
class DChapterNew : public BasePanel {
public:
    static constexpr const char* NAME = "DChapterNew";

    DChapterNew() : BasePanel(NAME) {}

    void renderTal(int index, ui::Component& item);

    Handle<ui::Text> ChapterName;
    Handle<ui::Text> ChapterDes;
    Handle<ui::Image> icon;
    Handle<ui::List> m_list;
    /// The shown chapter's `lockTal`.
    IntList _tal;

protected:
    void CreateComponents() override;
    void OnShowed() override;
};

}  // namespace GameWorld::UI::Panel
