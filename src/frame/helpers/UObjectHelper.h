#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Game.h"
#include "platform/scene/Node.h"

namespace LauncherManager::Helpers {

/// Everyday work on the scene hierarchy. Given an empty handle, a call does nothing and answers empty or false.
class UObjectHelper {
public:
    /// The node that a value holds, or the node of the component that it holds. A node is its own transform.
    static Handle<Node> GetGameObject(const Value& obj);
    static Handle<Node> GetTransform(const Value& obj) { return GetGameObject(obj); }
    /// Whether it is loaded content, such as a template, and so in no scene.
    static bool IsAsset(const Value& obj);
    /// The node "Temporary", which lasts for the run.
    static Node& TempTransform();

    // Building and destroying.

    /// The node at a path, making whatever is missing of it. Without a parent the path starts at any active node.
    static Node& MakeChild(std::string_view name) { return MakeChild(nullptr, name); }
    static Node& MakeChild(Handle<Node> parent, std::string_view name);
    /// Without a parent the child moves to the top level.
    static void AttachChild(Handle<Node> parent, Handle<Node> child, bool keepWorld = false);

    static Node& Clone(Node& source, Handle<Node> parent = nullptr);
    static Node& Clone(Node& source, Vec3 position, Quat rotation, Handle<Node> parent);
    static std::vector<Handle<Node>> Clone(Node& source, int count);
    /// Clones a component's node, and answers the clone's component.
    template <std::derived_from<platform::Component> T, class... Placement>
    static T& Clone(T& source, Placement... placement) {
        return Clone(source.node(), placement...).template component<T>();
    }

    /// At the end of the frame.
    static void Destroy2(Handle<Node> obj);
    static void Destroy2(Handle<platform::Component> obj);
    /// At once, but never a node with "Prefab" in its name.
    static void DestroyImmediate(Handle<Node> obj);

    // Changing.

    static void SetActive(Handle<Node> obj, bool active);
    static void SetActive(Handle<platform::Component> component, bool active);
    /// Gives everything below it its own layer; or gives `dst` and everything below that the layer of `src`.
    static void SyncLayer(Handle<Node> obj) { SyncLayer(obj, obj); }
    static void SyncLayer(Handle<Node> src, Handle<Node> dst);
    /// Puts it at its parent's origin, unturned and unscaled.
    static void Normalize(Node& node);
    static void Normalize(Handle<Node> node) { Normalize(*node); }

    /// Saves a transform; false when one is already saved. The matching end restores it, all but a world scale.
    static bool BeginKeepLocal(Handle<Node> node);
    static void EndKeepLocal(Handle<Node> node);
    static bool BeginKeepWorld(Handle<Node> node);
    static void EndKeepWorld(Handle<Node> node);

    // Searching.

    /// Visits `child` and all below it, parents first, until the functor answers false. Answers whether it got through.
    static bool Foreach(Node& root, Handle<Node> child, const std::function<bool(Node& root, Node& child)>& functor);
    static bool Foreach(Handle<Node> node, const std::function<bool(Node&)>& functor);

    static Node& GetRoot(Node& node) { return node.root(); }
    /// Without a parent the path starts at any active node.
    static Handle<Node> FindByPath(Handle<Node> parent, std::string_view name);
    /// The path under `parent`, or else under any of its descendants, depth first.
    static Handle<Node> FindInChildren(Handle<Node> parent, std::string_view name);
    /// A name like `name` that none of the nodes has.
    static std::string UniqueName(const std::vector<Handle<Node>>& objects, const std::string& name);

    // Components.

    template <class T>
    static Handle<T> GetComponent(Handle<Node> node) {
        return node ? node->findComponent<T>() : nullptr;
    }

    template <class T>
    static Handle<T> GetComponentInParent(Handle<Node> node, bool includeInactive = false) {
        for (; node; node = node->parent()) {
            if (!includeInactive && !node->isActiveInHierarchy()) continue;
            if (const Handle<T> found = node->findComponent<T>()) return found;
        }
        return nullptr;
    }

    /// Breadth first, so the shallowest one wins.
    template <class T>
    static Handle<T> GetComponentInChildren(Handle<Node> node) {
        if (!node) return nullptr;
        for (std::deque<Handle<Node>> waiting{node}; !waiting.empty(); waiting.pop_front()) {
            if (const Handle<T> found = waiting.front()->findComponent<T>()) return found;
            for (const Handle<Node> child : waiting.front()->children()) waiting.push_back(child);
        }
        return nullptr;
    }

    /// Gives `dst` the settings of the `T` of `src`, adding such a component when it has none.
    template <class T>
    static bool CopyComponent(Handle<Node> src, Handle<Node> dst) {
        return src != dst && copyOnto(GetComponent<T>(src), dst);
    }

private:
    static bool HanleModifyLayer(Node& root, Node& child);
    static bool copyOnto(Handle<platform::Component> original, Handle<Node> dst);
};

}  // namespace LauncherManager::Helpers

namespace CoreFoundation::Helpers {

class CUObjectHelper {
public:
    /// Moves nodes into the scene that outlasts the levels, when there is one.
    static void Persist(Handle<Node> node);
    static void Persist(const std::vector<Handle<Node>>& nodes);
};

}  // namespace CoreFoundation::Helpers
