#pragma once

#include <string>

#include "Game.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::Manager {

/// The weak-point windows of monsters, by monster gid. While one is open, hits off the marked parts deal 1 and hits on
/// them wear the part instead of the hit points.
class MonsterQteManager {
public:
    class QteAssist {
    public:
        class DamageAssist {
        public:
            int val = 0;   ///< durability left
            int max = 0;   ///< durability at the start
            int mode = 0;  ///< 1 worn by damage, 2 by one per hit, else never
            bool isdestroy() const { return val < 1; }
        };

        float t = 0;                                ///< length in seconds
        float talt = 0;                             ///< game time at which it closes
        float ap = 0;                               ///< animation speed meanwhile
        OrderedMap<std::string, DamageAssist> par;  ///< marked parts by mount-point key
    };

    /// Opens window `qte_id` of the table on a monster.
    static void initQte(int gid, int qte_id);
    static void clearQte(int gid);
    static QteAssist* getQteData(int gid);
    /// A window is open and its time is not up.
    static bool valid(int gid);
    static float getQTETime(int gid);
    /// An entry exists, open or expired.
    static bool hasQte(int gid);
    /// The collider `parname` is not on a marked part, so the hit deals 1.
    static bool canDamageOne(int gid, const std::string& parname);
    /// Wears a marked part; `curval` is what is left.
    static bool UpdateDamage(int gid, const std::string& parname, int damage, int& curval);
    static bool isPartAllDestory(int gid);
    static void destroy(int gid);

    static inline OrderedMap<int, QteAssist> QteDatas;
};

}  // namespace GameWorld::GameScripts::Manager
