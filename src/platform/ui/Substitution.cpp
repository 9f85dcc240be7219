/*
 * Fills parameters into a copy of an element tree and writes its repeats out, leaving the source
 * as it was. substitute() first gathers a scope from the arguments and defaults, then filledTree()
 * copies the tree under it. appendChildren() and unroll() call each other, so repeats may be
 * nested, and each repeat works on its own copy of the scope.
 */
#include "platform/ui/Substitution.h"

#include "platform/core/Failure.h"
#include "platform/ui/Attributes.h"

namespace platform::ui {
namespace {

constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The default, no name and a length of 1, stands for a lone dollar sign that is copied as it is.
struct Use {
    std::string_view name;
    size_t length = 1;
};

// `text` starts with a dollar sign. A price such as "$5" is no use of a parameter.
Use useAt(std::string_view text) {
    // Braces let letters follow a name: "${n}th" gives the name "n" and a length of 4.
    if (const size_t close = text.find('}'); text.starts_with("${") && close != std::string_view::npos) {
        return {text.substr(2, close - 2), close + 1};
    }
    if (text.size() < 2 || !std::isalpha(static_cast<unsigned char>(text[1]))) return {};
    const size_t end = std::min(text.find_first_not_of(kNameLetters, 1), text.size());
    return {text.substr(1, end - 1), end};
}

std::string filled(const Element& element, std::string_view text, const Parameters& scope, Unknown unknown) {
    std::string result;
    for (size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$')) {
        result += text.substr(0, sign);
        const Use use = useAt(text.substr(sign));
        const auto found = scope.find(use.name);
        if (found == scope.end() && !use.name.empty() && unknown == Unknown::Reject) {
            element.reject(fmt::format("there is no parameter \"{}\"", use.name));
        }
        result += found != scope.end() ? std::string_view(found->second) : text.substr(sign, use.length);
        // Values that were put in are not searched again, so a "$" inside an argument stays.
        text.remove_prefix(sign + use.length);
    }
    return result += text;
}

// Leaves the children out and copies the body unfilled.
Element filledAttributes(const Element& source, const Parameters& scope, Unknown unknown) {
    Element copy = blankLike(source);
    copy.body = source.body;
    for (const auto& [name, value] : source.attributes) {
        copy.attributes.push_back({name, filled(source, value, scope, unknown)});
    }
    return copy;
}

Element filledTree(const Element& source, const Parameters& scope, Unknown unknown);

void appendChildren(const Element& source, const Parameters& scope, Unknown unknown, std::vector<Element>& into) {
    for (const Element& child : source.children) {
        // While unknown names are kept, a later pass will see to the inner repeats.
        if (child.tag == "repeat" && unknown == Unknown::Reject) {
            std::ranges::move(unroll(child, scope, unknown), std::back_inserter(into));
        } else {
            into.push_back(filledTree(child, scope, unknown));
        }
    }
}

Element filledTree(const Element& source, const Parameters& scope, Unknown unknown) {
    Element copy = filledAttributes(source, scope, unknown);
    appendChildren(source, scope, unknown, copy.children);
    return copy;
}

}  // namespace

Element substitute(const Element& source, const Parameters& arguments) {
    Parameters scope = arguments;
    for (const Element& child : source.children) {
        if (child.tag != "param") continue;
        // Arguments win, as try_emplace() keeps what is there. Defaults may use the arguments and
        // the params before them: after a = 2, a default of "$a$a" gives 22.
        scope.try_emplace(child.text("name"), filled(child, child.text("value", ""), scope, Unknown::Reject));
    }
    Element copy = filledTree(source, scope, Unknown::Reject);
    std::erase_if(copy.children, [](const Element& child) { return child.tag == "param"; });
    return copy;
}

std::vector<Element> unroll(const Element& repeat, Parameters scope, Unknown unknown) {
    // Filled before the loop's own variable is set, so count, from and step see only the outer
    // names.
    const Element loop = filledAttributes(repeat, scope, unknown);
    std::vector<Element> copies;
    for (int pass = 0; pass < loop.integer("count"); ++pass) {
        // From 1 in steps of 2, a count of 3 gives 1, 3 and 5; a count of 0 or less gives no
        // copies.
        scope[loop.text("as", "i")] = std::to_string(loop.integer("from", 0) + pass * loop.integer("step", 1));
        appendChildren(repeat, scope, unknown, copies);
    }
    return copies;
}

}  // namespace platform::ui
