#include "Backend/Call.h"

#include "Backend/Http/Form.h"

namespace Zorvala::Backend {

std::string Call::Field(std::string_view name) const {
    const std::optional<std::string> value = FormField(Request, name);
    if (!value) throw Refusal("The request lacks the field " + std::string(name) + ".");
    return *value;
}

std::string Call::NewUid() const {
    constexpr std::string_view kLetters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    constexpr size_t kLength = 10;
    std::string uid;
    while (uid.size() < kLength) uid += Dice.Pick(kLetters);
    return uid;
}

}  // namespace Zorvala::Backend
