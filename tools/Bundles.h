#pragma once

#include "Content.h"

namespace pack {

/// Sorts the finished content into bundles as its "bundles.xml" says, and writes them and their catalog to `folder`.
/// Throws when an address fits no bundle or a file cannot be written.
void writeBundles(Content& content, const Path& folder);

}  // namespace pack
