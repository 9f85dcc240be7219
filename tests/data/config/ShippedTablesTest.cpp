/*
 * Loads the tables that ship with the game and compares their raw JSON with the fields of the C++
 * types they are read into. The comparison walks type and JSON side by side: a record strikes out
 * the keys its fields know and reports the rest, and references, maps and lists pass the walk on
 * to what they hold. A second test goes through the languages and looks for texts, a layout file
 * and a name for each item.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config/AnimationCfg.h"
#include "data/config/BufferCfg.h"
#include "data/config/ChapterCfg.h"
#include "data/config/ChapterLibCfg.h"
#include "data/config/CloseUpCfg.h"
#include "data/config/EffectCfg.h"
#include "data/config/EquipCfg.h"
#include "data/config/ExchangeCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/GuideCfg.h"
#include "data/config/GunCfg.h"
#include "data/config/ItemAttrCfg.h"
#include "data/config/ItemComCfg.h"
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
#include "data/config/TacticalCfg.h"
#include "data/config/TalentCfg.h"
#include "data/config/TalkCfg.h"
#include "data/config/TaskCfg.h"
#include "data/json/RawValue.h"
#include "frame/assets/AssetProxy.h"
#include "meta/DataManager.h"

namespace GameWorld {
namespace {

using Config = GlobalConfigManager;

std::string textOfFile(const std::string& fileName) {
    return AssetProxy::LoadConfig(Config::LoadPath(fileName)).value();
}

// Turns a field's name into its key in the JSON. These three differ; any other field is looked up
// under its own name.
std::string keyInText(std::string_view field) {
    const std::map<std::string_view, std::string> renamed = {
        {"awdMultiply", "awdmul"}, {"chapterPic", "chappic"}, {"m_a", "m_r"}};
    return valueOr(renamed, field, std::string(field));
}

// Declared ahead because this template and expectKnownMembers call each other, as deep as the
// records are nested.
template <class T>
void expectKnownKeys(const RawValue& raw, const std::string& path);

// The members come by value, so known keys can be erased from the copy while the parsed JSON stays
// whole.
template <class Record>
void expectKnownMembers(RawDictionary members, const std::string& path) {
    // Serves only to let forEachField name the fields and their types; its values are never looked
    // at.
    Record blank;
    forEachField(blank, [&]<class Field>(const FieldName& name, Field&) {
        const std::string key = keyInText(name.key);
        // A field whose key is absent is no failure, since a table may leave it out. The walk into
        // the value has to come before the erase.
        if (members.contains(key)) expectKnownKeys<Field>(members.at(key), path + "." + key);
        members.erase(key);
    });
    // Whatever is still here matched no field.
    for (const auto& [key, value] : members) ADD_FAILURE() << path << " has the unknown key " << key;
}

/// The readers pass over a key that no field has, so a misspelt one would silently read as zero.
template <class T>
void expectKnownKeys(const RawValue& raw, const std::string& path) {
    // JSON of another kind than the type calls for just ends the walk at that point; only unknown
    // keys are reported here.
    const bool isList = raw.kind() == JsonElementType::List;
    const bool isObject = raw.kind() == JsonElementType::Dictionary;
    // The first branch that fits the type is taken. Numbers, strings and other types that fit none
    // have no keys to check, so the walk ends with them.
    if constexpr (HasJsonFields<T>) {
        if (isObject) expectKnownMembers<T>(*raw.asDictionary(), path);
    } else if constexpr (requires { typename T::element_type; }) {
        // A reference adds no level to the JSON, so value and path go on unchanged.
        expectKnownKeys<typename T::element_type>(raw, path);
    } else if constexpr (requires { typename T::mapped_type; }) {
        if (!isObject) return;
        for (const auto& [key, value] : *raw.asDictionary())
            expectKnownKeys<typename T::mapped_type>(value, path + "." + key);
    } else if constexpr (requires(T list) { list.rows(); }) {
        if (!isList) return;
        // The path shows [] without an index, so a key reported there may be in any element of the
        // list.
        for (const RawValue& element : *raw.asList()) expectKnownKeys<typename T::value_type>(element, path + "[]");
    }
}

template <class Table>
void checkTable(const std::string& name, const CfgRef<Table>& table) {
    // Leaves only this function when it fails, so the tables after it are still checked.
    ASSERT_TRUE(table) << name;
    expectKnownKeys<Table>(RawValue::parse(textOfFile(name + ".json")), name);
}

TEST(ShippedTables, LoadAndHoldNoUnknownKey) {
    checkTable("AnimationCfg", Config::AnimationCfg2());
    checkTable("BufferCfg", Config::BufferCfg2());
    checkTable("ChapterCfg", Config::ChapterCfg2());
    checkTable("ChapterLibCfg", Config::ChapterLibCfg());
    checkTable("CloseUpCfg", Config::CloseUpCfg());
    checkTable("EffectCfg", Config::EffectCfg2());
    checkTable("EquipCfg", Config::EquipCfg2());
    checkTable("ExchangeCfg", Config::ExchangeCfg());
    checkTable("FightCfg", Config::FightCfg2());
    checkTable("GuideCfg", Config::GuideCfg());
    checkTable("GunCfg", Config::GunCfg2());
    checkTable("ItemAttrCfg", Config::ItemAttrCfg2());
    checkTable("ItemComCfg", Config::ItemComCfg2());
    checkTable("MailCfg", Config::MailCfg());
    checkTable("MonsterCfg", Config::MonsterCfg2());
    checkTable("MonsterQteCfg", Config::MonsterQteCfg());
    checkTable("NodeCfg", Config::NodeCfg());
    checkTable("PanelCfg", Config::PanelCfg2());
    checkTable("PickUpCfg", Config::PickUpCfg());
    checkTable("PlaceCfg", Config::PlaceCfg2());
    checkTable("ShopCfg", Config::ShopCfg());
    checkTable("SigninCfg", Config::SigninCfg());
    checkTable("SkillCfg", Config::SkillCfg2());
    checkTable("TacticalCfg", Config::TacticalCfg());
    checkTable("TalentCfg", Config::TalentCfg2());
    checkTable("TalkCfg", Config::TalkCfg2());
    checkTable("TaskCfg", Config::TaskCfg());
    // The name is the file's, without .json, and need not match the getter: this one starts with a
    // small letter, and the next lacks the Cfg.
    checkTable("languageList", Config::languageList());
    checkTable("Preload", Config::PreloadCfg());
}

TEST(ShippedTables, EveryLanguageHasTextsAndNamesEveryItem) {
    DataManager::player = makeRef<PlayerData>();
    // The languages offered, and the fallback after them.
    for (int language = 0; language <= Config::languageList()->list.rowCount(); ++language) {
        // Adds the language number to each failure below, which would otherwise not tell which
        // round it came from.
        SCOPED_TRACE(language);
        DataManager::player->language = language;
        // Has to follow the change of language, or the checks below would see the texts and item
        // names of the round before.
        Config::changeLanguage();
        EXPECT_TRUE(Config::LanguageCfg2());
        EXPECT_NE(textOfFile(fmt::format("UILanguage{}.xml", language)), "");

        // The line break in front lets the first row be found like the others. Searching for an id
        // between a line break and a tab keeps 5 from matching in 15 or 51.
        const std::string names = "\n" + textOfFile(fmt::format("ItemNameCfg{}.txt", language));
        for (const std::string& row : split(textOfFile("ItemCfg.txt"), '\n')) {
            if (row.empty()) continue;
            // Reads the digits at the start of the row and stops at the tab.
            const int id = std::stoi(row);
            EXPECT_TRUE(names.find(fmt::format("\n{}\t", id)) != names.npos) << "item " << id << " has no name";
            // Both checks are needed. An item without a row keeps its name from the language
            // before, which only the search in the file notices, and a row with an empty name
            // passes that search but not this line.
            EXPECT_NE(Config::findItem(id)->Name, "");
        }
    }
}

}  // namespace
}  // namespace GameWorld
