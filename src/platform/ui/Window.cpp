#include "platform/ui/Window.h"

#include "platform/ui/Root.h"

namespace platform::ui {

void Window::show() {
    isPopup_ = false;
    // A screen that comes while a modal window is open, as the lobby after a fight that left its rewards open, comes
    // behind it: what the modal window asks is still what the player answers first.
    if (isFullScreen_ && !isModal_ && !parent()) {
        const std::vector<Handle<Object>> windows = root().children();
        for (size_t index = 0; index < windows.size(); ++index) {
            const Handle<Window> window = windows[index].as<Window>();
            if (window && window->isModal() && window->isShown()) {
                root().addChildAt(*this, static_cast<int>(index));
                return;
            }
        }
    }
    root().addChild(*this);
}

void Window::showAsPopup() {
    isPopup_ = true;
    root().addChild(*this);
}

bool Window::isShowing() const {
    return bool(parent());
}

void Window::setContent(Component& content) {
    if (content_) removeChild(*content_);
    content_ = nullptr;

    // A content pane that is designed to fill the screen does so; from here on the window decides its place and size.
    const Placement designed = std::exchange(content.placement_, {.hasHadParent = true, .isInFlow = false});
    content.resize(content.size() + designed.stretch * (room() - designed.room));
    content.moveCornerTo({0, 0});
    if (!isFullScreen_) {
        placement_.stretch = designed.stretch;
        placement_.room = room();
        resize(content.size());
    }
    content_ = content;
    afterResize();
    addChildAt(content, 0);
}

void Window::makeFullScreen() {
    isFullScreen_ = true;
    placement_.stretch = {1, 1};
    placement_.room = room();
    setSize(room());
}

Vec2 Window::room() const {
    return root().size();
}

void Window::childrenChanged() {
    if (content_ && content_->parent_ == this && !isFullScreen_) resize(content_->size());
}

void Window::afterResize() {
    Component::afterResize();
    if (content_ && content_->size() != size()) content_->setSize(size());
}

void Window::enteredStage() {
    Component::enteredStage();
    if (isFullScreen_) makeFullScreen();
    if (!std::exchange(isInitialised_, true)) OnInit();
    if (isOnStage()) OnShown();
}

void Window::leftStage() {
    Component::leftStage();
    OnHide();
}

// The content may have been lent to another parent.
void Window::beforeDispose() {
    if (content_) content_->dispose();
    Component::beforeDispose();
}

}  // namespace platform::ui
