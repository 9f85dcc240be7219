#pragma once

#include <memory>
#include <optional>

#include "platform/render/model/Forms.h"
#include "platform/render/pipeline/Sprites.h"

namespace platform {

struct SolidPaint {
    Vec4 color{1};
    std::optional<Vec4> second;
    std::optional<Vec4> top;
    float gloss = 0;
    float glow = 0;
    bool flat = false;
    std::optional<Sprite> decal;
};

// One painted shape at its place in a model. Copies share their form.
struct Solid {
    std::shared_ptr<const Form> form;
    Mat4 placement{1};
    SolidPaint paint;
};

// All the shapes inside the element, with groups, mirrors, rows, rings and scatters unfolded.
std::vector<Solid> readSolids(const Element& model);

}  // namespace platform
