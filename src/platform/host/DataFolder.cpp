/*
 * Finds the data folder, makes sure that it can be written to, locks it and loads the settings in
 * it. The lock's constructor creates the folder, probes it, opens it and then tries to lock it
 * without waiting. The descriptor stays open as long as the lock object lives, because closing it
 * gives the lock up.
 */
#include "platform/host/DataFolder.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/Files.h"
#include "platform/services/Settings.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr uint64_t kSettingsLimit = uint64_t{1} << 20;

[[noreturn]] void throwUnwritable(const fs::path& folder, int error) {
    throw std::system_error(error, std::generic_category(), "cannot write to the data folder " + folder.string());
}

/// Permissions alone say nothing to root, and nothing about special file systems.
void proveWritable(const fs::path& folder) {
    std::string name = folder / ".probe-XXXXXX";
    // `mkstemp` replaces the X's inside `name`, which then holds the real file name for `unlink`.
    const int file = mkstemp(name.data());
    if (file < 0) throwUnwritable(folder, errno);
    close(file);
    unlink(name.c_str());
}

int openWritableFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throwUnwritable(folder, error.value());
    proveWritable(folder);

    // A folder can only be opened for reading, which is enough for `flock`. `O_CLOEXEC` keeps the
    // descriptor, and the lock with it, from programs that this process starts.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throwUnwritable(folder, errno);
    return descriptor;
}

}  // namespace

fs::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path counts as unset, since it would change with the working directory.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "overripe";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/overripe";
    throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
}

void loadSettings(const fs::path& dataFolder) {
    const fs::path path = dataFolder / "settings.json";
    std::error_code unreachable;
    // With an error code `exists` does not throw: a path that cannot be looked up counts as
    // absent.
    if (!fs::exists(path, unreachable)) return;

    if (Files::isLargerThan(path, kSettingsLimit)) {
        throw std::runtime_error("cannot use " + path.string() + ": it is larger than 1 MiB");
    }
    // A folder or a pipe of this name is not read, and ends in the error below.
    const std::optional<std::string> text =
        fs::is_regular_file(path, unreachable) ? Files::readText(path, kSettingsLimit) : std::nullopt;
    if (!text) throw std::runtime_error("cannot read " + path.string());
    try {
        settings().parse(*text);
    } catch (const std::runtime_error& error) {
        // Thrown anew only to add the path to the parser's message.
        throw std::runtime_error("cannot use " + path.string() + ": " + error.what());
    }
}

DataFolderLock::DataFolderLock(const fs::path& folder) : descriptor_(openWritableFolder(folder)) {
    // A file system that cannot lock at all is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // A constructor that throws gets no destructor call, so the descriptor must be closed here.
    close(descriptor_);
    throw std::runtime_error("another copy of the game is using the data folder " + folder.string());
}

DataFolderLock::~DataFolderLock() {
    close(descriptor_);
}

}  // namespace platform
