#pragma once

#include "data/config/ChapterCfg.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Every chapter with its stars and its four star boxes. A box is claimed once its stars are reached; any other tap
/// on a box toggles a popup with its contents.
class DChapterRewardPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DChapterRewardPanel";

    DChapterRewardPanel();

    void update();
    void renderChapter(int index, ui::Component& item);
    void renderBoxAward(int index, ui::Component& cell);
    void onClickGo(ui::TouchEvent& event);
    void onClickBox(ui::TouchEvent& event);
    /// Opens the popup over the box button, or closes it when the same box index is tapped again.
    void showBoxPop(ui::Button& box);

    Handle<ui::List> rewardlist;
    Handle<ui::Component> awdcom;
    Handle<ui::Text> startext;
    Handle<ui::List> boxlist;
    Handle<ui::Transition> boxtrans;
    Handle<ui::Image> posarrow;
    /// The box shown in the popup.
    const ChapterCfg::C_c_cawd* boxawd = nullptr;
    /// The box index in the popup; 0 for none.
    int select = 0;
    bool open = false;
    /// The chapter it was opened with; 1 for 0.
    int select_chapter = 1;

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;
};

}  // namespace GameWorld::UI::Panel
