/*
 * Gives access to the tables for guides, panels, talk and talents, each through loadOnce. The
 * table headers are included here because the manager's own header only declares the record types,
 * and loading one needs its full definition.
 */
#include "data/config/GuideCfg.h"
#include "data/config/NodeCfg.h"
#include "data/config/PanelCfg.h"
#include "data/config/TableLoading.h"
#include "data/config/TacticalCfg.h"
#include "data/config/TalentCfg.h"
#include "data/config/TalkCfg.h"

namespace GameWorld::GameScripts::Manager {

CfgRef<GuideCfg> GlobalConfigManager::GuideCfg() {
    return loadOnce<CfgByClass::GuideCfg>("GuideCfg");
}

CfgRef<NodeCfg> GlobalConfigManager::NodeCfg() {
    return loadOnce<CfgByClass::NodeCfg>("NodeCfg");
}

CfgRef<PanelCfg> GlobalConfigManager::PanelCfg2() {
    return loadOnce<CfgByClass::PanelCfg>("PanelCfg");
}

CfgRef<TacticalCfg> GlobalConfigManager::TacticalCfg() {
    return loadOnce<CfgByClass::TacticalCfg>("TacticalCfg");
}

CfgRef<TalentCfg> GlobalConfigManager::TalentCfg2() {
    return loadOnce<CfgByClass::TalentCfg>("TalentCfg");
}

CfgRef<TalkCfg> GlobalConfigManager::TalkCfg2() {
    return loadOnce<CfgByClass::TalkCfg>("TalkCfg");
}

}  // namespace GameWorld::GameScripts::Manager
