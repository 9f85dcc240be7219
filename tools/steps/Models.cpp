// Replaces each <use> by the part that it names, and checks every model and particle system (docs/models.md).

#include "Content.h"
#include "platform/core/Failure.h"
#include "platform/render/model/Solids.h"
#include "platform/render/model/Spray.h"

namespace pack {
namespace {

// Counted along one path down the tree, so uses side by side do not add up; the 17th nested one is
// refused.
constexpr int kDeepestUse = 16;

// Only a value that starts with "$" is replaced, and as a whole: "$size" becomes the value of
// `size`, while "2 $size" stays as it is.
void fillParameters(Element& element, const Element& values) {
    for (Element::Attribute& attribute : element.attributes) {
        if (!attribute.value.starts_with('$')) continue;
        const std::string* value = values.find(attribute.value.substr(1));
        if (!value) element.reject(fmt::format("{} is no attribute of its part", attribute.value));
        attribute.value = *value;
    }
    for (Element& child : element.children) fillParameters(child, values);
}

const Element& findPart(Content& content, const Element& use, const std::string& library, std::string_view name) {
    if (const Item* item = content.find(fmt::format("Parts/{}.parts", library)); item && item->tree) {
        for (const Element& part : item->tree->children) {
            if (part.text("name") == name) return part;
        }
    }
    use.reject(fmt::format("there is no part \"{}\"", use.text("part")));
}

// A part named without a folder comes from the library of the part around it: inside "lamps/post",
// a use of "bulb" means "lamps/bulb". With no slash, `slash + 1` wraps round to 0 and the whole
// address is the name.
void placeParts(Content& content, Element& element, std::string library = "", int depth = 0) {
    if (element.tag == "use") {
        if (++depth > kDeepestUse) element.reject("a part uses itself");
        const std::string address = element.text("part");
        const size_t slash = address.rfind('/');
        if (slash != address.npos) library = address.substr(0, slash);
        Element group = findPart(content, element, library, address.substr(slash + 1));
        group.tag = "group";
        // The use's attributes overwrite the part's own, which thereby serve as defaults for the
        // "$" values below. Filling these in before the recursion lets a nested use pass on values
        // that are already settled.
        for (const Element::Attribute& attribute : element.attributes) group.set(attribute.name, attribute.value);
        for (Element& child : group.children) fillParameters(child, group);
        element = std::move(group);
    }
    for (Element& child : element.children) placeParts(content, child, library, depth);
}

void compileModelsIn(Content& content, Element& element) {
    if (element.tag == "Model" || element.tag == "Particles") {
        placeParts(content, element);
        platform::readSolids(element);
        if (element.tag == "Particles") const platform::Spray checked(element);
        return;
    }
    for (Element& child : element.children) compileModelsIn(content, child);
}

void compileModels(Content& content) {
    for (const std::string& address : content.addresses()) {
        Item& item = *content.find(address);
        if (item.tree) content.attempt([&] { compileModelsIn(content, *item.tree); });
    }
    // Parts are taken only after the loop, because findPart looks them up in the content for each
    // model.
    for (const std::string& address : content.addresses("Parts/")) content.take(address);
}

}  // namespace

REGISTER_PACK_STEP(Stage::Compile, compileModels);

}  // namespace pack
