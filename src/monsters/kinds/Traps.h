#pragma once

namespace GameWorld::GameScripts::GameObjects {

struct Behaviour;
/// The steps of the level objects built as monsters that hurt other monsters, and of the healer.
Behaviour healerBehaviour();
Behaviour nailTrapBehaviour();
Behaviour mineBehaviour();
Behaviour springTrapBehaviour();
Behaviour boomerBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
