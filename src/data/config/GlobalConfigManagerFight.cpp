/*
 * Gives access to the tables that a fight draws on, such as buffs, guns and effects. Each accessor
 * passes loadOnce a record type and the name of the table to read.
 */
#include "data/config/AnimationCfg.h"
#include "data/config/BufferCfg.h"
#include "data/config/CloseUpCfg.h"
#include "data/config/EffectCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GunCfg.h"
#include "data/config/PickUpCfg.h"
#include "data/config/TableLoading.h"

namespace GameWorld::GameScripts::Manager {

CfgRef<AnimationCfg> GlobalConfigManager::AnimationCfg2() {
    return loadOnce<CfgByClass::AnimationCfg>("AnimationCfg");
}

CfgRef<BufferCfg> GlobalConfigManager::BufferCfg2() {
    return loadOnce<CfgByClass::BufferCfg>("BufferCfg");
}

CfgRef<CloseUpCfg> GlobalConfigManager::CloseUpCfg() {
    return loadOnce<CfgByClass::CloseUpCfg>("CloseUpCfg");
}

CfgRef<EffectCfg> GlobalConfigManager::EffectCfg2() {
    return loadOnce<CfgByClass::EffectCfg>("EffectCfg");
}

// The compiler does not tie the string to the type: a misspelt name still builds, and the table is
// then absent at run time.
CfgRef<FightCfg> GlobalConfigManager::FightCfg2() {
    return loadOnce<CfgByClass::FightCfg>("FightCfg");
}

CfgRef<GunCfg> GlobalConfigManager::GunCfg2() {
    return loadOnce<CfgByClass::GunCfg>("GunCfg");
}

CfgRef<PickUpCfg> GlobalConfigManager::PickUpCfg() {
    return loadOnce<CfgByClass::PickUpCfg>("PickUpCfg");
}

}  // namespace GameWorld::GameScripts::Manager
