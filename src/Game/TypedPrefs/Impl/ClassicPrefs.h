#pragma once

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
template <class TEnum>
using EnumPrefs = NumberedPrefs<TEnum>;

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
