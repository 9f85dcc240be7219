#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "Game.h"
#include "platform/core/Files.h"
#include "platform/scene/Component.h"

namespace GameWorld::GameScripts::Manager {

/// Copies the log, from every thread, into a file of the data folder: one message in each frame. The first scene,
/// which is never unloaded, holds it before everything else, so that it hears the whole run.
class SaveLog final : public platform::Component {
public:
    /// While this many lines wait, as on a full disk, further ones are dropped.
    static constexpr size_t kMaxQueuedLines = 10000;
    /// A start writes about 8 KiB; past this the file becomes "log.txt.old", replacing the one before.
    static constexpr uint64_t kMaxFileBytes = uint64_t{1} << 20;

    static Path filePath();

    /// Appends `str`, after a time line when `bwithTime`. `callback` runs only if the write succeeded.
    static void LogToFile(const std::optional<std::string>& str, bool bwithTime, bool bAppendLineFeed,
                          const Action& callback = {});

private:
    void onCreated() override;
    void onDestroyed() override { listener_.reset(); }
    void onUpdate() override { CheckLogs(); }

    /// On whichever thread logs.
    void OnReceiveLogMsg(const std::string& condition, const std::string& stackTrace, LogKind type);
    void CheckLogs();
    std::optional<std::string> oldestLine();
    void dropOldestLine();

    std::mutex mutex_;  ///< guards `queue`
    std::deque<std::string> queue;
    std::optional<Log::Listener> listener_;
};

}  // namespace GameWorld::GameScripts::Manager
