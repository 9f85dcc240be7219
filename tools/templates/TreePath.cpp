/*
 * Follows a path such as "table/seat[2]" from a root, one step at a time, each step searching
 * below the element found by the last. A step may skip levels, because the search goes down until
 * some level has matches. The resulting Place is a parent and an index, valid only until that
 * parent's children change.
 */
#include "templates/TreePath.h"

#include <fmt/core.h>

#include "platform/core/Text.h"

namespace pack {
namespace {

/// The matches on the shallowest level that has any.
std::vector<Place> nearestMatches(Element& root, std::string_view name) {
    std::vector<Place> matches;
    std::vector<Element*> level = {&root};
    while (matches.empty() && !level.empty()) {
        for (Element* parent : std::exchange(level, {})) {
            for (size_t i = 0; i < parent->children.size(); ++i) {
                Element& child = parent->children[i];
                // An element without a name is found by its tag.
                if (child.text("name", child.tag) == name) matches.push_back({parent, i});
                level.push_back(&child);
            }
        }
    }
    return matches;
}

Place takeStep(Element& from, std::string_view step, const Element& change) {
    std::optional<int> position;
    const size_t bracket = step.rfind('[');
    if (bracket != step.npos && step.ends_with(']')) {
        // Brackets without a number leave `position` empty, and the whole step then counts as a
        // name.
        position = platform::parseInt(step.substr(bracket + 1, step.size() - bracket - 2));
    }
    const std::vector<Place> matches = nearestMatches(from, position ? step.substr(0, bracket) : step);
    if (!position && matches.size() > 1) change.reject(fmt::format("finds \"{}\" {} times", step, matches.size()));
    // Positions start at 1.
    const int chosen = position.value_or(1);
    if (chosen < 1 || chosen > std::ssize(matches)) change.reject(fmt::format("finds no \"{}\"", step));
    return matches[chosen - 1];
}

}  // namespace

Place locate(Element& root, const Element& change) {
    Place place;
    for (const std::string& step : platform::split(change.text("path"), '/')) {
        place = takeStep(place.parent ? place.element() : root, step, change);
    }
    if (!place.parent) change.reject("has an empty path");
    return place;
}

}  // namespace pack
