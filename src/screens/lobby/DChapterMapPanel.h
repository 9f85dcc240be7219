#pragma once

#include <vector>

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A flat map of all chapters: a button for each with its name and stars, greyed while locked, with a new-chapter
/// mark the first time it is seen unlocked. Tapping one selects it.
class DChapterMapPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DChapterMapPanel";

    /// One chapter's button.
    struct Chapter {
        Handle<ui::Button> parnet;
        Handle<ui::Image> icon;
        Handle<ui::Image> star;
        Handle<ui::Text> chaptertxt;
        Handle<ui::Text> startxt;
        /// Page 1 shows the new-chapter mark.
        Handle<ui::Controller> NextChapter;
        int idx = 0;
    };

    DChapterMapPanel() : BasePanel(NAME) {}

    /// Refreshes every chapter's button.
    void update();
    void onClickChapter(ui::TouchEvent& event);

    Handle<ui::Button> m_close;
    Handle<ui::Component> m_mapcom;
    /// In chapter order; a chapter whose button the map lacks has none.
    std::vector<Chapter> chapters;

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void afterResize() override;

private:
    void scrollToCurrentChapter();
};

}  // namespace GameWorld::UI::Panel
