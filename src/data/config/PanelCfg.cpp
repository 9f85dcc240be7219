/*
 * Loads the panel table, refusing one without `cfg`.
 */
#include "data/config/PanelCfg.h"

#include "data/config/HandParsing.h"

namespace GameWorld::GameScripts::CfgByClass {

void PanelCfg::parse(const JsonObject& json) {
    // Tested before parseFields, so this throw leaves the object unchanged.
    if (!json.Item("cfg")) throw JsonError(JsonError::Kind::NullReference, "the member \"cfg\" is missing");
    parseFields(json, *this);
}

}  // namespace GameWorld::GameScripts::CfgByClass
