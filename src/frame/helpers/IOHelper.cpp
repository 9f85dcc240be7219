/*
 * Edits paths as text, places them under three root folders, and reads and writes whole files. The
 * Path and Url methods tidy their argument and join it to a root, which is worked out once at
 * first use and then shared. Reading text strips the byte mark and decodes, while writing text
 * encodes and puts any mark in front. Path text uses forward slashes, and only the adjusting and
 * hashing methods convert backslashes.
 */
#include "frame/helpers/IOHelper.h"

#include <algorithm>

#include "frame/helpers/TextEncoding.h"
#include "platform/assets/Assets.h"
#include "platform/core/Text.h"

namespace LauncherManager::Helpers {
namespace {

constexpr size_t kNowhere = std::string::npos;
constexpr int64_t kLargestRead = std::numeric_limits<int32_t>::max();

/// Fixed at first use.
struct Roots {
    // Members are initialised in their order of declaration before this body runs, so tempPath is
    // ready here, and the Urls must stay below the paths they use. A failure is only logged.
    Roots() {
        std::error_code error;
        std::filesystem::create_directories(tempPath, error);
        if (error) Log::error("{}", error.message());
    }

    std::string builtinPath = IOHelper::AppendSlash(assets().folder());
    std::string externalPath = IOHelper::AppendSlash(Files::dataFolder());
    // Not the system's temporary folder, which other users can write to.
    std::string tempPath = IOHelper::Combine(Files::dataFolder() / "cache", "Temp");

    std::string builtinUrl = IOHelper::UrlPrefix() + builtinPath;
    std::string externalUrl = IOHelper::UrlPrefix() + externalPath;
    std::string tempUrl = IOHelper::UrlPrefix() + tempPath;
};

const Roots& roots() {
    static const Roots instance;
    return instance;
}

std::string withForwardSlashes(std::string path) {
    std::ranges::replace(path, IOHelper::BackSlash, IOHelper::DirectorySlash);
    return path;
}

/// Where the dot of the last piece's extension is, or the end of the path.
size_t extensionStart(const std::string& path) {
    // A slash found last means that any dot belongs to a folder: "a.b/c" has no extension.
    const size_t last = path.find_last_of("./");
    return last != kNowhere && path[last] == '.' ? last : path.size();
}

}  // namespace

std::string IOHelper::Combine(const std::string& path1, const std::string& path2) {
    if (path1.empty() || path2.empty()) return path1 + path2;
    const bool isClosed = LastIsSlash(path1) || path1.ends_with(':') || path1.ends_with(BackSlash);
    return isClosed ? path1 + path2 : path1 + DirectorySlash + path2;
}

std::string IOHelper::AppendSlash(const std::string& path) {
    return path.empty() || LastIsSlash(path) ? path : path + DirectorySlash;
}

std::string IOHelper::GetDirectory(const std::string& path) {
    std::string directory = path;
    // A dot at the very start does not mark a file, so ".x" is kept whole, while "b.txt" gives an
    // empty directory.
    if (const size_t dot = path.rfind('.'); dot != kNowhere && dot > 0) {
        const size_t slash = path.rfind(DirectorySlash);
        if (slash == kNowhere) return "";
        if (slash < dot) directory.resize(slash);
    }
    if (LastIsSlash(directory)) directory.pop_back();
    return directory;
}

std::string IOHelper::GetPathWithoutExt(const std::string& path) {
    return path.substr(0, extensionStart(path));
}

std::string IOHelper::GetFileName(const std::string& path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind(DirectorySlash) + 1);
}

std::string IOHelper::GetExtension(const std::string& path) {
    return path.ends_with('.') ? "" : path.substr(extensionStart(path));
}

std::string IOHelper::GetFileNameWithoutExt(const std::string& path) {
    return GetPathWithoutExt(GetFileName(path));
}

std::string IOHelper::ChangeExtension(const std::string& path, const std::string& extension) {
    if (path.empty()) return path;
    const bool needsDot = !extension.empty() && !extension.starts_with('.');
    // "a/b.txt" with "png" gives "a/b.png"; an empty extension removes the dot as well.
    return GetPathWithoutExt(path) + (needsDot ? "." : "") + extension;
}

std::string IOHelper::AdjustPath(std::string path) {
    path = withForwardSlashes(std::move(path));
    while (true) {
        const size_t dots = path.find("..");
        // A ".." at the start, or not right after a slash, ends the search and stays.
        if (dots == kNowhere || dots == 0 || path[dots - 1] != DirectorySlash) return path;
        const std::string head = path.substr(0, dots - 1);
        std::string tail = path.substr(dots + 2);
        const size_t slash = head.rfind(DirectorySlash);
        if (slash == kNowhere || slash == 0) return tail;
        // For "a/b/../c" the head is "a/b" and the tail "/c", which gives "a/c". Each turn
        // shortens the path, so the loop ends.
        path = head.substr(0, slash) + tail;
    }
}

std::string IOHelper::AdjustUrl(std::string path) {
    // A percent sign is left alone, so text that is already escaped is not escaped twice.
    return replaceAll(replaceAll(withForwardSlashes(std::move(path)), " ", "%20"), "@", "%40");
}

int IOHelper::HashCode(std::string_view text, size_t index, size_t end) {
    // Hashing a converted copy gives "A\B" and "a/b" one number. Different paths may share a
    // number too, so equal hashes do not prove equal paths.
    return StringHelper::LowerHashCode(withForwardSlashes(std::string(text.substr(index, end - index))));
}

int IOHelper::PathHashCode(std::string_view path) {
    return HashCode(path, 0, path.size());
}

int IOHelper::FileNameHashCode(std::string_view path) {
    return HashCode(path, path.find_last_of("/\\") + 1, path.size());
}

std::string IOHelper::BuiltinPath(const std::string& path) {
    return Combine(roots().builtinPath, AdjustPath(path));
}

std::string IOHelper::ExternalPath(const std::string& path) {
    return Combine(roots().externalPath, AdjustPath(path));
}

std::string IOHelper::TempPath(const std::string& path) {
    return Combine(roots().tempPath, AdjustPath(path));
}

std::string IOHelper::BuiltinUrl(const std::string& path) {
    return Combine(roots().builtinUrl, AdjustUrl(path));
}

std::string IOHelper::ExternalUrl(const std::string& path) {
    return Combine(roots().externalUrl, AdjustUrl(path));
}

std::string IOHelper::TempUrl(const std::string& path) {
    return Combine(roots().tempUrl, AdjustUrl(path));
}

Bytes IOHelper::ReadAllBytes(const std::string& path) {
    if (!Files::exists(path)) fail("There is no file {}", path);
    // The size is tested first, so that a huge file is refused before any of it is read.
    if (GetFileSize(path) > kLargestRead) fail("Reading more than 2GB with this call is not supported");
    std::optional<Bytes> bytes = Files::read(path, kLargestRead);
    if (!bytes) fail("Unexpected end of stream");
    return std::move(*bytes);
}

std::string IOHelper::ReadAllText(const std::string& path, Encoding encoding) {
    // The mark goes while the content is still bytes, since its bytes depend on the encoding.
    return decodeText(textOf(StringHelper::TrimBom(ReadAllBytes(path), encoding)), encoding);
}

std::vector<std::string> IOHelper::ReadAllLines(const std::string& path, Encoding encoding) {
    std::vector<std::string> lines = split(StringHelper::AdjustWrap(ReadAllText(path, encoding)), '\n');
    // A final line break leaves an empty last piece, which is no line: "a\nb\n" gives two. Only
    // one is dropped, so blank lines before it stay.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

void IOHelper::WriteAllBytes(const std::string& path, ByteSpan bytes) {
    if (!Files::write(path, bytes)) fail("Cannot write {}", path);
}

void IOHelper::WriteAllText(const std::string& path, std::string_view text, Encoding encoding) {
    WriteAllBytes(path, bytesOf(openingMark(encoding) + encodeText(text, encoding)));
}

void IOHelper::WriteAllLines(const std::string& path, const std::vector<std::string>& lines, Encoding encoding) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    WriteAllText(path, text, encoding);
}

void IOHelper::AppendAllText(const std::string& path, std::string_view text, Encoding encoding) {
    // A missing file has size 0 too, so the mark is written just once, at the start.
    const std::string mark = GetFileSize(path) == 0 ? openingMark(encoding) : "";
    if (!Files::append(path, mark + encodeText(text, encoding))) fail("Cannot append to {}", path);
}

void IOHelper::CreateDirectory(const std::string& path) {
    if (std::filesystem::exists(path)) return;
    const std::string directory = GetDirectory(path);
    // For "a/b/c.txt" this makes "a/b"; for "a/b/c", without a dot, it makes all three.
    if (directory.find(DirectorySlash) != kNowhere) std::filesystem::create_directories(directory);
}

void IOHelper::DeleteDirectory(const std::string& dir) {
    // Everything inside goes too; a missing path or a plain file is left alone.
    if (std::filesystem::is_directory(dir)) std::filesystem::remove_all(dir);
}

int64_t IOHelper::GetFileSize(const std::string& path) {
    return std::filesystem::is_regular_file(path) ? static_cast<int64_t>(std::filesystem::file_size(path)) : 0;
}

float IOHelper::GetFileSizeM(const std::string& path) {
    constexpr float kMegabyte = 1024 * 1024;
    return static_cast<float>(GetFileSize(path)) / kMegabyte;
}

}  // namespace LauncherManager::Helpers
