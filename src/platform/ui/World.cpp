#include "platform/ui/World.h"

#include "platform/core/Log.h"

namespace platform::ui::world {

Vec2 project(const Camera&, Vec3) {
    NOT_BUILT();
    return {};
}

Sighting sight(const Node&) {
    NOT_BUILT();
    return {};
}

void setShownInUi(Node&, bool) {
    NOT_BUILT();
}

void drawModel(Canvas&, Node&, const Rect&, const Rect&) {
    NOT_BUILT();
}

void drawCameraTarget(Canvas&, const Camera&, const Rect&) {
    NOT_BUILT();
}

}  // namespace platform::ui::world
