#pragma once

#include "Game.h"
#include "platform/scene/Component.h"

namespace Assets::Scripts {

using namespace platform;

/// Turns its node as the pointer is dragged, for looking around a level.
///
///     <CameraController sensitivityX=".2" sensitivityY=".2"/>
class CameraController final : public Component {
public:
    /// Degrees for each pixel.
    float sensitivityX = 0.0001f;
    float sensitivityY = 0.0001f;
    Vec3 targetAngles = kZero;

private:
    void configure(const Element& element) override;
    void onStarted() override;
    void onUpdate() override;

    Handle<Node> mytTansform;  ///< Its own node ("my transform").
};

}  // namespace Assets::Scripts
