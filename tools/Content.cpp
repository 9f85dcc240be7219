/*
 * Gathers the assets by address, collects mistakes, and runs the steps that turn sources into
 * finished assets. Files come in through `addFolder`, `addSource` and `add`; the steps then take,
 * find and add items on the same content. Mistakes thrown inside `attempt` go into one sorted set
 * without duplicates, so the work goes on to the next asset. Steps have to be registered before
 * `runSteps`, which goes through them stage by stage.
 */
#include "Content.h"

#include "platform/assets/Xml.h"
#include "platform/core/Failure.h"
#include "platform/core/Lasting.h"
#include "platform/core/Text.h"
#include "platform/services/Digest.h"

namespace pack {
namespace {

using namespace platform;
using Steps = std::map<Stage, std::multimap<std::string_view, void (*)(Content&)>>;

// In hexadecimal digits, so 64 bits of the hash.
constexpr size_t kCacheKeyLength = 16;
/// Larger than any source or made asset; the packer reads only its own files.
constexpr uint64_t kSourceLimit = uint64_t{256} << 20;

// Leaves out hidden files, names that end in "~", and Markdown notes.
bool isSource(const Path& file) {
    const std::string name = file.filename().string();
    return !name.starts_with('.') && !name.ends_with('~') && file.extension() != ".md";
}

std::string addressOf(const Path& path) {
    // A scene is known by its bare name: "maps/Town.scene" becomes "Town", so scenes of the same
    // name in two folders clash. Other files keep their folders and extension.
    return (path.extension() == ".scene" ? path.stem() : path).string();
}

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view problem)
    : runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

void Content::addFolder(const Path& folder) {
    // The order of a directory walk is unspecified. Sorting the paths makes the same file win a
    // clash within the folder in each build.
    std::set<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && isSource(entry.path())) files.insert(entry.path());
    }
    for (const Path& file : files) {
        std::optional<std::string> text = Files::readText(file, kSourceLimit);
        if (!text) fail("Cannot read {}", file.string());
        addSource(file.lexically_relative(folder).string(), std::move(*text), file.string());
    }
}

void Content::addSource(const std::string& path, std::string text, const std::string& file) {
    // The first visible character decides, not the extension. XML that does not parse is reported
    // and adds no item.
    if (!trimmed(text).starts_with('<')) return add(addressOf(path), {.file = file, .bytes = std::move(text)});
    attempt([&] { add(addressOf(path), {.file = file, .tree = parseXml(text, file)}); });
}

void Content::add(const std::string& address, Item item) {
    // The first item stays and the new one is dropped. The message points at the new source and
    // names the older one.
    if (const Item* other = find(address)) {
        const int line = item.tree ? item.tree->line : 1;
        return report(ContentError(item.file, line, fmt::format("\"{}\" also comes from {}", address, other->file)));
    }
    items_.emplace(address, std::move(item));
}

Item Content::take(const std::string& address) {
    // Moves the item out of the map without copying it. The address is free again afterwards, so a
    // step can add a rewritten item under it.
    auto taken = items_.extract(address);
    if (!taken) fail("There is no asset \"{}\"", address);
    return std::move(taken.mapped());
}

Item* Content::find(std::string_view address) {
    const auto found = items_.find(address);
    return found != items_.end() ? &found->second : nullptr;
}

std::vector<std::string> Content::addresses(std::string_view prefix, std::string_view suffix) const {
    std::vector<std::string> found;
    for (const auto& [address, item] : items_) {
        if (address.starts_with(prefix) && address.ends_with(suffix)) found.push_back(address);
    }
    return found;
}

void Content::attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& mistake) {
        report(mistake);
    }
}

void Content::error(const Element& where, std::string_view problem) {
    // `reject` throws. Catching it here records the problem with its place, and the caller can go
    // on.
    attempt([&] { where.reject(problem); });
}

std::string Content::cached(const std::string& name, std::string_view input,
                            const std::function<std::string()>& make) const {
    if (cacheFolder_.empty()) return make();
    // Another input gives another file name, so an outdated entry is passed over rather than
    // replaced. Without a cache folder the asset is made anew each time.
    const Path file = cacheFolder_ / fmt::format("{}-{}", sha256Hex(input).substr(0, kCacheKeyLength), name);
    if (std::optional<std::string> kept = Files::readText(file, kSourceLimit)) return std::move(*kept);
    std::string made = make();
    if (!Files::writeText(file, made)) fail("Cannot write {}", file.string());
    return made;
}

void Content::runSteps() {
    for (const auto& [stage, steps] : lasting<Steps>()) {
        // Looked at before each stage, so mistakes from loading stop even the first one. Within a
        // stage the remaining steps still run after one has failed.
        if (!errors_.empty()) return;
        for (const auto& [name, run] : steps) attempt([this, run = run] { run(*this); });
    }
}

bool registerStep(Stage stage, std::string_view name, void (*run)(Content&)) {
    // The map keeps a view of `name`, so its text has to last as long as the program; the macro
    // passes a literal.
    lasting<Steps>()[stage].emplace(name, run);
    return true;
}

}  // namespace pack
