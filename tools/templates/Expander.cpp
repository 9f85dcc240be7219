/*
 * Expands one template file into a plain tree by walking its source recursively and building a new
 * tree beside it. Each element first settles its parameters, then its attributes, then what it
 * extends, and only then applies its children, so that edits find the inherited content in place.
 * A Scope carries the variables and the current file down the walk, while the random generator is
 * shared by the whole expansion. The source trees are only read, and the walk keeps pointers into
 * them, so they must stay where they are until it ends.
 */
#include "templates/Expander.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "templates/Expression.h"
#include "templates/TreePath.h"

namespace pack {
namespace {

using Attributes = std::vector<Element::Attribute>;

// Bounds the chain of "extends", which is how a circle is noticed: 32 nested inclusions pass, the
// next one is rejected.
constexpr int kMaxInclusionDepth = 32;
constexpr int kMaxRepetitions = 10'000;

/// Where in the sources the expansion stands.
struct Scope {
    // The file that relative references and definitions are looked up in. Inside a base this is
    // the base's file, not that of the element extending it.
    std::string address;
    Variables variables;
    int inclusionDepth = 0;
};

/// An element to extend, and the address of the file that it stands in.
struct Base {
    const Element* element = nullptr;
    std::string address;
};

// Removes the attribute and returns its value, or nullopt if there is none, which differs from an
// empty value. The removal matters: what stays in the list ends up as an attribute of the result.
std::optional<std::string> takeAttribute(Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Element::Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

// Searches depth first, so of two definitions with the same name the first in document order wins.
// The result is the single element inside the <define>, not the <define> itself.
const Element* findDefinition(const Element& within, std::string_view name) {
    for (const Element& child : within.children) {
        if (child.tag == "define" && child.text("name") == name) {
            if (child.children.size() != 1) child.reject("must hold exactly one element");
            return &child.children.front();
        }
        if (const Element* nested = findDefinition(child, name)) return nested;
    }
    return nullptr;
}

// Only references starting with "./" or "../" are relative. In "levels/one/a.xml",
// "../parts/b.xml" becomes "levels/parts/b.xml"; everything else is already an address.
std::string absoluteAddress(std::string_view reference, const Scope& scope) {
    if (!reference.starts_with("./") && !reference.starts_with("../")) return std::string(reference);
    return (Path(scope.address).parent_path() / reference).lexically_normal().string();
}

class Expander {
public:
    Expander(Content& content, const std::string& address) : content_(content) {
        // Seeding with the address gives a file the same random values in each build, whatever
        // other files are expanded. Within the file the values depend on the order of the draws,
        // so a new rand() shifts those after it.
        std::seed_seq seed(address.begin(), address.end());
        random_.seed(seed);
    }

    /// Expands `source` with the attributes that whoever extends it has `given`, and adds its parameters to `scope`.
    Element expandElement(const Element& source, Scope& scope, Attributes given = {}) {
        // Parameters are settled in document order, so a default may use the ones before it. A
        // given value is taken out of `given` and its default is not evaluated, which also saves
        // any random draw in it.
        for (const Element& child : source.children) {
            if (child.tag != "param") continue;
            const std::optional<std::string> value = takeAttribute(given, child.text("name"));
            scope.variables[child.text("name")] = value ? *value : fillIn(child.text("value"), child, scope);
        }

        Element element = withoutChildren(source, scope);
        // On the root of a file "uses" lists libraries for findBase and is no property of the
        // result. Elsewhere it is an ordinary attribute.
        if (&source == &treeAt(scope.address, source)) takeAttribute(element.attributes, "uses");
        // What is left in `given` overrides the element's own attributes. This comes before
        // "extends" is followed, so the values also reach the parameters of a base further down
        // the chain.
        for (auto& [name, value] : given) element.set(name, std::move(value));
        if (const auto reference = takeAttribute(element.attributes, "extends")) extend(element, *reference, scope);
        applyChildren(element, source, scope);
        return element;
    }

private:
    // Turns a mistake in an expression into a rejection of the element that holds it, which adds
    // the file and line.
    std::string fillIn(const std::string& text, const Element& where, const Scope& scope) {
        try {
            return substitute(text, scope.variables, random_);
        } catch (const std::invalid_argument& mistake) {
            where.reject(mistake.what());
        }
    }

    Element withoutChildren(const Element& source, const Scope& scope) {
        Element element{.tag = source.tag, .body = fillIn(source.body, source, scope), .file = source.file};
        element.line = source.line;
        for (const auto& [name, value] : source.attributes) {
            element.attributes.push_back({name, fillIn(value, source, scope)});
        }
        return element;
    }

    const Element& treeAt(const std::string& address, const Element& asker) const {
        const Item* item = content_.find(address);
        if (!item || !item->tree) asker.reject(fmt::format("names \"{}\", which is not a template", address));
        return *item->tree;
    }

    // The nearest definition wins: first one in the same file, then those of the libraries in the
    // order of "uses", and last the reference read as the address of a whole file.
    Base findBase(const std::string& reference, const Element& asker, const Scope& scope) const {
        const Element& file = treeAt(scope.address, asker);
        if (const Element* own = findDefinition(file, reference)) return {own, scope.address};
        const std::string libraries = file.text("uses", "");
        for (const std::string_view library : platform::wordsOf(libraries)) {
            const std::string address = absoluteAddress(library, scope);
            if (const Element* shared = findDefinition(treeAt(address, file), reference)) return {shared, address};
        }
        const std::string address = absoluteAddress(reference, scope);
        return {&treeAt(address, asker), address};
    }

    void extend(Element& element, const std::string& reference, Scope& scope) {
        if (scope.inclusionDepth == kMaxInclusionDepth)
            element.reject(fmt::format("extends \"{}\" in a circle", reference));
        const Base base = findBase(reference, element, scope);
        if (base.element->tag != element.tag) {
            element.reject(fmt::format("cannot extend \"{}\", which is a <{}>", reference, base.element->tag));
        }
        // The base starts without the variables of the element extending it; values reach it only
        // as attributes.
        Scope baseScope{.address = base.address, .inclusionDepth = scope.inclusionDepth + 1};
        Element inherited = expandElement(*base.element, baseScope, std::move(element.attributes));
        // The result keeps its own tag, file and line. Its children are still empty here, so
        // nothing is lost by taking over the inherited ones.
        element.attributes = std::move(inherited.attributes);
        element.children = std::move(inherited.children);
        if (element.body.empty()) element.body = std::move(inherited.body);
        // Lets the element's children use the base's parameters. merge() leaves existing names
        // alone, so the element's own variables win.
        scope.variables.merge(baseScope.variables);
    }

    void applyChildren(Element& target, const Element& source, const Scope& scope) {
        for (const Element& child : source.children) {
            if (child.tag == "param" || child.tag == "define") continue;
            if (child.tag == "repeat") {
                repeat(target, child, scope);
            } else if (child.tag == "if") {
                if (holds(withoutChildren(child, scope))) applyChildren(target, child, scope);
            } else if (child.tag == "edit") {
                edit(target, child, scope);
            } else if (child.tag == "replace" || child.tag == "remove") {
                replace(target, child, scope);
            } else {
                // A copy, so that the parameters of one child stay hidden from its siblings.
                Scope inner = scope;
                target.children.push_back(expandElement(child, inner));
            }
        }
    }

    // Compares text, not numbers. A comparison such as "${2 > 3}" arrives as "0" and fails,
    // whereas "0.0" would hold.
    static bool holds(const Element& condition) {
        const std::string& test = condition.text("test");
        if (condition.has("is")) return test == condition.text("is");
        return !test.empty() && test != "0" && test != "false";
    }

    static std::vector<std::string> roundsOf(const Element& loop) {
        if (loop.has("in")) {
            const std::vector<std::string_view> words = platform::wordsOf(loop.text("in"));
            return {words.begin(), words.end()};
        }
        // A count of 3 gives the rounds "0", "1" and "2"; zero or less gives none.
        const int count = loop.integer("count");
        if (count > kMaxRepetitions) loop.reject("repeats too often");
        std::vector<std::string> rounds;
        for (int i = 0; i < count; ++i) rounds.push_back(std::to_string(i));
        return rounds;
    }

    // Each round may set several variables: with as="x:y", the round "1:2" sets x to 1 and y to 2.
    void repeat(Element& target, const Element& source, const Scope& scope) {
        const Element loop = withoutChildren(source, scope);
        const std::vector<std::string> names = platform::split(loop.text("as", "i"), ':');
        for (const std::string& round : roundsOf(loop)) {
            const std::vector<std::string> values = platform::split(round, ':');
            if (values.size() != names.size())
                loop.reject(fmt::format("needs {} values in \"{}\"", names.size(), round));
            Scope inner = scope;
            for (size_t i = 0; i < names.size(); ++i) inner.variables[names[i]] = values[i];
            // The loop's parameters are worked out anew in each round, after the counters, so they
            // can depend on them and draw fresh random values.
            for (const Element& child : source.children) {
                if (child.tag != "param") continue;
                inner.variables[child.text("name")] = fillIn(child.text("value"), child, inner);
            }
            applyChildren(target, source, inner);
        }
    }

    void edit(Element& target, const Element& source, const Scope& scope) {
        Element change = withoutChildren(source, scope);
        Element& edited = locate(target, change).element();
        // The path only leads to the element and must not become one of its attributes.
        takeAttribute(change.attributes, "path");
        if (!change.attributes.empty()) {
            // A mistake in the values is now most likely here.
            edited.file = change.file;
            edited.line = change.line;
        }
        for (auto& [name, value] : change.attributes) edited.set(name, std::move(value));
        // Nested edits search below the edited element, and plain children are appended to it.
        applyChildren(edited, source, scope);
    }

    // Serves <remove> too, which simply has nothing to insert. Replacing b in a, b, c with x and y
    // gives a, x, y, c.
    void replace(Element& target, const Element& source, const Scope& scope) {
        Element replacements;
        applyChildren(replacements, source, scope);
        const Place place = locate(target, withoutChildren(source, scope));
        std::vector<Element>& siblings = place.parent->children;
        const auto gap = siblings.erase(siblings.begin() + static_cast<ptrdiff_t>(place.index));
        siblings.insert(gap, replacements.children.begin(), replacements.children.end());
    }

    Content& content_;
    std::minstd_rand random_;
};

}  // namespace

// The address must belong to an item with a tree; expandTemplates checks this beforehand.
Element expand(Content& content, const std::string& address) {
    Scope scope{.address = address};
    return Expander(content, address).expandElement(content.find(address)->tree.value(), scope);
}

}  // namespace pack
