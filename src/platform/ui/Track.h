#pragma once

#include <optional>

#include "platform/core/Ease.h"
#include "platform/core/Element.h"
#include "platform/ui/Object.h"

namespace platform::ui {

/// One channel of one `<tween>` of a transition.
class Track {
public:
    /// A track for each channel that the step names.
    static std::vector<Track> read(const Element& step, Object& target, float start);

    float start() const { return start_; }
    float end() const { return start_ + length_ * static_cast<float>(repeats_); }
    const std::string& label() const { return label_; }
    bool movesSameAs(const Track& other) const { return target_ == other.target_ && channel_ == other.channel_; }

    /// A track with a single value starts from wherever its object is when it is first shown.
    bool hasOwnOrigin() const { return values_.size() > 1; }
    void forgetOrigin() { origin_.reset(); }
    void setLastValue(Vec2 value) { values_.back() = Vec4(value, 0, 0); }

    /// Before its start it shows its first value, and after its end its last.
    void show(float time);

private:
    enum class Channel { X, Y, Position, Move, Size, Scale, Rotation, Alpha, Color, Amount };

    static Vec4 parseValue(const Element& step, Channel channel, std::string_view text);
    float progressAt(float time) const;
    Vec4 get() const;
    void set(Vec4 value) const;

    Handle<Object> target_;
    Channel channel_ = Channel::X;
    std::vector<Vec4> values_;
    std::optional<Vec4> origin_;
    std::string label_;
    float start_ = 0;
    float length_ = 0;
    int repeats_ = 1;
    Ease ease_ = Ease::QuadOut;
    bool isYoyo_ = false;
};

}  // namespace platform::ui
