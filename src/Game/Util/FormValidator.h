#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zorvala {

/// Whether an input is accepted, and otherwise the message of the first rule that it breaks.
struct ValidationResult {
    bool Ok = true;
    std::string Message;
};

/// Checks what the player types into forms.
namespace FormValidator {

ValidationResult ValidateName(std::string_view name);
/// The rich text shown beside name inputs.
std::string GetNameInfo();

ValidationResult ValidatePassword(std::string_view password);
bool CheckLength(std::string_view password, int length);
bool CheckUppercase(std::string_view value);
bool CheckLowercase(std::string_view value);
bool CheckDigit(std::string_view value);
bool CheckSpecialCharacter(std::string_view value);

ValidationResult ValidateEmail(std::string_view email);
ValidationResult ValidatePhoneNumber(std::string_view phoneNumber);
ValidationResult ValidatePostalCode(std::string_view postalCode);
ValidationResult ValidateDate(std::string_view date);
ValidationResult ValidateMinLength(std::optional<std::string_view> input, int minLength);

}  // namespace FormValidator
}  // namespace Zorvala
