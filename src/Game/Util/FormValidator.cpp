/*
 * Checks form inputs one rule after another and returns at the first that fails, so a result
 * carries a single message. General format rules come from FormRules, while the password checks
 * and length limits are worked out here. Blank input is tested first where it has a message of its
 * own.
 */
#include "Game/Util/FormValidator.h"

#include "Base/Format.h"
#include "Base/Text.h"
#include "Platform/Text/ProfanityFilter.h"
#include "Schema/FormRules.h"

namespace Zorvala::FormValidator {
namespace {

constexpr std::string_view kUppercase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kLowercase = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kPostalAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-";
// The raw literal lets the quote and the backslash stand unescaped; the last parenthesis closes
// the literal and is not part of the set. A hyphen is not in it, so a password whose one symbol is
// a hyphen is refused.
constexpr std::string_view kSpecialCharacters = R"(!@#$%^&*()_+{}[]:";'<>?,./|\)";
// The refusal in ValidatePassword spells this number out, so the two have to change together.
constexpr int kShortestPassword = 8;

bool HasAnyOf(std::string_view text, std::string_view characters) {
    // Searching byte by byte is exact for these ASCII sets, because no byte of a multi-byte UTF-8
    // character is an ASCII value.
    return text.find_first_of(characters) != std::string_view::npos;
}

bool HasLength(std::string_view text, int shortest, int longest) {
    // Both ends are included.
    return Utf8Length(text) >= shortest && Utf8Length(text) <= longest;
}

/// One line break at the very end of an input is tolerated.
std::string_view WithoutFinalLineBreak(std::string_view text) {
    // Takes off one '\n' and no more: "ab\n\n" keeps its first, and "ab\r\n" keeps the '\r'.
    return text.ends_with('\n') ? text.substr(0, text.size() - 1) : text;
}

ValidationResult Refuse(std::string message) {
    return {false, std::move(message)};
}

}  // namespace

ValidationResult ValidateName(std::string_view name) {
    // The order decides the message: "_a__", if it gets past the first checks, is told of its
    // leading underscore and not of the others.
    if (std::optional<std::string> fault = FormRules::NameFault(name)) return Refuse(std::move(*fault));
    if (ProfanityFilter::ContainsProfanity(name)) return Refuse("Name must not contain profanity.");
    if (FormRules::IsMadeOf(name, kDigits)) return Refuse("Name cannot be all numbers.");
    if (name.starts_with('_')) return Refuse("Name cannot start with an underscore.");
    if (name.ends_with('_')) return Refuse("Name cannot end with an underscore.");
    if (Contains(name, "__")) return Refuse("Name cannot have consecutive underscores.");
    return {};
}

// Fixed text, so a change to the rules in ValidateName does not reach it.
std::string GetNameInfo() {
    return "<align=left><size=28><indent=30>"
           "• <indent=60>Special characters, emojis and space not allow except underscore.</indent>\r\n"
           "• <indent=60>Username must be between 3 and 20 characters.</indent>\r\n"
           "• <indent=60>Username must not contain profanity.</indent>"
           "</indent></size></align>";
}

// "Abcdef1!" passes with exactly 8 characters, while "Abcdefg1" gets as far as the last check and
// is refused there.
ValidationResult ValidatePassword(std::string_view password) {
    if (!CheckLength(password, kShortestPassword)) return Refuse("Password at least 8 characters long.");
    if (!CheckUppercase(password)) return Refuse("Password at least one uppercase letter.");
    if (!CheckLowercase(password)) return Refuse("Password at least one lowercase letter.");
    if (!CheckDigit(password)) return Refuse("Password at least one digit.");
    if (!CheckSpecialCharacter(password)) return Refuse("Password at least one special characters (e.g., !@#$%^&*())");
    return {};
}

bool CheckLength(std::string_view password, int length) {
    // A length of 0 accepts even an empty text.
    return Utf8Length(password) >= length;
}

bool CheckUppercase(std::string_view value) {
    // Looks for A to Z alone, so an accented capital does not count.
    return HasAnyOf(value, kUppercase);
}

bool CheckLowercase(std::string_view value) {
    return HasAnyOf(value, kLowercase);
}

bool CheckDigit(std::string_view value) {
    for (size_t offset = 0; offset < value.size();) {
        // NextCodePoint moves the offset past what it reads, which is what ends the loop.
        if (IsDecimalDigit(NextCodePoint(value, offset))) return true;
    }
    return false;
}

bool CheckSpecialCharacter(std::string_view value) {
    return HasAnyOf(value, kSpecialCharacters);
}

ValidationResult ValidateEmail(std::string_view email) {
    if (IsBlank(email)) return Refuse("Email cannot be empty.");
    if (!FormRules::IsEmailAddress(WithoutFinalLineBreak(email))) return Refuse("Email format is invalid.");
    return {};
}

ValidationResult ValidatePhoneNumber(std::string_view phoneNumber) {
    if (IsBlank(phoneNumber)) return Refuse("Phone number cannot be empty.");
    // The plus is dropped before counting: "+12345678" leaves 8 digits and passes, as does
    // "12345678".
    const std::string_view digits = WithoutFinalLineBreak(phoneNumber).substr(phoneNumber.starts_with('+') ? 1 : 0);
    if (FormRules::IsMadeOf(digits, kDigits) && HasLength(digits, 8, 15)) return {};
    return Refuse("Phone number must be between 8 and 15 digits and can optionally start with a +.");
}

ValidationResult ValidatePostalCode(std::string_view postalCode) {
    if (IsBlank(postalCode)) return Refuse("Postal code cannot be empty.");
    // Either count will do: ten characters and a final line break make 11 with the break but 10
    // without it.
    const bool fits = HasLength(postalCode, 5, 10) || HasLength(WithoutFinalLineBreak(postalCode), 5, 10);
    if (fits && FormRules::IsMadeOf(postalCode, kPostalAlphabet, true)) return {};
    return Refuse(
        "Postal code must be between 5 and 10 characters and can only contain letters, numbers, spaces, and hyphens.");
}

ValidationResult ValidateDate(std::string_view date) {
    if (IsBlank(date)) return Refuse("Date cannot be empty.");
    // Parses the date as typed, without taking off a final line break.
    if (!DateTime::ParseDate(date)) return Refuse("Date format is invalid. Use yyyy-MM-dd.");
    return {};
}

ValidationResult ValidateMinLength(std::optional<std::string_view> input, int minLength) {
    // Null and empty differ: an empty input goes on to the length check and passes when the
    // minimum is 0.
    if (!input) return Refuse("Input cannot be null.");
    if (!CheckLength(*input, minLength))
        return Refuse(Format("Input must be at least {0} characters long.", minLength));
    return {};
}

}  // namespace Zorvala::FormValidator
