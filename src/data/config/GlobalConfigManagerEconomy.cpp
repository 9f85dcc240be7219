/*
 * Gives access to the tables for equipment, items, trade, mail and tasks. Each accessor names its
 * record type and its table to loadOnce, so callers need no loading step of their own.
 */
#include "data/config/EquipCfg.h"
#include "data/config/ExchangeCfg.h"
#include "data/config/ItemAttrCfg.h"
#include "data/config/MailCfg.h"
#include "data/config/PlaceCfg.h"
#include "data/config/ShopCfg.h"
#include "data/config/SigninCfg.h"
#include "data/config/TableLoading.h"
#include "data/config/TaskCfg.h"

namespace GameWorld::GameScripts::Manager {

CfgRef<EquipCfg> GlobalConfigManager::EquipCfg2() {
    return loadOnce<CfgByClass::EquipCfg>("EquipCfg");
}

// Inside the body the bare name ExchangeCfg means this function, which hides the record type;
// hence the CfgByClass prefix. The return type stands before the class scope begins and needs
// none.
CfgRef<ExchangeCfg> GlobalConfigManager::ExchangeCfg() {
    return loadOnce<CfgByClass::ExchangeCfg>("ExchangeCfg");
}

CfgRef<ItemAttrCfg> GlobalConfigManager::ItemAttrCfg2() {
    return loadOnce<CfgByClass::ItemAttrCfg>("ItemAttrCfg");
}

CfgRef<MailCfg> GlobalConfigManager::MailCfg() {
    return loadOnce<CfgByClass::MailCfg>("MailCfg");
}

CfgRef<PlaceCfg> GlobalConfigManager::PlaceCfg2() {
    return loadOnce<CfgByClass::PlaceCfg>("PlaceCfg");
}

CfgRef<ShopCfg> GlobalConfigManager::ShopCfg() {
    return loadOnce<CfgByClass::ShopCfg>("ShopCfg");
}

CfgRef<SigninCfg> GlobalConfigManager::SigninCfg() {
    return loadOnce<CfgByClass::SigninCfg>("SigninCfg");
}

CfgRef<TaskCfg> GlobalConfigManager::TaskCfg() {
    return loadOnce<CfgByClass::TaskCfg>("TaskCfg");
}

}  // namespace GameWorld::GameScripts::Manager
