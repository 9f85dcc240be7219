#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::GameObjects {

/// How the treasure box leaves.
enum class ELeaveState { Null = 0, Normal = 1, Kill = 2 };

/// The treasure box (aiType 20), which roams among its spawn points and leaves after a while.
struct TreasureBoxState {
    Vec3 targetBoxPos = kZero;
    int lastRandIndex = 0;  ///< the spawn point it used last
    bool boxCanMove = false;
    float normalLeaveTime = 0;  ///< seconds before it leaves
    float killLeaveTime = 0;    ///< seconds before it leaves after a kill
    ELeaveState leaveState = ELeaveState::Null;
    bool isPop = false;  ///< its reward panel was opened
};

struct Behaviour;
/// The treasure box's steps.
Behaviour treasureBoxBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
