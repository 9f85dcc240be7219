#pragma once

#include <map>
#include <random>
#include <string>
#include <string_view>

namespace pack {

/// The parameters and loop counters in sight at some place in a template.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces every $name and ${expression} in `text`; "$$" is a plain dollar sign.
/// Throws std::invalid_argument for an unknown name or a malformed expression.
std::string substitute(std::string_view text, const Variables& variables, std::minstd_rand& random);

}  // namespace pack
