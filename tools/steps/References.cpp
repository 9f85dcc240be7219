// Refuses an attribute that names an asset which is not there, whatever kind of element it belongs to.

#include "Content.h"
#include "platform/core/Text.h"

namespace pack {
namespace {

using Extensions = std::set<std::string, std::less<>>;

// The slash must come before the last dot, and the ending must be a known one: "UI/icon.wav"
// counts, while "icon.wav" and "v1.2/3" do not.
bool looksLikeAddress(std::string_view word, const Extensions& extensions) {
    const size_t dot = word.rfind('.');
    const bool isUrlOrPattern = word.find_first_of(":{*") != word.npos;
    return dot != word.npos && word.find('/') < dot && !isUrlOrPattern && extensions.contains(word.substr(dot));
}

void checkElement(Content& content, const Element& element, const Extensions& extensions) {
    for (const auto& [name, value] : element.attributes) {
        // The whole value is tried before its words, since an address may contain a space. Without
        // a slash in the value, no word of it could pass looksLikeAddress.
        if (value.find('/') == value.npos || content.find(value)) continue;
        for (const std::string_view word : platform::wordsOf(value)) {
            if (!looksLikeAddress(word, extensions) || content.find(word)) continue;
            content.error(element, "names \"" + std::string(word) + "\", which is not an asset");
        }
    }
    for (const Element& child : element.children) checkElement(content, child, extensions);
}

void checkReferences(Content& content) {
    const std::vector<std::string> addresses = content.addresses();
    // These endings count even when no asset has them, so a reference to the only missing ".wav"
    // is still caught. Other endings are known only from the assets present.
    Extensions extensions = {".prefab", ".mesh", ".mat", ".controller", ".playable", ".wav"};
    for (const std::string& address : addresses) extensions.insert(Path(address).extension().string());
    for (const std::string& address : addresses) {
        if (const auto& tree = content.find(address)->tree) checkElement(content, *tree, extensions);
    }
}

}  // namespace

REGISTER_PACK_STEP(Stage::Check, checkReferences);

}  // namespace pack
