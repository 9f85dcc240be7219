// A picture of every screen in the panel table, as it first opens: a new row gets its picture with no new test.
#include <gmock/gmock.h>

#include "support/Screens.h"
#include "support/game/Panels.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

// The rows are shared out, so that the gallery's processes take them side by side.
constexpr int kShares = 6;

class PanelTable : public testing::TestWithParam<int> {};

TEST_P(PanelTable, EveryScreenOpened) {
    support::forEachPanel(
        [](const std::string& name) {
            support::openForEveryone(name, [&](support::GameDriver& game) {
                game.savePicture("panel-" + name);
                // Some hide themselves at once without what they show, a weak point's target say.
                if (PanelMgr::IsShow(name)) {
                    EXPECT_THAT(support::layoutFaults(name), testing::IsEmpty());
                }
            });
        },
        GetParam(), kShares);
}

INSTANTIATE_TEST_SUITE_P(Share, PanelTable, testing::Range(0, kShares));

}  // namespace
}  // namespace GameWorld
