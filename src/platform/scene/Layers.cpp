/*
 * Keeps one list of layer names in which a name's index is its layer number, and turns names into
 * numbers and masks and back. `setNames` replaces the whole list, so numbers and masks taken
 * before are not adjusted.
 */
#include "platform/scene/Layers.h"

#include <algorithm>

#include "platform/core/Failure.h"
#include "platform/core/Lasting.h"
#include "platform/core/Text.h"

namespace platform::Layers {
namespace {

struct State {
    std::vector<std::string> names = {"Default"};
};

}  // namespace

void setNames(std::vector<std::string> names) {
    if (names.size() > kCount) fail("There are {} layers, and only {} fit", names.size(), kCount);
    lasting<State>().names = std::move(names);
}

int find(std::string_view name) {
    const std::vector<std::string>& names = lasting<State>().names;
    const auto found = std::ranges::find(names, name);
    return found != names.end() ? static_cast<int>(found - names.begin()) : -1;
}

int named(std::string_view name) {
    const int layer = find(name);
    if (layer < 0) fail("No layer is named \"{}\"", name);
    return layer;
}

// Any number outside the list, the -1 of `find` included, gives an empty string.
std::string nameOf(int layer) {
    const std::vector<std::string>& names = lasting<State>().names;
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : "";
}

LayerMask maskOfNames(std::string_view names) {
    LayerMask mask = 0;
    // Names at indices 0 and 3 give 1 | 8 = 9.
    for (const std::string_view name : wordsOf(names)) mask |= maskOf(named(name));
    return mask;
}

}  // namespace platform::Layers
