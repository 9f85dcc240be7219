// A content update is kept only once each of its tables reads as the game reads it, so that a server cannot leave
// the game with a table that fails at its first use, as the shop did without its prices.

#include "data/config/AnimationCfg.h"
#include "data/config/BaseCfg.h"
#include "data/config/BufferCfg.h"
#include "data/config/ChapterCfg.h"
#include "data/config/ChapterLibCfg.h"
#include "data/config/CloseUpCfg.h"
#include "data/config/EffectCfg.h"
#include "data/config/EquipCfg.h"
#include "data/config/ExchangeCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GuideCfg.h"
#include "data/config/GunCfg.h"
#include "data/config/ItemAttrCfg.h"
#include "data/config/ItemComCfg.h"
#include "data/config/ItemTable.h"
#include "data/config/LanguageList.h"
#include "data/config/MailCfg.h"
#include "data/config/MonsterCfg.h"
#include "data/config/MonsterQteCfg.h"
#include "data/config/NodeCfg.h"
#include "data/config/PanelCfg.h"
#include "data/config/PickUpCfg.h"
#include "data/config/PlaceCfg.h"
#include "data/config/ShopCfg.h"
#include "data/config/SigninCfg.h"
#include "data/config/SkillCfg.h"
#include "data/config/TableLoading.h"
#include "data/config/TacticalCfg.h"
#include "data/config/TalentCfg.h"
#include "data/config/TalkCfg.h"
#include "data/config/TaskCfg.h"
#include "data/json/JsonObject.h"
#include "data/json/RawValue.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Edition.h"
#include "platform/assets/Xml.h"

namespace GameWorld::GameScripts::Manager {
namespace {

using ReadTable = void (*)(std::string_view text);

/// As `GlobalConfigManager` reads the table, into a copy that is then dropped.
template <class T>
void readTable(std::string_view text) {
    // The same test as in `loadOnce`, so a type takes the same side here as it does there. Were
    // the two to differ, a table could pass this check and still fail when the game loads it.
    if constexpr (std::derived_from<T, BaseCfg>) {
        T table;
        table.parse(JsonObject::Deserialise(text));
    } else {
        CfgRef<T> table;
        // The blank `FieldName` stands for the root, which is no record's field; `LoadCfg2` maps
        // its table in the same way.
        mapValue(RawValue::parse(text), table, FieldName());
    }
}

// Built on the first call, so a check that runs during static initialisation still finds the map
// complete. The keys are string literals, so their views stay valid for the whole run.
const std::map<std::string_view, ReadTable>& readers() {
    static const std::map<std::string_view, ReadTable> kReaders = {
        {"AnimationCfg", readTable<AnimationCfg>},
        {"BufferCfg", readTable<BufferCfg>},
        {"ChapterCfg", readTable<ChapterCfg>},
        {"ChapterLibCfg", readTable<ChapterLibCfg>},
        {"CloseUpCfg", readTable<CloseUpCfg>},
        {"EffectCfg", readTable<EffectCfg>},
        {"EquipCfg", readTable<EquipCfg>},
        {"ExchangeCfg", readTable<ExchangeCfg>},
        {"FightCfg", readTable<FightCfg>},
        {"GuideCfg", readTable<GuideCfg>},
        {"GunCfg", readTable<GunCfg>},
        {"ItemAttrCfg", readTable<ItemAttrCfg>},
        {"ItemComCfg", readTable<ItemComCfg>},
        {"MailCfg", readTable<MailCfg>},
        {"MonsterCfg", readTable<MonsterCfg>},
        {"MonsterQteCfg", readTable<MonsterQteCfg>},
        {"NodeCfg", readTable<NodeCfg>},
        {"PanelCfg", readTable<PanelCfg>},
        {"PickUpCfg", readTable<PickUpCfg>},
        {"PlaceCfg", readTable<PlaceCfg>},
        {"ShopCfg", readTable<ShopCfg>},
        {"SigninCfg", readTable<SigninCfg>},
        {"SkillCfg", readTable<SkillCfg>},
        {"TacticalCfg", readTable<TacticalCfg>},
        {"TalentCfg", readTable<TalentCfg>},
        {"TalkCfg", readTable<TalkCfg>},
        {"TaskCfg", readTable<TaskCfg>},
        {"languageList", readTable<languageList>},
        {"Preload", readTable<PreloadTable>},
    };
    return kReaders;
}

/// The table's name: "GameCfg/ShopCfg.json" is "ShopCfg".
std::string_view nameOf(std::string_view address, std::string_view extension) {
    // Cuts by length without looking at the characters, so the address must begin with the folder
    // and its slash and end in `extension`. Of the 20 characters of "GameCfg/ShopCfg.json", 8 go
    // from the front and 5 from the back, which leaves 7. The result is a view into the address
    // and lives no longer than its text.
    address.remove_prefix(GlobalConfigManager::GameCfgPath.size() + 1);
    address.remove_suffix(extension.size());
    return address;
}

void checkTable(const Document& asset) {
    const std::string_view name = nameOf(asset.address(), ".json");
    const auto reader = readers().find(name);
    try {
        // The map is asked first because "languageList" also begins with "language" and would
        // otherwise be read as a `TextTable`. A name that fits neither test passes unread, so a
        // new table has no check until `readers()` lists it.
        if (reader != readers().end()) {
            reader->second(asset.text());
        } else if (name.starts_with("language")) {
            readTable<TextTable>(asset.text());
        }
    } catch (const JsonError& error) {
        // Worded as in `decodeTable`. Only a `JsonError` gains the table's name here; other
        // exceptions leave as they are.
        fail("The table {} is malformed: {}", name, error.what());
    }
}

void checkItemTable(const Document& asset) {
    const std::string_view name = nameOf(asset.address(), ".txt");
    ItemTable items;
    if (name == "ItemCfg") items.readRows(std::string(name), asset.bytes());
    // A prefix test, so a name with something after "ItemNameCfg" is taken too. Other .txt files
    // end here, and only "ItemCfg" has had its rows read by then.
    if (!name.starts_with("ItemNameCfg")) return;
    // Names are read only for the items that there are.
    const std::string rows = GlobalConfigManager::LoadPath("ItemCfg.txt");
    // If ItemCfg.txt cannot be loaded, `items` stays empty and the names are read against no
    // items.
    if (const std::optional<Bytes> bytes = AssetProxy::LoadByte(rows)) items.readRows(rows, *bytes);
    items.readNames(std::string(name), asset.bytes());
}

/// As `platform::ui::loadTranslation` reads it.
void checkTranslation(const Document& asset) {
    const Element strings = parseXml(asset.text(), asset.address());
    // Each text is read and dropped, since only whether the read goes through matters. A file
    // without entries passes once it parses.
    for (const Element& entry : strings.children) entry.text("of");
}

// Initialising this constant is what registers the checks. `&&` stops at the first false, so a
// registration that returns false keeps the later ones from running.
[[maybe_unused]] const bool kTablesChecked = platform::registerContentCheck("GameCfg/", ".json", &checkTable) &&
                                             platform::registerContentCheck("GameCfg/", ".txt", &checkItemTable) &&
                                             platform::registerContentCheck("GameCfg/", ".xml", &checkTranslation);

}  // namespace
}  // namespace GameWorld::GameScripts::Manager
