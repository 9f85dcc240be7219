/*
 * Loads the chapter table's side records from JSON. Each override passes itself to parseFields as
 * its concrete type, so the JSON_FIELDS list in that struct governs what is read, and a new field
 * is added there rather than here. The records nest, with boxes holding sets that hold prizes.
 */
#include "data/config/ChapterAwards.h"

#include "data/config/HandParsing.h"

namespace GameWorld::GameScripts::CfgByClass {

void C_c_pshow_mode::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_pshow::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_spelvcfg::parse(const JsonObject& json) {
    parseFields(json, *this);
}

// Nothing here sums or sorts `prob`, so the table itself has to supply cumulative values:
// thresholds of 3000 and 10000 give the second prize 7000 in 10000.
void C_c_boxawd_awds::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_boxawd_lib::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_boxawd::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_quip_drop_equips::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_quip_drop_nums::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_quip_drop_libs::parse(const JsonObject& json) {
    parseFields(json, *this);
}

// A `day_num` of -1 is stored as it is; code that reads it must test for unlimited before
// comparing counts.
void C_c_quip_drop::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_rollreward::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_chapterrollreward::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_rolls::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_notifi::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_kill_drop::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_kill::parse(const JsonObject& json) {
    parseFields(json, *this);
}

}  // namespace GameWorld::GameScripts::CfgByClass
