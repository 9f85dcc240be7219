#pragma once

#include <optional>

#include "platform/ui/Package.h"

// The tags and attributes that a package may use.
namespace platform::ui {

bool isObjectTag(std::string_view tag);
/// Whether the tag means something by itself; any other names an item.
bool isBuiltInTag(std::string_view tag);

/// "color" for "color" and for "color.c1".
std::string_view plainName(std::string_view attribute);

/// The kind of item that an attribute names, if it names one.
std::optional<Item::Kind> referenceKind(const Element& element, std::string_view attribute);

/// Throws for the first attribute or child in an expanded design that has no meaning where it stands.
void checkVocabulary(const Element& design);

}  // namespace platform::ui
