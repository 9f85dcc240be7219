#pragma once

#include <filesystem>

namespace platform {

/// "$XDG_DATA_HOME/overripe", or its usual place under the home folder. Throws when neither is known.
std::filesystem::path defaultDataFolder();

/// Reads the folder's "settings.json", when there is one, into `settings()`. Throws when it is malformed, or larger
/// than 1 MiB, which no settings are.
void loadSettings(const std::filesystem::path& dataFolder);

/// Keeps every other copy of the game out of a data folder. The lock ends with the process, however that ends.
class DataFolderLock {
public:
    /// Creates the folder if need be. Throws when it cannot be written to, or is in use.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace platform
