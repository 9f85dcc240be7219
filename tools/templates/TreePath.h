#pragma once

#include "Content.h"

namespace pack {

struct Place {
    Element* parent = nullptr;
    size_t index = 0;

    Element& element() const { return parent->children[index]; }
};

/// The element below `root` that the "path" of `change` leads to. Rejects `change` unless there is exactly one.
Place locate(Element& root, const Element& change);

}  // namespace pack
