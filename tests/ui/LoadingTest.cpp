#include <filesystem>

#include <gmock/gmock.h>

#include "platform/core/Clocks.h"
#include "platform/scene/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScenePanel.h"
#include "screens/lobby/DLoadingPanel.h"
#include "services/LogEventManager.h"
#include "support/Process.h"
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

/// The title of the start-up picture, at the first frame that gives it one.
std::string startTitle(support::Driver& game) {
    std::string url;
    game.stepUntil([&] {
        const Handle<Node> picture = scenes().findNode("/Launcher/ui");
        const Handle<ui::Image> title =
            picture ? picture->component<ui::ScenePanel>().content().findChild<ui::Image>("title") : nullptr;
        if (title) url = title->url();
        return !url.empty();
    });
    return url;
}

// The language is known once the record is read: the device's for a new player, else the one that the player chose.
TEST(Loading, TitlesTheStartPictureInThePlayersLanguage) {
    struct Case {
        const char* locale;
        int chosen;  ///< -1 for a new player
        const char* title;
    };
    for (const Case& each : {Case{"zh_CN", -1, "ui://Start/title1"}, Case{"en_GB", -1, "ui://Start/title0"},
                             Case{"en_GB", 1, "ui://Start/title1"}, Case{"zh_CN", 0, "ui://Start/title0"}}) {
        for (const char* file : {"PlayerData.data", "PlayerData.previous.data"}) {
            std::filesystem::remove(support::testDataFolder() / file);
        }
        if (each.chosen >= 0) {
            support::inOwnProcess(
                [&] { support::GameDriver game({}, [&](PlayerData& player) { player.language = each.chosen; }); });
        }
        support::inOwnProcess([&] {
            device().setLocale(each.locale);
            support::Driver game;
            EXPECT_EQ(startTitle(game), each.title) << each.locale << " " << each.chosen;
        });
    }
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
