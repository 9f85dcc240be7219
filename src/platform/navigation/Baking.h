#pragma once

#include "platform/navigation/Navigation.h"

class dtNavMesh;

// The door to Recast, for the navigation module's own use.
namespace platform {

/// Fills `mesh` from the colliders round `center`. False when there is nowhere to walk.
bool bakeMesh(Vec3 center, const NavigationMesh::Settings& settings, dtNavMesh& mesh);

}  // namespace platform
