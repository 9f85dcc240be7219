#pragma once

#include "platform/animation/VirtualCamera.h"
#include "platform/core/Ease.h"

namespace platform {

/// "In" is the arrival at the new camera and "out" the departure from the old: `EaseIn` arrives softly, `HardIn` at
/// speed.
enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };

struct CameraBlend {
    BlendStyle style = BlendStyle::Cut;
    /// In real seconds, so blends run while the time scale is 0.
    float time = 0;
    /// The curve of `BlendStyle::Custom`.
    Ease customCurve = Ease::Linear;
};

/// Sits beside a `Camera`, and gives it the place and lens of the live virtual camera. With none it leaves it alone.
class CameraBrain final : public MotionComponent {
public:
    /// How the view moves over whenever another camera becomes live.
    CameraBlend defaultBlend;

    CameraBrain() : MotionComponent(MotionStage::CameraBrains) {}

    bool isBlending() const { return elapsed_ < blend_.time; }

private:
    struct Shot {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Lens lens;
    };

    static Shot shotOf(const VirtualCamera& camera);
    static Shot between(const Shot& from, const Shot& to, float share);

    void step() override;
    void switchTo(Handle<VirtualCamera> camera);
    void show(const Shot& shot);

    Handle<VirtualCamera> live_;
    /// The camera being left, while it still moves; otherwise the blend starts from `from_` as it stands.
    Handle<VirtualCamera> leaving_;
    Shot from_;
    Shot shown_;
    CameraBlend blend_;
    float elapsed_ = 0;
};

}  // namespace platform
