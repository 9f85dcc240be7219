// Joins each folder of UI/ into one package, then builds every item the way the game will.

#include <nlohmann/json.hpp>

#include "Content.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Substitution.h"

namespace pack {
namespace {

namespace ui = platform::ui;

constexpr std::string_view kFolder = "UI/";
constexpr std::string_view kPackageSuffix = "_fui.bytes";
constexpr std::string_view kLanguageTable = "GameCfg/language0.json";

// Turns one <sounds> item into a <sound> for each .wav file under its folder. A file "click.wav"
// gets the name "click", and each sound carries the file and line of the <sounds> element, so that
// a later complaint points to something in the sources.
void addSounds(Content& content, const Element& folder, Element& package) {
    const std::vector<std::string> addresses = content.addresses(folder.text("folder") + '/', ".wav");
    for (const std::string& address : addresses) {
        Element sound{.tag = "sound", .file = folder.file, .line = folder.line};
        sound.set("name", Path(address).stem().string());
        sound.set("src", address);
        package.children.push_back(std::move(sound));
    }
}

// Takes over one item of a fragment. Only a <sound> is checked here, because its "src" must be the
// address of an asset in the content.
void addItem(Content& content, Element item, Element& package) {
    if (item.tag == "sounds") {
        addSounds(content, item, package);
    } else if (item.tag == "repeat") {
        // Each copy goes through addItem again, so a <repeat> may hold <sounds> or a further
        // <repeat>.
        for (Element& copy : ui::unroll(item, {}, ui::Unknown::Keep)) addItem(content, std::move(copy), package);
    } else {
        const bool lacksSound = item.tag == "sound" && !content.find(item.text("src"));
        if (lacksSound) item.reject(fmt::format("there is no asset \"{}\"", item.text("src")));
        package.children.push_back(std::move(item));
    }
}

// Merges one source file into the package of its folder: its items are appended, and its "uses"
// joins the names already there without duplicates. "A B" followed by a fragment with "B C" gives
// "A B C".
void addFragment(Content& content, Element fragment, Element& package) {
    if (fragment.tag != "package") fragment.reject("should be a <package>");
    std::string uses = package.text("uses", "");
    const std::string added = fragment.text("uses", "");
    for (const std::string_view name : platform::wordsOf(added)) {
        if (std::ranges::count(platform::wordsOf(uses), name) == 0) uses += fmt::format(" {}", name);
    }
    package.set("uses", std::string(platform::trimmed(uses)));
    for (Element& item : fragment.children) addItem(content, std::move(item), package);
}

void joinUiPackages(Content& content) {
    std::map<std::string, Element> packages;
    for (const std::string& address : content.addresses(kFolder, ".xml")) {
        // The folder below UI/ names the package: "UI/Shop/main.xml" and "UI/Shop/icons.xml" both
        // go into "Shop".
        const std::string name = platform::split(address, '/')[1];
        // Taken out rather than looked up, since the joined package replaces its sources.
        Item source = content.take(address);
        if (!source.tree) throw ContentError(source.file, 1, "a package is written in XML");
        const Element empty{
            .tag = "package", .attributes = {{"name", name}}, .file = source.file, .line = source.tree->line};
        // Only the first file of a folder creates the package and lends it its file and line; for
        // later files try_emplace returns the existing one.
        Element& package = packages.try_emplace(name, empty).first->second;
        content.attempt([&] { addFragment(content, std::move(*source.tree), package); });
    }
    for (auto& [name, package] : packages) {
        const std::string file = package.file;
        content.add(ui::packageAddress(name), {.file = file, .tree = std::move(package)});
    }
}

void useLanguageTable(Content& content) {
    const Item* table = content.find(kLanguageTable);
    if (!table) return;
    // The lookup answers with the key itself instead of the text, as the check only needs to know
    // whether the key exists. The parsed table moves into the function, which therefore does not
    // depend on the item's bytes.
    ui::setTextLookup([texts = nlohmann::json::parse(table->bytes)](const std::string& key) {
        return texts.contains(key) ? std::optional(key) : std::nullopt;
    });
}

// Looks through the whole tree for panels whose "item" is not a design. It asks the registered
// packages, so it has to run after addPackage.
void checkScenePanels(Content& content, const Element& element) {
    if (element.tag == "ScenePanel") {
        const std::string url = element.text("item", "");
        const ui::Item* item = ui::findItem(url);
        if (!item || item->kind() != ui::Item::Kind::Design)
            content.error(element, fmt::format("names \"{}\", which is not a component", url));
    }
    for (const Element& child : element.children) checkScenePanels(content, child);
}

// Registers the packages first, then builds their items, then checks the panels of all other
// trees. Items are built in a second pass because they may refer to packages that are registered
// later.
void checkUiPackages(Content& content) {
    for (const std::string& address : content.addresses(kFolder, kPackageSuffix)) {
        const Element& description = *content.find(address)->tree;
        content.attempt([&] {
            for (const std::string& name : ui::addPackage(description).dependencies()) {
                // Asks the content, not the registered packages, so the order of registration does
                // not matter.
                if (!content.find(ui::packageAddress(name)))
                    description.reject(fmt::format("uses \"{}\", which is no package", name));
            }
        });
    }

    // Must precede Builder::check, which may look up texts.
    useLanguageTable(content);
    // What the game would only log, such as a missing text, must stop the build.
    const platform::Log::Listener listener([&](const platform::LogEntry& entry) {
        if (entry.isFailure) content.report(std::runtime_error(entry.message));
    });
    for (const ui::Package* package : ui::packages()) {
        for (const auto& entry : package->items()) content.attempt([&] { ui::Builder::check(entry.second); });
    }
    for (const std::string& address : content.addresses()) {
        if (const auto& tree = content.find(address)->tree) checkScenePanels(content, *tree);
    }
}

}  // namespace

REGISTER_PACK_STEP(Stage::Compile, joinUiPackages);
// Reads the trees that joinUiPackages stored, so it belongs to a later stage.
REGISTER_PACK_STEP(Stage::Check, checkUiPackages);

}  // namespace pack
