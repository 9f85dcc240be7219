#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// The daily sign-in: one pass over the table's days, at most one on each calendar day. Days count from 1.
class SigninManager {
public:
    /// The numbers are pages of the sign-in screen's button.
    enum DayState : int { Claimable, Claimed, Tomorrow, Later };

    static DayState canGetAwd(int day);
    /// Pays the day, if it is claimable.
    static void getAward(int day);
    /// The red dot: some day is claimable.
    static bool hasRead();
};

}  // namespace GameWorld::GameScripts::Manager
