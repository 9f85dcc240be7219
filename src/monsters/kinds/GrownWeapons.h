#pragma once

#include <string>

#include "Game.h"
#include "fight/effects/EffectObject.h"
#include "platform/core/OrderedMap.h"

namespace platform {
class Animator;
class Node;
}  // namespace platform

namespace GameWorld::GameScripts::GameObjects {

/// The weapons that grow on the pumpkin (aiType 6) and the helmet boss (aiType 14), and breakable parts.
struct GrownWeapons {
    Handle<Node> l_w, r_w;                         ///< left and right weapon
    Handle<Animator> l_a, r_a;                     ///< their animators
    Handle<Node> l_e, r_e;                         ///< their growth effects
    OrderedMap<std::string, int> blowpum;          ///< hits left per weapon
    OrderedMap<std::string, float> PumBorkenData;  ///< "pumpkin broken data": points left per breakable part

    int helmet_skill = 0;   ///< the skill that waits for the weapons to grow
    int ReboundDamage = 0;  ///< of the bullets that the helmet sends back
    EffectLink ReboundEff;  ///< the shield of the helmet elude
};

struct Behaviour;
/// The pumpkin's and the helmet boss's steps.
Behaviour pumpkinBehaviour();
Behaviour helmetBossBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
