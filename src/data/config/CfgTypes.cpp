/*
 * Words the errors that the table containers throw when a field, an element or a key is missing.
 * Each failure function gets the field's name from `describe`, so a message is only as exact as
 * the name given through `setName`.
 */
#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

std::string CfgField::describe() const {
    if (name_.key.empty()) return "A table's field";
    if (!name_.record) return fmt::format("The table {}", name_.key);

    constexpr std::string_view kNamespace = "GameWorld::GameScripts::CfgByClass::";
    std::string record = nameOf(*name_.record);
    // Without its namespace a record reads as in the tables' code, for example BufferCfg.cfg.
    if (record.starts_with(kNamespace)) record.erase(0, kNamespace.size());
    return fmt::format("{}.{}", record, name_.key);
}

void CfgField::failAsAbsent() const {
    fail("{} is absent", describe());
}

void CfgField::failAtIndex(int index, int size) const {
    fail("{} has no element {} (its size is {})", describe(), index, size);
}

void CfgField::failAtKey(int key) const {
    fail("{} has no key {}", describe(), key);
}

void CfgField::failAtKey(const std::string& key) const {
    fail("{} has no key \"{}\"", describe(), key);
}

}  // namespace GameWorld::GameScripts::CfgByClass
