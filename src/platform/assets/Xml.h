#pragma once

#include <string>
#include <string_view>

#include "platform/core/Element.h"
#include "platform/core/Files.h"

namespace platform {

/// Reads a document with one root. Every element remembers `file` and its line, and so does what a mistake throws.
Element parseXml(std::string_view xml, const std::string& file = "xml");

std::string writeXml(const Element& root);

/// A binary form that is quick to read and keeps files and lines.
Bytes encodeTree(const Element& root);

/// Throws `DamagedData` for anything that `encodeTree` did not write.
Element decodeTree(ByteSpan bytes);

}  // namespace platform
