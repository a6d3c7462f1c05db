/*
 * Finds the table row for an enumeration's value and reads single columns from it.
 */
#include "Game/Common/Views/EnumIcon.h"

#include "Schema/Tables/DEnumIcons.h"

namespace Zorvala {

// Gives null when there is no row, which the three readers below turn into their empty values.
const DEnumIcons* EnumIcon::FindRow(std::string_view enumeration, int value) {
    return DEnumIcons::GetEntityByKeyEnumIcon(std::string(enumeration), value);
}

std::string EnumIcon::IconOf(const DEnumIcons* row) {
    return row ? row->GetSIconAssetAddress() : std::string();
}

std::string EnumIcon::NameOf(const DEnumIcons* row) {
    return row ? row->name() : std::string();
}

Color EnumIcon::ColorOf(const DEnumIcons* row) {
    return row ? row->CColor() : Color{0, 0, 0, 0};
}

}  // namespace Zorvala
