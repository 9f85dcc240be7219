/*
 * Runs the cloud slot as a chain of callbacks: sign in, open the slot, read it once, and from then
 * on upload into it. OpenSavedGame, LoadGameData and WriteData each check the shared flags
 * isSaveGameOpen and readSuccess, and turn to the step that is still due. So WriteData may be
 * called at any time: it reopens a closed slot, reads an unread one, or holds back while a copy
 * awaits the player's choice.
 */
#include "services/CloudSaveManager.h"

#include "meta/DataManager.h"
#include "services/LocalTimeText.h"
#include "services/PhoneDataManager.h"
#include "ui/BasePanel.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr const char* kSlotName = "save2019";
constexpr const char* kChoiceScreen = "DCloudDataPanel";
constexpr float kWaitForServiceSeconds = 10;
constexpr int kLoginSucceeded = 1;

/// Of conflicting copies, the one that was saved most often wins, as it would on the choice screen; a copy that does
/// not load is no candidate, however long it was played.
std::optional<int64_t> progressOf(const Bytes& content) {
    const Ref<PlayerData> record = makeRef<PlayerData>();
    if (content.empty() || !record->read(content, false)) return std::nullopt;
    return record->data_version;
}

}  // namespace

void CloudSaveManager::Init() {
    // The exchange sets the flag and returns its old value, so a second call leaves before it
    // could reset mLoadedTime or start another sign-in.
    if (std::exchange(_init, true)) return;
    mLoadedTime = clocks().localSeconds();
    routines().start(forever, Sign_in());
}

Routine CloudSaveManager::Sign_in() {
    // Waits at most once, and then tries to sign in whether or not the service has become
    // available.
    if (!IsPlayServicesAvailable()) co_yield WaitSeconds{kWaitForServiceSeconds};
    if (!cloud().isSignedIn()) cloud().signIn(&onSignInAnswered);
}

bool CloudSaveManager::IsPlayServicesAvailable() {
    return cloud().isAvailable();
}

void CloudSaveManager::onSignInAnswered(bool isSignedIn) {
    if (!isSignedIn) return;
    Log::warning("play userid:{}", cloud().playerId());
    LoginResult(kLoginSucceeded);
}

void CloudSaveManager::LoginResult(int itype) {
    if (itype != kLoginSucceeded) return;
    OpenSavedGame();
    PhoneDataManager::OnOpenHandler(true);
}

void CloudSaveManager::OpenSavedGame() {
    // Reopening uses the name of the slot that was opened last; the fixed name serves the first
    // time.
    if (!isSaveGameOpen) OpenSavedGame(_game ? _game->name : kSlotName);
}

void CloudSaveManager::OpenSavedGame(const std::string& filename) {
    Log::warning("play 打开存档:{}", filename);
    cloud().open(filename, &progressOf, &OnSavedGameOpened);
}

void CloudSaveManager::OnSavedGameOpened(CloudStatus status, const CloudSlot& game) {
    Log::warning("play 打开存档返回:{}", cloudStatusName(status));
    if (status != CloudStatus::Success) return;
    _game = game;
    isSaveGameOpen = true;
    OpenSaveGameResult();
}

void CloudSaveManager::OpenSaveGameResult() {
    // The first opening leads to the read, and a later one resumes the upload that asked for it.
    // Without the isOpen test, a slot that comes back closed would send WriteData to open it
    // again, and so round in a loop.
    if (!readSuccess) return LoadGameData();
    if (_game->isOpen()) WriteData();
}

void CloudSaveManager::LoadGameData() {
    Log::warning("play 读取存档:{}", isSaveGameOpen ? "True" : "False");
    if (isSaveGameOpen && !readSuccess) cloud().read(*_game, &OnSavedGameDataRead);
}

void CloudSaveManager::OnSavedGameDataRead(CloudStatus status, const Bytes& data) {
    Log::warning("play 读取存档返回:{}", cloudStatusName(status));
    if (status != CloudStatus::Success || readSuccess) return;
    // Set before the content is looked at, so an empty or damaged copy also counts as read and
    // does not block uploads for the rest of the run. A failed read leaves it false, and a later
    // WriteData tries again.
    readSuccess = true;
    Log::warning("play 读取存档返回2:{}", data.size());
    if (data.empty()) return;

    const Ref<PlayerData> copy = makeRef<PlayerData>();
    if (!copy->read(data, false)) return Log::warning("The cloud copy is damaged, and is ignored");
    offeredCopy_ = copy.get();
    DataManager::readCloudDataSucc(copy);
}

void CloudSaveManager::WriteData() {
    if (!isSaveGameOpen) return;
    if (!_game || !_game->isOpen()) {
        // The flag must be cleared first, because OpenSavedGame does nothing while it is set. The
        // upload continues from OpenSaveGameResult.
        isSaveGameOpen = false;
        return OpenSavedGame();
    }
    if (!readSuccess) return LoadGameData();
    if (isCopyAwaitingChoice()) return;
    if (const std::optional<Bytes> saved = PlayerData::readByte()) SaveGame(*saved);
}

bool CloudSaveManager::isCopyAwaitingChoice() {
    // A copy is pending while DataManager holds a temporary record, or while the choice screen is
    // open on the very record that was read here. The same screen showing another record does not
    // hold uploads back.
    if (DataManager::_tempPlayer) return true;
    if (!offeredCopy_ || !PanelMgr::IsShow(kChoiceScreen)) return false;
    return PanelMgr::GetPanel(kChoiceScreen)->_params.handle<PlayerData>() == offeredCopy_;
}

void CloudSaveManager::SaveGame(const Bytes& savedData) {
    if (!isSaveGameOpen) return;
    const CloudUpdate update{.playedSeconds = static_cast<double>(clocks().localSeconds() - mLoadedTime),
                             .description = "Saved game at " + localTimeText()};
    cloud().commit(*_game, update, savedData, &OnSavedGameWritten);
}

void CloudSaveManager::OnSavedGameWritten(CloudStatus status, const CloudSlot&) {
    Log::warning("play 保存存档返回:{}", cloudStatusName(status));
}

}  // namespace GameWorld::GameScripts::Manager
