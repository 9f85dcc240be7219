#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "platform/core/Binary.h"

namespace GameWorld::GameScripts::Manager {

/// Moves values to or from bytes, so that one description of a layout serves for both and the two cannot drift apart.
/// Template arguments are widths in the file: a wider number is cut to its low bits. Reading throws `DamagedData`.
///
///     archive.number<uint8_t>(record.language);
///     archive.numberMap<int16_t, int16_t, uint8_t>(record.Talent);  // The count, each key, each value.
class Archive {
public:
    /// For writing.
    Archive() = default;
    /// For reading from bytes that outlive it, into containers that are empty.
    explicit Archive(ByteSpan bytes) : reader_(BinaryReader(bytes)) {}

    bool isReading() const { return reader_.has_value(); }
    const Bytes& written() const { return writer_.bytes(); }

    template <class Stored, class Number>
    void number(Number& value) {
        if (reader_) {
            value = static_cast<Number>(reader_->read<Stored>());
        } else {
            writer_.write<Stored>(static_cast<Stored>(value));
        }
    }

    void text(std::string& value) {
        if (reader_) {
            value = reader_->readText();
        } else {
            writer_.writeText(value);
        }
    }

    /// A flag that says whether something follows. Answers it, having made room for that something when reading.
    template <class T>
    bool isPresent(std::optional<T>& value) {
        bool present = value.has_value();
        number<bool>(present);
        if (present && !value) value.emplace();
        return present;
    }

    /// A count, then what `moveElement(element&)` moves for each.
    template <class Count, class T, class MoveElement>
    void list(std::vector<T>& elements, MoveElement moveElement) {
        const int count = entryCount<Count>(elements.size());
        for (int index = 0; index < count; ++index) {
            moveElement(reader_ ? elements.emplace_back() : elements[index]);
        }
    }

    /// A count, then what `moveEntry(key&, value&)` moves for each.
    template <class Count, class Map, class MoveEntry>
    void entries(Map& map, MoveEntry moveEntry) {
        std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> pairs(map.begin(), map.end());
        list<Count>(pairs, [&](auto& pair) { moveEntry(pair.first, pair.second); });
        if (!reader_) return;
        for (auto& [key, value] : pairs) map[key] = std::move(value);
    }

    /// A count, then each key and what `moveValue(value&)` moves.
    template <class Count, class Key, class Map, class MoveValue>
    void map(Map& values, MoveValue moveValue) {
        entries<Count>(values, [&](auto& key, auto& value) {
            number<Key>(key);
            moveValue(value);
        });
    }

    template <class Count, class Key, class Stored, class Map>
    void numberMap(Map& values) {
        map<Count, Key>(values, [&](auto& value) { number<Stored>(value); });
    }

    /// The keys of a map to true.
    template <class Count, class Key, class Map>
    void set(Map& keys) {
        map<Count, Key>(keys, [](bool& isMember) { isMember = true; });
    }

private:
    // A count that wrapped would garble all that follows it, so what it cannot count is left out.
    template <class Count>
    int entryCount(size_t size) {
        if (reader_) return reader_->readCount<Count>();

        constexpr size_t kMost = std::numeric_limits<Count>::max();
        if (size > kMost) Log::failure("Only {} of {} entries fit into the saved record", kMost, size);
        const auto count = static_cast<Count>(std::min(size, kMost));
        writer_.write<Count>(count);
        return count;
    }

    std::optional<BinaryReader> reader_;
    BinaryWriter writer_;
};

}  // namespace GameWorld::GameScripts::Manager
