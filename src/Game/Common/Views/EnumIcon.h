#pragma once

#include <string>
#include "Base/Enum.h"
#include "Base/Math.h"

namespace Zorvala {

class DEnumIcons;

/// The name, icon and colour that the tables give a value of an enumeration. Without a row they are empty, or clear.
class EnumIcon {
public:
    template <NamedEnum E>
    static std::string GetEnumIcon(E value) {
        return IconOf(RowOf(value));
    }
    template <NamedEnum E>
    static std::string GetEnumName(E value) {
        return NameOf(RowOf(value));
    }
    template <NamedEnum E>
    static Color GetEnumColor(E value) {
        return ColorOf(RowOf(value));
    }

private:
    template <NamedEnum E>
    static const DEnumIcons* RowOf(E value) {
        return FindRow(DescribeEnum(value).TypeName(), static_cast<int>(value));
    }

    static const DEnumIcons* FindRow(std::string_view enumeration, int value);
    static std::string IconOf(const DEnumIcons* row);
    static std::string NameOf(const DEnumIcons* row);
    static Color ColorOf(const DEnumIcons* row);
};

}  // namespace Zorvala
