#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {

class Canvas;
struct FigureRig;

/// A 2D character: bones that carry pictures, moved by named animations (docs/figures.md).
/// It is seen when its node is shown in a UI graph.
class Figure : public Component {
public:
    bool loop = true;
    float speed = 1;
    bool unscaledTime = false;
    /// Raised with the animation's name each time it reaches its end, looping or not.
    Event<const std::string&> animationEnded;

    /// Starts an animation; naming the current one changes nothing. Throws when the figure has no such animation.
    void setAnimation(const std::string& name);
    /// The current animation, also after it has ended.
    const std::string& animation() const { return animation_; }

    /// Draws it with its feet at the canvas's origin, moved and scaled by its node's local position and scale.
    /// A character is about 5 units tall, so 250 UI units at scale 50.
    void draw(Canvas& target) const;

    void configure(const Element& element) override;
    void onUpdate() override;

private:
    std::shared_ptr<const FigureRig> rig_;
    std::string animation_;
    float time_ = 0;
    bool ended_ = false;
};

}  // namespace platform
