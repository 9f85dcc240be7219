/*
 * Fills spawn entries and their flee rules from JSON through parseFields.
 */
#include "data/config/MonsterEntry.h"

#include "data/config/HandParsing.h"

namespace GameWorld::GameScripts::CfgByClass {

void C_c_lib_cfg_list_monsters_runaway::parse(const JsonObject& json) {
    parseFields(json, *this, {"speed"});
}

void C_c_lib_cfg_list_monsters::parse(const JsonObject& json) {
    // Singles out `simp`, which the chapter table lacks.
    parseFields(json, *this, {"simp"});
}

}  // namespace GameWorld::GameScripts::CfgByClass
