// Reads every clip library, controller and timeline as the game will, so that their mistakes fail the build.

#include "Content.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Timeline.h"

namespace pack {
namespace {

using platform::ClipLibrary;
using platform::makeRef;
using platform::Ref;

// Controllers and timelines are built only for what their constructors refuse, and are dropped at
// once. Libraries stay in a map, so one that several files ask for is built once.
void checkAnimations(Content& content) {
    const auto treeAt = [&](const std::string& address) -> const Element& {
        const Item* item = content.find(address);
        if (!item || !item->tree) platform::fail("\"{}\" is missing, or is not XML", address);
        return *item->tree;
    };

    std::map<std::string, Ref<ClipLibrary>> libraries;
    // An address goes in before its library is built and is not taken out, so one that is here but
    // not in `libraries` is either still being built further up the call stack or failed earlier.
    // Without this, two libraries that import each other would recurse without end.
    std::set<std::string> begun;
    const ClipLibrary::Finder find = [&](const std::string& address) {
        if (libraries.contains(address)) return libraries[address];
        if (!begun.insert(address).second) treeAt(address).reject("imports itself, or has a mistake");
        const Ref<ClipLibrary> library = makeRef<ClipLibrary>(treeAt(address), find);
        return libraries[address] = library;
    };

    for (const std::string& address : content.addresses({}, ".clips")) content.attempt([&] { find(address); });
    for (const std::string& address : content.addresses({}, ".controller")) {
        content.attempt([&] { makeRef<platform::AnimatorController>(treeAt(address), address, find); });
    }
    for (const std::string& address : content.addresses({}, ".playable")) {
        content.attempt([&] { makeRef<platform::Timeline>(treeAt(address), find); });
    }
}

}  // namespace

REGISTER_PACK_STEP(Stage::Check, checkAnimations);

}  // namespace pack
