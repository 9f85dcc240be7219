#pragma once

#include <unordered_map>

#include "data/config/ItemData.h"
#include "platform/core/Files.h"

namespace GameWorld::GameScripts::Manager {

/// The items, read from tab-separated text. A bad line throws with `fileName` and its number; the lines before it stay.
class ItemTable {
public:
    /// Adds one item for each line. The first row with an id wins.
    void readRows(const std::string& fileName, ByteSpan bytes);
    /// Names the items that the file lists; the others keep the name they have.
    void readNames(const std::string& fileName, ByteSpan bytes);

    const ItemData* find(int16_t id) const { return findValue(items_, id); }

private:
    void addRow(const std::vector<std::string>& cells);
    void setName(const std::vector<std::string>& cells);

    std::unordered_map<int16_t, ItemData> items_;
};

}  // namespace GameWorld::GameScripts::Manager
