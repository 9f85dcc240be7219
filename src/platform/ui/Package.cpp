#include "platform/ui/Package.h"

#include "platform/assets/Assets.h"
#include "platform/core/Lasting.h"
#include "platform/core/Text.h"
#include "platform/core/Timers.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Design.h"
#include "platform/ui/Translation.h"

namespace platform::ui {
namespace {

constexpr std::string_view kScheme = "ui://";

struct Library {
    std::map<std::string, Package, std::less<>> packages;
    std::function<void(const std::string&, Action)> loader;
};

// Both views point into the parsed address, so its text must outlive them.
struct Address {
    std::string_view package;
    std::string_view item;
};

Address parseAddress(std::string_view url) {
    const size_t slash = url.find('/', kScheme.size());
    if (!url.starts_with(kScheme) || slash == std::string_view::npos) return {};
    return {url.substr(kScheme.size(), slash - kScheme.size()), url.substr(slash + 1)};
}

// A package can be registered while one it uses is not, so the names listed by every package in
// reach are looked up again.
bool hasAllDependencies(const Package& package) {
    return std::ranges::all_of(reachOf(package), [](const Package* reached) {
        return std::ranges::all_of(reached->dependencies(), [](const std::string& name) { return findPackage(name); });
    });
}

}  // namespace

Item::Item(const Package& package, const Element& source)
    : package_(package), source_(source), name_(source.text("name")) {}

std::string Item::url() const {
    return fmt::format("{}{}/{}", kScheme, package_.name(), name_);
}

Item::Kind Item::kind() const {
    if (source_.tag == "picture") return Kind::Picture;
    return source_.tag == "sound" ? Kind::Sound : Kind::Design;
}

void Item::require(Kind wanted, std::string_view noun) const {
    if (kind() != wanted) fail("\"{}\" is not {}", url(), noun);
}

// The expanded and translated design is made once and shared by later calls. It is stored only
// when both steps are done, so a throw leaves nothing half translated behind.
Object& Item::create() const {
    require(Kind::Design, "an object");
    if (!design_) {
        Element design = expandDesign(*this);
        translate(design);
        design_ = std::make_shared<const Element>(std::move(design));
    }
    // This second owner keeps the tree alive if `markUntranslated` drops the cached one during the
    // build.
    const SharedElement design = design_;
    return Builder::build(*design);
}

const Picture& Item::picture() const {
    require(Kind::Picture, "a picture");
    if (picture_) return picture_;
    const std::vector<const Package*> reach = reachOf(package_);
    // A picture may refer to others by package and name. The lookup answers null for a package out
    // of reach, an unknown name or an item of another kind.
    picture_ = Picture::parse(source_, package_.name(), [&](const std::string& package, const std::string& name) {
        const auto holder = std::ranges::find(reach, package, &Package::name);
        const Item* item = holder != reach.end() ? (*holder)->findItem(name) : nullptr;
        return item && item->kind() == Kind::Picture ? &item->source() : nullptr;
    });
    return picture_;
}

const std::string& Item::soundAddress() const {
    require(Kind::Sound, "a sound");
    return source_.text("src");
}

// `description_` is declared before `name_` and so is filled first; the name must be read from the
// member, since the parameter has been moved from.
Package::Package(Element description) : description_(std::move(description)), name_(description_.text("name")) {
    // Held in a local because the views in the loop point into it.
    const std::string uses = description_.text("uses", "");
    for (const std::string_view dependency : wordsOf(uses)) dependencies_.emplace_back(dependency);
    for (const Element& source : description_.children) {
        // Items refer to the children of `description_`, not of the argument, so they stay valid
        // as long as the package. With a duplicate name the first item stays, and the second is
        // rejected with the position of the first.
        const auto [item, isNew] = items_.try_emplace(source.text("name"), *this, source);
        if (isNew) continue;
        const Element& first = item->second.source();
        source.reject(fmt::format("\"{}\" is already an item, at {}:{}", item->first, first.file, first.line));
    }
}

const Item* Package::findItem(std::string_view name) const {
    const auto found = items_.find(name);
    return found != items_.end() ? &found->second : nullptr;
}

// The tree is copied only when the name is new. Map entries do not move, so the reference stays
// valid as more packages are added.
const Package& addPackage(const Element& description) {
    return lasting<Library>().packages.try_emplace(description.text("name"), description).first->second;
}

std::string packageAddress(std::string_view name) {
    return fmt::format("UI/{0}/{0}_fui.bytes", name);
}

std::string_view packageNameIn(std::string_view url) {
    return parseAddress(url).package;
}

const Package& loadPackage(std::string_view name) {
    std::vector<std::string> wanted{std::string(name)};
    // The list grows while it is walked, hence the index. Each name enters once, so circular uses
    // end: if A uses B and C, and B uses A, the list becomes A, B, C.
    for (size_t i = 0; i < wanted.size(); ++i) {
        const Package* package = findPackage(wanted[i]);
        if (!package) package = &addPackage(assets().get<Document>(packageAddress(wanted[i]))->tree());
        for (const std::string& dependency : package->dependencies()) {
            if (std::ranges::count(wanted, dependency) == 0) wanted.push_back(dependency);
        }
    }
    return *findPackage(name);
}

const Package* findPackage(std::string_view name) {
    const auto& packages = lasting<Library>().packages;
    const auto found = packages.find(name);
    return found != packages.end() ? &found->second : nullptr;
}

std::vector<const Package*> packages() {
    std::vector<const Package*> all;
    for (const auto& [name, package] : lasting<Library>().packages) all.push_back(&package);
    return all;
}

void setPackageLoader(std::function<void(const std::string&, Action)> loader) {
    lasting<Library>().loader = std::move(loader);
}

void whenPackageIsThere(std::string_view url, Action done) {
    const std::string name(parseAddress(url).package);
    const Package* package = findPackage(name);
    // An address that names no package is not missing anything, so `done` runs at once.
    const bool isMissing = !name.empty() && !(package && hasAllDependencies(*package));
    if (isMissing && lasting<Library>().loader) {
        lasting<Library>().loader(name, std::move(done));
        // `done` has been moved away; from here it is up to the loader to call it.
        return;
    }
    if (isMissing) guarded([&] { loadPackage(name); });
    done();
}

const Item* findItem(std::string_view url) {
    const Address address = parseAddress(url);
    const Package* package = findPackage(address.package);
    return package ? package->findItem(address.item) : nullptr;
}

const Item& itemAt(std::string_view url) {
    if (const Item* item = findItem(url)) return *item;
    // The message tells an unknown item in a loaded package from a package that is not there.
    fail("There is no \"{}\"{}", url, findPackage(parseAddress(url).package) ? "" : ": its package is not loaded");
}

void createLater(std::string_view package, std::string_view item, Callback<Component&> done) {
    // Read before the call below, because that moves `done` and the order in which arguments are
    // evaluated is not fixed.
    const Owner owner = done.id().owner();
    timers().after(0, owner, [url = fmt::format("{}{}/{}", kScheme, package, item), done = std::move(done)] {
        done(create(url));
    });
}

}  // namespace platform::ui
