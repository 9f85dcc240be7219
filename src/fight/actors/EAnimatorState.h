/*
 * Numbers the animator states and declares the lookup of their names. The values count up from
 * Idle at 0, so inserting or moving a state renumbers those after it and breaks the match with the
 * name table.
 */
#pragma once

#include <string_view>

#include "Game.h"

namespace GameWorld::GameScripts::GameObjects {

/// The values of an actor's animator parameter "State". Tables hold these numbers.
enum class EAnimatorState {
    // Also the answer for a name that belongs to no state.
    Null = -1,
    Idle,
    Emerge,
    Walk2,
    Walk,
    Attack_start,
    Hit2,
    Dead,
    Paralysis,
    Reload,
    Addup,
    Protective,
    Paralysis2,
    Idle2,
    Show,
    Change,
    Attack_loop,
    Attack_end,
    Catch,
    Elude_start,
    Elude_loop,
    Elude_end,
    Attack_start2,
    Attack_loop2,
    Attack_end2,
    Return2,
    GetUpProne,
    GetUpSupine,
    Unreal_start,
    Unreal_loop,
    Unreal_walk,
    Dodge_Left,
    Dodge_Right,
    Walk_anger,
    Born,
    Watch,
    Appear,
    Defense_Up,
    Defense_Up_end,
    Defense_Down,
    Defense_Down_end,
    Unreal_loopshow,
    Defense_Down_loop,
    Defense_Up_loop,
    Grass_Emerge,
    Throw,
    Run,
    Growths_left,
    Growths_right,
    Summon,
    Emerge2,
    Summon2,
    Falling,
    Weak,
    Diving_start,
    Diving_idle,
    Diving_watch,
    Diving_walk,
    Jump,
    Watch_loop,
    Watch_end,
    Summon3,
    Closeup,
    Dance,
    Dodge_Jump_Left,
    // Number 64, and the end mark for both the name table's size check and the name lookup's loop;
    // a state added after it must take over that role.
    Dodge_Jump_Right,
};

/// The name of its animator state and of its clip.
std::string_view nameOfState(EAnimatorState state);

}  // namespace GameWorld::GameScripts::GameObjects
