#pragma once

#include "Game.h"
#include "platform/scene/Component.h"

namespace GameWorld {

/// Frames per second, worked out anew about once a second.
class FrameCounter {
public:
    void countFrame();
    int fps() const { return _fps; }

private:
    int _fps = 0;
    float _lastShowFPSTime = 0;
    int _frameNumber = 0;
};

/// Where it is placed, sets the target frame rate and always shows the real one.
///
///     <FrameRate Fram="60" enableLog="true"/>
class FrameRate final : public Component {
public:
    int Fram = 60;  ///< The target.
    bool enableLog = true;

    static inline FrameCounter counter;

private:
    void configure(const Element& element) override;
    void onStarted() override;
    void onUpdate() override { counter.countFrame(); }
    void onOverlay() override;
};

}  // namespace GameWorld
