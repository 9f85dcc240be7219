/*
 * Describes the package language in one table and answers questions about it. Each row names a
 * tag, its role, its own attributes and a base row whose attributes it has too, so a lookup climbs
 * from row to row until the base is empty. `checkVocabulary` walks a design and uses the table to
 * judge first the attributes and then the children of each element.
 */
#include "platform/ui/Vocabulary.h"

#include "platform/core/Text.h"
#include "platform/ui/Design.h"

namespace platform::ui {
namespace {

// Base rows lend attributes to others. An object or a part can stand in a component; a step can
// stand only in a transition.
enum class Role { Base, Object, Part, Step };

struct Tag {
    std::string_view name;
    Role role;
    /// The tag whose attributes it has as well.
    std::string_view base;
    // Words divided by spaces, without those that come from the base.
    std::string_view attributes;
};

// A slider, for example, takes "value" from "bar", "background" from "component" and "alpha" from
// "any object". A new row's base must be the name of another row, or the climb ends there.
constexpr Tag kTags[] = {
    {"any object", Role::Base, "",
     "name pos x y size w h at inset pivot pivotAnchor scale rotation alpha visible touchable enabled greyed glow "
     "order solid overlay show"},
    {"component", Role::Object, "any object", "background tint padding clip scroll paged text icon slot"},
    {"any flow", Role::Base, "component", "flow gap align justify columns"},
    {"row", Role::Object, "any flow", ""},
    {"column", Role::Object, "any flow", ""},
    {"list", Role::Object, "any flow", "item select count"},
    {"button", Role::Object, "any flow", "kind selected page squash sound"},
    {"bar", Role::Object, "component", "value min max label"},
    {"slider", Role::Object, "bar", ""},
    {"text", Role::Object, "any object", "text font color outline shadow align valign wrap shrink spacing surplus"},
    {"input", Role::Object, "text", "prompt"},
    {"image", Role::Object, "any object", "src color fit flip reveal amount"},
    {"graph", Role::Object, "any object", "shape fill radius outline shadow"},
    {"controller", Role::Part, "", "name pages page"},
    {"any step", Role::Base, "", "target at"},
    {"transition", Role::Part, "any step", "name auto clock for"},
    {"tween", Role::Step, "any step", "for ease repeat yoyo label x y pos move size scale rotation alpha color amount"},
    {"change", Role::Step, "any step", ""},
    {"hook", Role::Step, "any step", "name"},
    {"sound", Role::Step, "any step", "src"},
    {"play", Role::Step, "any step", "transition times"},
};

// An empty name finds nothing, which is what ends the climb in `hasAttribute`.
const Tag* findTag(std::string_view name) {
    const Tag* found = std::ranges::find(kTags, name, &Tag::name);
    return found != std::end(kTags) ? found : nullptr;
}

bool hasAttribute(const Tag* tag, std::string_view attribute) {
    for (; tag; tag = findTag(tag->base)) {
        if (std::ranges::count(wordsOf(tag->attributes), attribute) > 0) return true;
    }
    return false;
}

bool accepts(const Tag& tag, std::string_view attribute) {
    if (attribute == kItemAttribute) return true;
    // Objects may give an attribute a page suffix, so "color.c1" is judged as "color". Other tags
    // are judged by the full name.
    if (tag.role == Role::Object) return hasAttribute(&tag, plainName(attribute));
    if (tag.name != "change") return hasAttribute(&tag, attribute);
    // A change configures a target whose tag is not known here, so it may use whatever some object
    // tag has.
    return hasAttribute(&tag, attribute) || std::ranges::any_of(kTags, [&](const Tag& other) {
               return other.role == Role::Object && hasAttribute(&other, attribute);
           });
}

bool canHold(const Tag& parent, const Tag& child) {
    if (parent.name == "transition") return child.role == Role::Step || child.name == "transition";
    // Having "background" marks a container: it comes from "component", so rows, lists and buttons
    // can hold children, while a text or an image cannot.
    return hasAttribute(&parent, "background") && child.role != Role::Step;
}

}  // namespace

bool isObjectTag(std::string_view tag) {
    // The order matters: `findTag` gives null for a tag that is not built in.
    return isBuiltInTag(tag) && findTag(tag)->role == Role::Object;
}

bool isBuiltInTag(std::string_view tag) {
    return findTag(tag) != nullptr;
}

std::string_view plainName(std::string_view attribute) {
    return attribute.substr(0, attribute.find('.'));
}

std::optional<Item::Kind> referenceKind(const Element& element, std::string_view attribute) {
    const std::string_view name = plainName(attribute);
    // "src" depends on its tag: a sound in a <sound> step, a picture anywhere else.
    if (name == "sound" || (name == "src" && element.tag == "sound")) return Item::Kind::Sound;
    if (name == "src" || name == "icon" || name == "background") return Item::Kind::Picture;
    if (name == "item") return Item::Kind::Design;
    return std::nullopt;
}

void checkVocabulary(const Element& design) {
    // The tag must be in the table, as the result is used without a test. The loop below asks the
    // same of each child's tag, so items have to be expanded beforehand.
    const Tag& tag = *findTag(design.tag);
    for (const auto& [name, value] : design.attributes) {
        if (!accepts(tag, name)) design.reject(fmt::format("has no attribute \"{}\"", name));
    }
    for (const Element& child : design.children) {
        if (!canHold(tag, *findTag(child.tag))) child.reject(fmt::format("cannot stand in a <{}>", design.tag));
        checkVocabulary(child);
    }
}

}  // namespace platform::ui
