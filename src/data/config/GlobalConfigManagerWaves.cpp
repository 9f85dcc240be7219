/*
 * Gives access to the tables for chapters, monsters and skills, each through loadOnce.
 */
#include "data/config/ChapterCfg.h"
#include "data/config/ChapterLibCfg.h"
#include "data/config/MonsterCfg.h"
#include "data/config/MonsterQteCfg.h"
#include "data/config/SkillCfg.h"
#include "data/config/TableLoading.h"

namespace GameWorld::GameScripts::Manager {

CfgRef<ChapterCfg> GlobalConfigManager::ChapterCfg2() {
    return loadOnce<CfgByClass::ChapterCfg>("ChapterCfg");
}

CfgRef<ChapterLibCfg> GlobalConfigManager::ChapterLibCfg() {
    return loadOnce<CfgByClass::ChapterLibCfg>("ChapterLibCfg");
}

CfgRef<MonsterCfg> GlobalConfigManager::MonsterCfg2() {
    return loadOnce<CfgByClass::MonsterCfg>("MonsterCfg");
}

// The result is absent when the table is missing, so test it before use; a later call tries the
// file again.
CfgRef<MonsterQteCfg> GlobalConfigManager::MonsterQteCfg() {
    return loadOnce<CfgByClass::MonsterQteCfg>("MonsterQteCfg");
}

CfgRef<SkillCfg> GlobalConfigManager::SkillCfg2() {
    return loadOnce<CfgByClass::SkillCfg>("SkillCfg");
}

}  // namespace GameWorld::GameScripts::Manager
