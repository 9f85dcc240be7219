#pragma once

#include "frame/helpers/StringHelper.h"

namespace LauncherManager::Helpers {

/// From the program's UTF-8 to the bytes of a file, and back. What cannot be converted becomes question marks.
std::string encodeText(std::string_view text, Encoding encoding);
std::string decodeText(std::string_view bytes, Encoding encoding);

/// What a new file begins with: the byte-order mark of a wide encoding, and nothing for the others.
std::string openingMark(Encoding encoding);

}  // namespace LauncherManager::Helpers
