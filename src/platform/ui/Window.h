#pragma once

#include "platform/ui/Component.h"

namespace platform::ui {

/// The base of every screen: a component around one content pane, with which it shares its size. Its own lookups
/// (`child`, `controller`, `transition`) reach into the content. Tests find it by its `name`.
class Window : public Component {
public:
    /// Puts it on the root, in front of the others of its sorting order.
    void show();
    /// The same, until the player touches outside it.
    void showAsPopup();
    /// Takes it from its parent.
    void hide() { removeFromParent(); }
    /// Whether it has a parent. See also `isOnStage`.
    bool isShowing() const;

    Handle<Component> content() const { return content_; }
    /// The earlier content is removed, not disposed. The window takes the new one's size.
    void setContent(Component& content);

    /// On the root, a modal window dims and blocks all that lies behind it.
    bool isModal() const { return isModal_; }
    void setModal(bool modal) { isModal_ = modal; }

    /// Gives it the root's size, now and whenever that changes. It does not move.
    void makeFullScreen();

    /// Makes it a candidate for `Root::backKeyWindow`.
    bool takesBackKey() const { return takesBackKey_; }
    void setTakesBackKey(bool takes) { takesBackKey_ = takes; }

protected:
    /// Runs the first time it reaches the stage, before `OnShown`.
    virtual void OnInit() {}
    /// These run inside the call that brings it onto the stage or off it, also by way of an ancestor.
    virtual void OnShown() {}
    virtual void OnHide() {}

    Vec2 room() const override;
    bool isContent(const Component& child) const override { return content_.get() == &child; }
    void childrenChanged() override;
    void afterResize() override;
    void enteredStage() override;
    void leftStage() override;
    void beforeDispose() override;

private:
    friend class Root;

    Handle<Component> content_;
    bool isModal_ = false;
    bool isPopup_ = false;
    bool isFullScreen_ = false;
    bool isInitialised_ = false;
    bool takesBackKey_ = false;
};

}  // namespace platform::ui
