#pragma once

#include "Game.h"

namespace platform {
class Node;
}

// The scene manager's extension points.
namespace CoreFoundation::Managers {

class SceneObject : public Shared {
public:
    virtual Handle<Node> Graph() const = 0;
};

/// A scene object that is stepped in every frame in which it is alive.
class LiveObject : public SceneObject {
public:
    virtual bool IsAlive() const = 0;
    virtual void OnUpdating() = 0;
};

/// Hears of every scene object that comes and goes.
class ISceneStrategy : public Shared {
public:
    virtual void OnAdded(SceneObject& sceneObject) = 0;
    virtual void OnRemoved(SceneObject& sceneObject) = 0;
    virtual void OnUpdating() = 0;
};

/// Takes part in the setting up of one scene.
class ISceneConfigurator : public Shared {
public:
    virtual void OnInitializing() = 0;
    virtual void OnSceneLoaded() = 0;
};

}  // namespace CoreFoundation::Managers
