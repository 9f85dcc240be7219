/*
 * Reads, replaces, appends and renames whole files, and answers failure with false or an empty
 * optional. OpenFile owns a descriptor for one operation and closes it on leaving the scope. A
 * replacement is written and flushed under a temporary name before a rename puts it in place,
 * while appending goes straight to the file. The only shared state is the data folder.
 */
#include "platform/core/Files.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/core/Lasting.h"

namespace platform::Files {
namespace {

namespace fs = std::filesystem;

struct State {
    Path dataFolder;
};

class OpenFile {
public:
    // A failed open leaves -1 here, and the methods below report it, so callers need no check of
    // their own.
    OpenFile(const Path& file, int flags) : descriptor_(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::optional<Bytes> readAll(uint64_t limit) const {
        Bytes bytes;
        uint8_t block[1 << 16];
        while (true) {
            const ssize_t count = ::read(descriptor_, block, sizeof(block));
            if (count == 0) return bytes;
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.insert(bytes.end(), block, block + count);
            // Checked after each block, so the result never holds more than 64 KiB beyond the
            // limit.
            if (bytes.size() > limit) return std::nullopt;
        }
    }

    bool writeAll(ByteSpan bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes = bytes.subspan(count);
        }
        // Empty input skips the loop, so only this check shows that the file could not be opened.
        return descriptor_ >= 0;
    }

    bool flush() const { return fdatasync(descriptor_) == 0; }

private:
    int descriptor_;
};

void makeFolderOf(const Path& file) {
    std::error_code ignored;  // Opening the file tells whether it worked.
    fs::create_directories(file.parent_path(), ignored);
}

bool writeThrough(const Path& file, ByteSpan bytes) {
    const OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
    // The flush must succeed before the caller renames, or a crash could leave the final name on
    // incomplete content.
    return output.writeAll(bytes) && output.flush();
}

}  // namespace

const Path& dataFolder() {
    return lasting<State>().dataFolder;
}

void setDataFolder(Path folder) {
    lasting<State>().dataFolder = std::move(folder);
}

bool exists(const Path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<Bytes> read(const Path& file, uint64_t limit) {
    // A pipe or a device under a file's name would never end, or never begin.
    std::error_code unreadable;
    if (!fs::is_regular_file(file, unreadable) || isLargerThan(file, limit)) return std::nullopt;
    return OpenFile(file, O_RDONLY).readAll(limit);
}

std::optional<std::string> readText(const Path& file, uint64_t limit) {
    const std::optional<Bytes> bytes = read(file, limit);
    if (!bytes) return std::nullopt;
    return std::string(textOf(*bytes));
}

bool write(const Path& file, ByteSpan bytes) {
    return write(file, bytes, {});
}

bool write(const Path& file, ByteSpan bytes, const Path& formerCopy) {
    makeFolderOf(file);
    // It lies in the target's folder, so the rename stays within one file system and swaps the
    // name in one step.
    const Path temporary = file.string() + ".tmp";
    if (writeThrough(temporary, bytes)) {
        // Between the two renames only the former copy is there, and a reader takes it.
        if (!formerCopy.empty()) rename(file.c_str(), formerCopy.c_str());
        if (rename(temporary.c_str(), file.c_str()) == 0) return true;
    }
    unlink(temporary.c_str());
    return false;
}

bool isLargerThan(const Path& file, uint64_t limit) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    // On an error file_size gives the largest possible value, so the error has to be ruled out
    // first.
    return !missing && size > limit;
}

bool writeText(const Path& file, std::string_view text) {
    return write(file, bytesOf(text));
}

bool append(const Path& file, std::string_view text) {
    makeFolderOf(file);
    return OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).writeAll(bytesOf(text));
}

bool appendWithin(const Path& file, std::string_view text, uint64_t limit) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    // With a limit of 100, 90 bytes plus 20 move the old file away, while 90 plus 10 still fit. If
    // the move fails, the text is appended to the old file all the same.
    if (!missing && size + text.size() > limit) fs::rename(file, file.string() + ".old", missing);
    return append(file, text);
}

bool remove(const Path& file) {
    return unlink(file.c_str()) == 0 || errno == ENOENT;
}

std::optional<Path> setAside(const Path& file) {
    Path aside = file.string() + ".damaged";
    // A rename would replace an existing file, so taken names are passed over: ".damaged", then
    // ".damaged2", then ".damaged3".
    for (int number = 2; Files::exists(aside); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
    if (rename(file.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

}  // namespace platform::Files
