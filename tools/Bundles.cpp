/*
 * Writes the finished content as bundle files, then a catalog that describes them, then the
 * catalog's hash. The rules run in the order of "bundles.xml": a bundle takes its addresses out of
 * a shrinking list, so the first bundle that matches gets the asset, while labels pick from the
 * full list. An address that no bundle took stops the work before the catalog is written.
 */
#include "Bundles.h"

#include <algorithm>
#include <deque>

#include <fnmatch.h>

#include "platform/assets/Bundle.h"
#include "platform/assets/Catalog.h"
#include "platform/assets/Xml.h"
#include "platform/core/Text.h"
#include "platform/services/Digest.h"

namespace pack {
namespace {

using namespace platform;

/// Moves the addresses that the rule matches out of `addresses`.
std::vector<std::string> takeMatching(const Element& rule, std::vector<std::string>& addresses) {
    const std::vector<std::string_view> patterns = wordsOf(rule.text("match"));
    std::vector<std::string> taken;
    std::erase_if(addresses, [&](const std::string& address) {
        const auto matches = [&](auto pattern) {
            return fnmatch(std::string(pattern).c_str(), address.c_str(), 0) == 0;
        };
        if (std::ranges::none_of(patterns, matches)) return false;
        taken.push_back(address);
        return true;
    });
    return taken;
}

void writeIfChanged(const Path& file, const Bytes& bytes) {
    // A file that already has these bytes is left alone, and so keeps its time.
    if (Files::read(file, Bundle::kFileLimit) != bytes && !Files::write(file, bytes))
        fail("Cannot write {}", file.string());
}

Bytes encodeBundle(Content& content, const std::vector<std::string>& addresses) {
    // Owns the encoded trees, while the entries hold no more than spans of them. It has to live
    // until the bundle is encoded, and a deque does not move its elements as it grows.
    std::deque<Bytes> trees;
    Bundle::Entries entries;
    for (const std::string& address : addresses) {
        const Item& item = *content.find(address);
        const ByteSpan bytes = item.tree ? trees.emplace_back(encodeTree(*item.tree)) : bytesOf(item.bytes);
        entries[address] = {item.tree.has_value(), bytes};
    }
    return Bundle::encode(entries);
}

Catalog::Entry writeBundle(Content& content, const Element& rule, std::vector<std::string> addresses,
                           const Path& folder) {
    const int offset = rule.integer("offset", 0);
    if (offset < 0) rule.reject("has a negative offset");
    Bytes file = encodeBundle(content, addresses);
    // Puts `offset` zero bytes before the bundle. The hash and the size cover them, the checksum
    // belongs to the bundle behind them: 1000 bytes at offset 16 are listed with a size of 1016.
    file.insert(file.begin(), offset, 0);

    Catalog::Entry entry{rule.text("name"), rule.text("provider", ""), static_cast<uint32_t>(offset)};
    entry.options = {sha256Hex(textOf(file)), Bundle::fromBytes(file, offset)->crc(), std::ssize(file)};
    entry.addresses = std::move(addresses);
    writeIfChanged(folder / entry.fileName(), file);
    return entry;
}

}  // namespace

void writeBundles(Content& content, const Path& folder) {
    // Taken out before the addresses are listed, so the rules are not packed and need no bundle
    // themselves.
    const Element rules = content.take("bundles.xml").tree.value();
    std::vector<std::string> unsorted = content.addresses();
    Catalog catalog;
    for (const Element& rule : rules.children) {
        if (rule.tag == "bundle") {
            catalog.bundles.push_back(writeBundle(content, rule, takeMatching(rule, unsorted), folder));
        } else if (rule.tag == "label") {
            // A fresh list each time, so an asset can carry several labels, and a label may stand
            // before or after the bundles.
            std::vector<std::string> all = content.addresses();
            catalog.labels[rule.text("name")] = takeMatching(rule, all);
        } else {
            rule.reject("is neither a bundle nor a label");
        }
    }
    if (!unsorted.empty()) rules.reject(fmt::format("has no bundle for \"{}\"", unsorted.front()));

    const Bytes catalogFile = catalog.encode();
    writeIfChanged(folder / Catalog::kFileName, catalogFile);
    // Written last and always: the build takes this file's time as the time of packing.
    const Path hashFile = folder / Catalog::kHashFileName;
    if (!Files::writeText(hashFile, sha256Hex(textOf(catalogFile)) + "\n")) fail("Cannot write {}", hashFile.string());
}

}  // namespace pack
