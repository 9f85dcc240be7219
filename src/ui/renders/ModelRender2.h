#pragma once

#include "fight/actors/EAnimatorState.h"
#include "platform/core/Event.h"
#include "ui/renders/Pose.h"

namespace platform {
class Animator;
class AnimatorController;
}  // namespace platform

namespace GameWorld::UI::Component {

/// Puts a model before the UI-model camera and drives it with the actors' animation states. It is used once: after
/// `remove` it shows nothing again.
class ModelRender2 : public Shared {
public:
    ModelRender2();
    ~ModelRender2() override;

    /// Raised whenever a model or a controller has arrived and been applied.
    Event<> _complete;
    /// Empty until it has arrived.
    Handle<Node> loadObject;

    /// Loads a model, also the same one again. It replaces the present one when it arrives.
    void change(const std::string& url, Vec3 pos, Vec3 scale, Vec3 rot = kZero);
    /// With `reset` it cuts to the start of the state.
    void playAct(EAnimatorState state, bool reset = false);
    void changeAnimator(const std::string& path);
    void remove();

private:
    void onLoaded(const Value& arrival, const Value& address);
    void onAnimatorLoaded(const Value& arrival, const Value& address);
    void resume();

    std::string _url;
    Pose pose_;
    Handle<Animator> _animator;
    Ref<AnimatorController> _control;
    EAnimatorState _act = EAnimatorState::Show;
    bool _removed = false;
};

}  // namespace GameWorld::UI::Component
