#pragma once

#include "data/config/CfgTypes.h"
#include "platform/core/Random.h"

namespace GameWorld::GameScripts::Manager {

/// The first row from 1 on at which the running sum of `column` is at least `drawn`, or null.
/// Draws start at 0, so the first row gets one chance more than its weight, and the last one less.
inline const IntList* rowReaching(const IntRows& rows, int column, int drawn) {
    int64_t sum = 0;
    for (const IntList& row : rows.rows()) {
        sum += row[column];
        if (sum >= drawn) return &row;
    }
    return nullptr;
}

/// Draws a row by the weights in `column`. Null only when there are no rows.
inline const IntList* drawRow(const IntRows& rows, int column) {
    int64_t total = 0;
    for (const IntList& row : rows.rows()) total += row[column];
    return rowReaching(rows, column, rng().below(0, saturate(total)));
}

}  // namespace GameWorld::GameScripts::Manager
