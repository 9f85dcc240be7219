/*
 * Takes an object through its lives: it finds a shell node, puts a model under it, reports the
 * stages through the actions and, on removal, parks the shell under the recycle node. onInitialize
 * either reuses the model it still holds or starts a load, and both ways end in onLoaded, where
 * the subclass sets itself up. A load can outlast the life that asked for it, so onRemove raises
 * life_ and onModelArrived turns away a model that was requested under an older number.
 */
#include "fight/actors/BaseObject.h"

#include "fight/components/AnimatorComponent.h"
#include "fight/components/PendantController.h"
#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "frame/assets/AssetProxy.h"
#include "frame/helpers/IOHelper.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/SceneProxy.h"
#include "platform/core/Timers.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr Vec3 kOutOfSight{0, 1000, 0};

void moveToLayer(Handle<Node> node, int layer) {
    if (!node || node->layer() == layer) return;
    node->setLayer(layer);
    UObjectHelper::SyncLayer(node);
}

}  // namespace

BaseObject::BaseObject() : objectGid(FightManager::GetGid()) {}

void BaseObject::onInitialize(int index) {
    // isIniting stays set until onRemove, even after a failed load, so a second call in the same
    // life can't start a second load.
    if (isIniting || isInitized) return;
    onInitAction();
    isDisposed = false;
    isIniting = true;

    // onRemove leaves both nodes in their fields, so an object that comes back with the same
    // objectResid needs no load.
    if (baseObject && loadObject && objectResid == lastResid) {
        afterStagger(index, &BaseObject::reuseModel);
        return;
    }
    // The field must be emptied here, because onLoadObjectPrefab takes a non-null loadObject for a
    // model that is ready to use.
    AssetProxy::Destroy(std::exchange(loadObject, nullptr));
    LocalLoadTransform = nullptr;
    lastResid = objectResid;
    takeShell();
    afterStagger(index, &BaseObject::onLoadObjectPrefab);
}

// Monsters come in batches, and setting them all up in one frame would make it stutter.
void BaseObject::afterStagger(int index, void (BaseObject::*step)()) {
    if (getObjectTypeString() != "Monster") {
        (this->*step)();
        return;
    }
    // With interval at 0.16, index 0 waits 0 s and index 3 waits 0.48 s, at the pace of the
    // fight's Timerate.
    const float delay = interval * static_cast<float>(index);
    timers().add(delay, 1, {this, step}, {.scaled = true, .rate = &FightManager::Timerate});
}

void BaseObject::takeShell() {
    // One that was pooled whole still has its own, which would otherwise lie among the recycled nodes for good.
    if (!baseObject || !isPooled()) baseObject = Pool::getItemByClass<Node>(kShellSign);
    if (!baseObject) baseObject = Node::create(kShellSign);
    LocalBaseTransform = baseObject;
    // InstanceID reads the shell, so the name can only be made once baseObject is set.
    baseObject->setName(fmt::format("{}_{}", getObjectTypeString(), InstanceID()));
    SceneProxy::AddObjectToNode(getObjectTypeString(), baseObject);
}

void BaseObject::reuseModel() {
    SceneProxy::AddObjectToNode(getObjectTypeString(), baseObject);
    onLoaded();
}

void BaseObject::onLoadObjectPrefab() {
    onInitingAction();
    if (loadObject) {
        if (loadObject->parent() != baseObject) loadObject->setParent(baseObject);
        onLoaded();
        return;
    }
    const std::string address = getResLoadPath();
    if (address.empty()) return;
    // self keeps this object alive until the load answers; life is copied now, to be compared with
    // life_ then.
    const auto arrive = [self = Ref<BaseObject>(this), address, life = life_](const Value& model, const Value&) {
        self->onModelArrived(model.handle<Node>(), address, life);
    };
    AssetProxy::Load(address, {}, {this, arrive});
}

void BaseObject::onModelArrived(Handle<Node> model, const std::string& address, int life) {
    if (!model) {
        Log::warning("资源加载失败:{}", address);
        return;
    }
    // A model asked for at life_ 0 and delivered after a removal finds life_ at 1 and is
    // destroyed. isDisposed could not tell, since the next life sets it back to false.
    if (life != life_) {
        Log::warning("对象已经被释放:{}", address);
        AssetProxy::Destroy(model);
        return;
    }
    loadObject = model;
    LocalLoadTransform = model;
    model->setParent(baseObject);
    onLoaded();
}

void BaseObject::onLoaded() {
    FightManager::PauseCallBack.add(this, &BaseObject::PauseCallBack);
    UObjectHelper::Normalize(loadObject);
    // This comes before the subclass hook, which may activate the shell, so a reused shell does
    // not show up where its last life ended.
    baseObject->setPosition(kOutOfSight);
    onLoadObjectPrefabed(*loadObject);
    // Set before the two callbacks, so that they already find the object initialised.
    isInitized = true;
    onInitedAction();
    onInitedActionParam(*this);
}

void BaseObject::onUpdate() {
    onUpdateAction.raise();
}

void BaseObject::onRemove() {
    isDisposed = true;
    isIniting = false;
    isInitized = false;
    ++life_;
    // A monster can be removed while it still waits for its turn in the batch, and the pending
    // step would then run on a removed object.
    timers().remove(this, &BaseObject::reuseModel);
    timers().remove(this, &BaseObject::onLoadObjectPrefab);

    onInitAction = nullptr;
    onInitingAction = nullptr;
    onInitedAction = nullptr;
    // The field is emptied before the call, so a callback that leads back into onRemove is not run
    // a second time.
    std::exchange(onRemoveAction, nullptr)();
    onUpdateAction.clear();

    if (baseObject) {
        baseObject->setActive(false);
        SceneProxy::AddObjectToNode(SceneProxy::kRecycleNode, baseObject, false, false);
    }
    FightManager::PauseCallBack.remove(this, &BaseObject::PauseCallBack);
}

bool BaseObject::onTakeDamage(Ref<BaseObject>, int, const Collision*, Handle<Collider>) {
    return true;
}

Handle<Node> BaseObject::GetObjectPendant(BodyPoint bodyPoint, Handle<Node> target) {
    return GetObjectPendant(bodyPointName(bodyPoint), target);
}

Handle<Node> BaseObject::GetObjectPendant(const std::string& point, Handle<Node> target) {
    if (!pendcontroll) pendcontroll = makeRef<PendantController>();
    // A given target wins, then the animated node, then the model. With none of them the answer is
    // null.
    if (!target && animatorComponent) target = animatorComponent->targetAnimatorTrans;
    if (!target) target = LocalLoadTransform;
    return target ? pendcontroll->GetObjectPendant(point, *target) : nullptr;
}

std::string BaseObject::resPathCombine(const std::string& path) {
    return IOHelper::Combine("Actor/Prefabs", path);
}

void BaseObject::setLayer(int layer) {
    moveToLayer(loadObject, layer);
}

void BaseObject::setBaseLayer(int layer) {
    moveToLayer(baseObject, layer);
}

}  // namespace GameWorld::GameScripts::GameObjects
