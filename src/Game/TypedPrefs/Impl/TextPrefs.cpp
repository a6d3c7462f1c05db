#include "Game/TypedPrefs/Impl/TextPrefs.h"

#include <fmt/format.h>

#include "Base/Crypto.h"
#include "Base/Log.h"
#include "Base/Text.h"

namespace Zorvala::TypedPrefs {
namespace {

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr size_t kLongBytes = 8;

/// Each `Decode` changes `value`, which starts as the default, and returns what to log when the text is damaged.
using Damage = std::optional<std::string>;

std::string ToText(int64_t value) {
    std::string bytes;
    for (size_t index = 0; index < kLongBytes; ++index) bytes += static_cast<char>(value >> (8 * index));
    return Crypto::ToBase64(bytes);
}

Damage Decode(const std::string& text, int64_t& value) {
    const auto bytes = Crypto::FromBase64(text);
    if (!bytes || bytes->size() < kLongBytes) {
        Log::Error("A stored number is not Base64 of eight bytes");
        return {};
    }
    uint64_t bits = 0;
    for (size_t index = kLongBytes; index-- > 0;) bits = bits << 8 | static_cast<unsigned char>((*bytes)[index]);
    value = static_cast<int64_t>(bits);
    return {};
}

/// The moment as its own clock reads it; its zone is not kept.
std::string ToText(DateTime value) {
    return std::to_string((value - DateTime::MinValue() + value.Offset()).TotalMilliseconds() * kTicksPerMillisecond);
}

Damage Decode(const std::string& text, DateTime& value) {
    const auto ticks = ParseLong(text);
    if (!ticks || *ticks < 0) throw std::invalid_argument("'" + text + "' is not a tick count");
    value = DateTime::MinValue() + TimeSpan::FromMilliseconds(*ticks / kTicksPerMillisecond);
    return {};
}

std::string ToText(Color value) {
    std::string text = "#";
    for (const float channel : {value.R, value.G, value.B, value.A}) {
        text += fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255));
    }
    return text;
}

Damage Decode(const std::string& text, Color& value) {
    value = Color::Parse(text).value_or(value);
    return {};
}

template <class Item>
std::string ToText(const std::vector<Item>& items) {
    return fmt::format("{}", fmt::join(items, "|"));
}

template <class Number>
Damage DecodeNumbers(const std::string& text, std::optional<Number> parse(std::string_view),
                     std::vector<Number>& value) {
    std::vector<Number> numbers;
    for (const std::string& part : Split(text, '|')) {
        const auto number = parse(part);
        if (!number) return "'" + part + "' is not a number";
        numbers.push_back(*number);
    }
    value = std::move(numbers);
    return {};
}

Damage Decode(const std::string& text, std::vector<int>& value) {
    return DecodeNumbers(text, ParseInt, value);
}

Damage Decode(const std::string& text, std::vector<float>& value) {
    return DecodeNumbers(text, ParseFloat, value);
}

Damage Decode(const std::string& text, std::vector<std::string>& value) {
    value = Split(text, '|');
    return {};
}

std::string ToText(Vec3 value) {
    return ToText(std::vector{value.X, value.Y, value.Z});
}

Damage Decode(const std::string& text, Vec3& value) {
    const std::vector<std::string> parts = Split(text, '|');
    size_t index = 0;
    for (float* component : {&value.X, &value.Y, &value.Z}) {
        const auto number = index < parts.size() ? ParseFloat(parts[index++]) : std::nullopt;
        if (!number) return "'" + text + "' is not three numbers";
        *component = *number;
    }
    return {};
}

}  // namespace

template <class T>
T TextPrefs<T>::GetValueWhenHasKey() const {
    T value = this->_defaultValue;
    if (const Damage damage = Decode(this->GetString(), value)) this->LogUndecodable(*damage);
    return value;
}

template <class T>
void TextPrefs<T>::Encode(const T& value) {
    this->SetString(ToText(value));
}

template class TextPrefs<int64_t>;
template class TextPrefs<DateTime>;
template class TextPrefs<Color>;
template class TextPrefs<Vec3>;
template class TextPrefs<std::vector<int>>;
template class TextPrefs<std::vector<float>>;
template class TextPrefs<std::vector<std::string>>;

}  // namespace Zorvala::TypedPrefs
