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

}  // namespace GameWorld::GameScripts::Manager
