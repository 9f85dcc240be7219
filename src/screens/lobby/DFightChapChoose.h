#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A carousel of chapter cards, the centred one enlarged; an unlocked centred chapter can be entered, which selects it.
class DFightChapChoose : public BasePanel {
public:
    static constexpr const char* NAME = "DFightChapChoose";

    DFightChapChoose() : BasePanel(NAME) {}

    void renderCard(int index, ui::Component& item);
    /// Scales each card by its distance from the middle of the view.
    void onScroll();
    /// Snaps to the nearest page.
    void onTouchEnd();
    /// Marks the centred card and shows the enter button or the chapter to clear first.
    void onScrollEnd();
    void onClickEnter();
    /// The width of one page.
    int pageWidth() const;

    Handle<ui::List> ChapList;
    /// Its `_obj` holds the chapter that it enters.
    Handle<ui::Button> _enter;
    Handle<ui::Text> UnlockTxt;

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
};

}  // namespace GameWorld::UI::Panel
