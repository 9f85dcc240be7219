// What depends on the language: texts, item names and the translation of UI packages.

#include "data/config/ItemTable.h"
#include "data/config/TableLoading.h"
#include "meta/DataManager.h"
#include "platform/assets/Xml.h"
#include "platform/core/Lasting.h"
#include "platform/ui/Package.h"

namespace GameWorld::GameScripts::Manager {
namespace {

struct LanguageState {
    CfgRef<TextTable> _LanguageCfg2;
    std::optional<ItemTable> _itemDic;
    /// Whether a translation file has ever been applied.
    bool _languagechanged = false;
    std::set<std::string> missingKeys;
};

LanguageState& state() {
    return lasting<LanguageState>();
}

/// Until the player record has been read, this is the language built into the UI packages.
int currentLanguage() {
    return DataManager::player ? DataManager::player->language : 0;
}

Bytes readItemFile(const std::string& fileName) {
    std::optional<Bytes> bytes = AssetProxy::LoadByte(GlobalConfigManager::LoadPath(fileName));
    if (!bytes) fail("The table {} is missing", fileName);
    return std::move(*bytes);
}

void readItemNames() {
    if (!state()._itemDic) return;
    const std::string fileName = fmt::format("ItemNameCfg{}.txt", currentLanguage());
    state()._itemDic->readNames(fileName, readItemFile(fileName));
}

void translatePackages(int language) {
    const std::string address = GlobalConfigManager::LoadPath(fmt::format("UILanguage{}.xml", language));
    const std::optional<std::string> xml = AssetProxy::LoadConfig(address);
    if (xml && !xml->empty()) platform::ui::loadTranslation(parseXml(*xml, address));
    state()._languagechanged = true;

    for (const platform::ui::Package* package : platform::ui::packages()) {
        for (const auto& [name, item] : package->items()) item.markUntranslated();
    }
}

std::optional<std::string> textForPackages(const std::string& key) {
    const CfgText text = GlobalConfigManager::getContent(key);
    if (!text) return std::nullopt;
    return std::string(text);
}

// Layouts write "@key" for a text of the language table.
[[maybe_unused]] const bool kServesPackages = (platform::ui::setTextLookup(&textForPackages), true);

}  // namespace

CfgRef<TextTable> GlobalConfigManager::LanguageCfg2() {
    CfgRef<TextTable>& slot = state()._LanguageCfg2;
    if (!slot) slot = LoadCfg2<TextTable>(fmt::format("language{}", currentLanguage()));
    return slot;
}

CfgText GlobalConfigManager::getContent(const std::string& key) {
    const CfgRef<TextTable> texts = LanguageCfg2();
    const CfgText* text = texts ? texts->find(key) : nullptr;
    if (text) return *text;

    // Rows leave out the texts that they do not need, and callers look those up all the same.
    if (!key.empty()) state().missingKeys.insert(key);
    return {};
}

CfgText GlobalConfigManager::getContentWith(const std::string& key, const std::vector<TextArg>& args) {
    const CfgText pattern = getContent(key);
    if (!pattern) return {};
    return formatTextWith(pattern, args);
}

const std::set<std::string>& GlobalConfigManager::missingTextKeys() {
    return state().missingKeys;
}

void GlobalConfigManager::changeLanguage() {
    state()._LanguageCfg2.reset();
    const int language = currentLanguage();
    if (language > 0 || state()._languagechanged) {
        translatePackages(language);
    } else {
        platform::ui::clearTranslation();
    }
    readItemNames();
}

std::string GlobalConfigManager::titlePicture() {
    return fmt::format("ui://Start/title{}", DataManager::player ? DataManager::player->shownLanguage() : 0);
}

const ItemData* GlobalConfigManager::findItem(int id) {
    std::optional<ItemTable>& items = state()._itemDic;
    if (!items) {
        const std::string fileName = "ItemCfg.txt";
        // Made before it is read: after a failure the rows so far stay, and the file is not read again.
        items.emplace();
        items->readRows(fileName, readItemFile(fileName));
        readItemNames();
    }
    return items->find(static_cast<int16_t>(id));
}

}  // namespace GameWorld::GameScripts::Manager
