/*
 * Fills the item table from tab-separated text. Both readers pass their bytes through one line
 * walker, which decodes them to UTF-8, splits lines into cells and adds the file name and line
 * number to an error. Rows create the items and names only update existing ones, so rows must be
 * read first.
 */
#include "data/config/ItemTable.h"

#include "data/json/TextValues.h"
#include "platform/core/Text.h"

namespace GameWorld::GameScripts::Manager {
namespace {

using namespace std::string_view_literals;
using Cells = std::vector<std::string>;

constexpr std::size_t kItemCells = 12;
constexpr std::size_t kNameCells = 3;

struct WideEncoding {
    /// The byte-order mark, which is one unit long.
    std::string_view mark;
    bool isBigEndian;
};

// The mark of little-endian UTF-32 starts with that of UTF-16, so it is tried first.
constexpr WideEncoding kWideEncodings[] = {
    {"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE"sv, false}, {"\xFE\xFF"sv, true}};

std::string fromWide(ByteSpan bytes, const WideEncoding& encoding) {
    // The mark is one unit long, so its size gives the unit width, 2 or 4 bytes, and starting
    // there skips it. An incomplete unit at the end is dropped.
    const std::size_t width = encoding.mark.size();
    std::u32string text;
    for (std::size_t at = width; at + width <= bytes.size(); at += width) {
        char32_t unit = 0;
        for (std::size_t byte = 0; byte < width; ++byte) {
            // Takes the most significant byte first: little-endian 41 00 is read as 00, then 41,
            // giving 0x41.
            unit = unit << 8 | bytes[at + (encoding.isBigEndian ? byte : width - 1 - byte)];
        }
        const bool endsSurrogatePair = (unit & ~0x3FFu) == 0xDC00 && !text.empty() && (text.back() & ~0x3FFu) == 0xD800;
        if (endsSurrogatePair) {
            // Joins the halves of a UTF-16 pair: D83D then DE00 gives 0x10000 + (0x3D << 10 |
            // 0x200) = 0x1F600.
            text.back() = 0x10000 + ((text.back() & 0x3FF) << 10 | (unit & 0x3FF));
        } else {
            text.push_back(unit);
        }
    }
    return encodeUtf8(text);
}

/// Spreadsheets save tab-separated text in several encodings, and say which with a byte-order mark.
std::string toUtf8(ByteSpan bytes) {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    const std::string_view text = textOf(bytes);
    for (const WideEncoding& encoding : kWideEncodings) {
        if (text.starts_with(encoding.mark)) return fromWide(bytes, encoding);
    }
    return std::string(text.substr(text.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0));
}

template <class Read>
void forEachLine(const std::string& fileName, ByteSpan bytes, Read read) {
    // "\r\n" must go first, or each one would become two line ends and throw off the line numbers.
    const std::string text = replaceAll(replaceAll(toUtf8(bytes), "\r\n", "\n"), "\r", "\n");
    int number = 0;
    for (const std::string& line : split(text, '\n')) {
        ++number;
        try {
            // Empty lines are skipped but still counted, so reported numbers match the file.
            if (!line.empty()) read(split(line, '\t'));
        } catch (const std::exception& error) {
            fail("The table {} is malformed: line {}: {}", fileName, number, error.what());
        }
    }
}

void requireCells(const Cells& cells, std::size_t count) {
    if (cells.size() < count) fail("expected {} cells, found {}", count, cells.size());
}

}  // namespace

void ItemTable::readRows(const std::string& fileName, ByteSpan bytes) {
    forEachLine(fileName, bytes, [this](const Cells& cells) { addRow(cells); });
}

void ItemTable::readNames(const std::string& fileName, ByteSpan bytes) {
    forEachLine(fileName, bytes, [this](const Cells& cells) { setName(cells); });
}

void ItemTable::addRow(const Cells& cells) {
    requireCells(cells, kItemCells);
    // `Name` and `des` stay empty until `setName` fills them.
    const ItemData item{
        .id = parseInteger<int16_t>(cells[0]),
        .Icon = parseInteger<int16_t>(cells[1]),
        .Res = parseInteger<int16_t>(cells[2]),
        .Qua = parseInteger<uint8_t>(cells[3]),
        .Lv = parseInteger<int16_t>(cells[4]),
        .Over = parseInteger<int16_t>(cells[5]),
        .Type = parseInteger<uint8_t>(cells[6]),
        .Type_Equip = parseInteger<uint8_t>(cells[7]),
        .Buff = parseInteger<int16_t>(cells[8]),
        .BuffRate = parseInteger<int16_t>(cells[9]),
        .SceneRes = parseInteger<int16_t>(cells[10]),
        .dropEffect = parseInteger<int16_t>(cells[11]),
    };
    if (!items_.emplace(item.id, item).second) Log::warning("道具编号相同:{}", item.id);
}

void ItemTable::setName(const Cells& cells) {
    if (cells[0].empty()) return;
    ItemData* item = findValue(items_, parseInteger<int16_t>(cells[0]));
    if (!item) return;

    // Checked only now, so a line for an unknown id may be short without failing.
    requireCells(cells, kNameCells);
    item->Name = cells[1];
    // A real line break would end the row, so the file writes one as a backslash and an n.
    item->des = replaceAll(cells[2], "\\n", "\n");
}

}  // namespace GameWorld::GameScripts::Manager
