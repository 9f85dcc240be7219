/*
 * Connects one animated property to a node and writes values to it. Binding records the node's
 * rest state, from which `write` counts offsets and to which `restore` returns. Scale and
 * visibility are written only when the value changes, so `written_` has to follow what was last
 * applied.
 */
#include "platform/animation/NodeBinding.h"

#include "platform/animation/Animator.h"

namespace platform {
namespace {

using Property = MotionTarget::Property;

/// Whatever a model wears or holds may have bones of the same names, moved by an animator of its own.
Handle<Node> findBone(const Node& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        Node& child = parent.child(i);
        if (child.name() == name) return child;
        // Tested after the name, so the top node of a worn model can itself be found, but nothing
        // below it.
        if (child.findComponent<Animator>()) continue;
        if (const Handle<Node> found = findBone(child, name)) return found;
    }
    return nullptr;
}

Handle<Node> findTarget(Node& root, std::string_view name) {
    if (name == ".") return root;
    return name.find('/') != name.npos ? root.find(name) : findBone(root, name);
}

}  // namespace

NodeBinding::NodeBinding(Node& root, const MotionTarget& target, Origin origin)
    : node_(findTarget(root, target.node)), property_(target.property), origin_(origin) {
    if (!node_) return;
    restPosition_ = node_->localPosition();
    restRotation_ = node_->localRotation();
    restScale_ = node_->localScale();
    isShownAtRest_ = node_->isActive();
}

void NodeBinding::write(const Vec4& value) {
    Node* node = node_.get();
    if (!node) return;
    if (property_ == Property::Rotation) {
        const Quat rotation(value.w, value.x, value.y, value.z);
        node->setLocalRotation(origin_ == Origin::Rest ? restRotation_ * rotation : rotation);
        return;
    }
    if (property_ == Property::Position) {
        node->setLocalPosition(origin_ == Origin::Rest ? restPosition_ + Vec3(value) : Vec3(value));
        return;
    }
    // The game scales and hides nodes too, and keeps its way until the clip has something new to say.
    if (value == written_) return;
    written_ = value;
    if (property_ == Property::Scale) {
        node->setLocalScale(restScale_ * (kOne + Vec3(value)));
    } else {
        // Zero means as authored, so it gives back the state found at binding.
        node->setActive(value.x == 0 ? isShownAtRest_ : value.x > 0);
    }
}

void NodeBinding::takeRestFrom(const NodeBinding& original) {
    // The copy's node may be in mid-movement, so its own values are no rest pose. Everything but
    // the node is taken over, including `written_`, which lets a later `restore` see that there is
    // something to undo.
    const Handle<Node> own = node_;
    *this = original;
    node_ = own;
}

void NodeBinding::restore() {
    if (!node_) return;
    if (property_ == Property::Rotation) {
        node_->setLocalRotation(restRotation_);
    } else if (property_ == Property::Position) {
        node_->setLocalPosition(restPosition_);
    } else {
        // Zero stands for rest here. If it was also the last value written, nothing happens and
        // the game's own changes stay.
        write(Vec4(0));
    }
}

}  // namespace platform
