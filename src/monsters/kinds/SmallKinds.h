#pragma once

namespace GameWorld::GameScripts::GameObjects {

struct Behaviour;
/// The self-destroyer's steps: it carries its fuse and blasts those around it as it dies.
Behaviour selfDestroyerBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
