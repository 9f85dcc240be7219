/*
 * Turns log messages into lines on the thread that logs, and writes them to the file from the
 * frame update, oldest first. A line leaves the queue only after its write succeeded, so a failed
 * one is tried again in the next frame. The lock is not held during the write, so logging threads
 * never wait for the disk.
 */
#include "services/SaveLog.h"

#include "platform/services/Device.h"
#include "services/LocalTimeText.h"

namespace GameWorld::GameScripts::Manager {
namespace {

const char* kindName(LogKind kind) {
    switch (kind) {
        case LogKind::Error: return "error";
        case LogKind::Assert: return "Assert";
        case LogKind::Warning: return "Warning";
        case LogKind::Info: return "Log";
        case LogKind::Exception: return "Exception";
    }
    return "";
}

}  // namespace

REGISTER_COMPONENT(SaveLog);

Path SaveLog::filePath() {
    return Files::dataFolder() / "log.txt";
}

void SaveLog::onCreated() {
    // Written directly, before the listener exists, so this line precedes every queued message of
    // the run.
    LogToFile(fmt::format("Version of the runtime: {}", appVersion()), true, false);
    // The log keeps no stack traces.
    listener_.emplace([this](const LogEntry& entry) { OnReceiveLogMsg(entry.message, "", entry.kind); });
}

void SaveLog::LogToFile(const std::optional<std::string>& str, bool bwithTime, bool bAppendLineFeed,
                        const Action& callback) {
    if (!str) return;
    const std::string timeLine = bwithTime ? "\r\n\r\n---------" + localTimeText() + '\n' : "";
    // A failure is not logged: that would queue one more line that cannot be written, in every frame.
    if (Files::appendWithin(filePath(), timeLine + *str + (bAppendLineFeed ? "\n" : ""), kMaxFileBytes)) callback();
}

void SaveLog::OnReceiveLogMsg(const std::string& condition, const std::string& stackTrace, LogKind type) {
    const std::lock_guard lock(mutex_);
    // A full queue keeps its oldest lines and loses the new one.
    if (queue.size() >= kMaxQueuedLines) return;
    queue.push_back(fmt::format("[MSG]:{}--[station]:{}-[LogType]:{}", condition, stackTrace, kindName(type)));
}

void SaveLog::CheckLogs() {
    if (const std::optional<std::string> line = oldestLine()) {
        LogToFile(line, true, true, {this, &SaveLog::dropOldestLine});
    }
}

std::optional<std::string> SaveLog::oldestLine() {
    const std::lock_guard lock(mutex_);
    if (queue.empty()) return std::nullopt;
    return queue.front();
}

void SaveLog::dropOldestLine() {
    const std::lock_guard lock(mutex_);
    // Still the line just written: other threads only append at the back, and nothing else removes
    // lines.
    queue.pop_front();
}

}  // namespace GameWorld::GameScripts::Manager
