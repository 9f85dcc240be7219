/*
 * Loads the campaign table, from its root down to chapters and stages, by passing each record to
 * parseFields. A stage is the exception: three of its members are named apart in that call and
 * then read by hand, so a stage has to go through its own parse.
 */
#include "data/config/ChapterCfg.h"

#include "data/config/HandParsing.h"

namespace GameWorld::GameScripts::CfgByClass {

void C_c_cfg_list_rawad::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_cfg_list_cond::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void C_c_cfg_list_parap::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void ChapterCfg::C_c_cfg_list::parse(const JsonObject& json) {
    parseFields(json, *this, {"gold", "awdMultiply", "chapterPic"});
    // The table's key differs from the member's name, so the key is spelled out.
    parseKey(json, {.key = "awdmul"}, awdMultiply);
    parseKey(json, {.key = "chappic"}, chapterPic);

    // Seeds the integer with the current gold, fraction dropped, so 12.7 starts as 12.
    int wholeGold = truncToInt(gold);
    parseKey(json, {.key = "gold"}, wholeGold);
    // Whole numbers up to 16777216 survive the conversion exactly; 16777217 would become 16777216.
    gold = static_cast<float>(wholeGold);
}

void ChapterCfg::C_c_cfg::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void ChapterCfg::C_c_adrop_drop::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void ChapterCfg::C_c_adrop::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void ChapterCfg::C_c_cawd::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void ChapterCfg::C_c_func::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void ChapterCfg::C_c_task_type::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void ChapterCfg::C_c_task::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void ChapterCfg::parse(const JsonObject& json) {
    parseFields(json, *this);
}

}  // namespace GameWorld::GameScripts::CfgByClass
