/*
 * Turns a number into the width or fill of a bar, and into a label. Changes of value, maximum,
 * attributes or size all end in `showValue`, which is virtual so that `Slider` can place its grip
 * after the bar. A touch on a slider takes the opposite way, from a position along `track` to a
 * value, and then goes through `setValue` like any other change.
 */
#include "platform/ui/ProgressBar.h"

#include "platform/core/Numbers.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Attributes.h"
#include "platform/ui/Image.h"

namespace platform::ui {

void ProgressBar::setValue(double value) {
    // A tween left running would overwrite the new value at its next step.
    if (tween_) tween_->kill();
    value_ = value;
    showValue();
}

Tween& ProgressBar::tweenValue(double value, float seconds) {
    if (tween_) tween_->kill();
    tween_ = tweens().value(this, value_, value, seconds, [this](double step) {
        value_ = step;
        showValue();
    });
    return tween_->ease(Ease::Linear);
}

void ProgressBar::setMax(double max) {
    max_ = max;
    showValue();
}

// With a minimum of 10 and a maximum of 30, a value of 25 gives 0.75 and one of 40 gives 1.
float ProgressBar::fraction() const {
    return clamp01(ratio(value_ - min_, max_ - min_));
}

void ProgressBar::configure(const Element& element) {
    Component::configure(element);
    if (element.has("min")) min_ = element.number("min");
    if (element.has("max")) max_ = element.number("max");
    if (element.has("value")) value_ = element.number("value");
    label_ = readChoice(element, "label", {"none", "percent", "fraction", "value", "capped"}, label_);
    showValue();
}

void ProgressBar::afterBuild() {
    Component::afterBuild();
    bar_ = findChild("bar");
    // Measured before `showValue` first narrows the bar, or the empty part would count as margin.
    // A bar of 180 in a width of 200 leaves 20, so at a width of 300 the full bar is 280.
    if (bar_) barMargin_ = width() - bar_->width();
    showValue();
}

void ProgressBar::afterResize() {
    Component::afterResize();
    showValue();
}

Rect ProgressBar::track() const {
    if (!bar_) return {0, 0, width(), height()};
    const Rect box = bar_->bounds();
    // The bar's present width shows only the current fraction, so the full width comes from the
    // margin.
    return {box.x, box.y, width() - barMargin_, box.height};
}

void ProgressBar::showValue() {
    showLabel();
    if (!bar_) return;
    if (const Handle<Image> image = bar_.as<Image>(); image && image->reveal() != Image::Reveal::None) {
        image->setFillAmount(fraction());
        return;
    }
    const float left = bar_->bounds().x;
    bar_->setWidth(track().width * fraction());
    // A change of width can move the left edge, depending on the pivot; this puts it back where it
    // was.
    bar_->setX(bar_->x() + left - bar_->bounds().x);
}

void ProgressBar::showLabel() {
    const auto value = roundToInt<int64_t>(value_);
    switch (label_) {
        case Label::None: break;
        case Label::Percent: setText(fmt::format("{}%", roundToInt(fraction() * 100))); break;
        case Label::Fraction: setText(fmt::format("{}/{}", value, roundToInt<int64_t>(max_))); break;
        case Label::Value: setText(std::to_string(value)); break;
        case Label::Capped:
            // The unrounded value decides: with a maximum of 30, 30 reads "30/30" and 40 reads
            // "40".
            setText(isOverMax() ? std::to_string(value) : fmt::format("{}/{}", value, roundToInt<int64_t>(max_)));
            break;
    }
}

Slider::Slider() {
    setSolid(true);
}

void Slider::showValue() {
    ProgressBar::showValue();
    const Handle<Object> grip = findChild("grip");
    if (!grip) return;
    const Rect line = track();
    // Moves the grip by the distance from its centre to the end of the filled part, so its pivot
    // does not matter.
    grip->setX(grip->x() + line.x + line.width * fraction() - grip->bounds().center().x);
}

void Slider::handleTouch(TouchEvent& touch) {
    if (touch.kind != TouchEvent::Kind::Begin && touch.kind != TouchEvent::Kind::Move) return;
    touch.dragger = this;
    const Rect line = track();
    // Clamped, so a finger beyond either end gives the minimum or maximum. Halfway along a range
    // of 0 to 10 gives 5.
    const double wanted = min() + (max() - min()) * clamp01(ratio(fromRoot(touch.position).x - line.x, line.width));
    if (wanted == value()) return;
    setValue(wanted);
    onChanged.raise();
}

}  // namespace platform::ui
