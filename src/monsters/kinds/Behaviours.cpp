// The table of behaviours by "aitype": the built-in ones and any that a file registers.
#include <map>

#include "monsters/MonsterAiKinds.h"
#include "monsters/kinds/Balloon.h"
#include "monsters/kinds/BasketBoss.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Crab.h"
#include "monsters/kinds/FrozenPose.h"
#include "monsters/kinds/Garbage.h"
#include "monsters/kinds/Grape.h"
#include "monsters/kinds/GrassHider.h"
#include "monsters/kinds/GrownWeapons.h"
#include "monsters/kinds/Lemon.h"
#include "monsters/kinds/Pitaya.h"
#include "monsters/kinds/SmallKinds.h"
#include "monsters/kinds/Spring.h"
#include "monsters/kinds/StrawDance.h"
#include "monsters/kinds/Swimmer.h"
#include "monsters/kinds/Traps.h"
#include "monsters/kinds/TreasureBox.h"
#include "monsters/kinds/Watermelon.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

// One shared table handed out by reference, so what `registerBehaviour` writes is what
// `behaviourOf` finds. The built-in entries are in place before the first write, so a registration
// for one of their numbers replaces the built-in behaviour.
std::map<int, Behaviour>& behaviours() {
    // Built on first use, so that a file may register its own from a static's initialiser.
    static std::map<int, Behaviour> table{
        {AiType::SelfDestroyer, selfDestroyerBehaviour()},
        {AiType::Healer, healerBehaviour()},
        {AiType::Pitaya, pitayaBehaviour()},
        {AiType::Garbage, garbageBehaviour()},
        {AiType::Thicket, thicketBehaviour()},
        {AiType::Pumpkin, pumpkinBehaviour()},
        {AiType::Spawner, spawnerBehaviour()},
        {AiType::NailTrap, nailTrapBehaviour()},
        {AiType::Mine, mineBehaviour()},
        {AiType::SpringTrap, springTrapBehaviour()},
        {AiType::Crab, crabBehaviour()},
        {AiType::Bikini, bikiniBehaviour()},
        {AiType::HelmetBoss, helmetBossBehaviour()},
        {AiType::BalloonBoss, balloonBossBehaviour()},
        {AiType::DancingSpawner, dancingSpawnerBehaviour()},
        {AiType::Watermelon, watermelonBehaviour()},
        {AiType::Swimmer, swimmerBehaviour()},
        {AiType::GrassHider, grassHiderBehaviour()},
        {AiType::TreasureBox, treasureBoxBehaviour()},
        {AiType::Boomer, boomerBehaviour()},
        {AiType::FrozenPose, frozenPoseBehaviour()},
        {AiType::Grape, grapeBehaviour()},
        {AiType::Lemon, lemonBehaviour()},
        {AiType::BasketBoss, basketBossBehaviour()},
    };
    return table;
}

}  // namespace

const Behaviour& behaviourOf(int aiType) {
    // All its steps are empty and its flags false, which leaves the plain path everywhere. It is
    // static because a reference to it is returned.
    static const Behaviour plain;
    const std::map<int, Behaviour>& table = behaviours();
    // A lookup by `find` adds nothing, so unknown numbers do not fill the table with empty
    // entries.
    const auto found = table.find(aiType);
    // A map does not move its entries, so this reference outlives later registrations of other
    // numbers.
    return found != table.end() ? found->second : plain;
}

bool registerBehaviour(int aiType, const Behaviour& behaviour) {
    // Creates a missing entry or overwrites the present one in place: the last registration for a
    // number wins, and references already handed out show the new steps.
    behaviours()[aiType] = behaviour;
    return true;
}

}  // namespace GameWorld::GameScripts::GameObjects
