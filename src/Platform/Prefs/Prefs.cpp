/*
 * Keeps settings in a map in memory and writes the whole map to a file and then to its copy. Open
 * reads through Unwrap and Decode; Save goes the other way, through PrepareSave and Wrap. These
 * hooks are virtual, so each derived constructor calls Open itself, once the members that its
 * hooks use are ready.
 */
#include "Platform/Prefs/Prefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Engine/Core/World.h"
#include "Platform/System/System.h"

namespace Zorvala {
namespace {

namespace fs = std::filesystem;

/// Where the copy of a kept file lies.
fs::path CopyOf(const fs::path& file) {
    return fs::path(file).concat(".copy");
}

bool WriteOrLog(const fs::path& file, std::string_view bytes, Files::Durability durability) {
    try {
        Files::WriteAtomically(file, bytes, Files::Access::OwnerOnly, durability);
        return true;
    } catch (const std::exception& error) {
        // Such as a full disk: the values stay in memory for the next save, and a caller that cannot do without
        // them being stored tells the player.
        Log::Warning(error.what());
        return false;
    }
}

}  // namespace

void Prefs::Open(fs::path file) {
    _file = std::move(file);
    bool wasStored = false;
    for (const fs::path& path : {_file, CopyOf(_file)}) {
        const auto stored = Files::Read(path);
        if (!stored) continue;
        wasStored = true;
        if (const auto bytes = Unwrap(*stored); bytes && Decode(*bytes)) {
            if (path != _file) Log::Warning("The settings in " + _file.string() + " are damaged; their copy is used");
            // Passes on the bytes as stored, still wrapped, so that mending needs no new sealing.
            return Mend(*stored);
        }
        _values.clear();
    }
    if (!wasStored) return;
    _lost = true;
    Log::Warning("The settings in " + _file.string() + " and their copy are damaged; starting without them");
}

void Prefs::Mend(const std::string& bytes) const {
    for (const fs::path& path : {_file, CopyOf(_file)}) {
        if (Files::Read(path) != bytes) WriteOrLog(path, bytes, Files::Durability::PowerLoss);
    }
}

bool Prefs::Decode(const std::string& bytes) {
    // With exceptions turned off, damaged text gives a discarded value, which is not an object, so
    // the caller goes on to the copy.
    const auto document = nlohmann::json::parse(bytes, nullptr, false);
    if (!document.is_object()) return false;

    // The JSON type decides the held type: a float of 2 is written as 2.0 and so comes back as a
    // float. Other types, such as true or null, are skipped.
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) _values[key] = value.get<int>();
        if (value.is_number_float()) _values[key] = value.get<float>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
    return true;
}

bool Prefs::Set(const std::string& key, Value value, Files::Durability durability) {
    if (durability == Files::Durability::PowerLoss) _lastingKeys.insert(key);
    const auto entry = _values.find(key);
    // Variants are equal only when their types match too, so replacing the int 1 with the float 1
    // is a change and is saved.
    if (entry != _values.end() && entry->second == value && !_unsaved) return true;
    _values[key] = std::move(value);
    return Save(durability);
}

bool Prefs::SetStrings(const std::vector<std::pair<std::string, std::string>>& values, Files::Durability durability) {
    // Everything is in memory before the one save; when a key occurs twice, its last value wins.
    for (const auto& [key, value] : values) {
        if (durability == Files::Durability::PowerLoss) _lastingKeys.insert(key);
        _values[key] = value;
    }
    return Save(durability);
}

void Prefs::DeleteKey(const std::string& key) {
    // The key may stay in _lastingKeys, but Save counts it only while a value is held under it.
    if (_values.erase(key) > 0 || _unsaved) Save();
}

void Prefs::DeleteAll() {
    _values.clear();
    Save();
}

bool Prefs::Save(Files::Durability durability) {
    // A store without a file lives in memory, so there is nothing that could fail.
    if (_file.empty()) return true;
    // Every save replaces the whole file, so a save of any other value would otherwise put the lasting ones at risk.
    if (std::ranges::any_of(_lastingKeys, [this](const std::string& key) { return _values.contains(key); }))
        durability = Files::Durability::PowerLoss;

    auto document = nlohmann::json::object();
    for (const auto& [key, value] : _values) std::visit([&](const auto& held) { document[key] = held; }, value);
    std::string bytes;
    try {
        // Without the replace handler, dump throws on a string that is not valid UTF-8; with it,
        // the bad bytes are stored as replacement characters.
        bytes = Wrap(document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
    // The copy is written once the file is whole, so that one of them always holds a complete store.
    _unsaved = !PrepareSave() || !WriteOrLog(_file, bytes, durability) || !WriteOrLog(CopyOf(_file), bytes, durability);
    // The chain above stops at its first failure: without a stored key neither file is touched,
    // and when the file cannot be written the copy keeps the older store.
    return !_unsaved;
}

PlainPrefs::PlainPrefs() {
    Open(World::Get<System>().DataPath("settings.json"));
}

// The order matters: the keys are gathered first, because Open calls Unwrap, which tries them and
// sets _key.
SealedPrefs::SealedPrefs() {
    const System& system = World::Get<System>();
    _keyFile = system.DataPath("settings.key");
    if (!_keyFile.empty()) {
        for (const fs::path& path : {_keyFile, CopyOf(_keyFile)}) {
            const auto key = Files::Read(path);
            // Content of another length is not a key, and a copy equal to the file adds nothing,
            // so at most two keys are tried.
            if (key && key->size() == Crypto::kSealKeyBytes && std::ranges::find(_keys, *key) == _keys.end())
                _keys.push_back(*key);
        }
    }
    Open(system.DataPath("settings.sealed"));
    // The key is still empty when no store was found or none could be opened. A key that was found
    // is then used again, and a new one is made only when there is none.
    if (_key.empty()) _key = _keys.empty() ? Crypto::RandomBytes(Crypto::kSealKeyBytes) : _keys.front();
    PrepareSave();
}

bool SealedPrefs::PrepareSave() {
    if (_keyStored || _keyFile.empty()) return true;
    _keyStored = true;
    for (const fs::path& path : {_keyFile, CopyOf(_keyFile)}) {
        // A failed write clears the flag again, so that the next save retries; once both files
        // hold the key they are not read again.
        if (Files::Read(path) != _key && !WriteOrLog(path, _key, Files::Durability::PowerLoss)) _keyStored = false;
    }
    return _keyStored;
}

std::string SealedPrefs::Wrap(std::string bytes) const {
    return Crypto::Seal(bytes, _key);
}

std::optional<std::string> SealedPrefs::Unwrap(const std::string& bytes) {
    for (const std::string& key : _keys) {
        if (auto plain = Crypto::Unseal(bytes, key)) {
            // Later saves seal with the key that fitted, and PrepareSave writes it over a key file
            // that differs.
            _key = key;
            return plain;
        }
    }
    return std::nullopt;
}

}  // namespace Zorvala
