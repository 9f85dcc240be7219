/*
 * Writes a catalog as one sealed block of bytes and reads it back. The format has no field names,
 * so `encode` and `decode` must handle the same fields in the same order, bundles first and labels
 * after them. Reading throws `DamagedData` for values outside the limits here, which later code
 * relies on for paths and download sizes.
 */
#include "platform/assets/Catalog.h"

#include <algorithm>

#include "platform/assets/Seal.h"
#include "platform/core/Binary.h"

namespace platform {
namespace {

constexpr std::string_view kSignature = "overripe catalog 1\n";
// 256 << 20 is 268,435,456 bytes, which still fits an int.
constexpr int64_t kMaxBundleSize = 256 << 20;
constexpr int kMaxBundles = 64;

void writeTexts(BinaryWriter& out, const std::vector<std::string>& texts) {
    out.write<int32_t>(static_cast<int32_t>(texts.size()));
    for (const std::string& text : texts) out.writeText(text);
}

std::vector<std::string> readTexts(BinaryReader& in) {
    std::vector<std::string> texts(in.readCount());
    for (std::string& text : texts) text = in.readText();
    return texts;
}

// Names and hashes end up in paths and URLs.
std::string readPlainWord(BinaryReader& in) {
    std::string word = in.readText();
    // Takes an unsigned char because `std::isalnum` is undefined for negative values. "menu_2"
    // passes; "../menu", "a.b" and an empty word do not.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    if (word.empty() || !std::ranges::all_of(word, isPlain)) throw DamagedData("A bundle's name is not a plain word");
    return word;
}

Catalog::Entry readEntry(BinaryReader& in) {
    Catalog::Entry entry;
    entry.name = readPlainWord(in);
    entry.provider = in.readText();
    entry.offset = in.read<uint32_t>();
    entry.options.hash = readPlainWord(in);
    entry.options.crc = in.read<uint32_t>();
    entry.options.size = in.read<int64_t>();
    // The size is read as signed and later cast to `size_t` as a download limit, where -1 would
    // become an enormous number.
    if (entry.options.size < 0 || entry.options.size > kMaxBundleSize) throw DamagedData("A bundle is too large");
    entry.addresses = readTexts(in);
    return entry;
}

}  // namespace

Bytes Catalog::encode() const {
    BinaryWriter out;
    out.write<int32_t>(static_cast<int32_t>(bundles.size()));
    for (const Entry& entry : bundles) {
        out.writeText(entry.name);
        out.writeText(entry.provider);
        out.write<uint32_t>(entry.offset);
        out.writeText(entry.options.hash);
        out.write<uint32_t>(entry.options.crc);
        out.write<int64_t>(entry.options.size);
        writeTexts(out, entry.addresses);
    }
    out.write<int32_t>(static_cast<int32_t>(labels.size()));
    // The map yields its labels in sorted order, so equal catalogs give equal bytes and thus equal
    // hashes.
    for (const auto& [label, addresses] : labels) {
        out.writeText(label);
        writeTexts(out, addresses);
    }
    return seal(kSignature, out.bytes());
}

Catalog Catalog::decode(ByteSpan bytes) {
    // Signature and checksum are checked before the first field is read.
    BinaryReader in(unseal(kSignature, bytes).content);
    Catalog catalog;
    const int bundleCount = in.readCount();
    if (bundleCount == 0 || bundleCount > kMaxBundles) throw DamagedData("The number of bundles cannot be right");
    for (int i = 0; i < bundleCount; ++i) catalog.bundles.push_back(readEntry(in));
    for (int left = in.readCount(); left > 0; --left) {
        const std::string label = in.readText();
        // If a label occurs twice, the last list wins.
        catalog.labels[label] = readTexts(in);
    }
    return catalog;
}

}  // namespace platform
