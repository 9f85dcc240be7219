#pragma once

#include "Game.h"
#include "fight/actors/EAnimatorState.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
}

namespace GameWorld::GameScripts::GameObjects {

/// A crab on the chapter map that scuttles a little way off when tapped.
///
///     <CarbComponent MoveSpeed="2" RandDis="1"/>
class CarbComponent final : public Component {
public:
    void configure(const Element& description) override;
    void onStarted() override;
    void onUpdate() override;

    /// Walking.
    bool CarbCanMove = false;
    Handle<Animator> _animator;
    Vec3 StartPos, TargetPos, RandPos, forward;
    float total_Time = 0, passed_time = 0;
    /// Metres a second.
    float MoveSpeed = 2;
    /// How far from its start a walk may lead, along x and along z.
    float RandDis = 1;

private:
    void pickWalk();
    void stepWalk();
    void setState(EAnimatorState state);
};

/// Whether a finger came down on this node, or on what is below it, in the chapter map in this frame.
bool tappedOnChapterMap(const Node& target);

}  // namespace GameWorld::GameScripts::GameObjects
