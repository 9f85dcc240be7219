/*
 * Converts text between UTF-8 and the encodings a file may have, with iconv doing the work. Both
 * directions share one routine, which allots its buffer for the largest growth up front and cuts
 * it to length at the end.
 */
#include "frame/helpers/TextEncoding.h"

#include <iconv.h>

namespace LauncherManager::Helpers {
namespace {

/// The most that one byte can grow to, in any direction.
constexpr size_t kLargestGrowth = 4;

struct Form {
    const char* name;
    size_t unitSize;
};

Form formOf(Encoding encoding) {
    switch (encoding) {
        case Encoding::Utf16: return {"UTF-16LE", 2};
        case Encoding::Utf16BigEndian: return {"UTF-16BE", 2};
        case Encoding::Utf32: return {"UTF-32LE", 4};
        case Encoding::Ascii: return {"ASCII", 1};
        case Encoding::Utf8: break;
    }
    return {"UTF-8", 1};
}

/// Each unit of the input that cannot be converted becomes a question mark.
std::string convert(std::string input, Encoding from, Encoding to) {
    if (from == to) return input;
    std::string output(input.size() * kLargestGrowth, '\0');
    // The mark must be in the target encoding too: in UTF-16LE it takes two bytes. The inner call
    // gets "?" as its own input and so an empty mark, which ends the recursion.
    const std::string questionMark = input == "?" ? "" : convert("?", Encoding::Utf8, to);
    const iconv_t converter = iconv_open(formOf(to).name, formOf(from).name);
    if (converter == reinterpret_cast<iconv_t>(-1)) fail("Cannot convert {} text", formOf(from).name);

    char* source = input.data();
    char* target = output.data();
    size_t unread = input.size();
    size_t room = output.size();
    while (iconv(converter, &source, &unread, &target, &room) == static_cast<size_t>(-1)) {
        // iconv stops at the unit it cannot convert, so the loop must step over it to go on. From
        // UTF-8 a unit is one byte, so an "é" bound for ASCII leaves two question marks.
        const size_t skipped = std::min(unread, formOf(from).unitSize);
        source += skipped;
        unread -= skipped;
        target += questionMark.copy(target, room);
        room -= questionMark.size();
    }
    iconv_close(converter);
    // `room` is what stayed unused: "Hi" to UTF-16LE gets 8 bytes, fills 4 and is cut to 4.
    output.resize(output.size() - room);
    return output;
}

}  // namespace

std::string encodeText(std::string_view text, Encoding encoding) {
    return convert(std::string(text), Encoding::Utf8, encoding);
}

std::string decodeText(std::string_view bytes, Encoding encoding) {
    return convert(std::string(bytes), encoding, Encoding::Utf8);
}

std::string openingMark(Encoding encoding) {
    return formOf(encoding).unitSize > 1 ? encodeText("\uFEFF", encoding) : "";
}

}  // namespace LauncherManager::Helpers
