#pragma once

#include <functional>
#include <vector>

#include "Game.h"
#include "platform/core/Event.h"

namespace platform {
class Node;
}

namespace CoreFoundation::Inputs {

/// One finger's part in a gesture. Positions are screen pixels from the bottom left.
struct InputData {
    InputData(int id, Vec3 position, Vec3 start = kZero, bool stay = false);

    int Id;      ///< A finger, or a mouse button.
    Vec3 Start;  ///< Where it went down; zero in down and up records.
    Vec3 Current;
    int Frame;
    bool Stay;   ///< False when a hold or slide begins, true while it lasts.
    float Time;  ///< Real time.
};

/// Turns raw touches into gestures. Each event carries all the fingers of one frame, in a list that is reused.
class InputManager {
public:
    using Records = std::vector<InputData>;
    using Gesture = Event<const Records&>;
    using PickSelector = std::function<Handle<Node>(Vec3 screenPosition)>;

    static inline Gesture Down, Up, Click, MultiClick, DoubleClick, Holding, Sliding;

    // Times are seconds of real time.

    /// The longest touch that is a click.
    static inline float ClickInterval = 0.3f;
    /// How long a click stays in the multi-click list.
    static inline float MultiClickInterval = 0.3f;
    static inline float DoubleClickInterval = 0.35f;
    /// A slide covers this many pixels within this time.
    static inline int SlidingMinPixel = 100;
    static inline float SlidingMinTime = 0.1f;
    static inline float HoldingMinTime = 0.1f;
    static inline bool EnableInput = true;
    /// Logs every record.
    static inline bool DebugMessage = false;
    /// Where touch-downs and moves count, in fractions of the screen.
    static inline Rect ValidRect{0, 0, 1, 1};

    /// Drops every subscriber ("destroy").
    static void Destory();

    /// With a selector, clicks, holds and slides count only over the node that the finger went down on.
    static void SetPickSelector(PickSelector pickSelector);

    /// The application's first step in each frame.
    static void Update();
};

}  // namespace CoreFoundation::Inputs
