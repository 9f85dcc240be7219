#pragma once

#include <tsl/ordered_map.h>

namespace platform {

/// A map that is walked in the order of insertion. Its iterators give constant pairs: write through `it.value()`.
/// Adding a key keeps references to the other values; erasing one does not.
template <class Key, class T>
using OrderedMap = tsl::ordered_map<Key, T>;

/// A pointer to the value under `key` in any map, or null.
template <class Map, class Key>
auto* findValue(Map& map, const Key& key) {
    return map.count(key) != 0 ? &map.at(key) : nullptr;
}

/// The value under `key` in any map, or `fallback`.
template <class Map, class Key>
typename Map::mapped_type valueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : fallback;
}

}  // namespace platform
