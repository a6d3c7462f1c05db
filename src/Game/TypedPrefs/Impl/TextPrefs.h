#pragma once

#include <vector>

#include "Base/DateTime.h"
#include "Base/Math.h"
#include "Game/TypedPrefs/Prefs.h"

namespace Zorvala::TypedPrefs {

/// A value that the store holds as a short text. It exists for the types below.
template <class T>
class TextPrefs : public PrefsBase<T> {
public:
    using PrefsBase<T>::PrefsBase;

private:
    T GetValueWhenHasKey() const override;
    void Encode(const T& value) override;
};

/// Base64 of eight bytes, the least significant first.
using LongPrefs = TextPrefs<int64_t>;
/// The count of 100-nanosecond ticks since year 1 of the moment's own clock reading; its zone is not stored, so the
/// reading comes back as universal time. Reading anything else throws.
using DateTimePrefs = TextPrefs<DateTime>;
/// "#RRGGBBAA".
using ColorPrefs = TextPrefs<Color>;
/// The items joined by '|'. An empty list therefore reads back as one empty item.
using Vector3Prefs = TextPrefs<Vec3>;
using IntListPrefs = TextPrefs<std::vector<int>>;
using FloatListPrefs = TextPrefs<std::vector<float>>;
using StringListPrefs = TextPrefs<std::vector<std::string>>;

}  // namespace Zorvala::TypedPrefs
