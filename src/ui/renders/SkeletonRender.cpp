/*
 * Shows a character in a graph and, for a customer, runs its visit to the shop as a chain of
 * timers and tweens. `change` starts the load once and later only places the character again;
 * `init` then starts the animation that was asked for in the meantime. A visit goes from
 * `startTime` through `updateWait`, `beServed` and `leave` to `finishVisit`, where each step sets
 * off the next and tells the panel about money and the queue. The visit needs `obj` and `pro`,
 * which staff roles do not have.
 */
#include "ui/renders/SkeletonRender.h"

#include "frame/Pool.h"
#include "frame/assets/AssetProxy.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/render/canvas/Figure.h"
#include "platform/ui/Ui.h"
#include "screens/progression/DPlaceMainPanel.h"

namespace GameWorld::UI::Component {
namespace {

constexpr int kFirstStaffRole = 100;

constexpr const char* kIdle = "act_1";
/// For a customer, walking.
constexpr const char* kWork = "act_2";
constexpr const char* kCheer = "act_3";
constexpr const char* kWalkOff = "act_4";

constexpr float kFullBar = 100;
// The bar fills in proportion: after 3.5 seconds it stands at 3.5 * 100 / 7 = 50.
constexpr float kWaitSeconds = 7;
constexpr float kWalkSeconds = 2;
constexpr float kServeSeconds = 1;
constexpr float kLeaveSeconds = 7;
// Shorter than `kLeaveSeconds`, so the queue moves up while the served customer is still walking
// off.
constexpr float kQueueMovesAfter = 2.2f;
constexpr float kCounterX = 400;
constexpr float kExitX = -50;

}  // namespace

SkeletonRender::SkeletonRender(int index, Handle<ui::Graph> h, Handle<DPlaceMainPanel> owner)
    : panel(owner), _roleIndex(index) {
    if (index >= kFirstStaffRole) {
        holder = h ? *h : ui::make<ui::Graph>();
        return;
    }
    obj = ui::create("Simulation", "CustomerComp");
    pro = obj->child<ui::ProgressBar>("m_pro");
    holder = obj->child<ui::Graph>("m_role");
    Money = obj->child<ui::Text>("Money");
    _trans = obj->transition("t0");
}

std::string SkeletonRender::poolSign(int role) {
    return fmt::format("role_{}", role);
}

void SkeletonRender::change(Vec3 pos, Vec3 scale, Vec3 rot) {
    if (pro) {
        pro->setVisible(false);
        pro->setValue(0);
    }
    pose_ = {pos, scale, rot};
    // A set address means that loading has begun, not that it has ended; `init` does nothing until
    // the character is there.
    if (!_url.empty()) {
        init();
        return;
    }
    _url = fmt::format("skeleton/{0}/A_P_role_{0}.prefab", _roleIndex);
    AssetProxy::Load(_url, {}, {this, &SkeletonRender::onLoaded});
}

void SkeletonRender::onLoaded(const Value& arrival, const Value& /*data*/) {
    const Handle<Node> character = arrival.handle<Node>();
    if (!character) {
        Log::warning("资源加载失败:{}", _url);
        return;
    }
    // The graph may have gone while the character was loading, and then nobody would own it.
    if (_removed || !holder) {
        AssetProxy::Destroy(arrival);
        return;
    }
    loadObject = character;
    _skeleton = character->component<Figure>();
    _skeleton->unscaledTime = unscaledTime;
    _skeleton->speed = timeScale;
    _skeleton->animationEnded.add(this, &SkeletonRender::onAnimationEnded);
    init();
    holder->showNode(character);
}

void SkeletonRender::init() {
    if (!loadObject) return;
    pose_.applyTo(*loadObject);
    if (_making) {
        startMake(_loop);
    } else {
        play(_curAct.empty() ? kIdle : _curAct);
    }
}

void SkeletonRender::idle(bool loop) {
    _loop = loop;
    play(kIdle);
}

// Naming the current animation changes nothing, so these go by way of idling to start over.
void SkeletonRender::startMake(bool loop) {
    _making = true;
    idle(loop);
    play(kWork);
}

void SkeletonRender::playAct3(bool loop) {
    // Remembered for `init`, in case the character has not arrived yet.
    _curAct = kCheer;
    idle(loop);
    play(kCheer);
}

void SkeletonRender::updateTimeScale(float v) {
    timeScale = v;
    if (_skeleton) _skeleton->speed = v;
}

void SkeletonRender::play(const std::string& animation) {
    // `switchTo` alone leaves the loop flag as it stands; only the animations asked for from
    // outside bring their own.
    if (_skeleton) _skeleton->loop = _loop;
    switchTo(animation);
}

void SkeletonRender::switchTo(const std::string& animation) {
    if (_skeleton) _skeleton->setAnimation(animation);
}

void SkeletonRender::onAnimationEnded(const std::string& animation) {
    const bool isPassing = animation == kWork || animation == kCheer;
    if (!isPassing || !_skeleton || _skeleton->loop || _backAct.empty()) return;
    // Set on the figure only, so `_loop` still holds what the caller asked for.
    _skeleton->loop = true;
    switchTo(_backAct);
}

void SkeletonRender::startTime() {
    _time = clocks().realTime();
    pro->setVisible(true);
    timers().everyFrame(this, &SkeletonRender::updateWait);
}

void SkeletonRender::updateWait() {
    pro->setValue((clocks().realTime() - _time) * kFullBar / kWaitSeconds);
    // The end of the wait is read back from the bar, so the bar has to accept values up to 100.
    if (pro->value() < kFullBar) return;
    timers().remove(this, &SkeletonRender::updateWait);
    pro->setVisible(false);
    switchTo(kWork);
    walkTo(kCounterX, kWalkSeconds, &SkeletonRender::beServed);
}

void SkeletonRender::walkTo(float x, float seconds, void (SkeletonRender::*then)()) {
    obj->tweenX(x, seconds).ease(Ease::Linear).onComplete(this, then);
}

void SkeletonRender::beServed() {
    switchTo(kCheer);
    timers().after(kServeSeconds, this, &SkeletonRender::leave);
    if (!panel) return;
    if (panel->_milkRender) panel->_milkRender->finishMake();
    panel->MoneyFly();
}

void SkeletonRender::leave() {
    switchTo(kWalkOff);
    walkTo(kExitX, kLeaveSeconds, &SkeletonRender::finishVisit);
    if (!panel) return;
    panel->updateMoney();
    panel->addCustomer();
    // Enters the list of those leaving before it is taken off the queue, so that one of the two
    // holds it throughout.
    panel->_customer2.emplace_back(this);
    std::erase(panel->_customer, this);
    panel->startWait();
    // This timer belongs to the panel, so `removeAll(this)` does not reach it and `cancelTimers`
    // removes it by name.
    timers().after(kQueueMovesAfter, panel.get(), &DPlaceMainPanel::moveNext);
}

void SkeletonRender::finishVisit() {
    // First, so that the pool holds it before the screen lets go.
    recover();
    if (panel) std::erase(panel->_customer2, this);
}

void SkeletonRender::moveForward(float x) {
    switchTo(kWork);
    walkTo(x, kWalkSeconds, &SkeletonRender::finishMovingForward);
}

void SkeletonRender::finishMovingForward() {
    switchTo(kIdle);
    if (panel) panel->moveNext(this);
}

void SkeletonRender::remove() {
    AssetProxy::Destroy(std::exchange(loadObject, nullptr));
    _skeleton = nullptr;
    _removed = true;
    cancelTimers();
    if (obj) tweens().kill(*obj);
}

void SkeletonRender::recover() {
    cancelTimers();
    // Staff have neither a component nor a pool, so for them only the timers end.
    if (!obj) return;
    obj->removeFromParent();
    Pool::recover(poolSign(_roleIndex), this);
    tweens().kill(*obj);
}

void SkeletonRender::cancelTimers() {
    timers().removeAll(this);
    if (panel) timers().remove(*panel, &DPlaceMainPanel::moveNext);
}

}  // namespace GameWorld::UI::Component
