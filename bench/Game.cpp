// The game's figures, each measured on the real game and content in a process of its own, since a process boots one
// game. Each measure is a benchmark whose figures are its counters, and each of its runs starts the program again to
// measure. Without arguments the program runs each benchmark as a child of itself, several times, and prints the
// medians.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "data/player/Ids.h"
#include "fight/actors/PlayerObject.h"
#include "fight/components/PuppetComponent.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "frame/scenes/CameraManager.h"
#include "meta/ChapterManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/Input.h"
#include "platform/host/Screen.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/Camera.h"
#include "platform/render/Gpu.h"
#include "platform/scene/Node.h"
#include "support/TestFolder.h"
#include "support/game/FightStart.h"
#include "support/game/Player.h"
#include "ui/PanelMgr.h"

namespace fs = std::filesystem;
using namespace GameWorld;
using GameWorld::GameScripts::Manager::FightManager;
using GameWorld::GameScripts::Manager::MonsterManager;
using GameWorld::GameScripts::Manager::TalentManager;
using platform::Vec2;
using platform::Vec3;

namespace {

using Clock = std::chrono::steady_clock;
using Figures = std::map<std::string, double>;

// The tomato brute, whom stage 2-1 itself sends.
constexpr int kBrute = 2075;
constexpr int kCrowd = 40, kBigCrowd = 160;
constexpr int kLoose = 8;
constexpr int kStage = 1;
// The wave plan is not played: the crowd is kept up by hand, so one wave is enough to hold the fight open.
constexpr int kWaves = 1;
constexpr float kWaveSeconds = 3, kWarmUpSeconds = 5;
constexpr int kPlayerHp = 1'000'000'000;
// A frame of the headless host, as a display paces them.
constexpr int kFramesPerSecond = 60;
constexpr int kMeasuredFrames = kFramesPerSecond * 30;
constexpr int kDrawnFrames = kFramesPerSecond * 5;
// The crowd is what stands within this reach of the player, all of it.
constexpr float kCrowdReach = 200, kCrowdHeight = 50;
constexpr int kAnyCamp = 0;
// At most this many come in one frame, as a wave's spawns do.
constexpr int kSpawnsPerFrame = 2;
constexpr float kNearest = 8, kFarthest = 24, kSpread = 1.0f;
// Added to a blast's own force; the brute lies loose until it has got up again.
constexpr float kBlast = 10;
// The finger aims a metre up the brute, moves at most this share of the screen's width a frame, and is lifted and put
// back in the middle when it would leave this share of the screen round the middle.
constexpr float kAimHeight = 1, kDragPerFrame = 0.05f, kFingerRoom = 0.45f;
constexpr float kLeastSensitivity = 0.01f;
constexpr int kFirstFight = 5, kLastFight = 30;
constexpr int kStamina = 1000;
constexpr float kLongestFight = 600;
constexpr double kKilobyte = 1024.0;
constexpr double kMegabyte = kKilobyte * kKilobyte;
constexpr double kMillisecondsPerSecond = 1000;
constexpr double kPercent = 100;
constexpr int kRuns = 3;
constexpr float kMostStartSeconds = 30;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double percentile(std::vector<double> values, double part) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, size_t(double(values.size()) * part))];
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * kKilobyte / kMegabyte;  // counted in kilobytes
}

bool isLive(const MonsterObject& monster) {
    return !monster.isDead && !monster.isDisposed && monster.isInitized;
}

Handle<platform::Ragdoll> ragdollOf(const MonsterObject& monster) {
    return monster.puppetComponent ? monster.puppetComponent->puppetController : nullptr;
}

/// The fight of stage 2-1 with a crowd kept at its size: a held finger that drags the view onto the nearest zombie,
/// so the gun fires steadily, and zombies thrown down until enough lie loose.
class Crowd {
public:
    explicit Crowd(int size) : size_(size) {
        if (!fight_.enterStage(kStage, kWaves)) throw std::runtime_error("stage 2-1 did not start");
        screen_ = platform::screen().size();
        finger_ = screen_ / 2.0f;
        // No blow of a crowd this size then ends the fight.
        FightManager::_player->_att[FightObject::kMaxHp] = kPlayerHp;
        // The stage's own wave comes in first, and counts toward the crowd.
        fight_.stepSeconds(kWaveSeconds);
        for (int frame = 0; frame < int(kWarmUpSeconds * kFramesPerSecond); ++frame) play(false);
    }

    /// One frame of the fight, drawn or not; answers how long the game took over it.
    double play(bool isDrawn) {
        tend();
        const Clock::time_point start = Clock::now();
        fight_.host().step(isDrawn);
        return millisecondsSince(start);
    }

    int loose() const { return loose_; }
    int alive() const { return alive_; }
    int spawns() const { return spawns_; }

private:
    /// What a frame's player and crowd do: spawns, the finger, the throws.
    void tend() {
        PlayerObject& player = *FightManager::_player;
        TalentManager::updateHp(TalentManager::maxHp());
        const std::vector<Ref<MonsterObject>> monsters =
            FightManager::GetMonstersByRadius(player.getCurPosition(), kCrowdReach, kCrowdHeight, kAnyCamp);
        std::vector<Ref<MonsterObject>> live;
        loose_ = 0;
        for (const Ref<MonsterObject>& monster : monsters) {
            if (isLive(*monster)) live.push_back(monster);
            const Handle<platform::Ragdoll> ragdoll = ragdollOf(*monster);
            if (ragdoll && ragdoll->isLoose()) ++loose_;
        }
        // Those still coming in are not found around the player yet.
        std::erase_if(spawned_,
                      [](const Ref<MonsterObject>& monster) { return monster->isDead || monster->isDisposed; });
        std::set<const MonsterObject*> alive;
        for (const Ref<MonsterObject>& monster : spawned_) alive.insert(monster.get());
        for (const Ref<MonsterObject>& monster : monsters) {
            if (!monster->isDead && !monster->isDisposed) alive.insert(monster.get());
        }
        for (int spawn = 0; spawn < std::min(kSpawnsPerFrame, size_ - int(alive.size())); ++spawn) {
            spawned_.push_back(MonsterManager::CreateMonsterByid(kBrute, false, spawnPoint(player), {}));
            ++spawns_;
        }
        alive_ = int(alive.size());
        throwDown(live);
        aimAt(live, player);
    }

    Vec3 spawnPoint(const PlayerObject& player) {
        const Vec3 ahead = player.loadObject ? player.loadObject->forward() : platform::kForward;
        const float angle = platform::rng().real(-kSpread, kSpread);
        const Vec3 way = glm::angleAxis(angle, platform::kUp) * glm::normalize(Vec3(ahead.x, 0, ahead.z));
        return player.getCurPosition() + way * platform::rng().real(kNearest, kFarthest);
    }

    /// Blows zombies up, as a blast does, until enough lie loose.
    void throwDown(const std::vector<Ref<MonsterObject>>& live) {
        for (const Ref<MonsterObject>& monster : live) {
            if (loose_ >= kLoose) return;
            const Handle<platform::Ragdoll> ragdoll = ragdollOf(*monster);
            if (!monster->isActivePuppet || !ragdoll || ragdoll->isLoose()) continue;
            monster->puppetComponent->BlowUp(platform::kUp, kBlast);
            ++loose_;
        }
    }

    /// Keeps the finger down and drags it a little each frame toward the nearest live zombie.
    void aimAt(const std::vector<Ref<MonsterObject>>& live, const PlayerObject& player) {
        const Handle<platform::Camera> camera = CameraManager::MainCamera();
        if (!isHolding_) {
            finger_ = screen_ / 2.0f;
            platform::input().queueTouch(0, platform::TouchPhase::Began, finger_);
            isHolding_ = true;
            return;
        }
        const auto nearest = std::ranges::min_element(live, {}, [&](const Ref<MonsterObject>& monster) {
            return distance(monster->getCurPosition(), player.getCurPosition());
        });
        if (!camera || nearest == live.end()) return;
        const platform::Node& eye = camera->node();
        const Vec3 look = eye.forward();
        const Vec3 toward = normalized((*nearest)->getCurPosition() + Vec3(0, kAimHeight, 0) - eye.position());
        const float yaw = glm::degrees(std::atan2(toward.x, toward.z) - std::atan2(look.x, look.z));
        const float pitch =
            glm::degrees(std::asin(std::clamp(toward.y, -1.0f, 1.0f)) - std::asin(std::clamp(look.y, -1.0f, 1.0f)));
        const float perPixel = std::max(GunManager::Instance().touchSensitivity, kLeastSensitivity);
        const Vec2 reach(screen_.x * kDragPerFrame);
        const Vec2 step = glm::clamp(Vec2(std::remainder(yaw, 360.0f), pitch) / perPixel, -reach, reach);
        if (glm::any(glm::greaterThan(glm::abs(finger_ + step - screen_ / 2.0f), screen_ * kFingerRoom))) {
            platform::input().queueTouch(0, platform::TouchPhase::Ended, finger_);
            isHolding_ = false;
            return;
        }
        finger_ += step;
        platform::input().queueTouch(0, platform::TouchPhase::Moved, finger_);
    }

    support::FightStart fight_;
    int size_;
    Vec2 screen_;
    Vec2 finger_;
    bool isHolding_ = false;
    std::vector<Ref<MonsterObject>> spawned_;
    int loose_ = 0;
    int alive_ = 0;
    int spawns_ = 0;
};

Figures fight(int size) {
    Crowd crowd(size);
    std::vector<double> frames;
    frames.reserve(kMeasuredFrames);
    const int spawnedBefore = crowd.spawns();
    double alive = 0, loose = 0;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        frames.push_back(crowd.play(false));
        alive += crowd.alive();
        loose += crowd.loose();
    }
    const std::string name = fmt::format("fight{}", size);
    fmt::print(stderr, "{}: {:.1f} monsters and {:.1f} loose ragdolls on average, {} spawned\n", name,
               alive / kMeasuredFrames, loose / kMeasuredFrames, crowd.spawns() - spawnedBefore);
    Figures figures{{name + "_ms", median(frames)}};
    // Spawns are included: they are part of a fight.
    if (size == kCrowd) figures[name + "_p99_ms"] = percentile(frames, 0.99);
    return figures;
}

Figures render() {
    Crowd crowd(kCrowd);
    std::vector<double> frames;
    frames.reserve(kDrawnFrames);
    for (int frame = 0; frame < kDrawnFrames; ++frame) frames.push_back(crowd.play(true));
    const platform::gpu::DrawStats drawn = platform::gpu::stats();
    return {{"draw_calls", drawn.drawCalls},
            {"triangles", drawn.triangles},
            {"render_fps", kMillisecondsPerSecond / median(frames)},
            {"peak_mb", peakMegabytes()}};
}

/// Plays stage 2-1 again and again, from the lobby until the lobby's map is back.
Figures growth() {
    support::FightStart game({}, [](support::GameDriver::PlayerData& player) { player.power = kStamina; });
    const auto backOnTheMap = [&] {
        game.answerStageScreens();
        return !FightManager::isFighting && PanelMgr::IsShow("DMainPanel") && ChapterManager::_camera;
    };
    double first = 0;
    for (int fight = 1; fight <= kLastFight; ++fight) {
        if (!game.enterStage(kStage) || !game.playUntil(backOnTheMap, kLongestFight)) {
            throw std::runtime_error(
                fmt::format("fight {} did not end on the map: {}", fight, support::Player::whatIsShown()));
        }
        if (fight == kFirstFight) first = double(mallinfo2().uordblks);
    }
    return {{"growth_percent", (double(mallinfo2().uordblks) / first - 1) * kPercent}};
}

/// Writes a veteran's data folder into `folder`, for a start that finds one.
Figures veteran(const fs::path& folder) {
    { const support::FightStart game; }  // leaving saves
    fs::copy(support::testDataFolder(), folder, fs::copy_options::recursive);
    return {};
}

/// From the start of the process to the main menu over its map, on a veteran's data folder, with frames paced at 60 a
/// second as a display would pace them.
Figures start(const fs::path& folder) {
    const Clock::time_point begun = Clock::now();
    fs::copy(folder, support::testDataFolder(), fs::copy_options::recursive);
    support::Driver driver;
    const auto shown = [] { return PanelMgr::IsShow("DMainPanel") && support::FightStart::isLobbySettled(); };
    for (int frame = 1; !shown(); ++frame) {
        if (frame > kMostStartSeconds * kFramesPerSecond) throw std::runtime_error("the main menu did not come");
        driver.step();
        std::this_thread::sleep_until(begun + std::chrono::microseconds(frame * 1'000'000 / kFramesPerSecond));
    }
    // The process itself started earlier than this function.
    return {{"start_s", millisecondsSince(begun) / kMillisecondsPerSecond}};
}

Figures measure(const std::vector<std::string>& what) {
    if (what[0] == "fight") return fight(std::stoi(what.at(1)));
    if (what[0] == "render") return render();
    if (what[0] == "growth") return growth();
    if (what[0] == "veteran") return veteran(what.at(1));
    if (what[0] == "start") return start(what.at(1));
    throw std::runtime_error("no such measure: " + what[0]);
}

/// Runs a measure in a process of its own; answers its figures.
Figures measureAlone(const std::string& arguments) {
    const std::string command = fmt::format("'{}' {}", (support::buildFolder() / "bench_game").string(), arguments);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start " + command);
    Figures figures;
    char name[64];
    double value = 0;
    while (fscanf(pipe, "%63s %lf", name, &value) == 2) figures[name] = value;
    if (pclose(pipe) != 0) throw std::runtime_error(command + " failed");
    return figures;
}

// Whether a benchmark of this process failed, for its exit code.
bool hasFailed = false;

using Run = std::function<Figures(const benchmark::State&)>;
using Seconds = std::function<double(const benchmark::State&, const Figures&)>;

double secondsOf(double milliseconds) {
    return std::chrono::duration<double>(std::chrono::duration<double, std::milli>(milliseconds)).count();
}

/// Registers a benchmark whose every run is one iteration: `run` measures, in a process of its own, and its figures
/// become the counters; `seconds`, where it is given, picks the time that the library reports in place of the clock's.
benchmark::internal::Benchmark* add(const char* name, const Run& run, const Seconds& seconds,
                                    benchmark::TimeUnit unit) {
    benchmark::internal::Benchmark* added = benchmark::RegisterBenchmark(name, [run, seconds](benchmark::State& state) {
        Figures figures;
        for (auto _ : state) {
            try {
                figures = run(state);
            } catch (const std::exception& failure) {
                hasFailed = true;
                state.SkipWithError(failure.what());
                break;
            }
            if (seconds) state.SetIterationTime(seconds(state, figures));
        }
        for (const auto& [figure, value] : figures) state.counters[figure] = value;
    });
    added->Iterations(1)->Unit(unit);
    if (seconds) return added->UseManualTime();
    return added->UseRealTime();
}

/// The measures, as benchmarks named fight/40, fight/160, render, start and growth. The time of a fight or of the
/// drawing is its median frame, that of the start the start itself.
void registerBenchmarks() {
    const auto fightRun = [](const benchmark::State& state) {
        return measureAlone(fmt::format("fight {}", state.range(0)));
    };
    const auto fightFrame = [](const benchmark::State& state, const Figures& figures) {
        return secondsOf(figures.at(fmt::format("fight{}_ms", state.range(0))));
    };
    add("fight", fightRun, fightFrame, benchmark::kMillisecond)->Arg(kCrowd)->Arg(kBigCrowd);
    add(
        "render", [](const benchmark::State&) { return measureAlone("render"); },
        [](const benchmark::State&, const Figures& figures) { return 1 / figures.at("render_fps"); },
        benchmark::kMillisecond);
    const auto startRun = [](const benchmark::State&) {
        const fs::path folder = support::testFolder() / "veteran";
        // Written once for all the starts of this process.
        if (!fs::exists(folder)) measureAlone(fmt::format("veteran '{}'", folder.string()));
        return measureAlone(fmt::format("start '{}'", folder.string()));
    };
    add(
        "start", startRun, [](const benchmark::State&, const Figures& figures) { return figures.at("start_s"); },
        benchmark::kSecond);
    add(
        "growth", [](const benchmark::State&) { return measureAlone("growth"); }, {}, benchmark::kSecond);
}

// The numbers of a run in the library's JSON that are its own, not counters.
const std::set<std::string> kRunFields{"family_index", "per_family_instance_index",
                                       "repetitions",  "repetition_index",
                                       "threads",      "iterations",
                                       "real_time",    "cpu_time"};

/// Runs one benchmark in a child process, which is the library's runner, and answers the counters that it reported.
Figures runBenchmark(const std::string& benchmark) {
    const std::string command = fmt::format("'{}' --benchmark_filter='^{}/' --benchmark_format=json",
                                            (support::buildFolder() / "bench_game").string(), benchmark);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start " + command);
    std::string output;
    std::array<char, BUFSIZ> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), read);
    if (pclose(pipe) != 0) throw std::runtime_error(command + " failed");
    Figures figures;
    const nlohmann::json report = nlohmann::json::parse(output);
    for (const nlohmann::json& run : report.at("benchmarks")) {
        if (run.value("error_occurred", false)) {
            throw std::runtime_error(command + ": " + run.value("error_message", ""));
        }
        for (const auto& [name, value] : run.items()) {
            if (value.is_number() && !kRunFields.contains(name)) figures[name] = value.get<double>();
        }
    }
    if (figures.empty()) throw std::runtime_error(command + " ran no benchmark");
    return figures;
}

void print(const std::string& name, double value) {
    if (value == std::round(value)) return fmt::print("{} {:.0f}\n", name, value);
    fmt::print("{} {:.3f}\n", name, value);
}

void printMedians(const std::vector<Figures>& runs) {
    std::map<std::string, std::vector<double>> values;
    for (const Figures& run : runs) {
        for (const auto& [name, value] : run) values[name].push_back(value);
    }
    for (const auto& [name, all] : values) print(name, median(all));
}

int runAll() {
    const char* asked = std::getenv("OVERRIPE_BENCH_RUNS");
    const int runs = std::max(1, asked ? std::atoi(asked) : kRuns);
    std::vector<Figures> fights40, fights160, renders, starts;
    for (int run = 0; run < runs; ++run) {
        fights40.push_back(runBenchmark(fmt::format("fight/{}", kCrowd)));
        fights160.push_back(runBenchmark(fmt::format("fight/{}", kBigCrowd)));
        renders.push_back(runBenchmark("render"));
    }
    for (int run = 0; run < runs * 2 + 1; ++run) starts.push_back(runBenchmark("start"));
    printMedians(fights40);
    printMedians(fights160);
    printMedians(renders);
    printMedians(starts);
    printMedians({runBenchmark("growth")});
    return 0;
}

/// The library's runner, with its options.
int runBenchmarks(int argc, char** argv) {
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return hasFailed ? 1 : 0;
}

}  // namespace

// Without arguments, the medians of several runs of each benchmark; with a measure's name and arguments (fight 160),
// that measure, printed as "name value" lines; with options, the library's runner.
int main(int argc, char** argv) {
    using namespace platform;
    Log::setEcho(Log::Echo::Nothing);
    const Log::Listener failures([](const LogEntry& entry) {
        if (entry.isFailure) fmt::print(stderr, "{}\n", entry.message);
    });
    try {
        if (argc == 1) return runAll();
        if (argv[1][0] == '-') return runBenchmarks(argc, argv);
        for (const auto& [name, value] : measure({argv + 1, argv + argc})) print(name, value);
        std::fflush(stdout);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
