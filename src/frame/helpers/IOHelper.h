#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game.h"
#include "frame/helpers/StringHelper.h"
#include "platform/core/Files.h"

namespace LauncherManager::Helpers {

/// Paths as text, the program's three folders, and whole files.
class IOHelper {
public:
    static constexpr char DirectorySlash = '/';
    static constexpr char BackSlash = '\\';

    // Path text. Nothing here touches a file.

    static std::string Combine(const std::string& path1, const std::string& path2);
    static std::string AppendSlash(const std::string& path);
    static bool LastIsSlash(std::string_view path) { return path.ends_with(DirectorySlash); }
    /// The last piece counts as a file, and is dropped, only if it has a dot.
    static std::string GetDirectory(const std::string& path);
    static std::string GetPathWithoutExt(const std::string& path);
    static std::string GetFileName(const std::string& path);
    /// With its dot.
    static std::string GetExtension(const std::string& path);
    static std::string GetFileNameWithoutExt(const std::string& path);
    static std::string ChangeExtension(const std::string& path, const std::string& extension);
    static bool HasExtension(const std::string& path) { return !GetExtension(path).empty(); }
    /// Turns backslashes into slashes, and "a/b/../c" into "a/c".
    static std::string AdjustPath(std::string path);
    static std::string AdjustUrl(std::string path);

    /// These are blind to the case of A to Z and to the kind of slash.
    static int PathHashCode(std::string_view path);
    static int FileNameHashCode(std::string_view path);

    // Places under the packed content, the data folder, and the temporary folder.

    static std::string BuiltinPath(const std::string& path);
    static std::string ExternalPath(const std::string& path);
    static std::string TempPath(const std::string& path);
    static std::string BuiltinUrl(const std::string& path);
    static std::string ExternalUrl(const std::string& path);
    static std::string TempUrl(const std::string& path);
    static std::string UrlPrefix() { return urlPrefix; }

    // Files. A failure throws. `encoding` is that of the file; the wide ones are written with their mark.

    static Bytes ReadAllBytes(const std::string& path);
    static std::string ReadAllText(const std::string& path, Encoding encoding = Encoding::Utf8);
    static std::vector<std::string> ReadAllLines(const std::string& path, Encoding encoding = Encoding::Utf8);
    static void WriteAllBytes(const std::string& path, ByteSpan bytes);
    static void WriteAllText(const std::string& path, std::string_view text, Encoding encoding = Encoding::Utf8);
    static void WriteAllLines(const std::string& path, const std::vector<std::string>& lines,
                              Encoding encoding = Encoding::Utf8);
    static void AppendAllText(const std::string& path, std::string_view text, Encoding encoding = Encoding::Utf8);
    /// Makes the folders of `GetDirectory(path)`, unless that is a single piece.
    static void CreateDirectory(const std::string& path);
    static void DeleteDirectory(const std::string& dir);
    /// 0 for a missing file.
    static int64_t GetFileSize(const std::string& path);
    /// In megabytes.
    static float GetFileSizeM(const std::string& path);

private:
    static constexpr const char* urlPrefix = "file://";

    /// Over the bytes from `index` up to `end`.
    static int HashCode(std::string_view text, size_t index, size_t end);
};

}  // namespace LauncherManager::Helpers
