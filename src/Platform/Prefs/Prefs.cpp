#include "Platform/Prefs/Prefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Engine/Core/World.h"
#include "Platform/System/System.h"

namespace Zorvala {

void Prefs::Open(std::filesystem::path file) {
    _file = std::move(file);
    const auto stored = Files::Read(_file);
    if (!stored) return;

    const auto bytes = Unwrap(*stored);
    if (bytes && Decode(*bytes)) return;
    _values.clear();
    Log::Warning("The settings in " + _file.string() + " are damaged; starting without them");
}

bool Prefs::Decode(const std::string& bytes) {
    const auto document = nlohmann::json::parse(bytes, nullptr, false);
    if (!document.is_object()) return false;

    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) _values[key] = value.get<int>();
        if (value.is_number_float()) _values[key] = value.get<float>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
    return true;
}

void Prefs::Set(const std::string& key, Value value, Files::Durability durability) {
    if (durability == Files::Durability::PowerLoss) _lastingKeys.insert(key);
    const auto entry = _values.find(key);
    if (entry != _values.end() && entry->second == value) return;
    _values[key] = std::move(value);
    Save(durability);
}

void Prefs::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) Save();
}

void Prefs::DeleteAll() {
    _values.clear();
    Save();
}

void Prefs::Save(Files::Durability durability) {
    if (_file.empty()) return;
    // Every save replaces the whole file, so a save of any other value would otherwise put the lasting ones at risk.
    if (std::ranges::any_of(_lastingKeys, [this](const std::string& key) { return _values.contains(key); }))
        durability = Files::Durability::PowerLoss;

    auto document = nlohmann::json::object();
    for (const auto& [key, value] : _values) std::visit([&](const auto& held) { document[key] = held; }, value);
    try {
        std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        Files::WriteAtomically(_file, Wrap(std::move(text)), Files::Access::OwnerOnly, durability);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

PlainPrefs::PlainPrefs() {
    Open(World::Get<System>().DataPath("settings.json"));
}

SealedPrefs::SealedPrefs() : _key(World::Get<System>().KeepRandomBytes("settings.key", Crypto::kSealKeyBytes)) {
    Open(World::Get<System>().DataPath("settings.sealed"));
}

std::string SealedPrefs::Wrap(std::string bytes) const {
    return Crypto::Seal(bytes, _key);
}

std::optional<std::string> SealedPrefs::Unwrap(std::string bytes) const {
    return Crypto::Unseal(bytes, _key);
}

}  // namespace Zorvala
