#pragma once

namespace GameWorld::GameScripts::GameObjects {

/// A monster that a spring trap has launched.
struct SpringState {
    bool IsSpringTrigg = false;
    int springDamage = 0;      ///< dealt to those it lands among
    int springrealDamage = 0;  ///< taken itself when it lands
    bool begCheck = false;     ///< the landing test is armed, a moment after the launch
};

struct Behaviour;
/// The thicket monster's steps: it watches from hiding and, launched, flies.
Behaviour thicketBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
