#pragma once

#include "fight/actors/BaseObject.h"

namespace GameWorld::GameScripts::GameObjects {

/// A visual effect that plays in the level.
class EffectObject : public BaseObject {
public:
    /// Its row of the effect table.
    int effid = 0;
};

}  // namespace GameWorld::GameScripts::GameObjects
