#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "support/game/FightStart.h"

namespace GameWorld::GameScripts::GameObjects {
class MonsterObject;
}

namespace support {

/// A level scene with its test stage.
struct LevelScene {
    std::string name;  ///< for the test's name: letters and digits only
    int sid = 0;       ///< the scene "Levels_" + sid
    int level = 0;     ///< the stage of the plain chapter that is played in it
    int stage = 0;     ///< its test stage, a key of the wave library
};

inline void PrintTo(const LevelScene& scene, std::ostream* out) {
    *out << scene.name;
}

/// The scenes of the plain chapter's stages.
const std::vector<LevelScene>& levelScenes();

/// What a bullet shows where it strikes water.
inline constexpr int kWaterSplash = 3120;

/// Enters the riverside's stage with a diver alone as the plan, and steps until it has gone under. Null when it did
/// not.
platform::Ref<GameWorld::GameScripts::GameObjects::MonsterObject> enterBesideADiver(FightStart& fight);
/// Aims at the water where the diver swims, firing, until a bullet splashes there. False when none did in ten seconds.
bool shootWhereItWentUnder(FightStart& fight, GameWorld::GameScripts::GameObjects::MonsterObject& diver);

/// Enters the scene's stage with its test stage as the plan, and steps until it is in play.
bool enterLevelScene(FightStart& fight, const LevelScene& scene);

}  // namespace support
