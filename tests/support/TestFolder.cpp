/*
 * Gives the process one scratch folder, held in a function-local static so that the first call
 * makes it and normal exit deletes it, and reads and writes whole files as raw bytes.
 */
#include "support/TestFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace support {
namespace fs = std::filesystem;
namespace {

struct TemporaryFolder {
    TemporaryFolder() {
        std::string name = fs::temp_directory_path() / "overripe-test-XXXXXX";
        // mkdtemp replaces the X's inside name itself, so name holds the real, unique path
        // afterwards.
        if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        path = name;
    }

    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

}  // namespace

const fs::path& testFolder() {
    static const TemporaryFolder folder;
    return folder.path;
}

fs::path testDataFolder() {
    fs::path folder = testFolder() / "data";
    fs::create_directory(folder);
    return folder;
}

fs::path buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string readFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here makes a late write error, such as a full disk, show in this check instead of
    // being lost in the destructor.
    if (!(file << content << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace support
