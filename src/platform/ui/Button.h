#pragma once

#include "platform/ui/Component.h"

namespace platform::ui {

/// A component that squashes under the finger. A check button flips and a radio button selects itself before the click
/// handlers run. `setText` and `setIcon` fill its "title" and "icon".
class Button : public Component {
public:
    enum class Kind { Plain, Check, Radio };

    Button();

    bool isSelected() const;
    /// Selecting a button that is tied to a controller's page turns the controller to it.
    void setSelected(bool selected);

    void configure(const Element& element) override;

protected:
    void paint(Canvas& canvas) override;
    void handleTouch(TouchEvent& touch) override;
    void leftStage() override;

private:
    friend class Builder;

    void tieTo(Controller& pages, int page);
    void followPage(int page);
    void setPressed(bool pressed);
    void activate();

    Controller& selection_;
    Handle<Controller> pages_;
    Handle<Tween> squashing_;
    std::string sound_;
    Kind kind_ = Kind::Plain;
    int page_ = 0;
    float pressedScale_ = 0.92f;
    float squash_ = 1;
    bool isPressed_ = false;
};

}  // namespace platform::ui
