#pragma once

#include "frame/input/InputManager.h"

namespace platform {
class Camera;
struct RaycastHit;
}  // namespace platform

namespace GameWorld::IOManager {

/// Hands what a finger touches in the 3D world to the fight or to the chapter map.
class InputHandler {
public:
    static void Initialize();
    /// Also drops every other subscriber of `InputManager`.
    static void Shutdown();
    static bool IsInitialized() { return ms_Initialized; }
    static void Enable(bool enable) { InputManager::EnableInput = enable; }

    /// The finger is on the fight's own touch area, or on no UI at all.
    static bool isFightTouch();
    /// The camera through which a touch-down reaches the world now. Empty when the touch belongs to the UI.
    static Handle<Camera> touchedCamera();
    /// The nearest thing under the finger that can be tapped and is within reach.
    static RaycastHit hitUnder(const InputData& record, const Camera& camera);

private:
    static void onDown(const InputManager::Records& records);
    static void onUp(const InputManager::Records& records);

    /// The instance id of the map node under the last touch-down, or 0.
    static inline int m_downId = 0;
    static inline bool ms_Initialized = false;
};

}  // namespace GameWorld::IOManager
