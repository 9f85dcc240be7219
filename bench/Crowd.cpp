// Forty zombies in the first level, without drawing. All are animated and find their way; eight are kept in the air.
#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/host/Frame.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Ragdoll.h"
#include "platform/scene/Node.h"

using namespace platform;

namespace {

constexpr int kZombies = 40;
constexpr int kLoose = 8;
constexpr int kPerRow = 8;
constexpr int kFrames = 3000;
constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerBlast = 100;
constexpr int kFramesPerTurn = 300;
constexpr int kWalkState = 3;
constexpr float kBlast = 8000;
constexpr Vec3 kWalk{0, 0, -8};

// The starting point is stored because the zombie moves afterwards, and both ends of its walk are
// measured from it.
struct Zombie {
    Vec3 home;
    Handle<NavigationAgent> agent;
    Handle<Ragdoll> ragdoll;
};

Zombie spawn(int number) {
    Node& root = assets().get<Template>("Actor/Prefabs/Monster/0/A_P_Monster_0_Root.prefab")->instantiate();
    // Integer division picks the row and the remainder the column: number 13 gives (1, 0, 11),
    // scaled to (1.1, 0, 12.1). Forty zombies fill five rows.
    root.setPosition(Vec3(number % kPerRow - kPerRow / 2, 0, 10 + number / kPerRow) * 1.1f);
    Node& body = root.child("Body");
    body.component<Animator>().setInt("State", kWalkState);

    const Zombie zombie{root.position(), body.addComponent<NavigationAgent>(), root.findComponentInChildren<Ragdoll>()};
    zombie.agent->speed = 1.2f;
    zombie.ragdoll->setMode(RagdollMode::Active);
    zombie.ragdoll->canDown = true;
    return zombie;
}

void direct(const std::vector<Zombie>& zombies, int frame) {
    // Frames 0 to 299 lead out and 300 to 599 lead back. At speed 1.2, those five seconds cover
    // about 6 of the 8 units, so the crowd turns before it arrives.
    const bool outward = frame / kFramesPerTurn % 2 == 0;
    for (const Zombie& zombie : zombies) zombie.agent->setDestination(outward ? zombie.home + kWalk : zombie.home);
    // Frame 0 passes too, so the first blast comes at once. Each blast hits the same first kLoose
    // zombies, so kZombies must not be less than kLoose.
    if (frame % kFramesPerBlast != 0) return;
    for (int number = 0; number < kLoose; ++number) {
        Muscle& hips = *zombies[number].ragdoll->muscles().front();
        hips.Hit(1, kUp * kBlast, hips.node().position());
    }
}

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    assets().loadSceneNow("Levels_1");
    // Timed before any zombie exists, so this first path query stays out of the frame times.
    fmt::print("navigation_bake_ms {:.1f}\n", millisecondsOf([] { walkStraight(kZero, kForward); }));

    std::vector<Zombie> zombies;
    for (int number = 0; number < kZombies; ++number) zombies.push_back(spawn(number));

    std::vector<double> frames;
    double loose = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Orders are given outside the timed call, so only runFrame is measured.
        direct(zombies, frame);
        frames.push_back(millisecondsOf([] { runFrame(kFrame); }));
        loose += std::ranges::count_if(zombies, [](const Zombie& zombie) { return zombie.ragdoll->isLoose(); });
    }
    // Sorting makes the middle element the median, which a few slow frames hardly shift.
    std::ranges::sort(frames);
    fmt::print("rigs40_ms {:.3f}\n", frames[kFrames / 2]);
    fmt::print("rigs40_loose {:.1f}\n", loose / kFrames);
}
