/*
 * Chooses between the zh and en columns of a DLocale row; a missing translation falls back to the
 * key, not to the other language.
 */
#include "Game/Core/LocalisationManager.h"

#include "Schema/Tables/DLocale.h"

namespace Zorvala {

std::string LocalisationManager::GetLocale(std::string_view key) const {
    const DLocale* row = DLocale::GetEntityByKeyEnumKey(key);
    const bool chinese = _currentLanguage == LanguageCode::Chinese;
    if (!row || !row->Has(chinese ? "zh" : "en")) return std::string(key);
    return chinese ? row->zh() : row->en();
}

}  // namespace Zorvala
