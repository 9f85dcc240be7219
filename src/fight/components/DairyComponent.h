#pragma once

#include "Game.h"
#include "fight/actors/EAnimatorState.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
}

namespace GameWorld::GameScripts::GameObjects {

/// A cow on the chapter map that grazes now and then and moos when tapped.
///
///     <DairyComponent eatRandTime="3"/>
class DairyComponent final : public Component {
public:
    void configure(const Element& description) override;
    void onStarted() override;
    void onUpdate() override;

    /// Most seconds between two grazings, beyond their length.
    float eatRandTime = 3;
    /// The game time at which grazing ends.
    float eating = 5;
    /// The game time of the next grazing.
    float _lastTime = 0;
    Handle<Animator> _animator;
    /// The game time before which taps and idling wait.
    float hittime = 0;
    EAnimatorState _lastState = EAnimatorState::Null;

private:
    void setState(EAnimatorState state);
};

}  // namespace GameWorld::GameScripts::GameObjects
