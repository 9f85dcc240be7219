#pragma once

#include "Game.h"
#include "data/player/PlayerData.h"
#include "fight/run/FightData.h"

namespace GameWorld::GameScripts::Manager {

/// Holds the player record and the resume record, decides when they are written, and rolls days and weeks over.
/// While `FightManager::canSaveData` is false, requests to save are dropped.
class DataManager {
public:
    /// Loads the player record, and the resume record if it belongs to this version.
    static void readData();
    /// Keeps the resume record that was read, or drops one of another version.
    static void ReadDataintoGame();

    /// Writes the player record. Unless forced, a request soon after a write waits for the next tick.
    static void saveData(bool force = false);

    /// While one lives, saves wait; the last to end saves at once. So the changes that it covers, such as a mail's
    /// attachment and the mark that it was claimed, reach the file together or not at all.
    class SaveTogether {
    public:
        SaveTogether() { ++_heldSaves; }
        ~SaveTogether();
        SaveTogether(const SaveTogether&) = delete;
        SaveTogether& operator=(const SaveTogether&) = delete;
    };

    /// Starts the resume record of a new stage, and writes it.
    static void resetFight(int chapter, int level);
    /// Deletes the resume record, or writes it: at once when forced, otherwise with a later tick.
    static void saveFightData(bool del, bool force = false);
    /// Writes the resume record now, even during a fight.
    static void saveFightData();
    static Path fightFilePath();

    /// The tick: rolls a new day or week over, and makes the writes and the upload that are due.
    static void onNextDay();
    /// Rolls a new day or week over now, if the calendar has moved on, without the tick's writes. Each screen that
    /// opens and the app's return ask it first, so that none shows yesterday's counts until the next tick.
    static void seeNewDay();

    /// Offers a newer cloud copy to the player: at once, or when the fight is left.
    static void readCloudDataSucc(Ref<PlayerData> p);
    /// Makes an accepted cloud copy the record in use, and drops all that was worked out from the old one.
    static void replacePlayer(Ref<PlayerData> p);

    /// Empty until the record has been read.
    static inline Ref<PlayerData> player;
    /// Empty when no fight is running or stored.
    static inline Ref<FightData> fight;
    /// A newer cloud copy that waits for the fight to end.
    static inline Ref<PlayerData> _tempPlayer;

private:
    static bool isNewDay();
    static bool isNewWeek();
    static void flushDueWrites();
    static void writePlayer();
    static void rollDayOver();
    static void rollWeekOver();

    // All in game time.
    static inline float _lastSaveTime = 0;       ///< the last write of the player record
    static inline float _lastSaveTime2 = 0;      ///< the last upload
    static inline float _lastFightDataTime = 0;  ///< above 0: when a write of the resume record is due
    static inline bool _save = false;            ///< a write is pending
    static inline bool _save2 = false;           ///< an upload is pending
    static inline int _heldSaves = 0;            ///< the `SaveTogether`s that live
    static inline bool _saveFails = false;       ///< the last write of the player record failed
};

}  // namespace GameWorld::GameScripts::Manager
