#pragma once

#include <vector>

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::Manager {

/// Rows of [item id, count] made at run time. A copy of a table's list keeps its placeholder row and column.
using AwardRows = std::vector<std::vector<int>>;

inline AwardRows toAwardRows(const IntRows& tableRows) {
    AwardRows rows;
    for (const IntList& row : tableRows) rows.push_back(row.items());
    return rows;
}

/// Adds to the row of this item, or appends one.
inline void mergeAward(AwardRows& rows, int id, int count) {
    for (std::vector<int>& row : rows) {
        if (row.at(0) != id) continue;
        row.at(1) = saturate(int64_t{row.at(1)} + count);
        return;
    }
    rows.push_back({id, count});
}

}  // namespace GameWorld::GameScripts::Manager
