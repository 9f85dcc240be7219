#pragma once

#include "Game.h"
#include "platform/animation/Animator.h"

namespace GameWorld::GameScripts::GameObjects {

/// Holds a model's hands up before the main camera, as if it showed what it holds.
///
///     <IKComponent loadObject="." animator="Body"/>
class IKComponent final : public Component, public AnimationListener {
public:
    static constexpr float kReach = 0.5f;
    static constexpr Vec3 kHandHeight{0, 1.3f, 0};
    static constexpr Vec3 kLeftFromRight{-0.05f, -0.09f, 0.04f};
    static constexpr float kWeight = 0.2f;

    void configure(const Element& description) override;
    void onStarted() override;
    void onInverseKinematics() override;

    Handle<Node> loadObject;
    Handle<Animator> TargetAnimator;

private:
    std::string loadPath_, animatorPath_;
};

}  // namespace GameWorld::GameScripts::GameObjects
