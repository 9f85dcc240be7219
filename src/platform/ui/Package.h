#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Element.h"
#include "platform/render/canvas/Picture.h"
#include "platform/ui/Component.h"

namespace platform::ui {

class Package;

/// A named thing in a package. Items and packages last for the run, so plain pointers to them are safe.
class Item {
public:
    /// A `Design` is what objects, styles and transition presets are made from.
    enum class Kind { Design, Picture, Sound };

    Item(const Package& package, const Element& source);

    const Package& package() const { return package_; }
    const std::string& name() const { return name_; }
    /// "ui://Package/name".
    std::string url() const;
    Kind kind() const;
    /// As its author wrote it.
    const Element& source() const { return source_; }

    // Each of these throws for an item of another kind.

    /// A new object without a parent.
    Object& create() const;
    const Picture& picture() const;
    /// The address of its sound asset.
    const std::string& soundAddress() const;

    /// Its texts are translated again when it is next created.
    void markUntranslated() const { design_.reset(); }

private:
    void require(Kind wanted, std::string_view noun) const;

    const Package& package_;
    const Element& source_;
    std::string name_;
    mutable SharedElement design_;
    mutable Picture picture_;
};

/// The items of one folder of content/UI. Pictures are vectors inside the package, so it has no atlas files.
class Package {
public:
    explicit Package(Element description);
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    const std::string& name() const { return name_; }
    /// The packages that must be added too before its items are used.
    const std::vector<std::string>& dependencies() const { return dependencies_; }
    const std::map<std::string, Item, std::less<>>& items() const { return items_; }
    const Item* findItem(std::string_view name) const;

private:
    Element description_;
    std::string name_;
    std::vector<std::string> dependencies_;
    std::map<std::string, Item, std::less<>> items_;
};

/// Registers the tree of a "_fui.bytes" document. A package that is there already stays as it is.
const Package& addPackage(const Element& description);
/// Adds a package and those it depends on straight from the assets, unless they are there. Throws when one is missing.
const Package& loadPackage(std::string_view name);
/// "UI/name/name_fui.bytes".
std::string packageAddress(std::string_view name);
/// The "Package" of "ui://Package/name"; empty for anything else.
std::string_view packageNameIn(std::string_view url);
const Package* findPackage(std::string_view name);
std::vector<const Package*> packages();

/// How images get a package that is not there yet: the loader calls `done` when it has been added, or has failed.
/// Without one they use `loadPackage`.
void setPackageLoader(std::function<void(const std::string& package, Action done)> loader);

/// Calls `done` once the package of a "ui://" address is there or has failed to come; at once if it is there already.
void whenPackageIsThere(std::string_view url, Action done);

/// The item at a "ui://Package/name" address among the packages that have been added, or null.
const Item* findItem(std::string_view url);
/// Throws when there is none.
const Item& itemAt(std::string_view url);

/// A new object without a parent. Throws when the item is missing or not a `T`.
template <class T = Component>
T& create(std::string_view url) {
    return itemAt(url).create().as<T>();
}
template <class T = Component>
T& create(std::string_view package, std::string_view item) {
    return create<T>(fmt::format("ui://{}/{}", package, item));
}
/// Creates a component in a later frame. `done` is not called when that fails; the failure is logged.
void createLater(std::string_view package, std::string_view item, Callback<Component&> done);

/// Where the texts written as "@key" come from. A key that it does not know is logged as a failure.
void setTextLookup(std::function<std::optional<std::string>(const std::string& key)> lookup);
/// Replaces the translation store with `<strings><text of="Play">开始</text></strings>`. It holds for the items that
/// have not been created yet, or have been marked untranslated since.
void loadTranslation(const Element& strings);
void clearTranslation();

}  // namespace platform::ui
