/*
 * Starts fights in the plain chapter's scenes on a chosen test stage. The stage's configuration is
 * rewritten first and the fight entered after; the diver's helpers build on that, one waiting for
 * the dive and the other firing at the monster it returned.
 */
#include "support/game/LevelScenes.h"

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Swimmer.h"
#include "support/game/MonsterKinds.h"

namespace support {

using namespace GameWorld;
using GameWorld::GameScripts::Manager::FightManager;

const std::vector<LevelScene>& levelScenes() {
    // The order matters: the diver's fight takes its level from the first entry.
    static const std::vector<LevelScene> scenes = {
        {.name = "Riverside", .sid = 2, .level = 1, .stage = 3120},
        {.name = "VillageStreet", .sid = 3, .level = 2, .stage = 3121},
        {.name = "Market", .sid = 4, .level = 3, .stage = 3122},
    };
    return scenes;
}

namespace {

constexpr int kRiversideDiver = 3123;

}  // namespace

Ref<MonsterObject> enterBesideADiver(FightStart& fight) {
    if (!enterLevelScene(fight, {.level = levelScenes().front().level, .stage = kRiversideDiver})) return nullptr;
    Ref<MonsterObject> diver;
    const bool under = fight.idleUntil(
        [&] {
            // Looked up anew at each step, since the monster may not have appeared yet; the last
            // one found is kept if the list empties.
            const auto living = KindFight::livingMonsters();
            if (!living.empty()) diver = living.front();
            return diver && diver->swimmer().Swimming;
        },
        30);
    return under ? diver : nullptr;
}

bool shootWhereItWentUnder(FightStart& fight, MonsterObject& diver) {
    constexpr float kLook = 0.1f;
    // Aims again every 0.1 seconds to follow the swimmer, and gives up early if it dies.
    for (float aimed = 0; aimed < 10 && !diver.isDead; aimed += kLook) {
        fight.aimAt(diver.getCurPosition());
        fight.stepSeconds(kLook);
        if (EffectsManager::HasIdEff(0, kWaterSplash)) return true;
    }
    return false;
}

bool enterLevelScene(FightStart& fight, const LevelScene& scene) {
    // A reference into the shared table, so the new plan outlasts this call. Riverside's row
    // becomes {0, 3120, 1}.
    auto& stage = GlobalConfigManager::ChapterCfg2()->cfg[kPlainChapter].list[scene.level];
    stage.randlist = {};
    stage.reflist = FloatRows({FloatList{}, FloatList({0, float(scene.stage), 1})});
    GameWorld::GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    FightManager::enter(kPlainChapter, scene.level, 1);
    return fight.stepUntil(FightStart::isInPlay, 60);
}

}  // namespace support
