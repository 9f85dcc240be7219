#include <gmock/gmock.h>

#include "platform/core/Clocks.h"
#include "platform/scene/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Root.h"
#include "screens/lobby/DLoadingPanel.h"
#include "services/LogEventManager.h"
#include "support/game/GameDriver.h"
#include "support/game/ServicesDriver.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using testing::ElementsAre;
using Answer = void (DLoadingPanel::*)();

constexpr std::string_view kStep = "PlayerSteps:Step_";

std::vector<int> stepsSent() {
    std::vector<int> steps;
    for (const std::string& line : designAnalytics().file.read()) {
        if (const size_t at = line.find(kStep); at != std::string::npos) {
            steps.push_back(std::stoi(line.substr(at + kStep.size())));
        }
    }
    return steps;
}

/// A start whose preloads answer 4 s late, in the order given, while the progress tick runs. Their own answers come
/// after these and change nothing.
std::vector<int> stepsOfASlowStart(std::initializer_list<Answer> answers) {
    support::ServicesDriver game;
    LogEventManager::init();
    const Ref<DLoadingPanel> loading = makeRef<DLoadingPanel>();
    clocks().skip(4);
    loading->onTimer();
    for (const Answer answer : answers) {
        ((*loading).*answer)();
        loading->onTimer();
    }
    EXPECT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DOpeningPanel"); }, 5));
    return stepsSent();
}

TEST(Loading, StaysASecondAndThenStartsANewPlayer) {
    support::GameDriver game;
    EXPECT_NEAR(clocks().realTime(), 1.1f, 0.1f);
    EXPECT_FALSE(game.player()._new);
    EXPECT_GE(game.player().node_index, 500);
    EXPECT_GE(ui::root().depth(), 0);
}

TEST(Loading, KeepsItsPictureInFrontOfAReturningPlayersMenu) {
    support::GameDriver game({}, [](PlayerData& player) { player.comguide = true; });
    EXPECT_EQ(ui::root().depth(), -1);
    EXPECT_TRUE(scenes().findNode("/Launcher/ui"));
}

// Steps only rise, so each waits for those below it; a slow start still sends its marks of 1 and 3 s.
TEST(Loading, ASlowStartSendsEveryStepOnceWhenTheTablesAnswerFirst) {
    EXPECT_THAT(stepsOfASlowStart({&DLoadingPanel::onConfig, &DLoadingPanel::LoadShader}),
                ElementsAre(1, 50, 60, 70, 100, 500));
}

TEST(Loading, ASlowStartSendsEveryStepOnceWhenTheShadersAnswerFirst) {
    EXPECT_THAT(stepsOfASlowStart({&DLoadingPanel::LoadShader, &DLoadingPanel::onConfig}),
                ElementsAre(1, 50, 60, 70, 100, 500));
}

}  // namespace
}  // namespace GameWorld
