#pragma once

#include <optional>
#include <string>

#include "Game.h"
#include "fight/actors/BodyPoint.h"
#include "platform/core/Event.h"
#include "platform/scene/Node.h"

namespace platform {
class Collider;
class RigidBody;
struct Collision;
}  // namespace platform

namespace GameWorld::GameScripts::GameObjects {

class AnimatorComponent;
class PendantController;

/// Whatever lives in a level: a gid, an empty node (the shell), and under that the model loaded from its address.
///
/// A factory makes one, or takes one from its pool and gives it a fresh gid; fills in its fields; calls
/// `onInitialize`; and adds it to the level scene, which steps it once it is initialised and releases it in the end.
class BaseObject : public Shared {
public:
    /// The pool of bare shells.
    static constexpr const char* kShellSign = "baseObject";
    /// Seconds between the monsters of one batch.
    static constexpr float interval = 0.16f;

    BaseObject();

    /// Begins a life; further calls in it do nothing. It may be initialised on return. `index` is a monster's place
    /// in its batch.
    void onInitialize(int index = 0);

    virtual void onLoadObjectPrefab();
    virtual void onLoaded();
    virtual void onUpdate();
    virtual void onRemove();
    /// `collision` and `collider` may be absent.
    virtual bool onTakeDamage(Ref<BaseObject> origobj, int damage, const Collision* collision,
                              Handle<Collider> collider);
    /// Where a subclass sets itself up on its model, activates the shell and places it.
    virtual void onLoadObjectPrefabed(Node& /*model*/) {}
    virtual std::string getObjectTypeString() const { return {}; }
    /// The model's address. Without one it never becomes initialised.
    virtual std::string getResLoadPath() const { return {}; }
    /// A mount point under `target`, or else of its own model.
    virtual Handle<Node> GetObjectPendant(const std::string& point, Handle<Node> target = nullptr);
    /// The registry has taken it in.
    virtual void refReshObject() {}
    virtual void PauseCallBack(bool /*timepause*/, bool /*otherpause*/) {}

    Handle<Node> GetObjectPendant(BodyPoint bodyPoint, Handle<Node> target = nullptr);
    /// The address of `path` among the actors' templates.
    static std::string resPathCombine(const std::string& path);
    /// The shell's instance id, or -1.
    int InstanceID() const { return baseObject ? baseObject->instanceId() : -1; }
    /// Whether it goes back to its pool whole, with its shell and model.
    bool isPooled() const { return canRecove && pooltye; }

    /// Moves the model, or the shell, and all below it to a layer.
    void setLayer(int layer);
    void setBaseLayer(int layer);

    Handle<Node> baseObject;  ///< the shell
    Handle<Node> loadObject;  ///< the model
    /// The same two nodes, where it is their transforms that are meant.
    Handle<Node> LocalBaseTransform, LocalLoadTransform;
    Handle<RigidBody> rigidbody;
    Ref<PendantController> pendcontroll;
    Ref<AnimatorComponent> animatorComponent;

    bool isIniting = false;   ///< from `onInitialize` until removal
    bool isInitized = false;  ///< "initialised": the model is there and set up
    bool isDisposed = false;  ///< from removal until the next life

    int objectGid;
    int objectResid = 0;                 ///< selects the model
    int lastResid = 0;                   ///< of the model that it holds
    bool canRecove = true;               ///< "can recover": may go back to its pool
    std::optional<std::string> pooltye;  ///< "pool type": the sign of that pool

    // Where it spawns.
    Vec3 position;
    Vec3 angle;
    float scale = 1;

    Action onInitAction;                        ///< a life begins
    Action onInitingAction;                     ///< the model is asked for
    Action onInitedAction;                      ///< it is initialised
    Callback<BaseObject&> onInitedActionParam;  ///< just after that; it alone outlasts removal
    Action onRemoveAction;
    Event<> onUpdateAction;

private:
    void takeShell();
    void reuseModel();
    void afterStagger(int index, void (BaseObject::*step)());
    void onModelArrived(Handle<Node> model, const std::string& address, int life);

    /// Counts removals, so that a load can tell whether the life that asked for it is over.
    int life_ = 0;
};

}  // namespace GameWorld::GameScripts::GameObjects
