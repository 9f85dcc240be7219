#pragma once

#include "platform/ui/Component.h"

namespace platform::ui {

/// Shows a value between a minimum and a maximum with its child "bar". Values are kept as they are given; only the
/// picture is clamped.
class ProgressBar : public Component {
public:
    /// In the middle of a tween, the value on show.
    double value() const { return value_; }
    /// Ends a running tween without its completion.
    void setValue(double value);
    /// Moves there evenly from the value on show, replacing a running tween.
    Tween& tweenValue(double value, float seconds);

    double min() const { return min_; }
    double max() const { return max_; }
    void setMax(double max);
    /// How full it looks, from 0 to 1.
    float fraction() const;
    /// Whether the value on show is past the maximum, as stamina bought beyond the cap is.
    bool isOverMax() const { return value_ > max_; }

    void configure(const Element& element) override;

protected:
    virtual void showValue();
    /// The box of the full bar, in local units.
    Rect track() const;

    void afterBuild() override;
    void afterResize() override;

private:
    /// `Capped` reads as `Fraction` up to the maximum and as the value alone past it: "60/30" would read as a fault.
    enum class Label { None, Percent, Fraction, Value, Capped };

    void showLabel();

    Handle<Object> bar_;
    Handle<Tween> tween_;
    double value_ = 0, min_ = 0, max_ = 100;
    /// How much shorter the full bar is than the whole.
    float barMargin_ = 0;
    Label label_ = Label::None;
};

/// A bar that the player drags by its child "grip", or taps.
class Slider : public ProgressBar {
public:
    Slider();

    /// Raised when the player has changed the value.
    Event<> onChanged;

protected:
    void showValue() override;
    void handleTouch(TouchEvent& touch) override;
};

}  // namespace platform::ui
