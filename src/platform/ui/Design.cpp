/*
 * Turns the source tree of an item into a design made of built-in tags. expandItem fills in the
 * parameters and expand walks the tree; where a tag names another item, expandUse expands that
 * item first and then works the use's edits, children and attributes into the result. The two call
 * each other, so items can extend and contain items to any depth below a limit. Names are looked
 * up through a stack of the packages being expanded, so each step must run while the right package
 * is on top.
 */
#include "platform/ui/Design.h"

#include "platform/core/Text.h"
#include "platform/ui/Substitution.h"
#include "platform/ui/Vocabulary.h"

namespace platform::ui {
namespace {

constexpr size_t kMaxNesting = 32;
constexpr std::string_view kScheme = "ui://";

void eraseAttribute(Element& element, std::string_view name) {
    std::erase_if(element.attributes, [&](const Element::Attribute& attribute) { return attribute.name == name; });
}

// The inherited attributes that would otherwise win over, or distort, a newly given one.
std::string_view displacedBy(std::string_view name) {
    if (name == "size") return "w h";
    if (name == "pos") return "x y";
    if (name == "at") return "pos x y";
    if (name == "inset") return "size w h pos x y at";
    return "";
}

// Works in two passes, so that the order of the new attributes does not matter: in a single one, a
// "size" that follows a "w" would erase the "w" just given.
void overlay(Element& target, const std::vector<Element::Attribute>& attributes) {
    for (const auto& [name, value] : attributes) {
        if (!isObjectTag(target.tag)) break;
        for (const std::string_view displaced : wordsOf(displacedBy(name))) eraseAttribute(target, displaced);
    }
    for (const auto& [name, value] : attributes) target.set(name, value);
}

bool isPart(const Element& element) {
    return element.tag == "controller" || element.tag == "transition";
}

bool declares(const Element& element, std::string_view tag, std::string_view name) {
    return std::ranges::any_of(
        element.children, [&](const Element& child) { return child.tag == tag && child.text("name", "") == name; });
}

Element* findSlot(Element& element) {
    if (element.flag("slot")) return &element;
    for (Element& child : element.children) {
        if (Element* slot = findSlot(child)) return slot;
    }
    return nullptr;
}

// `parent` stays null when the element is the top itself. Both point into the tree, so adding or
// removing siblings can make them stale.
struct Place {
    Element* parent = nullptr;
    Element* element = nullptr;
};

// Like a component's own lookup: the nearest of that name, seen through unnamed containers.
Place findNamed(Element& top, std::string_view name) {
    // Searches breadth first, which finds the nearest match. The list grows during the loop, hence
    // the index. A child with another name is not entered; a path has to name it.
    std::vector<Element*> scope{&top};
    for (size_t i = 0; i < scope.size(); ++i) {
        for (Element& child : scope[i]->children) {
            if (child.text("name", "") == name) return {scope[i], &child};
            if (!child.has("name")) scope.push_back(&child);
        }
    }
    return {};
}

// For "list/title", finds "list" below the top and then "title" below that. The path "." means the
// top itself.
Place findPath(Element& top, const Element& edit) {
    Place place{nullptr, &top};
    if (edit.text("path") == ".") return place;
    for (const std::string& name : split(edit.text("path"), '/')) {
        place = findNamed(*place.element, name);
        if (!place.element) edit.reject(fmt::format("finds no \"{}\"", edit.text("path")));
    }
    return place;
}

void addChild(Element& parent, Element child) {
    // A named controller or transition replaces the one with the same tag and name; other children
    // are simply added, even if their names repeat.
    if (isPart(child) && child.has("name")) {
        std::erase_if(parent.children, [&](const Element& other) {
            return other.tag == child.tag && other.text("name", "") == child.text("name");
        });
    }
    parent.children.push_back(std::move(child));
}

void dropEmptyAttributes(Element& element) {
    std::erase_if(element.attributes, [](const Element::Attribute& attribute) { return attribute.value.empty(); });
    for (Element& child : element.children) dropEmptyAttributes(child);
}

// Serves for one design. A mistake throws out of the middle and leaves packages_ filled, so
// expandDesign makes a new one each time.
class Expansion {
public:
    Element expandItem(const Item& item, const Parameters& arguments) {
        // Endless recursion is recognised by its depth alone, so an honest chain of 32 items is
        // rejected with the same message.
        if (packages_.size() >= kMaxNesting) item.source().reject(fmt::format("\"{}\" contains itself", item.name()));
        packages_.push_back(&item.package());

        Parameters scope = arguments;
        // merge keeps the entries that are already there, so the arguments win over the values
        // that the item gives to what it extends.
        scope.merge(inheritedParameters(item, 0));
        Element source = substitute(item.source(), scope);
        for (const auto& [name, value] : arguments) {
            // An argument that the item does not declare belongs to an item that it extends. Set
            // on the root, it is picked up as an argument when expandUse handles that root.
            if (!declares(item.source(), "param", name)) source.set(name, value);
        }
        // The name in an item's own source must not reach the design; whoever uses the item gives
        // the name, through overlay.
        eraseAttribute(source, "name");

        Element design = expand(std::move(source), true);
        // Replaces the address that an extended item has left on the same root, so the outermost
        // item is the one recorded.
        design.set(kItemAttribute, item.url());
        packages_.pop_back();
        return design;
    }

private:
    Element expand(Element element, bool isWholeItem) {
        // Styles come first, since the attributes they bring can be arguments for the item used or
        // references that still need resolving.
        applyStyle(element);
        if (!isBuiltInTag(element.tag)) return expandUse(std::move(element), isWholeItem);
        resolveReferences(element);
        for (Element& child : element.children) child = expand(std::move(child), false);
        return element;
    }

    Element expandUse(Element use, bool isWholeItem) {
        const Item& item = resolveTag(use, *packages_.back());
        Parameters arguments;
        for (const auto& [name, fallback] : parametersOf(item, 0)) {
            if (use.has(name)) arguments[name] = use.text(name);
        }
        // Arguments have done their work inside the item and must not be laid over its root as
        // attributes too.
        for (const auto& [name, value] : arguments) eraseAttribute(use, name);

        Element design = expandItem(item, arguments);
        design.file = use.file;
        design.line = use.line;
        // An item that extends another shares one object with it, so its controller names need no
        // mark.
        if (!isWholeItem) markOuterControllers(use);

        std::vector<Element> added = applyEdits(design, std::move(use.children));
        // Looked up only after the edits, which may remove the slot or move it in memory.
        Element* slot = findSlot(design);
        // A slot stays open only for whoever extends the result, and only until a new one takes its place.
        const bool bringsSlot = std::ranges::any_of(added, [](Element& child) { return findSlot(child) != nullptr; });
        const bool staysOpen = use.flag("slot") || (isWholeItem && !bringsSlot);
        // If the old slot stays open, the use's own "slot" goes, as overlay would otherwise make
        // the root a second slot. If not, the old slot is closed and the new children take over.
        if (slot) eraseAttribute(staysOpen ? use : *slot, "slot");

        // Controllers and transitions belong to the root and not to the slot. They are added last
        // because adding to the root can move its children in memory and leave `slot` dangling.
        const auto parts = std::ranges::stable_partition(added, std::not_fn(isPart));
        for (auto child = added.begin(); child != parts.begin(); ++child)
            addChild(slot ? *slot : design, std::move(*child));
        for (Element& part : parts) addChild(design, std::move(part));
        // By now expandItem has taken its package off the stack, so these names are looked up from
        // where the use was written.
        resolveReferences(use);
        overlay(design, use.attributes);
        return design;
    }

    // Carries out the `<set>`s and `<remove>`s, and answers the other children, expanded.
    std::vector<Element> applyEdits(Element& design, std::vector<Element> children) {
        std::vector<Element> added;
        // Edits run in the order written, each on the result of those before. The children
        // answered are not yet in the design, so no edit here can reach them.
        for (Element& child : children) {
            if (child.tag == "remove") {
                const Place place = findPath(design, child);
                if (!place.parent) child.reject("cannot remove the item itself");
                place.parent->children.erase(place.parent->children.begin() +
                                             (place.element - place.parent->children.data()));
            } else if (child.tag == "set") {
                applySet(*findPath(design, child).element, child);
            } else {
                added.push_back(expand(std::move(child), false));
            }
        }
        return added;
    }

    void applySet(Element& target, Element& edit) {
        eraseAttribute(edit, "path");
        applyStyle(edit);
        resolveReferences(edit);
        overlay(target, edit.attributes);
        target.file = edit.file;
        target.line = edit.line;
        // Edits nested in a `<set>` have paths that start at its target.
        for (Element& child : applyEdits(target, std::move(edit.children))) addChild(target, std::move(child));
    }

    static void markOuterControllers(Element& use) {
        for (auto& [name, value] : use.attributes) {
            const size_t dot = name.find('.');
            // "color.c1" becomes "color.^c1", unless the use itself declares a controller c1.
            if (dot == std::string::npos || declares(use, "controller", name.substr(dot + 1))) continue;
            name.insert(dot + 1, 1, kOuterMark);
        }
    }

    void applyStyle(Element& element) {
        // A style may have a style of its own: its "style" attribute is copied like the others and
        // keeps the loop going. Attributes already present win, so the nearer style beats the
        // further one. The depth limit ends a circle of styles.
        for (size_t depth = 0; element.has("style"); ++depth) {
            const std::string name = element.text("style");
            eraseAttribute(element, "style");
            if (name.empty()) return;
            const Element& style = resolve(element, name, Item::Kind::Design).source();
            if (style.tag != "style" || depth > kMaxNesting) element.reject(fmt::format("\"{}\" is no style", name));
            for (const auto& [attribute, value] : style.attributes) {
                if (attribute != "name" && !element.has(attribute)) element.set(attribute, value);
            }
        }
    }

    void resolveReferences(Element& element) const {
        for (auto& [name, value] : element.attributes) {
            const std::optional<Item::Kind> kind = referenceKind(element, name);
            if (!kind) continue;
            // An image fetches the package of its picture when it needs it, so that need not be a dependency.
            const bool mayBeFetched = *kind == Item::Kind::Picture && plainName(name) != "background";
            std::string pages;
            // A value may hold one reference per page: "a|b" becomes two full addresses with "|"
            // between them. The last "|" is cut off below.
            for (const std::string& page : split(value, '|')) pages += urlOf(element, page, *kind, mayBeFetched) + '|';
            value = pages.substr(0, pages.size() - 1);
        }
    }

    std::string urlOf(const Element& user, std::string_view name, Item::Kind kind, bool mayBeFetched) const {
        if (name.starts_with(kScheme)) name.remove_prefix(kScheme.size());
        if (name.empty()) return {};
        // Passed on without a lookup, so a wrong name in such an address is not noticed here.
        if (mayBeFetched && name.find('/') != std::string_view::npos) return fmt::format("{}{}", kScheme, name);
        return resolve(user, name, kind).url();
    }

    static const Item* find(const Package& from, std::string_view reference) {
        const size_t slash = reference.find('/');
        const bool isBare = slash == std::string_view::npos;
        for (const Package* package : reachOf(from)) {
            if (!isBare && package->name() != reference.substr(0, slash)) continue;
            // Without a slash, npos + 1 wraps to 0 and the whole reference is the name.
            if (const Item* item = package->findItem(reference.substr(slash + 1))) return item;
        }
        return nullptr;
    }

    // A name that came in as a parameter belongs to one of the packages further out.
    const Item& resolve(const Element& user, std::string_view reference, Item::Kind kind) const {
        // Goes from the innermost package outwards. An item of the right name but another kind
        // does not end the search.
        for (auto package = packages_.rbegin(); package != packages_.rend(); ++package) {
            const Item* item = find(**package, reference);
            if (item && item->kind() == kind) return *item;
        }
        // Indexed by Item::Kind, so the order must match that enum.
        constexpr std::array kNouns{"item", "picture", "sound"};
        user.reject(fmt::format("there is no {} \"{}\" in this package or those it uses",
                                kNouns[static_cast<size_t>(kind)], reference));
    }

    static const Item& resolveTag(const Element& use, const Package& from) {
        // A tag separates package and item with a dot, where references have a slash.
        const Item* item = find(from, replaceAll(use.tag, ".", "/"));
        if (!item || item->kind() != Item::Kind::Design || item->source().tag == "style") {
            use.reject("is neither a built-in tag nor an item of this package or those it uses");
        }
        return *item;
    }

    // The parameters of the items that it extends, with the values that it gives them.
    static Parameters inheritedParameters(const Item& item, size_t depth) {
        const Element& source = item.source();
        // Items that extend each other in a circle end here without an error; expandItem is what
        // rejects them.
        if (isBuiltInTag(source.tag) || depth >= kMaxNesting) return {};
        Parameters parameters = parametersOf(resolveTag(source, item.package()), depth + 1);
        // A parameter declared again hides the inherited one. For the rest, an attribute on the
        // root replaces the default: if the base has "title" and this item writes title="Shop",
        // "Shop" is the new default.
        std::erase_if(parameters, [&](const auto& parameter) { return declares(source, "param", parameter.first); });
        for (auto& [name, value] : parameters) value = source.text(name, value);
        return parameters;
    }

    static Parameters parametersOf(const Item& item, size_t depth) {
        Parameters parameters = inheritedParameters(item, depth);
        for (const Element& child : item.source().children) {
            if (child.tag == "param") parameters[child.text("name")] = child.text("value", "");
        }
        return parameters;
    }

    /// The packages of the items being expanded, the innermost last.
    std::vector<const Package*> packages_;
};

}  // namespace

std::vector<const Package*> reachOf(const Package& package) {
    std::vector<const Package*> reach{&package};
    // Goes breadth first, which puts nearer packages first. Skipping those already listed lets
    // packages depend on each other without an endless loop.
    for (size_t i = 0; i < reach.size(); ++i) {
        for (const std::string& name : reach[i]->dependencies()) {
            const Package* dependency = findPackage(name);
            if (dependency && std::ranges::count(reach, dependency) == 0) reach.push_back(dependency);
        }
    }
    return reach;
}

Element expandDesign(const Item& item) {
    Element design = Expansion().expandItem(item, {});
    // Must come last: an empty value has to survive until it has overwritten an inherited one,
    // which is how a use takes an attribute away.
    dropEmptyAttributes(design);
    return design;
}

}  // namespace platform::ui
