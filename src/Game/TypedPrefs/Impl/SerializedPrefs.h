#pragma once

#include <vector>

#include "Base/OrderedMap.h"
#include "Game/TypedPrefs/Prefs.h"
#include "Game/TypedPrefs/PrefsSerializer.h"

namespace Zorvala::TypedPrefs {

/// A whole value held as one text. The empty text reads as the default, and reading a damaged one throws.
template <class T, auto Write, auto Read>
class SerializedPrefs : public PrefsBase<T> {
public:
    using PrefsBase<T>::PrefsBase;

private:
    T GetValueWhenHasKey() const override {
        const std::string text = this->GetString();
        return text.empty() ? this->_defaultValue : Read(text);
    }
    void Encode(const T& value) override { this->SetString(Write(value)); }
};

template <class T>
using JsonPrefs = SerializedPrefs<T, &ToJson<T>, &FromJson<T>>;

template <class T>
using OpaquePrefs = SerializedPrefs<T, &PrefsSerializer::Serialize<T>, &PrefsSerializer::Deserialize<T>>;
template <class T>
using GenericListPrefs = OpaquePrefs<std::vector<T>>;
template <class TKey, class TValue>
using DictionaryPrefs = OpaquePrefs<OrderedMap<TKey, TValue>>;

}  // namespace Zorvala::TypedPrefs
