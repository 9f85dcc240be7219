/*
 * Fills the elude and anger records from JSON: each parse hands its whole record to the shared
 * parseFields, with no field names singled out and no checks of its own.
 */
#include "data/config/MonsterElude.h"

#include "data/config/HandParsing.h"

namespace GameWorld::GameScripts::CfgByClass {

void C_m_cfg_elud_head_part::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_m_cfg_elud_head::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_m_cfg_elud_dodge::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_m_cfg_elud::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_m_cfg_anger2::parse(const JsonObject& json) {
    parseFields(json, *this);
}

}  // namespace GameWorld::GameScripts::CfgByClass
