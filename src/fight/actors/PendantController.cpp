/*
 * Answers each lookup of a mount point with NOT_BUILT and no node.
 */
#include "fight/actors/PendantController.h"

namespace GameWorld::GameScripts::GameObjects {

Handle<Node> PendantController::GetObjectPendant(const std::string&, Node&) {
    NOT_BUILT();
    return nullptr;
}

}  // namespace GameWorld::GameScripts::GameObjects
