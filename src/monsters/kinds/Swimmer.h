#pragma once

namespace GameWorld::GameScripts::GameObjects {

/// The swimmer (aiType 18), which crosses the water stages' areas.
struct SwimmerState {
    // The areas of `GetDeepArea`.
    static constexpr int kDeepWater = 1;
    static constexpr int kElsewhere = 3;

    int laterarea = 0;  ///< the area it swam in before
    int curarea = 0;
    bool Swimming = false;
};

struct Behaviour;
/// The swimmer's steps.
Behaviour swimmerBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
