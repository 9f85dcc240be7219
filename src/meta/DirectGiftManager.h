#pragma once

#include "Game.h"
#include "data/config/ShopCfg.h"

namespace GameWorld::GameScripts::Manager {

/// Counts and grants the direct gifts. A step of one is named by its `Kind`, a week index and its level; one that the
/// table lacks answers 0 and grants nothing.
class DirectGiftManager {
public:
    enum Kind { FirstTime = 1, Daily, Weekly };
    /// Element 1 of a step's `price`.
    enum TakenBy { ByVideo = 5, ByProduct, ByClaim };

    /// The kind's row, or null.
    static const ShopCfg::C_s_immbuy2* getImmCfgByType(int kind);
    /// Today's weekday from Monday 1 for the daily gifts, and 1 for the others.
    static int getWeekIndex(int kind);

    /// Counts one take.
    static void saveBuyNum(int kind, int week, int level);
    /// The takes counted in this period, of one step and of the whole kind.
    static int getSingleGiftNum(int kind, int week, int level);
    static int getGiftTypeNum(int kind);
    /// The takes that are still allowed.
    static int getBuyNum(int kind, int week, int level);
    /// Forgets the takes of `kind`; for kind 0, those of the weekly gifts if `week`, and else of the daily ones.
    static void clearData(bool week, int kind = 0);

    /// Grants a step without counting it. A first-time step is granted once, and only after some product.
    static void addAward(int kind, int week, int level);
    /// Counts and grants the step whose video was watched.
    static void voideBack(int adId);
    /// Counts a step that the shop grants.
    static void BuyBack(const ShopCfg::C_s_immbuy2_level& record);

    /// Whether any product was ever granted.
    static bool isRecharged();
    static bool isGetFirstAwd(int level);
    static bool isGetAllFirstAwd();
    /// The red dot: whether a first-time step or a video waits, in this kind or in any.
    static bool hasRead(int kind);
    static bool hasRead();

private:
    static inline OrderedMap<int, const ShopCfg::C_s_immbuy2*> reflectCfg;
};

}  // namespace GameWorld::GameScripts::Manager
