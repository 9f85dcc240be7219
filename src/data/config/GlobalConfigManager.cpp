/*
 * Loads tables by name. parseTable decodes a file and lets the record parse itself, while the
 * accessors below go through loadOnce, which ties a record type to a table name.
 */
#include "data/config/GlobalConfigManager.h"

#include "data/config/BaseCfg.h"
#include "data/config/LanguageList.h"
#include "data/config/TableLoading.h"
#include "data/json/JsonObject.h"
#include "frame/helpers/IOHelper.h"
#include "platform/services/Device.h"

namespace GameWorld::GameScripts::Manager {

// False means that the table does not exist; LoadCfg3 then drops the record it had created and
// returns an absent one.
bool GlobalConfigManager::parseTable(const std::string& name, BaseCfg& table) {
    int64_t bytesBefore = 0;
    const bool exists = decodeTable(name, [&](std::string_view text) {
        // The baseline follows decoding, so memory taken before this point is not counted as the
        // table's.
        bytesBefore = heapBytesInUse();
        table.parse(JsonObject::Deserialise(text));
    });
    if (exists) GlobalFunction::print(fmt::format("配置解析完成:{}", heapBytesInUse() - bytesBefore));
    return exists;
}

// Adds no extension: callers pass a whole file name, such as "ItemCfg.txt".
std::string GlobalConfigManager::LoadPath(std::string_view cfg) {
    return IOHelper::Combine(std::string(GameCfgPath), std::string(cfg));
}

void GlobalConfigManager::export_() {
    // The space that ends each piece matters: without it "ExchangeCfg" and "FightCfg" would join
    // into one word.
    constexpr std::string_view kTables =
        "PanelCfg AnimationCfg BufferCfg ChapterCfg ChapterLibCfg CloseUpCfg DroplibCfg EffectCfg EquipCfg ExchangeCfg "
        "FightCfg GuideCfg GunCfg ItemAttrCfg ItemComCfg languageList MailCfg MonsterCfg MonsterQteCfg PickUpCfg "
        "PlaceCfg ShopCfg SkillCfg TacticalCfg TalentCfg TalkCfg TaskCfg language language0 language1 language2";
    for (const std::string_view table : wordsOf(kTables)) exportOne(fmt::format("{}.json", table));
}

const ItemComCfg::C_i2_cfg* GlobalConfigManager::ItemComCfg2(int id) {
    // The cast keeps the low 16 bits, so 65541 looks up 5.
    return ItemComCfg2()->cfg.find(static_cast<int16_t>(id));
}

CfgRef<ItemComCfg> GlobalConfigManager::ItemComCfg2() {
    return loadOnce<CfgByClass::ItemComCfg>("ItemComCfg");
}

CfgRef<languageList> GlobalConfigManager::languageList() {
    return loadOnce<CfgByClass::languageList>("languageList");
}

CfgRef<PreloadTable> GlobalConfigManager::PreloadCfg() {
    return loadOnce<PreloadTable>("Preload");
}

}  // namespace GameWorld::GameScripts::Manager
