#pragma once

#include <string>
#include <string_view>

#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

enum class LanguageCode { English, Chinese };

/// Turns a text key into its text in the current language. A key without a text stands for itself.
class LocalisationManager : public BaseManager<LocalisationManager> {
public:
    static std::string Get(std::string_view key) { return Instance().GetLocale(key); }

    std::string GetLocale(std::string_view key) const;

private:
    LanguageCode _currentLanguage = LanguageCode::English;
};

}  // namespace Zorvala
