#include "Game/TypedPrefs/Prefs.h"

#include "Base/Format.h"
#include "Base/Log.h"
#include "Engine/Core/World.h"
#include "Platform/Prefs/Prefs.h"

namespace Zorvala::TypedPrefs {
namespace {

PlainPrefs& Settings() {
    return World::Get<PlainPrefs>();
}

}  // namespace

StoredKey::StoredKey(std::string_view key) : _internalKey(Format("{0}_{1}", Config::PEFIX_FMT, key)) {}

void StoredKey::DeleteAll() {
    Settings().DeleteAll();
}

bool StoredKey::HasKey() const {
    return Settings().HasKey(_internalKey);
}

int StoredKey::GetInt() const {
    return Settings().GetInt(_internalKey);
}

float StoredKey::GetFloat() const {
    return Settings().GetFloat(_internalKey);
}

std::string StoredKey::GetString() const {
    return Settings().GetString(_internalKey);
}

void StoredKey::SetInt(int value) {
    Settings().SetInt(_internalKey, value);
}

void StoredKey::SetFloat(float value) {
    Settings().SetFloat(_internalKey, value);
}

void StoredKey::SetString(std::string value) {
    Settings().SetString(_internalKey, std::move(value));
}

void StoredKey::Remove() {
    Settings().DeleteKey(_internalKey);
}

void StoredKey::Flush() {
    Settings().Save();
}

void StoredKey::LogUndecodable(std::string_view why) const {
    Log::Error(Format("Key: {0} . Error: {1}", _internalKey, why));
}

}  // namespace Zorvala::TypedPrefs
