#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// One owned plot of the idle business.
class FruitsData : public Shared {
public:
    /// The hang income that the player's first planting credits at once, in seconds.
    static constexpr int kFirstPlantingCredit = 3 * 3600;

    FruitsData(int light, int time, int lv, int star, int starpor, int kiwitime, int kiwitype)
        : lv(lv), star(star), starpor(starpor), light(light), time(time), kiwitime(kiwitime), kiwitype(kiwitype) {}

    /// Plants the plot. The player's first planting also credits `kFirstPlantingCredit` of hang income.
    void active();

    int _startTime = 0;  ///< when the screen next plays the harvest; not saved
    int lv;              ///< the zombie's level
    int star;            ///< the zombie's stars
    int starpor;         ///< progress toward the next star
    int light;           ///< 1 once the plot exists
    int time;            ///< from when periods are counted; 0 until it is planted
    int kiwitime;        ///< its last kiwi roll or use
    int kiwitype;        ///< what grows on it: 0 nothing, 1 a kiwi, 2 a variation fruit
};

}  // namespace GameWorld::GameScripts::Manager
