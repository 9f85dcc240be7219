/*
 * Holds the parts of the record builder that need no template: reading a list of key and value
 * pairs, and logging a type that it cannot convert.
 */
#include "data/json/CustomClassFactory.h"

namespace GameJson {

Hashtable CustomClassFactory::createHashtable(const RawValue& pairs) {
    Hashtable table;
    for (const RawValue& element : *pairs.asList()) {
        const RawDictionary& pair = *element.asDictionary();
        if (!pair.contains("k") || !pair.contains("v")) {
            throw JsonError(JsonError::Kind::Format, "a pair needs the members \"k\" and \"v\"");
        }
        // Pairs are appended in order, duplicates included; `convertCollection` then lets the last
        // one win.
        table.emplace_back(pair.at("k"), pair.at("v"));
    }
    return table;
}

void CustomClassFactory::logUnsupported(const std::type_info& type) {
    Log::error("Your class is unsupported: {}. Pls register with JSONObject.RegisterCustomType().", nameOf(type));
}

}  // namespace GameJson
