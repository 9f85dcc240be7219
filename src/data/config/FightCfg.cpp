/*
 * Fills the fight table's records from JSON. The root and its nested records each override parse
 * and pass themselves to parseFields; C_f_item_cfg then derives a colour list, and C_f_playerclamp
 * reads one field under another key.
 */
#include "data/config/FightCfg.h"

#include "data/GlobalFunction.h"
#include "data/config/HandParsing.h"

namespace GameWorld::GameScripts::CfgByClass {
namespace {

// Drops the first character unchecked, so "#FF8000" gives 0xFF8000. The test guards remove_prefix,
// which is undefined on an empty view.
Color parseColorText(std::string_view text) {
    if (!text.empty()) text.remove_prefix(1);
    return Color::rgb(parseHexadecimal(text));
}

}  // namespace

void FightCfg::C_f_talent::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void FightCfg::C_f_talent_skill_res::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void FightCfg::C_f_tool::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void FightCfg::C_f_relation_list::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void FightCfg::C_f_relation::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void FightCfg::C_f_refresh_talent::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void FightCfg::C_f_ChapterAwdCfg::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void FightCfg::C_f_talent_lib::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void FightCfg::C_f_item_cfg::parse(const JsonObject& json) {
    parseFields(json, *this, {"color2"});
    if (!json.Item("color")) return;

    // Emptied first, or parsing into the same record again would append to the old colours.
    color2.edit().clear();
    for (const CfgText& text : color.rows()) {
        readingAt("color", [&] { color2.edit().push_back(parseColorText(text)); });
    }
}

void FightCfg::C_f_path::parse(const JsonObject& json) {
    parseFields(json, *this);
}

void FightCfg::C_f_playerclamp::parse(const JsonObject& json) {
    // Held back from the general pass because the file's key differs from the field's name.
    parseFields(json, *this, {"m_a"});
    parseKey(json, {.key = "m_r"}, m_a);
}

void FightCfg::parse(const JsonObject& json) {
    GlobalFunction::print("配置开始解析00:");
    parseFields(json, *this);
}

}  // namespace GameWorld::GameScripts::CfgByClass
