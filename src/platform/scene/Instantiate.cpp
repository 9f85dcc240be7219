/*
 * Builds node trees from content or from existing nodes, in two stages. First the nodes are
 * created and their components attached, still asleep; then `finish` configures the new components
 * and wakes them, so that each can find the others in place. An Instantiation owns its nodes until
 * then, and its destructor removes them if an exception ends the work early. Copying onto a node
 * that already has a component of the same type overwrites that one instead.
 */
#include "platform/scene/Instantiate.h"

#include "platform/scene/Scene.h"

namespace platform {

/// Gathers new nodes, and brings their components to life once all of them stand.
class Instantiation {
public:
    Instantiation() = default;
    Instantiation(const Instantiation&) = delete;
    Instantiation& operator=(const Instantiation&) = delete;

    // After a completed `finish` the list is empty and this does nothing.
    ~Instantiation() {
        for (const Handle<Node>& node : unfinished_) {
            if (node) node->destroyNow();
        }
    }

    // Children are handled in document order, which is also the order in which components are
    // later configured and woken. A child without its own layer takes its parent's, and one at the
    // top takes 0.
    Node& build(const SharedElement& description, Handle<Node> parent, int inheritedLayer = 0) {
        Node& node = add(description->text("name", "Node"), parent);
        node.setLocalPosition(description->vec3("pos", kZero));
        if (description->has("rot")) node.setLocalEulerAngles(description->vec3("rot"));
        node.setLocalScale(description->vec3("scale", kOne));
        node.setTag(description->text("tag", ""));
        node.setLayer(description->has("layer") ? layerOf(*description) : inheritedLayer);
        node.setActive(description->flag("active", true));
        for (const Element& child : description->children) {
            if (child.tag == "node") {
                build({description, &child}, node, node.layer());
            } else {
                buildComponent({description, &child}, node);
            }
        }
        return node;
    }

    Node& copy(Node& original, Handle<Node> parent) {
        // Read before the copy is added, because the copy may become a child of this very node.
        const std::vector<Handle<Node>> children = original.children();
        Node& node = add(original.name(), parent);
        node.setLocalPosition(original.localPosition());
        node.setLocalRotation(original.localRotation());
        node.setLocalScale(original.localScale());
        node.setTag(original.tag());
        node.setLayer(original.layer());
        node.setActive(original.isActive());
        for (const auto& source : original.components_) addCopy(*source, node);
        // The copy may lie somewhere below the original, and must not be copied in turn.
        for (const Handle<Node>& child : children) {
            // The front entry is the root of the copy. Cloning A under its child B puts the new A
            // below B before B is copied, so B's children include it; without the test the
            // recursion would not end.
            if (child != unfinished_.front()) copy(*child, node);
        }
        return node;
    }

    Component& addCopy(const Component& original, Node& node) {
        Component& component = node.attachComponent(original.make_);
        component.description_ = original.description_;
        component.isEnabled_ = original.isEnabled_;
        components_.push_back({component, original});
        return component;
    }

    // For a component that may already be awake: configure resets it from content, copyFrom brings
    // over later changes, and setEnabled, unlike a plain assignment, starts or stops it at once.
    static void overwrite(Component& component, const Component& original) {
        component.description_ = original.description_;
        if (component.description_) component.configure(*component.description_);
        component.copyFrom(original);
        component.setEnabled(original.isEnabled_);
    }

    void finish() {
        for (const auto& [component, original] : components_) {
            // The description is empty for components that code has added, and `original` is null
            // for those built from content.
            if (component->description_) component->configure(*component->description_);
            if (original) component->copyFrom(*original);
        }
        // From here the nodes stay, whatever the components do when they wake.
        unfinished_.clear();
        for (const auto& [component, original] : components_) {
            // An earlier onCreated may have destroyed this component, so the handle is tested
            // again.
            if (component) component->wake();
        }
    }

private:
    struct NewComponent {
        Handle<Component> component;
        Handle<const Component> original;
    };

    static int layerOf(const Element& description) {
        const int layer = Layers::find(description.text("layer"));
        if (layer < 0) description.reject(fmt::format("names the unknown layer \"{}\"", description.text("layer")));
        return layer;
    }

    Node& add(std::string name, Handle<Node> parent) {
        // Recorded as soon as it exists, so that a failure in any later step still removes it. The
        // reference is to the node and not to the list entry, so it outlasts growth of the vector.
        return *unfinished_.emplace_back(Node::create(std::move(name), parent));
    }

    void buildComponent(const SharedElement& description, Node& node) {
        const ComponentMaker make = findComponentMaker(description->tag);
        // The lines below rely on `reject` not returning, since `make` is null here.
        if (!make) description->reject("is not a component");
        Component& component = node.attachComponent(make);
        component.description_ = description;
        component.isEnabled_ = description->flag("enabled", true);
        components_.push_back({component, nullptr});
    }

    std::vector<Handle<Node>> unfinished_;
    std::vector<NewComponent> components_;
};

Node& instantiate(const SharedElement& description, Handle<Node> parent) {
    Instantiation instantiation;
    Node& node = instantiation.build(description, parent);
    instantiation.finish();
    return node;
}

Scene& instantiateScene(std::string name, const SharedElement& description) {
    Scene& scene = scenes().create(std::move(name));
    try {
        Instantiation instantiation;
        for (const Element& child : description->children) {
            if (child.tag != "node") child.reject("cannot stand at the top of a scene");
            // Built without a parent and then moved, one top node at a time; waking waits until
            // the whole scene stands.
            instantiation.build({description, &child}, nullptr).moveToScene(scene);
        }
        instantiation.finish();
    } catch (const std::exception&) {
        // The Instantiation lives inside the try block, so its destructor has already run when the
        // scene is unloaded.
        scenes().unload(scene);
        throw;
    }
    // Raised only once the components have been woken, and not for a scene that failed.
    scenes().loaded.raise(scene);
    return scene;
}

Node& clone(Node& original, Handle<Node> parent) {
    Instantiation instantiation;
    Node& node = instantiation.copy(original, parent);
    instantiation.finish();
    return node;
}

Component& copyComponent(const Component& original, Node& target) {
    for (const Handle<Component> held : target.components<Component>()) {
        Component& component = *held;
        // Types must match exactly, so a derived class does not count. The first match is
        // overwritten and any further ones are left as they are.
        if (typeid(component) != typeid(original)) continue;
        Instantiation::overwrite(component, original);
        return component;
    }
    Instantiation instantiation;
    Component& component = instantiation.addCopy(original, target);
    instantiation.finish();
    return component;
}

}  // namespace platform
