#pragma once

namespace GameWorld::GameScripts::GameObjects {

struct Behaviour;
/// The frozen pose's steps (aiType 22): it holds its pose, and at its death bursts over those around it and leaves at
/// once.
Behaviour frozenPoseBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
