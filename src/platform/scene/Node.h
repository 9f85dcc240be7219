#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace platform {

class Scene;

/// What a node keeps when it changes its parent.
enum class Keep { Local, World };

/// Whether a search looks into inactive nodes.
enum class Search { Active, All };

/// A named place in a scene that carries components and children. Its scene owns it; keep a `Handle<Node>`.
/// Lookups that answer a handle may find nothing; those that answer a reference throw with the missing name.
class Node final : public Tracked {
public:
    /// A new empty node under `parent`, or at the top of the active scene.
    static Node& create(std::string name, Handle<Node> parent = nullptr);

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    /// Destroys it with all below it at the end of the frame.
    void destroy();
    /// The same at once: its handles test false from here on.
    void destroyNow();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the top of its scene down, joined by "/".
    std::string path() const;
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// Never 0, and never used twice in a run.
    int instanceId() const { return instanceId_; }

    int layer() const { return layer_; }
    void setLayer(int layer);

    /// Its own flag.
    bool isActive() const { return isActive_; }
    /// True when it and all its ancestors are active.
    bool isActiveInHierarchy() const { return isActiveInHierarchy_; }
    void setActive(bool active);

    // The hierarchy.

    Scene& scene() const { return *scene_; }
    Handle<Node> parent() const { return parent_; }
    /// Makes it the last child of `parent`, or with none the last top-level node of its scene.
    void setParent(Handle<Node> parent, Keep keep = Keep::World);
    /// Makes it a top-level node of `scene`, where it is in the world.
    void moveToScene(Scene& scene);
    Node& root();
    /// True for the node itself too.
    bool isUnder(const Node& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const;
    /// The children as they are now; safe to walk while they move or are destroyed.
    std::vector<Handle<Node>> children() const;
    /// The descendant at a path of names joined by "/", active or not.
    Handle<Node> find(std::string_view path) const;
    Node& child(std::string_view path) const;
    /// The first node of that name at any depth, this one included.
    Handle<Node> findDeep(std::string_view name);

    /// Calls `visit(Node&)` for it and all below it, parents first. `visit` must not change the hierarchy.
    template <class Visit>
    void forEachNode(Visit&& visit, Search search = Search::All) {
        visit(*this);
        for (const auto& child : children_) {
            if (search == Search::All || child->isActive_) child->forEachNode(visit, search);
        }
    }

    // The transform. Whatever is not called local is in the world.

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return toEuler(localRotation_); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    Quat rotation() const { return world().rotation; }
    /// The product of the scales above it; exact unless a rotated node lies under an uneven scale.
    Vec3 scale() const { return world().scale; }
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    /// Turns its forward axis to a point. Nothing happens when it stands on that point.
    void lookAt(Vec3 point, Vec3 up = kUp);
    /// Moves it along its own axes, whatever its scale.
    void translate(Vec3 offset);
    /// Turns it about its own axes.
    void rotate(Vec3 degrees);

    const Mat4& localToWorld() const { return world().matrix; }
    Vec3 transformPoint(Vec3 localPoint) const;
    /// Along an axis scaled to nothing, every point is at 0.
    Vec3 inverseTransformPoint(Vec3 worldPoint) const;
    /// Directions are turned but not scaled.
    Vec3 transformDirection(Vec3 localDirection) const { return rotation() * localDirection; }
    Vec3 inverseTransformDirection(Vec3 worldDirection) const { return glm::conjugate(rotation()) * worldDirection; }

    // Components.

    template <class T>
    T& addComponent() {
        return static_cast<T&>(addComponent(&makeComponent<T>));
    }
    Component& addComponent(ComponentMaker make);

    /// Its first component that is a `T`.
    template <class T>
    Handle<T> findComponent() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& component() const {
        if (const Handle<T> found = findComponent<T>()) return *found;
        fail("\"{}\" has no {}", path(), typeName<T>());
    }
    template <class T>
    T& findOrAddComponent() {
        const Handle<T> found = findComponent<T>();
        return found ? *found : addComponent<T>();
    }
    template <class T>
    std::vector<Handle<T>> components() const {
        std::vector<Handle<T>> found;
        collect(found);
        return found;
    }

    /// These search the node itself first, then depth first below it, or up through its ancestors.
    template <class T>
    Handle<T> findComponentInChildren(Search search = Search::Active) const {
        if (const Handle<T> found = findComponent<T>()) return found;
        for (const auto& child : children_) {
            if (search == Search::Active && !child->isActive_) continue;
            if (const Handle<T> found = child->template findComponentInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Handle<T>> componentsInChildren(Search search = Search::Active) {
        std::vector<Handle<T>> found;
        forEachNode([&](const Node& node) { node.collect(found); }, search);
        return found;
    }
    template <class T>
    Handle<T> findComponentInParents() const {
        const Handle<T> found = findComponent<T>();
        return found || !parent_ ? found : parent_->findComponentInParents<T>();
    }

private:
    friend class Component;
    friend class Scene;
    friend class Scenes;
    friend class Instantiation;
    using Siblings = std::vector<std::unique_ptr<Node>>;

    struct World {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
        bool isStale = true;
    };

    explicit Node(std::string name);

    template <class T>
    void collect(std::vector<Handle<T>>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    const World& world() const {
        if (world_.isStale) refreshWorld();
        return world_;
    }
    void refreshWorld() const;
    void markWorldStale();

    std::unique_ptr<Node> detach();
    static Node& attach(std::unique_ptr<Node> node, Node* parent, Scene& scene);
    void relocate(Node* parent, Scene& scene, Keep keep);
    void refreshActive();
    Component& attachComponent(ComponentMaker make);
    void removeComponent(Component& component);

    std::string name_;
    std::string tag_;
    int instanceId_;
    int layer_ = 0;
    bool isActive_ = true;
    bool isActiveInHierarchy_ = true;
    bool isBeingDestroyed_ = false;
    bool isWatched_ = false;

    Scene* scene_ = nullptr;
    Node* parent_ = nullptr;
    Siblings children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_ = kZero;
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_ = kOne;
    mutable World world_;
};

}  // namespace platform
