#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "platform/core/Element.h"
#include "platform/core/Files.h"

namespace pack {

using platform::Element;
using platform::Path;

/// A mistake in a source file that is not XML. For XML there is `Element::reject`.
struct ContentError : std::runtime_error {
    ContentError(std::string_view file, int line, std::string_view problem);
};

/// One asset on its way into a bundle: a tree if its source was XML, otherwise bytes.
struct Item {
    std::string file;  ///< Its source, for messages.
    std::optional<Element> tree;
    std::string bytes;
};

/// Everything that is being packed, by address. The steps rewrite it in turn; what is left at the end is packed.
class Content {
public:
    /// Adds every file under `folder`.
    void addFolder(const Path& folder);
    /// Adds a source file that lies at `path` in a content folder.
    void addSource(const std::string& path, std::string text, const std::string& file);

    /// Reports an address that is already taken.
    void add(const std::string& address, Item item);
    /// Removes an item that is there, and hands it over.
    Item take(const std::string& address);

    /// Null when there is none.
    Item* find(std::string_view address);
    /// The addresses that start and end like this, sorted.
    std::vector<std::string> addresses(std::string_view prefix = {}, std::string_view suffix = {}) const;

    /// Runs `work`, and reports what it throws. Wrap each asset in one, so that a build shows all mistakes at once.
    void attempt(const std::function<void()>& work);
    void report(const std::exception& mistake) { errors_.insert(mistake.what()); }
    void error(const Element& where, std::string_view problem);
    const std::set<std::string>& errors() const { return errors_; }

    /// What `make` answers, kept between builds as a file that ends in `name`, for as long as `input` and the packer's
    /// own sources stay the same.
    std::string cached(const std::string& name, std::string_view input, const std::function<std::string()>& make) const;
    void setCacheFolder(Path folder) { cacheFolder_ = std::move(folder); }

    /// Runs the steps, stage by stage, and stops after a stage with errors.
    void runSteps();

private:
    std::map<std::string, Item, std::less<>> items_;
    std::set<std::string> errors_;
    Path cacheFolder_;
};

enum class Stage {
    Assemble,  ///< Tables are joined and templates expanded.
    Generate,  ///< Assets that others may name are made from their recipes.
    Compile,   ///< Modules turn their sources into assets.
    Check,     ///< Every asset is there, and nothing changes any more.
};

/// Steps of one stage run in the order of their names. Answers true, so that it can initialise a static.
bool registerStep(Stage stage, std::string_view name, void (*run)(Content&));

}  // namespace pack

/// Stands in a file of tools/steps, beside its `void function(Content&)`.
#define REGISTER_PACK_STEP(stage, function) \
    [[maybe_unused]] static const bool registered_##function = ::pack::registerStep(stage, #function, &function)
