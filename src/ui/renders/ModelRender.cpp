/*
 * Loads a model by address, shows it in a UI graph and drives its animator, effect node and
 * visibility. A request is first written to members and the load started; onLoaded then applies
 * those members to whatever arrives. State and visibility set while nothing is loaded are
 * therefore kept and take effect on arrival. The previous model stays on show until its successor
 * has loaded.
 */
#include "ui/renders/ModelRender.h"

#include "data/GlobalFunction.h"
#include "frame/assets/AssetProxy.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Graph.h"

namespace GameWorld::UI::Component {
namespace {

// These two states also raise a switch of their own.
constexpr int kIdleAct = 0;
constexpr int kWorkAct = 4;

}  // namespace

void ModelRender::change(const std::string& url, ui::Graph& graph, Vec3 pos, Vec3 scale, Vec3 rot, bool eff) {
    // For the address already asked for, only the timeline restarts; the new graph, pose and
    // effect flag are ignored.
    if (url == _url) {
        replayTimeline();
        return;
    }
    // Recorded before loading, because onLoaded compares against it: after requests for "a" and
    // then "b", a late "a" no longer matches and is destroyed.
    _url = url;
    holder = graph;
    pose_ = {pos, scale, rot};
    _showEff = eff;
    AssetProxy::Load(url, url, {this, &ModelRender::onLoaded});
}

void ModelRender::replayTimeline() const {
    const Handle<TimelinePlayer> player = loadObject ? loadObject->findComponent<TimelinePlayer>() : nullptr;
    if (!player) return;
    player->stop();
    player->play();
}

void ModelRender::onLoaded(const Value& arrival, const Value& address) {
    const Handle<Node> model = arrival.handle<Node>();
    if (!model) {
        Log::warning("资源加载失败:{}", address.as<std::string>());
        return;
    }
    // Loads can overtake each other; only the one asked for last may show.
    if (_removed || !holder || address.as<std::string>() != _url) {
        AssetProxy::Destroy(arrival);
        return;
    }

    releaseModel();
    loadObject = model;
    pose_.applyTo(*model);
    _effTrans = model->find("Effect");
    showEffect(_showEff);
    _animator = model->findComponentInChildren<Animator>();
    if (const Handle<RigidBody> body = _animator ? _animator->node().findComponent<RigidBody>() : nullptr) {
        // Adds the position lock to whatever the body already freezes.
        body->freeze = body->freeze | Freeze::Position;
    }
    if (_noTimeScale) GlobalFunction::changeObjTimeScale(model, false);

    holder->showNode(model);
    // Repeats the last state asked for, since a fresh animator knows nothing of earlier calls.
    playAct(_act);
    model->setActive(_visible);
}

void ModelRender::playAct(int state) {
    _act = state;
    if (!_animator) return;
    _animator->setInt("State", state);
    if (state == kIdleAct) _animator->setBool("State2", true);
    if (state == kWorkAct) _animator->setBool("State3", true);
}

void ModelRender::changeAnimator(const std::string& path) {
    AssetProxy::Load(path, path, {this, &ModelRender::onAnimatorLoaded});
}

void ModelRender::onAnimatorLoaded(const Value& arrival, const Value& address) {
    const Ref<AnimatorController> controller = arrival.ref<AnimatorController>();
    if (!controller) {
        Log::warning("animtor加载失败:{}", address.as<std::string>());
        return;
    }
    if (_animator) {
        _animator->setController(controller);
        // The state is sent again so that the new controller takes up the current act.
        playAct(_act);
    }
    // The animator holds it for as long as it needs it.
    AssetProxy::Destroy(arrival);
}

void ModelRender::showEffect(bool shown) {
    if (!_effTrans) return;
    _showEff = shown;
    _effTrans->setActive(shown);
}

void ModelRender::visible(bool isVisible) {
    _visible = isVisible;
    if (loadObject) loadObject->setActive(isVisible);
}

void ModelRender::remove() {
    releaseModel();
    _act = kFirstAct;
    _showEff = false;
    // A load still under way meets this flag in onLoaded, which destroys the arrival instead of
    // showing it.
    _removed = true;
}

void ModelRender::releaseModel() {
    AssetProxy::Destroy(std::exchange(loadObject, nullptr));
    // Both handles were found inside the model just destroyed, so they are dropped with it.
    _animator = nullptr;
    _effTrans = nullptr;
}

}  // namespace GameWorld::UI::Component
