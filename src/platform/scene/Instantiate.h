#pragma once

#include "platform/scene/Node.h"

// Nodes from content:
//
//     <node name="Crate" pos="0 1 4" rot="0 30 0" scale="2" layer="Ground" tag="block" active="true">
//         <BoxCollider size="1" enabled="false"/>
//         <node name="Lid"/>
//     </node>
//
// Any tag but "node" names a component. A node without a layer takes that of its parent in the same tree.
// First all nodes and components are made, then all are configured, then all are created, parents first.
// When content is wrong these throw and leave nothing behind.
namespace platform {

/// Builds a tree under `parent`, keeping its local values, or at the top of the active scene.
Node& instantiate(const SharedElement& description, Handle<Node> parent = nullptr);

/// Adds a scene whose top-level nodes are the children of `description`, and raises `Scenes::loaded`.
Scene& instantiateScene(std::string name, const SharedElement& description);

/// Copies a tree as it is now. Each component is made anew and configured as the original was.
Node& clone(Node& original, Handle<Node> parent = nullptr);

/// Gives `target` a component like `original`. One of that very class that it already has takes over the settings.
Component& copyComponent(const Component& original, Node& target);

}  // namespace platform
