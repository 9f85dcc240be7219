// Random touches, keys, trips to the background, languages and clock jumps on the real game, from three saves.
#include <gtest/gtest.h>
#include <unistd.h>

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/LanguageList.h"
#include "data/player/PlayerData.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "soak/Soak.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/Panels.h"
#include "support/game/Player.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::FightStart;
using support::Player;
using Save = std::function<std::unique_ptr<FightStart>(const support::DriverOptions&)>;

constexpr int kLateLevel = 40;
constexpr int kLateGold = 2'000'000;
constexpr int kLateGems = 50'000;
/// A look for a way home after each minute of random play; a screen that none leaves within two minutes is stuck.
constexpr int kFramesBetweenLooks = 3600;
constexpr float kSecondsToGetHome = 120;
constexpr int kSecondsInADay = 86'400;
constexpr int kMostSessions = 3;
/// A chapter's map is the scene of this number plus the chapter's.
constexpr int kMapSceneBase = 100;
/// Far more than a seed's frames take under the sanitizers: a seed that runs longer has hung.
constexpr unsigned kSecondsForOneSeed = 600;

/// Each seed plays this many frames from its save; `OVERRIPE_SOAK_FRAMES` frames in all are shared among the seeds.
int64_t framesPerSeed() {
    return support::soakSetting("OVERRIPE_SOAK_FRAMES_PER_SEED", 6000);
}

int64_t framesInAll() {
    return support::soakSetting("OVERRIPE_SOAK_FRAMES", framesPerSeed());
}

std::unique_ptr<FightStart> earlySave(const support::DriverOptions& options) {
    return std::make_unique<FightStart>(FightStart::Newcomer{}, options);
}

std::unique_ptr<FightStart> middleSave(const support::DriverOptions& options) {
    return std::make_unique<FightStart>(options);
}

// Chapter 2 cleared as well, high in level and rich.
std::unique_ptr<FightStart> lateSave(const support::DriverOptions& options) {
    return std::make_unique<FightStart>(options, [](PlayerData& player) {
        const int stages = GlobalConfigManager::ChapterCfg2()->cfg[1].list.rowCount();
        player.chapterStar.push_back(std::vector<int>(stages, 3));
        player.chapter = 2 * kStagesPerChapter + stages;
        player.level = kLateLevel;
        player.Money = kLateGold;
        player.Diamonds = kLateGems;
    });
}

/// What no screen may ever show.
void expectNoNegativeBalance() {
    const PlayerData& player = *DataManager::player;
    EXPECT_GE(player.Money, 0) << "gold";
    EXPECT_GE(player.Diamonds, 0) << "gems";
    EXPECT_GE(player.power, 0) << "stamina";
    for (const auto& [id, count] : player.item) EXPECT_GE(count, 0) << "item " << id;
    if (const FightData* fight = DataManager::fight.get()) {
        EXPECT_GE(fight->Money, 0) << "the fight's gold";
        EXPECT_GE(fight->Money2, 0) << "the fight's shop coins";
    }
}

/// The buttons that close a screen, at any depth of it: some are not where the back key looks for them.
constexpr std::string_view kCloseButtons[] = {"m_close", "m_close2", "m_close3", "BtnBack"};

void collectButtons(ui::Object& object, std::vector<Handle<ui::Object>>& buttons) {
    if (!object.isShown()) return;
    if (dynamic_cast<ui::Button*>(&object)) buttons.emplace_back(object);
    if (auto* component = dynamic_cast<ui::Component*>(&object)) {
        for (const Handle<ui::Object>& child : component->children()) {
            if (child) collectButtons(*child, buttons);
        }
    }
}

/// The buttons of the screens that are shown, front screens last.
std::vector<Handle<ui::Object>> shownButtons() {
    std::vector<Handle<ui::Object>> buttons;
    for (const Handle<ui::Window>& window : ui::root().windows()) {
        if (window->isShownOnStage()) collectButtons(*window, buttons);
    }
    return buttons;
}

bool tapACloseButton(FightStart& game) {
    const std::vector<Handle<ui::Object>> buttons = shownButtons();
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
        if (!*button || std::ranges::find(kCloseButtons, (*button)->name()) == std::end(kCloseButtons)) continue;
        try {
            game.tap(support::touchPointOf(**button));
            return true;
        } catch (const std::runtime_error&) {
            // Covered or out of reach: the next one.
        }
    }
    return false;
}

/// A player who wants out: follows the finger, takes the ways on, closes screens and presses back. False when neither
/// the map nor a fight in play comes.
bool getHome(FightStart& game, Player& player) {
    for (float looked = 0; looked < kSecondsToGetHome; looked += 0.5f) {
        if (FightStart::isInPlay() || (PanelMgr::IsShow("DMainPanel") && player.goToTheMap())) return true;
        if (!player.followTheFinger() && !player.goOn() && !tapACloseButton(game)) game.back();
        game.stepSeconds(0.5f);
    }
    return false;
}

void changeLanguage(FightStart& game, platform::Random& chance) {
    if (FightManager::isFighting || !PanelMgr::IsShow("DMainPanel")) return;
    support::openPanel(game, "DLanguagePanel");
    const int languages = std::max(GlobalConfigManager::languageList()->list.size() - 1, 1);
    support::tapIfThere(game, "DLanguagePanel", fmt::format("m_list/{}", chance.below(0, languages)));
}

/// Taps one of the buttons that the screens show, where a finger can reach it; a finger that cannot taps the spot.
void tapAButton(FightStart& game, platform::Random& chance) {
    const std::vector<Handle<ui::Object>> buttons = shownButtons();
    if (buttons.empty()) return;
    ui::Object& button = *buttons[chance.below(0, int(buttons.size()))];
    try {
        game.tap(support::touchPointOf(button));
    } catch (const std::runtime_error&) {
        game.tap(button.toScreen(button.size() / 2.0f));
    }
}

/// A player on the map who picks an open stage of the chapter shown and taps Fight. Random touches seldom find a
/// stand on the map, so without this a save past the first lessons would hardly ever fight.
void headIntoAFight(Player& player, platform::Random& chance) {
    if (FightManager::isFighting || !PanelMgr::IsShow("DFightEnter")) return;
    const int shown = ChapterManager::_curSceneId - kMapSceneBase;
    const ChapterCfg::C_c_cfg* chapter = ChapterManager::getChapter(shown);
    if (!chapter) return;
    const int furthest = DataManager::player->chapter;
    const int open = furthest / kStagesPerChapter == shown ? furthest % kStagesPerChapter : chapter->list.rowCount();
    player.enterStage(shown * kStagesPerChapter + chance.between(1, std::max(open, 1)));
}

/// One random thing that a person, a phone or a night could do. Its own generator, so that the game's draws stay
/// the game's.
void doSomething(FightStart& game, Player& player, platform::Random& chance) {
    const Vec2 size = platform::screen().size();
    const auto anywhere = [&] { return Vec2{chance.real(0.0f, size.x), chance.real(0.0f, size.y)}; };
    const int roll = chance.below(0, 100);
    if (roll < 35) {
        game.tap(anywhere());
    } else if (roll < 53) {
        tapAButton(game, chance);
    } else if (roll < 55) {
        headIntoAFight(player, chance);
    } else if (roll < 65) {
        game.drag(anywhere(), anywhere(), chance.real(0.05f, 1.0f));
    } else if (roll < 74) {
        game.back();
    } else if (roll < 92) {
        game.step(chance.between(1, 180));
    } else if (roll < 95) {
        game.background();
        game.foreground(chance.real() < 0.5f ? chance.real(0.0f, 60.0f) : chance.real(0.0f, 3.0f * kSecondsInADay));
    } else if (roll < 97) {
        changeLanguage(game, chance);
    } else {
        // Forward by up to two days, or back by up to one, as a hand on the phone's clock would.
        const int64_t jump = chance.between(-kSecondsInADay, 2 * kSecondsInADay);
        platform::clocks().setWallClock(platform::clocks().localSeconds() + jump, platform::clocks().utcOffset());
    }
}

std::unique_ptr<FightStart> restart(const support::DriverOptions& options) {
    return std::make_unique<FightStart>(FightStart::Newcomer{}, options);
}

/// One start of the game, in a process of its own, that plays `frames` and then goes to the background, where the
/// phone ends it without a word, as phones do.
void playSession(const Save& start, uint64_t seed, int64_t frames) {
    support::inOwnProcess([&] {
        const std::unique_ptr<FightStart> game = start({.seed = seed});
        Player player(*game);
        platform::Random chance(seed);
        const int first = platform::clocks().frameCount();
        int nextLook = first + kFramesBetweenLooks;
        expectNoNegativeBalance();
        while (platform::clocks().frameCount() - first < frames) {
            doSomething(*game, player, chance);
            expectNoNegativeBalance();
            if (platform::clocks().frameCount() < nextLook) continue;
            ASSERT_TRUE(getHome(*game, player)) << "stuck on " << Player::whatIsShown() << "\n" << player.lastActions();
            nextLook = platform::clocks().frameCount() + kFramesBetweenLooks;
        }
        ASSERT_TRUE(getHome(*game, player)) << "stuck on " << Player::whatIsShown() << "\n" << player.lastActions();
        game->background();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
}

/// Plays one seed from the save, on a fresh data folder, in one to three sessions.
void playSeed(const Save& save, uint64_t seed, int64_t frames) {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string hint =
        support::repeatHint("RandomPlay." + test, seed, " OVERRIPE_SOAK_FRAMES_PER_SEED=" + std::to_string(frames));
    SCOPED_TRACE(hint);
    const support::HintOnDeath onDeath(hint, kSecondsForOneSeed);
    std::filesystem::remove_all(support::testDataFolder());
    const int sessions = platform::Random(seed).between(1, kMostSessions);
    for (int session = 0; session < sessions && !testing::Test::HasFailure(); ++session) {
        SCOPED_TRACE(fmt::format("session {} of {}", session + 1, sessions));
        playSession(session == 0 ? save : restart, seed * kMostSessions + uint64_t(session), frames / sessions);
    }
}

void playFrom(const Save& save) {
    const int64_t perSeed = framesPerSeed();
    const uint64_t first = support::soakSeed();
    for (int64_t frames = framesInAll(), seed = first; frames > 0 && !testing::Test::HasFailure();
         frames -= perSeed, ++seed) {
        playSeed(save, seed, std::min(frames, perSeed));
    }
}

TEST(RandomPlay, FromAnEarlySave) {
    playFrom(earlySave);
}

TEST(RandomPlay, FromAMiddleSave) {
    playFrom(middleSave);
}

TEST(RandomPlay, FromALateSave) {
    playFrom(lateSave);
}

}  // namespace
}  // namespace GameWorld
