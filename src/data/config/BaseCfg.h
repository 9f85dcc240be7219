#pragma once

#include "data/config/CfgTypes.h"

namespace GameJson {
class JsonObject;
}

namespace GameWorld::GameScripts::CfgByClass {

/// A record that reads itself from a JSON document: the chapter, fight and panel tables. They differ from the mapped
/// tables in a few ways, which docs/content.md lists.
struct BaseCfg {
    virtual ~BaseCfg() = default;

    /// Reads the keys that `json` has, and leaves the other fields as they are.
    virtual void parse(const JsonObject& /*json*/) {}

    bool operator==(const BaseCfg&) const = default;

    /// Reads a node into a field of any shape. Defined in HandParsing.h.
    template <class T>
    static void parseList(const JsonObject& node, T& result, const FieldName& name = {});
};

}  // namespace GameWorld::GameScripts::CfgByClass
