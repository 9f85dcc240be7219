#pragma once

#include "data/config/CfgTypes.h"
#include "platform/ui/Forward.h"

namespace GameWorld::UI::Component {
class ModelRender;
}

namespace GameWorld::UI::Panel {

/// Shows a plot's zombie at work in `holder`: makes the render when there is none, shows the holder and places the
/// model of the plot's row [_, model id, scale, yaw] at `position`, at twice the row's scale. A shorter row places
/// none.
void showZombieAtWork(Ref<Component::ModelRender>& model, ui::Graph& holder, const IntList& res, Vec3 position);

}  // namespace GameWorld::UI::Panel
