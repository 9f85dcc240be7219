#pragma once

// Teaches the object mapper the tables' own types. Null leaves any of them absent.

#include "data/config/CfgTypes.h"
#include "data/json/Mapper.h"

namespace GameWorld::GameScripts::CfgByClass {

inline void mapValue(const RawValue& raw, CfgText& result, const FieldName&) {
    result = raw.isNull() ? CfgText() : CfgText(raw.asString());
}

template <class T>
void mapValue(const RawValue& raw, CfgList<T>& result, const FieldName& name) {
    result = {};
    result.setName(name);
    if (raw.isNull()) return;

    mapValue(raw, result.edit(), name);
    if constexpr (HasJsonFields<T>) {
        for (int index = 0; index < result.size(); ++index) {
            if ((*raw.asList())[index].isNull()) result.markNull(index);
        }
    }
}

template <class Key, class T>
void mapValue(const RawValue& raw, CfgMap<Key, T>& result, const FieldName& name) {
    result = CfgMap<Key, T>();
    result.setName(name);
    if (raw.isNull()) return;

    mapValue(raw, result.edit(), name);
    if constexpr (HasJsonFields<T>) {
        // To a reader, a null record is the same as none.
        for (const auto& [key, value] : *raw.asDictionary()) {
            if (value.isNull()) result.edit().erase(keyFromName<Key>(key));
        }
    }
}

template <class T>
void mapValue(const RawValue& raw, CfgRef<T>& result, const FieldName& name) {
    result.reset();
    if (!raw.isNull()) mapValue(raw, result.create(), name);
}

/// Decodes a whole JSON text into a record. Throws `JsonError`, with the path of the value that does not fit.
template <class Record>
Record mapRecord(std::string_view text) {
    Record record;
    mapValue(RawValue::parse(text), record, FieldName());
    return record;
}

}  // namespace GameWorld::GameScripts::CfgByClass
