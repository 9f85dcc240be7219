#pragma once

#include <set>

#include "data/config/CfgTypes.h"
#include "data/config/ItemComCfg.h"
#include "data/config/ItemData.h"
#include "platform/core/Text.h"

namespace GameWorld::GameScripts::CfgByClass {

struct BaseCfg;
struct AnimationCfg;
struct BufferCfg;
struct ChapterCfg;
struct ChapterLibCfg;
struct CloseUpCfg;
struct EffectCfg;
struct EquipCfg;
struct ExchangeCfg;
struct FightCfg;
struct GuideCfg;
struct GunCfg;
struct ItemAttrCfg;
struct MailCfg;
struct MonsterCfg;
struct MonsterQteCfg;
struct NodeCfg;
struct PanelCfg;
struct PickUpCfg;
struct PlaceCfg;
struct ShopCfg;
struct SigninCfg;
struct SkillCfg;
struct TacticalCfg;
struct TalentCfg;
struct TalkCfg;
struct TaskCfg;
struct languageList;

/// Stage key to the addresses of the assets that are loaded ahead of it.
using PreloadTable = CfgMap<int, TextList>;
/// Text key to format text.
using TextTable = CfgMap<std::string, CfgText>;

}  // namespace GameWorld::GameScripts::CfgByClass

namespace GameWorld::GameScripts::Manager {

/// The one way to the design tables, the items and the texts (docs/content.md). Everything that it hands out lives for
/// the run, so plain pointers to records are safe. Include the header of each table that you read.
///
///     const int cap = GlobalConfigManager::FightCfg2()->power[1];
///     title.setText(GlobalConfigManager::getContent("fight_8", level));
class GlobalConfigManager {
public:
    static constexpr std::string_view GameCfgPath = "GameCfg";

    // Each table is read on first use. A missing one is absent and is tried again next time; a malformed one throws,
    // naming the table and the path of the bad value.
    static CfgRef<CfgByClass::AnimationCfg> AnimationCfg2();
    static CfgRef<CfgByClass::BufferCfg> BufferCfg2();
    static CfgRef<CfgByClass::ChapterCfg> ChapterCfg2();
    static CfgRef<CfgByClass::ChapterLibCfg> ChapterLibCfg();
    static CfgRef<CfgByClass::CloseUpCfg> CloseUpCfg();
    static CfgRef<CfgByClass::EffectCfg> EffectCfg2();
    static CfgRef<CfgByClass::EquipCfg> EquipCfg2();
    static CfgRef<CfgByClass::ExchangeCfg> ExchangeCfg();
    static CfgRef<CfgByClass::FightCfg> FightCfg2();
    static CfgRef<CfgByClass::GuideCfg> GuideCfg();
    static CfgRef<CfgByClass::GunCfg> GunCfg2();
    static CfgRef<CfgByClass::ItemAttrCfg> ItemAttrCfg2();
    static CfgRef<CfgByClass::ItemComCfg> ItemComCfg2();
    static CfgRef<CfgByClass::MailCfg> MailCfg();
    static CfgRef<CfgByClass::MonsterCfg> MonsterCfg2();
    static CfgRef<CfgByClass::MonsterQteCfg> MonsterQteCfg();
    static CfgRef<CfgByClass::NodeCfg> NodeCfg();
    static CfgRef<CfgByClass::PanelCfg> PanelCfg2();
    static CfgRef<CfgByClass::PickUpCfg> PickUpCfg();
    static CfgRef<CfgByClass::PlaceCfg> PlaceCfg2();
    static CfgRef<CfgByClass::ShopCfg> ShopCfg();
    static CfgRef<CfgByClass::SigninCfg> SigninCfg();
    static CfgRef<CfgByClass::SkillCfg> SkillCfg2();
    static CfgRef<CfgByClass::TacticalCfg> TacticalCfg();
    static CfgRef<CfgByClass::TalentCfg> TalentCfg2();
    static CfgRef<CfgByClass::TalkCfg> TalkCfg2();
    static CfgRef<CfgByClass::TaskCfg> TaskCfg();
    static CfgRef<CfgByClass::languageList> languageList();
    static CfgRef<PreloadTable> PreloadCfg();
    /// The texts of the current language. This one table is replaced, by `changeLanguage`.
    static CfgRef<TextTable> LanguageCfg2();

    /// The item, or null. Item ids are 16 bits wide, and a wider one is cut to that.
    static const ItemData* findItem(int id);
    /// The recipe that takes this fragment, or null.
    static const ItemComCfg::C_i2_cfg* ItemComCfg2(int id);

    /// The text as it is written, with any "{0}" left in. Absent, and so empty, for a key that the table lacks.
    static CfgText getContent(const std::string& key);
    /// The text with "{0}", "{1}" ... replaced by any mix of numbers and texts.
    template <class First, class... Rest>
    static CfgText getContent(const std::string& key, const First& first, const Rest&... rest) {
        return getContentWith(key, {TextArg(first), TextArg(rest)...});
    }
    /// The same for arguments that are gathered at run time.
    static CfgText getContentWith(const std::string& key, const std::vector<TextArg>& args);
    /// Every key that was asked for in vain in this run, so that tests can find texts that were never written.
    static const std::set<std::string>& missingTextKeys();

    /// Applies the language that the player record now names to texts, item names and UI packages.
    static void changeLanguage();
    /// The game's name lettered as art, in the language of the player record: a picture, numbered as the tables are.
    static std::string titlePicture();

    /// Reads a table whose root record parses itself. Every call reads it anew.
    template <std::derived_from<BaseCfg> T>
    static CfgRef<T> LoadCfg3(const std::string& name) {
        CfgRef<T> table;
        if (!parseTable(name, table.create())) table.reset();
        return table;
    }

    /// The address of a file among the tables.
    static std::string LoadPath(std::string_view cfg);

    /// A hook for tools that would copy the tables out. It hands each file's name to `exportOne`, which does nothing.
    static void export_();

private:
    template <class T>
    static CfgRef<T> LoadCfg2(const std::string& name);
    template <class T>
    static CfgRef<T> loadOnce(std::string_view name);
    static bool parseTable(const std::string& name, BaseCfg& table);
    static void exportOne(std::string_view /*fileName*/) {}
};

}  // namespace GameWorld::GameScripts::Manager
