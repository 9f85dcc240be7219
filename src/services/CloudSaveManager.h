#pragma once

#include <optional>
#include <string>

#include "Game.h"
#include "platform/core/Routine.h"
#include "platform/services/Cloud.h"

namespace GameWorld::GameScripts::Manager {

class PlayerData;

/// Mirrors the save file to one slot of the cloud service. The copy found there is read once in a run and handed to
/// `DataManager`; nothing is uploaded over a copy that is unread, or that the player has yet to accept or decline.
class CloudSaveManager {
public:
    /// Signs in silently, then opens and reads the slot. Only the first call does anything.
    static void Init();
    /// Uploads the save file as it is on disk.
    static void WriteData();

private:
    static Routine Sign_in();
    static void onSignInAnswered(bool isSignedIn);
    static void LoginResult(int itype);
    static bool IsPlayServicesAvailable();

    static void OpenSavedGame();
    static void OpenSavedGame(const std::string& filename);
    static void OnSavedGameOpened(CloudStatus status, const CloudSlot& game);
    static void OpenSaveGameResult();

    static void LoadGameData();
    static void OnSavedGameDataRead(CloudStatus status, const Bytes& data);

    static bool isCopyAwaitingChoice();
    static void SaveGame(const Bytes& savedData);
    static void OnSavedGameWritten(CloudStatus status, const CloudSlot& game);

    static inline bool _init = false;
    static inline int64_t mLoadedTime = 0;  ///< local seconds at `Init`; an upload's played time counts from here
    static inline bool isSaveGameOpen = false;
    static inline bool readSuccess = false;
    static inline std::optional<CloudSlot> _game;
    /// The record that was read from the slot, for as long as anyone holds it.
    static inline Handle<PlayerData> offeredCopy_;
};

}  // namespace GameWorld::GameScripts::Manager
