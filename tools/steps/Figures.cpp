// Reads every 2D figure the way the game will, so that a mistake in one fails the build.

#include "Content.h"
#include "platform/render/canvas/FigureRig.h"

namespace pack {
namespace {

void checkFiguresIn(const Element& element) {
    if (element.tag == "Figure") {
        const platform::FigureRig rig(element);
        return;
    }
    for (const Element& child : element.children) checkFiguresIn(child);
}

void checkFigures(Content& content) {
    for (const std::string& address : content.addresses({}, ".prefab")) {
        const Item& item = *content.find(address);
        if (item.tree) content.attempt([&] { checkFiguresIn(*item.tree); });
    }
}

}  // namespace

REGISTER_PACK_STEP(Stage::Check, checkFigures);

}  // namespace pack
