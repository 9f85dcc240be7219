/*
 * Loads a model and an animator controller independently of each other and joins them when both
 * are there. Either may arrive first: a controller without an animator waits in `_control`, and
 * `resume` then sets it, repeats the wanted state and raises `_complete`. The state is kept in
 * `_act`, so it can be asked for before anything has arrived. After `remove`, whatever still
 * arrives is destroyed at once.
 */
#include "ui/renders/ModelRender2.h"

#include "frame/assets/AssetProxy.h"
#include "frame/scenes/SceneManager.h"
#include "platform/animation/Animator.h"

namespace GameWorld::UI::Component {

ModelRender2::ModelRender2() = default;
ModelRender2::~ModelRender2() = default;

void ModelRender2::change(const std::string& url, Vec3 pos, Vec3 scale, Vec3 rot) {
    _url = url;
    pose_ = {pos, scale, rot};
    AssetProxy::Load(url, url, {this, &ModelRender2::onLoaded});
}

void ModelRender2::onLoaded(const Value& arrival, const Value& address) {
    const Handle<Node> model = arrival.handle<Node>();
    if (!model) {
        Log::warning("资源加载失败:{}", address.as<std::string>());
        return;
    }
    // Loads may finish out of order, so an arrival whose address is no longer the wanted one is
    // dropped.
    if (_removed || address.as<std::string>() != _url) {
        AssetProxy::Destroy(arrival);
        return;
    }

    // The old model goes only now, so it stays on show while its successor loads.
    AssetProxy::Destroy(std::exchange(loadObject, model));
    model->setParent(SceneManager::_uiModel);
    pose_.applyTo(*model);
    _animator = model->findComponent<Animator>();
    resume();
}

void ModelRender2::changeAnimator(const std::string& path) {
    AssetProxy::Load(path, path, {this, &ModelRender2::onAnimatorLoaded});
}

void ModelRender2::onAnimatorLoaded(const Value& arrival, const Value& address) {
    const Ref<AnimatorController> controller = arrival.ref<AnimatorController>();
    if (!controller) {
        Log::warning("animtor加载失败:{}", address.as<std::string>());
        return;
    }
    if (_removed) {
        AssetProxy::Destroy(arrival);
        return;
    }
    AssetProxy::Destroy(std::exchange(_control, controller));
    if (_animator) resume();
}

void ModelRender2::resume() {
    if (_animator && _control) _animator->setController(_control);
    // This animator may not have heard of a state that was asked for before it came.
    playAct(_act);
    _complete.raise();
}

void ModelRender2::playAct(EAnimatorState state, bool reset) {
    _act = state;
    if (!_animator) return;
    _animator->setInt("State", static_cast<int>(state));
    if (reset) _animator->play(nameOfState(state));
}

void ModelRender2::remove() {
    AssetProxy::Destroy(std::exchange(_control, nullptr));
    AssetProxy::Destroy(std::exchange(loadObject, nullptr));
    _animator = nullptr;
    _removed = true;
}

}  // namespace GameWorld::UI::Component
