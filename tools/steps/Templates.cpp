// Expands the template language of docs/assets.md, so that the game only ever sees plain trees.

#include <algorithm>
#include <array>

#include "Content.h"
#include "templates/Expander.h"

namespace pack {
namespace {

// A misspelt parameter would otherwise end up, unnoticed, as an attribute of the template's root.
void checkNodes(const Element& element) {
    static constexpr std::array kNodeAttributes = {"name", "pos", "rot", "scale", "layer", "tag", "active"};
    for (const auto& [name, value] : element.attributes) {
        if (element.tag == "node" && std::ranges::count(kNodeAttributes, name) == 0) {
            element.reject("has no attribute or parameter \"" + name + "\"");
        }
    }
    for (const Element& child : element.children) {
        if (child.tag == "node") checkNodes(child);
    }
}

// UI packages and model parts have parameters of their own, and a library is only drawn on.
bool isExpanded(std::string_view address) {
    return !address.ends_with(".xml") && !address.ends_with(".parts") && !address.ends_with(".library");
}

void expandTemplates(Content& content) {
    std::map<std::string, Element> expanded;
    for (const std::string& address : content.addresses()) {
        if (!content.find(address)->tree || !isExpanded(address)) continue;
        content.attempt([&] {
            const Element& tree = expanded[address] = expand(content, address);
            if (tree.tag == "node" || tree.tag == "scene") checkNodes(tree);
        });
    }
    for (auto& [address, tree] : expanded) content.find(address)->tree = std::move(tree);
    for (const std::string& address : content.addresses("", ".library")) content.take(address);
}

}  // namespace

REGISTER_PACK_STEP(Stage::Assemble, expandTemplates);

}  // namespace pack
