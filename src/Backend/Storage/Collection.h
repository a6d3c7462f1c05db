#pragma once

#include <algorithm>
#include <map>
#include <ranges>

#include "Backend/Storage/DataFile.h"
#include "Schema/Wire/Json.h"

namespace Zorvala::Backend {

/// The records of one kind, by key. They are read from memory; those opened for editing since the last commit are
/// written by `Save`, or put back as stored by `Undo`.
template <class T>
class Collection {
public:
    explicit Collection(std::string_view kind) : _kind(kind) {}

    const T* Find(const std::string& key) const {
        const auto found = _records.find(key);
        return found == _records.end() ? nullptr : &found->second;
    }
    template <class Predicate>
    const T* FindIf(Predicate matches) const {
        const auto found = std::ranges::find_if(_records, [&](const auto& entry) { return matches(entry.second); });
        return found == _records.end() ? nullptr : &found->second;
    }
    /// In the order of their keys.
    auto All() const { return std::views::values(_records); }
    /// Keys and records, in the order of the keys.
    const std::map<std::string, T>& Entries() const { return _records; }

    /// Makes the record when there is none.
    T& Edit(const std::string& key) {
        _touched[key];
        return _records[key];
    }
    void Remove(std::string key) {
        _touched[key];
        _records.erase(key);
    }
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::vector<std::string> keys;
        for (const auto& [key, record] : _records) {
            if (matches(record)) keys.push_back(key);
        }
        for (const std::string& key : keys) Remove(key);
    }
    /// Removes what matches among the next `count` records in the order of their keys, going on where the last call
    /// left off, and starting over after the last: a sweep whose cost stays the same however many records there are.
    template <class Predicate>
    void SweepSome(size_t count, Predicate matches) {
        std::vector<std::string> keys;
        auto each = _records.upper_bound(_sweptTo);
        for (size_t seen = 0; seen < std::min(count, _records.size()); ++seen, ++each) {
            if (each == _records.end()) each = _records.begin();
            if (matches(each->second)) keys.push_back(each->first);
            _sweptTo = each->first;
        }
        for (const std::string& key : keys) Remove(key);
    }

    void Load(DataFile& file) {
        file.ForEach(_kind, [this](const std::string& key, const std::string& json) {
            _records[key] = FromJson<T>(json);
            _stored[key] = json;
        });
    }

    void Save(DataFile& file) {
        for (auto& [key, json] : _touched) {
            if (const T* record = Find(key)) json = ToJson(*record);
            if (json == _stored[key]) continue;
            json.empty() ? file.Remove(_kind, key) : file.Put(_kind, key, json);
        }
    }

    /// Follows a `Save` whose writes were committed.
    void Settle() {
        for (auto& [key, json] : _touched) _stored[key] = std::move(json);
        for (const auto& key : std::views::keys(_touched)) {
            if (!_records.contains(key)) _stored.erase(key);
        }
        _touched.clear();
    }

    void Undo() {
        for (const auto& key : std::views::keys(_touched)) {
            _records.erase(key);
            if (!_stored[key].empty()) _records[key] = FromJson<T>(_stored[key]);
        }
        _touched.clear();
    }

private:
    std::string_view _kind;
    std::map<std::string, T> _records;
    /// Each record's text in the file.
    std::map<std::string, std::string> _stored;
    /// The text that `Save` made of each record opened for editing; empty for one that was removed.
    std::map<std::string, std::string> _touched;
    /// The key where the last `SweepSome` stopped.
    std::string _sweptTo;
};

}  // namespace Zorvala::Backend
