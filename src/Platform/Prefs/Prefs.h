#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Base/Files.h"

namespace Zorvala {

/// A key-value settings store. Every change is written at once, to a file that only its owner can read, and to a copy
/// of it beside it. A missing key, or one that holds another type, reads as the fallback. A damaged file is read from
/// its copy, and mended; when both are damaged the store starts empty and says so once.
class Prefs {
public:
    virtual ~Prefs() = default;

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
    bool GetBool(const std::string& key, bool fallback = false) const { return Get<int>(key, fallback) != 0; }
    std::string GetString(const std::string& key, std::string fallback = {}) const { return Get(key, fallback); }

    // Each setter answers like Save.
    bool SetInt(const std::string& key, int value) { return Set(key, value); }
    bool SetFloat(const std::string& key, float value) { return Set(key, value); }
    bool SetBool(const std::string& key, bool value) { return Set(key, value ? 1 : 0); }
    /// A value that must not be lost with the machine, such as the key to an account, asks for `PowerLoss`; every
    /// later save of the file is then as lasting, for as long as the value is held.
    bool SetString(const std::string& key, std::string value,
                   Files::Durability durability = Files::Durability::ProgramEnd) {
        return Set(key, std::move(value), durability);
    }

    /// Sets them all with one save, so that the file holds either all of them or none.
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& values,
                    Files::Durability durability = Files::Durability::ProgramEnd);

    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Writes the file now, and answers whether the file and its copy hold every value. A failure, such as a full
    /// disk, is logged and the values stay in memory; the next save or setter writes them, even one that changes
    /// nothing.
    bool Save(Files::Durability durability = Files::Durability::ProgramEnd);

    /// Whether values were stored that neither the file nor its copy could give back. Asking forgets it.
    bool TakeLoss() { return std::exchange(_lost, false); }

protected:
    /// Reads the file, or its copy where the file is damaged. With an empty path the store lives in memory only.
    void Open(std::filesystem::path file);

    /// Whether what a save needs besides the file is stored, such as the key that it is sealed with.
    virtual bool PrepareSave() { return true; }
    virtual std::string Wrap(std::string bytes) const { return bytes; }
    virtual std::optional<std::string> Unwrap(const std::string& bytes) { return bytes; }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, T fallback) const {
        const auto entry = _values.find(key);
        const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
    bool Set(const std::string& key, Value value, Files::Durability durability = Files::Durability::ProgramEnd);
    bool Decode(const std::string& bytes);
    /// Makes the file and its copy hold these bytes, where they do not already.
    void Mend(const std::string& bytes) const;

    std::filesystem::path _file;
    bool _lost = false;
    /// Whether the last save failed, so that the files may hold less than memory.
    bool _unsaved = false;
    std::map<std::string, Value> _values;
    /// The keys whose values were asked to survive a power loss.
    std::set<std::string> _lastingKeys;
};

/// The ordinary settings store, in the data directory.
class PlainPrefs : public Prefs {
public:
    PlainPrefs();
};

/// The tamper-resistant settings store, sealed under a key that is made on the first start and kept, like the file,
/// with a copy.
class SealedPrefs : public Prefs {
public:
    SealedPrefs();

private:
    /// Writes the key, where the key file or its copy does not hold it yet: a store sealed under a key that was
    /// never kept could not be opened again.
    bool PrepareSave() override;
    std::string Wrap(std::string bytes) const override;
    /// Tries each key that was found, and keeps the one that fits.
    std::optional<std::string> Unwrap(const std::string& bytes) override;

    std::vector<std::string> _keys;
    std::string _key;
    std::filesystem::path _keyFile;
    bool _keyStored = false;
};

}  // namespace Zorvala
