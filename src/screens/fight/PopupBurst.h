#pragma once

#include "Game.h"
#include "platform/core/Handle.h"

namespace platform::ui {
class Graph;
}

namespace GameWorld::UI::Component {
class ModelRender;
}

namespace GameWorld::UI::Panel {

/// The burst of light behind a fight popup's news (a new level, a new tactical item). It counts real time, since these
/// popups open over a paused fight.
class PopupBurst {
public:
    /// Shows the burst in `holder`, at `scale`; the render is made on first use.
    void show(ui::Graph& holder, float scale);
    void remove();

private:
    Ref<ModelRender> render_;
};

}  // namespace GameWorld::UI::Panel
