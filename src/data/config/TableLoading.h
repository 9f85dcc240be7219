#pragma once

// What the sources of `GlobalConfigManager` share. The accessors are spread over several of them because the readers
// of all records together take long to compile.

#include "data/GlobalFunction.h"
#include "data/config/CfgMapping.h"
#include "data/config/GlobalConfigManager.h"
#include "frame/assets/AssetProxy.h"
#include "platform/core/Lasting.h"

namespace GameWorld::GameScripts::Manager {

/// Hands the table's text to `decode`, and puts the table's name on any error. False when it is missing or empty.
template <class Decode>
bool decodeTable(const std::string& name, Decode decode) {
    GlobalFunction::print("加载配置开始:" + name);
    const std::optional<std::string> text = AssetProxy::LoadConfig(GlobalConfigManager::LoadPath(name + ".json"));
    if (!text || text->empty()) return false;
    GlobalFunction::print("加载配置完成");

    try {
        decode(*text);
    } catch (const JsonError& error) {
        fail("The table {} is malformed: {}", name, error.what());
    }
    return true;
}

template <class T>
CfgRef<T> GlobalConfigManager::LoadCfg2(const std::string& name) {
    CfgRef<T> table;
    const auto decode = [&](std::string_view text) { mapValue(RawValue::parse(text), table, FieldName()); };
    if (decodeTable(name, decode)) GlobalFunction::print("配置解析完成");
    return table;
}

// No two tables have the same type, so the type picks the slot.
template <class T>
CfgRef<T> GlobalConfigManager::loadOnce(std::string_view name) {
    CfgRef<T>& slot = lasting<CfgRef<T>>();
    if (slot) return slot;

    if constexpr (std::derived_from<T, BaseCfg>) {
        slot = LoadCfg3<T>(std::string(name));
    } else {
        slot = LoadCfg2<T>(std::string(name));
    }
    slot.setName({.key = name});
    return slot;
}

}  // namespace GameWorld::GameScripts::Manager
