#pragma once

#include <map>
#include <string>

#include "platform/render/canvas/Layer.h"
#include "platform/render/canvas/Picture.h"

namespace platform {

using PictureParameters = std::map<std::string, std::string, std::less<>>;

/// What the elements of one picture are read against.
struct PictureScope {
    std::string package;
    PictureLookup lookup;
    PictureParameters parameters;
    Vec2 size{0, 0};    ///< What a rectangle without a size fills.
    Vec2 center{0, 0};  ///< Where a shape without a place stands.
    int depth = 0;      ///< Of pictures within pictures.
};

/// Reads a `<picture>`; the scope's parameters override its own. Throws with the file and line of any mistake.
PictureData readPicture(const Element& element, PictureScope scope);

/// Adds what one layer element describes, with all its copies, to `group`.
void readLayerInto(Layer& group, const Element& element, const PictureScope& scope);

}  // namespace platform
