#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "Game/TypedPrefs/Prefs.h"

namespace Zorvala::TypedPrefs {

/// A value that the store holds as its number.
template <class T>
class NumberedPrefs : public PrefsBase<T> {
public:
    using PrefsBase<T>::PrefsBase;

private:
    T GetValueWhenHasKey() const override { return static_cast<T>(this->GetInt()); }
    void Encode(const T& value) override { this->SetInt(static_cast<int>(value)); }
};

using IntPrefs = NumberedPrefs<int>;
using BoolPrefs = NumberedPrefs<bool>;

/// A member of an enumeration, stored as its number, which must fit an int: a wider one throws std::overflow_error and
/// writes nothing. A stored number that names no member reads back as it is.
template <class TEnum>
class EnumPrefs : public PrefsBase<TEnum> {
    static_assert(std::is_enum_v<TEnum>);

public:
    using PrefsBase<TEnum>::PrefsBase;

private:
    TEnum GetValueWhenHasKey() const override { return static_cast<TEnum>(this->GetInt()); }
    void Encode(const TEnum& value) override {
        const auto number = static_cast<std::underlying_type_t<TEnum>>(value);
        if (!std::in_range<int>(number)) throw std::overflow_error(std::to_string(number) + " does not fit an int");
        this->SetInt(static_cast<int>(number));
    }
};

/// A stored float.
class FloatPrefs : public PrefsBase<float> {
public:
    using PrefsBase::PrefsBase;

private:
    float GetValueWhenHasKey() const override { return GetFloat(); }
    void Encode(const float& value) override { SetFloat(value); }
};

/// A stored text.
class StringPrefs : public PrefsBase<std::string> {
public:
    using PrefsBase::PrefsBase;

private:
    std::string GetValueWhenHasKey() const override { return GetString(); }
    void Encode(const std::string& value) override { SetString(value); }
};

}  // namespace Zorvala::TypedPrefs
