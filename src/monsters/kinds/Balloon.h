#pragma once

#include "Game.h"

namespace platform {
class Node;
class Renderer;
}  // namespace platform

namespace GameWorld::GameScripts::GameObjects {

/// The balloon boss (aiType 15): it rises under its balloon, drifts, and drops when the balloon bursts.
struct BalloonState {
    bool Rising = false;
    Vec3 RisingPos = kZero;  ///< the top of the rise
    Vec3 BalluteMoveTarget = kZero;
    bool CanBalluteMove = false;
    bool BalluteMoveIng = false;
    float CurBalluteHp = 0;  ///< the balloon's hit points
    Handle<Renderer> BalluteRender;
    Handle<Node> BalluteTrans;  ///< the "Ballute" mount
};

struct Behaviour;
/// The balloon boss's steps.
Behaviour balloonBossBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
