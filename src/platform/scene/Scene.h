#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Node.h"

namespace platform {

/// A named set of top-level nodes that is loaded and unloaded as one. Several are there at the same time.
class Scene final : public Tracked {
public:
    const std::string& name() const { return name_; }
    std::vector<Handle<Node>> roots() const;

private:
    friend class Node;
    friend class Scenes;
    explicit Scene(std::string name) : name_(std::move(name)) {}

    std::string name_;
    Node::Siblings roots_;
};

/// All the scenes of the run.
class Scenes {
public:
    /// Raised when the nodes of a scene from content are there, and after a scene has gone (with its name).
    Event<Scene&> loaded;
    Event<const std::string&> unloaded;
    /// Raised with the names of the last active scene and of the new one.
    Event<const std::string&, const std::string&> activeChanged;

    /// Adds an empty scene. The first one becomes the active one.
    Scene& create(std::string name);
    /// Destroys the scene and its nodes at once. If it was active, the oldest scene becomes active.
    void unload(Scene& scene);

    /// Where new top-level nodes go. An empty scene is made when there is none.
    Scene& active();
    void setActive(Scene& scene);

    Handle<Scene> find(std::string_view name) const;
    std::vector<Handle<Scene>> all() const;

    /// The first active node with that name, or at that path below one; a leading "/" starts at the top level.
    Handle<Node> findNode(std::string_view path) const;

    template <class T>
    std::vector<Handle<T>> findComponents(Search search = Search::Active) const {
        std::vector<Handle<T>> found;
        for (const Node* node : allNodes(search)) node->collect(found);
        return found;
    }

    /// Every node, parents first. The pointers last until the end of the frame.
    std::vector<Node*> allNodes(Search search = Search::All) const;

    /// Carries out this frame's `destroy` calls and frees what is gone. Called by the frame.
    void finishDestruction();

private:
    friend class Node;
    friend class Component;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Handle<Scene> active_;
    std::vector<Handle<Node>> doomedNodes_;
    std::vector<Handle<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Node>> deadNodes_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;
};

Scenes& scenes();

}  // namespace platform
