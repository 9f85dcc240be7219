// The game killed without warning while it writes its records, and started again.
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/GlobalFunction.h"
#include "meta/DataManager.h"
#include "platform/core/Random.h"
#include "soak/Soak.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

namespace fs = std::filesystem;

/// Enough stock that a write takes a while, so that kills land inside one.
constexpr int kItemKinds = 2000;
constexpr int kMostMicrosecondsToKill = 20'000;
constexpr int kNothing = -1;

int64_t kills() {
    return support::soakSetting("OVERRIPE_SOAK_KILLS", 20);
}

void say(int pipe, const std::string& line) {
    const std::string whole = line + '\n';
    if (write(pipe, whole.data(), whole.size()) != ssize_t(whole.size())) _exit(EXIT_FAILURE);
}

/// A start of the game that says what it found, then saves both records, each time with one more coin in both
/// purses, saying when it begins each round, until it is killed.
[[noreturn]] void startAndSaveForever(int pipe, bool isFirst) {
    std::optional<support::GameDriver> game;
    if (isFirst) {
        game.emplace(support::DriverOptions{.scene = support::kEmptyScene}, [](PlayerData& player) {
            for (int16_t id = 1; id <= kItemKinds; ++id) player.item[id] = id;
        });
    } else {
        game.emplace(support::DriverOptions{.scene = support::kEmptyScene});
    }
    const Ref<PlayerData>& player = DataManager::player;
    Ref<FightData>& fight = DataManager::fight;
    say(pipe, fmt::format("found {} {}", player->Money, fight ? fight->Money : kNothing));
    if (!fight) {
        fight = makeRef<FightData>();
        fight->version = GlobalFunction::getFightVersion();
        fight->chapter = 2;
        fight->chapter_level = 1;
    }
    for (int round = std::max(player->Money, fight->Money) + 1;; ++round) {
        player->Money = fight->Money = round;
        say(pipe, fmt::format("begin {}", round));
        DataManager::saveData(true);
        DataManager::saveFightData();
    }
}

struct Rounds {
    int player, fight;
};

/// A start of the game in a process of its own, which the test kills.
class Start {
public:
    explicit Start(bool isFirst) {
        int ends[2];
        if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        support::testFolder();  // Made now, so that every start shares it.
        std::fflush(nullptr);
        id_ = fork();
        if (id_ == 0) {
            close(ends[0]);
            startAndSaveForever(ends[1], isFirst);
        }
        close(ends[1]);
        pipe_ = ends[0];
    }
    ~Start() {
        if (id_ > 0) kill(id_, SIGKILL), waitpid(id_, nullptr, 0);
        close(pipe_);
    }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    /// The next line it said. Throws when it ended or took a minute.
    std::string nextLine() {
        while (true) {
            if (const size_t end = said_.find('\n'); end != std::string::npos) {
                std::string line = said_.substr(0, end);
                said_.erase(0, end + 1);
                if (line.starts_with("begin ")) lastRound_ = std::atoi(line.c_str() + 6);
                return line;
            }
            pollfd waiting{pipe_, POLLIN, 0};
            char block[4096];
            const ssize_t count = poll(&waiting, 1, 60'000) == 1 ? read(pipe_, block, sizeof(block)) : -1;
            if (count <= 0) throw std::runtime_error("the game ended or fell silent before it said a line");
            said_.append(block, count);
        }
    }

    /// Kills it, then answers the last round that it began.
    int killAndTellTheLastRound() {
        kill(id_, SIGKILL);
        waitpid(std::exchange(id_, 0), nullptr, 0);
        char block[4096];
        for (ssize_t count; (count = read(pipe_, block, sizeof(block))) > 0;) said_.append(block, count);
        while (said_.find('\n') != std::string::npos) nextLine();
        return lastRound_;
    }

private:
    pid_t id_ = 0;
    int pipe_ = -1;
    std::string said_;
    int lastRound_ = kNothing;
};

// Whatever the moment of the kill, the next start finds the round that was being written, or the one before it, in
// both records, and sets nothing aside as damaged.
TEST(KilledWhileSaving, TheNextStartHasTheLastOrTheLastButOneRecord) {
    const uint64_t seed = support::soakSeed();
    SCOPED_TRACE(support::repeatHint("KilledWhileSaving.*", seed, " OVERRIPE_SOAK_KILLS=" + std::to_string(kills())));
    platform::Random chance(seed);
    // What each record held at the last start, and the last round begun since.
    Rounds held{kNothing, kNothing};
    int last = kNothing;
    for (int64_t kill = 0; kill <= kills() && !testing::Test::HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("after {} kills", kill));
        Start start(kill == 0);
        Rounds found{kNothing, kNothing};
        const std::string said = start.nextLine();
        ASSERT_EQ(std::sscanf(said.c_str(), "found %d %d", &found.player, &found.fight), 2) << said;
        if (kill > 0) {
            // The round being written when the kill came, or the one that was written before it.
            const Rounds before = last == std::max(held.player, held.fight) + 1 ? held : Rounds{last - 1, last - 1};
            EXPECT_TRUE(found.player == last || found.player == before.player)
                << "the player record holds round " << found.player << " of " << last;
            EXPECT_TRUE(found.fight == last || found.fight == before.fight)
                << "the resume record holds round " << found.fight << " of " << last;
            for (const auto& entry : fs::directory_iterator(support::testDataFolder())) {
                EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
            }
        }
        held = found;
        if (kill == kills()) break;
        ASSERT_EQ(start.nextLine().rfind("begin ", 0), 0u);
        std::this_thread::sleep_for(std::chrono::microseconds(chance.below(0, kMostMicrosecondsToKill)));
        last = start.killAndTellTheLastRound();
    }
}

}  // namespace
}  // namespace GameWorld
