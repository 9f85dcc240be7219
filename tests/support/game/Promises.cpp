/*
 * Compares what a stage win gave with the stage's configuration and returns a line of text for
 * each disagreement. One check folds the promised drops into a range for each item, sums the
 * payout by item, then compares the two in both directions. The other recounts the stage's goals
 * through ChapterTaskManager. Neither keeps anything between calls.
 */
#include "support/game/Promises.h"

#include <limits>
#include <map>

#include <fmt/format.h>

#include "data/config/ChapterAwards.h"
#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "meta/ChapterTaskManager.h"

namespace support {
namespace {

using namespace GameWorld;
using GameWorld::GameScripts::CfgByClass::DropPromise;

// Both ends are allowed. Rows for the same item add up: 5 on every win and 3 by chance give 5 to
// 8.
struct Bounds {
    int least = 0;
    int most = 0;
};

}  // namespace

std::vector<std::string> brokenPromises(int stage, bool firstWin, const AwardRows& paid) {
    std::map<int, Bounds> promised;
    if (const auto* show = GlobalConfigManager::ChapterCfg2()->pshow.find(stage)) {
        for (const IntList& row : show->drop.rows()) {
            // The entry is made before the kind is known, so a first-win item paid on a later win
            // is reported against 0 to 0, not as unpromised.
            Bounds& bounds = promised[row[1]];
            const int count = row[2];
            switch (static_cast<DropPromise>(row[0])) {
                case DropPromise::EveryWin: bounds.least += count, bounds.most += count; break;
                case DropPromise::FirstWin:
                    if (firstWin) bounds.least += count, bounds.most += count;
                    break;
                case DropPromise::Chance: bounds.most += count; break;
                case DropPromise::AtLeast: bounds.least += count, bounds.most = std::numeric_limits<int>::max(); break;
            }
        }
    }
    std::map<int, int> given;
    // Row 0 is skipped; an item paid in several rows is summed.
    for (size_t row = 1; row < paid.size(); ++row) given[paid[row].at(1)] += paid[row].at(2);

    std::vector<std::string> faults;
    for (const auto& [id, bounds] : promised) {
        // An unpaid item counts as 0, which a pure chance allows.
        const int count = given.contains(id) ? given.at(id) : 0;
        if (count < bounds.least || count > bounds.most) {
            faults.push_back(fmt::format("stage {}{}: item {} paid {}, promised {} to {}", stage,
                                         firstWin ? " (first win)" : "", id, count, bounds.least, bounds.most));
        }
    }
    for (const auto& [id, count] : given) {
        if (!promised.contains(id)) {
            faults.push_back(fmt::format("stage {}{}: item {} paid {}, not promised", stage,
                                         firstWin ? " (first win)" : "", id, count));
        }
    }
    return faults;
}

std::vector<std::string> starFaults(int stage, int stars) {
    const int chapter = stage / kStagesPerChapter, level = stage % kStagesPerChapter;
    const C_c_cfg_list_cond* cond = ChapterTaskManager::getTaskCond(chapter, level);
    int goals = 0, met = 0;
    if (cond) {
        for (const bool main : {true, false}) {
            const int rows = static_cast<int>((main ? cond->main : cond->minor).rows().size());
            // Rows are numbered from 1 here.
            for (int index = 1; index <= rows; ++index) {
                ++goals;
                met += ChapterTaskManager::isRowComplete(chapter, level, index, main) ? 1 : 0;
            }
        }
    }
    std::vector<std::string> faults;
    if (stars > goals) faults.push_back(fmt::format("stage {}: {} stars for {} goals", stage, stars, goals));
    // With 3 goals and 2 met, 3 stars fail only here, while 4 fail both checks.
    if (stars != met) faults.push_back(fmt::format("stage {}: {} stars with {} goals met", stage, stars, met));
    return faults;
}

}  // namespace support
