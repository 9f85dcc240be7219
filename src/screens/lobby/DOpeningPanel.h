#pragma once

#include <vector>

#include "ui/BasePanel.h"

namespace GameWorld::UI::Component {
class SkeletonRender;
}

namespace GameWorld::UI::Panel {

/// The opening story: nine pages, each a transition of the package with a caption typed out letter by letter and a
/// few 2D characters. A first tap on a page completes its caption and doubles its speed; a second one skips the wait.
/// There is no automatic end: the last page stays until the player leaves. Leaving enters the first stage, or the main
/// menu for a player who has finished the guided first fight. Its parameter is `true`.
class DOpeningPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DOpeningPanel";
    static constexpr int kPages = 9;
    DOpeningPanel() : BasePanel(NAME) {}

    /// Shows the 3D picture of the first pages.
    void changeMode();
    /// Starts the page `idx`, which is always `playIdx`.
    void Play(int idx);
    /// The typing tick, every 0.05 s.
    void onPrint();
    /// The next page, 5 s after a page's transition ended.
    void onNext();
    /// A tap on the page.
    void onClickDown();
    /// Leaves the story.
    void onClickClose() override;

    /// The current page; `kPages` once the last one is over.
    int playIdx = 0;
    /// The typing of the current page has started.
    bool _start = false;
    /// Taps since the screen was made.
    int _clickNum = 0;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void onPageTransitionEnded();
    /// The page's caption is complete.
    void finishCaption();
    void actCharacters(int page);
    void makeRoles();

    /// "t0" to "t8"; they follow the engine's time scale.
    std::vector<Handle<ui::Transition>> transitions;
    /// The captions, and the typing effect over each; the toolkit's texts type themselves.
    std::vector<Handle<ui::Text>> _talk, _print;
    Handle<ui::Button> m_tap, skipBtn;
    Handle<ui::Graph> holder;
    Ref<ModelRender> _model;
    /// Seven slots, by role 300 to 306; a removed one stays empty, so slot numbers never shift.
    std::vector<Ref<SkeletonRender>> _skeleton;
};

}  // namespace GameWorld::UI::Panel
