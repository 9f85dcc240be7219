#pragma once

#include "platform/render/model/Surface.h"

namespace platform {

struct Element;

// Makes a shape's triangles at any detail.
using Form = std::function<Surface(float detail)>;

// Reads a <box>, a <sphere> or any other single shape. Fails on an unknown tag and on bad numbers.
Form readForm(const Element& element);

}  // namespace platform
