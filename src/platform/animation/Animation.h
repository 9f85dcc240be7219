#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// The animation step of the frame runs these in order.
enum class MotionStage { Animators, Timelines, Jiggles, VirtualCameras, CameraBrains };

/// A component that the frame steps at a certain stage, while it is running.
class MotionComponent : public Component {
protected:
    explicit MotionComponent(MotionStage stage);

    virtual void step() = 0;

private:
    friend class MotionStages;
};

/// Steps animators with their events, then timelines. Called by the frame.
void updateAnimation();

/// Steps bone jiggles, virtual cameras and brains. Called by the frame, after the late updates.
void updateFollowers();

}  // namespace platform
