/*
 * Reads the animated properties of a step and sets them on an object for a given time. read()
 * makes one track for each channel that the step names, all sharing the step's timing. show()
 * turns the time into a progress, blends between two values and writes the result with set().
 * Values travel as Vec4, with single numbers in x, so the same blend serves numbers, pairs and
 * colours.
 */
#include "platform/ui/Track.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Attributes.h"
#include "platform/ui/Image.h"

namespace platform::ui {
namespace {

// In the order of `Track::Channel`.
constexpr std::array kChannelNames{"x", "y", "pos", "move", "size", "scale", "rotation", "alpha", "color", "amount"};
constexpr float kDefaultSeconds = 0.3f;

}  // namespace

std::vector<Track> Track::read(const Element& step, Object& target, float start) {
    const std::optional<Ease> ease = easeNamed(step.text("ease", "QuadOut"));
    if (!ease) step.reject(fmt::format("there is no ease \"{}\"", step.text("ease")));
    if (step.has("amount") && !dynamic_cast<Image*>(&target)) step.reject("only an image has an amount");

    Track common;
    common.target_ = target;
    common.label_ = step.text("label", "");
    common.start_ = start;
    // Negative lengths count as 0, and fewer than one repeat as 1.
    common.length_ = std::max(0.0f, step.number("for", kDefaultSeconds));
    common.repeats_ = std::max(1, step.integer("repeat", 1));
    common.ease_ = *ease;
    common.isYoyo_ = step.flag("yoyo");

    std::vector<Track> tracks;
    for (size_t channel = 0; channel < kChannelNames.size(); ++channel) {
        const std::string* values = step.find(kChannelNames[channel]);
        if (!values) continue;
        Track& track = tracks.emplace_back(common);
        track.channel_ = static_cast<Channel>(channel);
        for (const std::string& value : split(*values, '>')) {
            track.values_.push_back(parseValue(step, track.channel_, trimmed(value)));
        }
    }
    if (tracks.empty()) step.reject("changes nothing");
    return tracks;
}

// Puts the text into a blank element under the channel's name, so that the ordinary attribute
// reader parses it.
Vec4 Track::parseValue(const Element& step, Channel channel, std::string_view text) {
    if (channel == Channel::Color) return colorIn(step, text).toVec4();
    const char* name = kChannelNames[static_cast<size_t>(channel)];
    Element value = blankLike(step);
    value.set(name, std::string(text));
    return {value.vec2(name), 0, 0};
}

float Track::progressAt(float time) const {
    if (time < start_) return 0;
    const float passes = time >= end() ? static_cast<float>(repeats_) : (time - start_) / length_;
    // Starting at 1 with a length of 0.5 and 2 repeats, time 1.6 makes 1.2 passes: pass 1,
    // progress 0.2, or 0.8 on a yoyo's way back. The limit keeps the end in the last pass, at
    // progress 1, instead of at 0 in a pass too many.
    const int pass = std::min(floorToInt(passes), repeats_ - 1);
    const float progress = passes - static_cast<float>(pass);
    return isYoyo_ && pass % 2 == 1 ? 1 - progress : progress;
}

void Track::show(float time) {
    if (!target_) return;
    const float progress = progressAt(time);
    if (!hasOwnOrigin()) {
        // Taken at the first call, even one before the start, so that later calls blend from the
        // same value.
        if (!origin_) origin_ = get();
        set(tweenBetween(*origin_, values_[0], eased(ease_, progress)));
        return;
    }
    // Needs two values or more; a single one would leave no leg to pick.
    const int legs = countOf(values_) - 1;
    const float way = progress * static_cast<float>(legs);
    // With 0, 10 and 5, progress 0.75 is 1.5 legs along, halfway from 10 to 5 before easing.
    // Progress 1 stays on the last leg instead of reading past the values. The ease runs anew on
    // each leg.
    const int leg = std::min(floorToInt(way), legs - 1);
    set(tweenBetween(values_[leg], values_[leg + 1], eased(ease_, way - static_cast<float>(leg))));
}

Vec4 Track::get() const {
    switch (channel_) {
        case Channel::X: return Vec4(target_->x());
        case Channel::Y: return Vec4(target_->y());
        case Channel::Position: return {target_->position(), 0, 0};
        case Channel::Move: return {target_->offset(), 0, 0};
        case Channel::Size: return {target_->size(), 0, 0};
        case Channel::Scale: return {target_->scale(), 0, 0};
        case Channel::Rotation: return Vec4(target_->rotation());
        case Channel::Alpha: return Vec4(target_->alpha());
        case Channel::Color: return target_->color().toVec4();
        // read() rejects this channel for a target that is not an image.
        case Channel::Amount: return Vec4(target_->as<Image>().fillAmount());
    }
    return {};
}

void Track::set(Vec4 value) const {
    switch (channel_) {
        case Channel::X: target_->setX(value.x); break;
        case Channel::Y: target_->setY(value.x); break;
        case Channel::Position: target_->setPosition(Vec2(value)); break;
        case Channel::Move: target_->setOffset(Vec2(value)); break;
        case Channel::Size: target_->setSize(Vec2(value)); break;
        case Channel::Scale: target_->setScale(Vec2(value)); break;
        case Channel::Rotation: target_->setRotation(value.x); break;
        // An ease that overshoots could otherwise leave the range from 0 to 1.
        case Channel::Alpha: target_->setAlpha(clamp01(value.x)); break;
        case Channel::Color: target_->setColor({value.r, value.g, value.b, value.a}); break;
        case Channel::Amount: target_->as<Image>().setFillAmount(value.x); break;
    }
}

}  // namespace platform::ui
