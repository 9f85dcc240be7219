#pragma once

// The families of types that the readers tell apart.

#include <concepts>
#include <optional>

#include "data/json/RawValue.h"

namespace GameJson {

/// Read as an array rather than a list: its elements may be texts as well as records.
template <class T>
struct Array : std::vector<T> {};

/// Loose keys and values, written as a list of objects with the members "k" and "v".
struct Hashtable : std::vector<std::pair<RawValue, RawValue>> {};

using TextDictionary = OrderedMap<std::string, std::string>;

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

/// The optional form tells null from the empty text.
template <class T>
concept TextType = OneOf<T, std::string, std::optional<std::string>>;

template <class T>
concept ListType = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept ArrayType = std::same_as<T, Array<typename T::value_type>>;

template <class T>
concept DictionaryType = std::same_as<T, OrderedMap<typename T::key_type, typename T::mapped_type>>;

}  // namespace GameJson
