#pragma once

#include "Game.h"

namespace platform {
class Node;
class Water;
}  // namespace platform

namespace GameWorld::GameScripts::Manager {

/// What a fight leaves out to run faster.
class QualitySettingManager {
public:
    /// The far clip distance of crowded fights.
    static constexpr float clipFar = 70;

    /// For low quality, once a level has loaded: no monster shadows, and only the actors in the water.
    static void setQuality();

    /// Shortens the view when the fight is crowded, and restores it when no monster is left.
    static void checkClipFar();
    static void openClipFar();
    static void closeClipFar();

private:
    static void closeShadow();
    static void setReflect();

    static inline float oldClipFar = 0;
    static inline bool isOPenClipFar = false;
    static inline Handle<Node> monsterObje;
    static inline Handle<Node> waterObje;
    static inline Handle<Water> waterCom;
};

}  // namespace GameWorld::GameScripts::Manager
