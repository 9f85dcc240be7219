#pragma once

// What the fields of design tables are made of. A key that a table leaves out is *absent*: it tests false and reads as
// empty. Asking for something that is not there throws with the field's name; `find` answers null instead.

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Game.h"
#include "data/json/Fields.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::CfgByClass {

/// A text that may be absent. It is a `std::string`, and empty when absent. So `if (text)` asks whether it was given,
/// and `text.empty()` whether there is anything to show.
class CfgText : public std::string {
public:
    CfgText() = default;
    CfgText(std::string text) : std::string(std::move(text)), isPresent_(true) {}
    CfgText(const char* text) : CfgText(std::string(text)) {}

    explicit operator bool() const { return isPresent_ || !empty(); }

private:
    bool isPresent_ = false;
};

/// The part of the containers below that knows which field they are.
class CfgField {
public:
    void setName(const FieldName& name) { name_ = name; }

protected:
    [[noreturn]] void failAsAbsent() const;
    [[noreturn]] void failAtIndex(int index, int size) const;
    [[noreturn]] void failAtKey(int key) const;
    [[noreturn]] void failAtKey(const std::string& key) const;

private:
    std::string describe() const;

    FieldName name_;
};

/// A list. Nearly all of them hold a placeholder at element 0, which `size` counts and `rows` skips.
///
///     for (const IntList& award : stage.awd.rows()) give(award[1], award[2]);
///     if (auto* buff = buffs.cfg.find(id)) apply(*buff);
template <class T>
class CfgList : public CfgField {
public:
    using value_type = T;

    CfgList() = default;
    CfgList(std::initializer_list<T> items) : items_(items), isPresent_(true) {}
    CfgList(std::vector<T> items) : items_(std::move(items)), isPresent_(true) {}

    explicit operator bool() const { return isPresent_; }
    int size() const { return countOf(items_); }
    bool empty() const { return items_.empty(); }

    /// Throws when the index is out of range, or the table has null there in place of a record.
    T& operator[](int index) { return items_[checked(index)]; }
    const T& operator[](int index) const { return items_[checked(index)]; }
    T& back() { return (*this)[size() - 1]; }
    const T& back() const { return (*this)[size() - 1]; }
    /// The last element, or null when the list is empty or ends in a null.
    const T* last() const { return find(size() - 1); }

    /// The element, or null when the index is out of range or the element is absent.
    T* find(int index) { return has(index) ? &items_[index] : nullptr; }
    const T* find(int index) const { return has(index) ? &items_[index] : nullptr; }
    bool has(int index) const {
        if (!holds(index)) return false;
        if constexpr (kMayBeAbsent<T>) return static_cast<bool>(items_[index]);
        return true;
    }
    T valueOr(int index, T fallback = {}) const { return has(index) ? items_[index] : fallback; }
    /// The element at the index, or at the end of the list that it lies beyond, as for a level past the last row. The
    /// fallback when the list is empty.
    T nearestOr(int index, T fallback = {}) const {
        return empty() ? fallback : valueOr(std::clamp(index, 0, size() - 1), fallback);
    }

    /// The elements from 1 on. In a walk, a null record reads as a blank one.
    std::span<T> rows() { return std::span<T>(items_).last(rowCount()); }
    std::span<const T> rows() const { return std::span<const T>(items_).last(rowCount()); }
    int rowCount() const { return empty() ? 0 : size() - 1; }

    /// Every element, the placeholder too.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T>& items() const { return items_; }

    /// The elements, to add to or remove from. It makes the list present.
    std::vector<T>& edit() {
        isPresent_ = true;
        return items_;
    }
    /// Records that the table has null at this index.
    void markNull(int index) { nullRecords_.push_back(index); }

    /// Same presence and elements; which field it is does not count.
    friend bool operator==(const CfgList& a, const CfgList& b) {
        return a.isPresent_ == b.isPresent_ && a.items_ == b.items_ && a.nullRecords_ == b.nullRecords_;
    }

private:
    template <class Element>
    static constexpr bool kMayBeAbsent = std::is_class_v<Element>&& std::is_constructible_v<bool, Element>;

    bool holds(int index) const {
        for (const int null : nullRecords_) {
            if (null == index) return false;
        }
        return index >= 0 && index < size();
    }
    int checked(int index) const {
        if (!isPresent_) failAsAbsent();
        if (!holds(index)) failAtIndex(index, size());
        return index;
    }

    std::vector<T> items_;
    std::vector<int> nullRecords_;
    bool isPresent_ = false;
};

/// A dictionary that is walked in the order of the table's text.
///
///     for (const auto& [attribute, value] : buff.att) add(attribute, value);
template <class Key, class T>
class CfgMap : public CfgField {
public:
    using key_type = Key;
    using mapped_type = T;
    using Entries = OrderedMap<Key, T>;

    CfgMap() = default;
    CfgMap(Entries entries) : entries_(std::move(entries)) {}

    explicit operator bool() const { return entries_.has_value(); }
    int size() const { return countOf(entries()); }
    bool empty() const { return entries().empty(); }
    bool contains(const Key& key) const { return entries().contains(key); }

    /// Throws when there is no such key; it never adds one.
    T& operator[](const Key& key) { return const_cast<T&>(std::as_const(*this)[key]); }
    const T& operator[](const Key& key) const {
        if (!entries_) failAsAbsent();
        if (!contains(key)) failAtKey(key);
        return entries_->at(key);
    }

    /// The value, or null when there is no such key.
    T* find(const Key& key) { return entries_ ? findValue(*entries_, key) : nullptr; }
    const T* find(const Key& key) const { return findValue(entries(), key); }
    T valueOr(const Key& key, T fallback = {}) const { return contains(key) ? entries_->at(key) : fallback; }

    auto begin() const { return entries().begin(); }
    auto end() const { return entries().end(); }
    const Entries& entries() const {
        static const Entries kNone;
        return entries_ ? *entries_ : kNone;
    }

    /// The entries, to add to or remove from. It makes the dictionary present.
    Entries& edit() { return entries_ ? *entries_ : entries_.emplace(); }

    friend bool operator==(const CfgMap& a, const CfgMap& b) { return a.entries_ == b.entries_; }

private:
    std::optional<Entries> entries_;
};

/// A table, or a record inside a record. Copies refer to the same one. Using an absent one throws.
template <class T>
class CfgRef : public CfgField {
public:
    using element_type = T;

    explicit operator bool() const { return record_ != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!record_) failAsAbsent();
        return *record_;
    }
    /// Null when absent.
    T* get() const { return record_.get(); }

    /// Refers to a new, blank record from now on.
    T& create() { return *(record_ = std::make_shared<T>()); }
    void reset() { record_.reset(); }

    /// Whether both refer to the same record.
    friend bool operator==(const CfgRef& a, const CfgRef& b) { return a.record_ == b.record_; }

private:
    std::shared_ptr<T> record_;
};

using IntList = CfgList<int>;
using FloatList = CfgList<float>;
using TextList = CfgList<CfgText>;
/// "Award rows" are of this type, each row being [_, item id, count].
using IntRows = CfgList<IntList>;
using FloatRows = CfgList<FloatList>;
using IntMap = CfgMap<int, int>;

}  // namespace GameWorld::GameScripts::CfgByClass
