/*
 * Maps an animator state to its name through a table indexed by the state's number. The size check
 * ties the table's length to the last state, but the order has to be kept by hand.
 */
#include "fight/actors/EAnimatorState.h"

#include <array>

namespace GameWorld::GameScripts::GameObjects {
namespace {

// clang-format off
constexpr std::array kNames = {
    "Idle", "Emerge", "Walk2", "Walk", "Attack_start", "Hit2", "Dead", "Paralysis", "Reload", "Addup", "Protective",
    "Paralysis2", "Idle2", "Show", "Change", "Attack_loop", "Attack_end", "Catch", "Elude_start", "Elude_loop",
    "Elude_end", "Attack_start2", "Attack_loop2", "Attack_end2", "Return2", "GetUpProne", "GetUpSupine", "Unreal_start",
    "Unreal_loop", "Unreal_walk", "Dodge_Left", "Dodge_Right", "Walk_anger", "Born", "Watch", "Appear", "Defense_Up",
    "Defense_Up_end", "Defense_Down", "Defense_Down_end", "Unreal_loopshow", "Defense_Down_loop", "Defense_Up_loop",
    "Grass_Emerge", "Throw", "Run", "Growths_left", "Growths_right", "Summon", "Emerge2", "Summon2", "Falling", "Weak",
    "Diving_start", "Diving_idle", "Diving_watch", "Diving_walk", "Jump", "Watch_loop", "Watch_end", "Summon3",
    "Closeup", "Dance", "Dodge_Jump_Left", "Dodge_Jump_Right",
};
// clang-format on
static_assert(kNames.size() == static_cast<size_t>(EAnimatorState::Dodge_Jump_Right) + 1);

}  // namespace

std::string_view nameOfState(EAnimatorState state) {
    // Null is -1 and has no entry, so it is answered first. Walk, number 3, gives "Walk"; a number
    // past the last state makes at() throw std::out_of_range.
    return state == EAnimatorState::Null ? "Null" : kNames.at(static_cast<size_t>(state));
}

}  // namespace GameWorld::GameScripts::GameObjects
