// Stage cards as a player past both chapters sees them, at two shapes of window: what a win pays, and how it comes.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/TaskSave.h"
#include "platform/host/Screen.h"
#include "support/game/Gallery.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

class StageCards : public testing::TestWithParam<platform::PixelSize> {};

TEST_P(StageCards, SayHowEachDropComes) {
    const platform::PixelSize size = GetParam();
    support::GameDriver game({.size = size}, [](PlayerData& player) {
        player.comguide = true;
        player.chapter = stageKey(2, 15);
        // Won as far as that, every goal met: a stage played through has its stars and its goals' records.
        const auto& chapters = GlobalConfigManager::ChapterCfg2()->cfg;
        player.chapterStar.clear();
        for (const int chapter : {1, 2}) {
            auto& stars = player.chapterStar.emplace_back();
            for (int level = 1; level <= chapters[chapter].list.rowCount(); ++level) {
                if (stageKey(chapter, level) >= player.chapter) continue;
                const auto& row = chapters[chapter].list[level];
                const Ref<TaskSave> goals = makeRef<TaskSave>();
                int count = 0;
                for (const IntRows* rows : {&row.cond->main, &row.cond->minor}) {
                    for (const IntList& goal : rows->rows()) {
                        goals->tasks[goal[1]] = true;
                        ++count;
                    }
                }
                player.chaptertask[stageKey(chapter, level)] = goals;
                stars.push_back(count);
            }
        }
    });
    support::Photographer camera{game};
    support::waitForLobby(game);
    // 1-5 pays its first win's rifle, parts and tokens, and gold; 2-6 may drop parts and a rifle; 1-2 and 2-12 are
    // special stages, played once and so cleared for good.
    for (const auto& [chapter, level] : {std::pair{1, 5}, std::pair{2, 6}, std::pair{1, 2}, std::pair{2, 12}}) {
        game.player().chapter_select = chapter;
        support::openPanel(game, "DFightEnter2", level);
        camera.photograph(fmt::format("stage-card-{}-{}-{}x{}", chapter, level, size.width, size.height),
                          {"DFightEnter2"});
        PanelMgr::ShowPanel("DFightEnter2", false);
        game.stepSeconds(0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StageCards,
                         testing::Values(platform::PixelSize{540, 960}, platform::PixelSize{768, 1024}));

}  // namespace
}  // namespace GameWorld
