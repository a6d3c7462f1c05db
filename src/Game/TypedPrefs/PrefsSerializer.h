#pragma once

#include "Base/Crypto.h"
#include "Schema/Wire/Json.h"

/// Turns a whole value into one opaque text, and back.
namespace Zorvala::TypedPrefs::PrefsSerializer {

template <class T>
std::string Serialize(const T& value) {
    return Crypto::ToBase64(ToJson(value));
}

/// Throws JsonException when the text is damaged.
template <class T>
T Deserialize(std::string_view text) {
    return FromJson<T>(Crypto::FromBase64(text).value_or(""));
}

}  // namespace Zorvala::TypedPrefs::PrefsSerializer
