#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The MD5 digest as 32 lower-case hexadecimal digits. Only for peers that ask for it.
std::string md5Hex(std::string_view bytes);

/// The SHA-256 digest as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace platform
