/*
 * Holds two separate sources of text in one lasting `Texts`: a store that maps a text as written
 * in a design to its translation, and the game's lookup by key. `translate` rewrites a whole
 * design in place from the store, while `lookUpText` asks the lookup and falls back to "@key".
 */
#include "platform/ui/Translation.h"

#include <unordered_map>

#include "platform/core/Lasting.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/ui/Package.h"

namespace platform::ui {
namespace {

struct Texts {
    std::function<std::optional<std::string>(const std::string&)> lookup;
    std::unordered_map<std::string, std::string> store;
};

// An unknown text comes back as the argument itself, so the result may be used only as long as
// both `text` and the store stay unchanged.
const std::string& translated(const std::string& text) {
    const auto& store = lasting<Texts>().store;
    const auto found = store.find(text);
    return found != store.end() ? found->second : text;
}

std::string translatedPages(const std::string& pages) {
    std::string result;
    for (const std::string& page : split(pages, '|')) result += translated(page) + '|';
    // Drops the last separator: "a|b" with only "a" known as "A" grows to "A|b|" and ends as
    // "A|b". This needs at least one page from `split`.
    result.pop_back();
    return result;
}

}  // namespace

void setTextLookup(std::function<std::optional<std::string>(const std::string&)> lookup) {
    lasting<Texts>().lookup = std::move(lookup);
}

void loadTranslation(const Element& strings) {
    // Without this, texts of the earlier language would remain wherever the new one has no entry.
    clearTranslation();
    for (const Element& entry : strings.children) lasting<Texts>().store[entry.text("of")] = entry.body;
}

void clearTranslation() {
    lasting<Texts>().store.clear();
}

std::string lookUpText(const std::string& key, const Element& user) {
    const auto& lookup = lasting<Texts>().lookup;
    if (!lookup) return '@' + key;
    if (std::optional<std::string> text = lookup(key)) return *text;
    Log::failure("{}:{}: the language table has no \"{}\"", user.file, user.line, key);
    return '@' + key;
}

std::string lookUpText(const std::string& key) {
    const auto& lookup = lasting<Texts>().lookup;
    if (!lookup) return '@' + key;
    if (std::optional<std::string> text = lookup(key)) return *text;
    Log::failure("the language table has no \"{}\"", key);
    return '@' + key;
}

bool isTextAttribute(std::string_view name) {
    const std::string_view plain = name.substr(0, name.find('.'));
    return plain == "text" || plain == "prompt";
}

void translate(Element& design) {
    if (lasting<Texts>().store.empty()) return;
    for (auto& [name, value] : design.attributes) {
        if (!isTextAttribute(name)) continue;
        // A dotted name such as "text.c1" holds one text for each page, divided by '|', and each
        // is looked up by itself.
        value = name.find('.') == std::string::npos ? translated(value) : translatedPages(value);
    }
    for (Element& child : design.children) translate(child);
}

}  // namespace platform::ui
