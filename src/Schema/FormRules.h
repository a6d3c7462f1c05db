#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zorvala {

/// What a player's name and e-mail address must be, for the game's forms and the back end alike.
class FormRules {
public:
    /// The message of the first basic name rule that the name breaks: it is blank, holds a character other than the
    /// letters A-Z and a-z, the digits, the underscore and white space, or is not 3 to 20 characters long.
    static std::optional<std::string> NameFault(std::string_view name);
    /// One at sign between non-empty parts, a full stop after it with a character on either side, and no white space.
    static bool IsEmailAddress(std::string_view text);
    /// Whether every character is one of `alphabet` (ASCII) or, when `orWhiteSpace`, white space of any kind.
    static bool IsMadeOf(std::string_view text, std::string_view alphabet, bool orWhiteSpace = false);
};

}  // namespace Zorvala
