#pragma once

#include <map>

#include "platform/core/Element.h"

namespace platform::ui {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// What to do with a "$name" that has no value.
enum class Unknown { Reject, Keep };

/// A copy of an item's source with its `<param>`s given their `arguments` or defaults, and its `<repeat>`s written out.
Element substitute(const Element& source, const Parameters& arguments);

/// The copies of its children that a `<repeat>` stands for.
std::vector<Element> unroll(const Element& repeat, Parameters scope, Unknown unknown);

}  // namespace platform::ui
