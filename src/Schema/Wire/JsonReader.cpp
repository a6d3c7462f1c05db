/*
 * Turns JSON text into typed values. Parse builds the whole tree and hands the callback a reader,
 * which is a pointer to one node plus the name that error messages quote. Member, ForEachElement
 * and ForEachMember derive readers for the nodes below, and the Read overloads convert a node. The
 * tree is a local of Parse, so no reader may be kept after the callback returns. Null empties a
 * text and skips a list or map, while numbers and booleans refuse it.
 */
#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "Schema/Wire/Json.h"

namespace Zorvala {
namespace {

using Value = nlohmann::ordered_json;

/// Copying a parsed value recurses, so a hostile text must not nest without limit.
constexpr int kMaxDepth = 64;

// The cast is unchecked, so the pointer must come from a Value, as the root's and the children's
// do.
const Value& AsValue(const void* value) {
    return *static_cast<const Value*>(value);
}

// Folds only A to Z, whatever the locale; other bytes must match exactly. 'Q' gives 81 - 65 + 97 =
// 113, which is 'q'.
bool SameLetters(std::string_view left, std::string_view right) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(left, right, {}, lower, lower);
}

std::optional<int64_t> WholeNumber(const Value& value) {
    constexpr double kLimit = 0x1p63;
    // Unsigned goes first because is_number_integer is true for it as well, and
    // 18446744073709551615 would then wrap to -1.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        return std::in_range<int64_t>(number) ? std::optional(static_cast<int64_t>(number)) : std::nullopt;
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (!value.is_number_float()) return std::nullopt;
    const double number = value.get<double>();
    // 1e3 counts as 1000 and 2.5 is refused. The limit comes before the cast, which is undefined
    // for a double outside the integer's range.
    if (number != std::trunc(number) || std::abs(number) >= kLimit) return std::nullopt;
    return static_cast<int64_t>(number);
}

Value ParseValue(std::string_view text) {
    // Runs during parsing, so the throw stops the work before the rest of a deep tree is built.
    // Returning true keeps the value.
    const auto limitDepth = [](int depth, Value::parse_event_t, Value&) {
        if (depth > kMaxDepth) throw JsonException("The JSON text is nested too deeply");
        return true;
    };
    // The library's messages quote the text, which may hold a token, so they are not passed on.
    try {
        // parse_error derives from exception, so its handler has to stay first. The second one
        // catches numbers such as 1e999, which overflow a double.
        return Value::parse(text, limitDepth);
    } catch (const Value::parse_error& error) {
        throw JsonException(fmt::format("The text is not valid JSON (at byte {})", error.byte));
    } catch (const Value::exception&) {
        throw JsonException("The JSON text holds a number that is out of range");
    }
}

}  // namespace

// Cuts the first name off the list: "Level, Stars" returns "Level" and leaves "Stars". Without a
// comma the whole rest is the name, and the list ends up empty.
std::string_view JsonDetail::TakeName(std::string_view& names) {
    const auto name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    while (!names.empty() && (names.front() == ',' || names.front() == ' ')) names.remove_prefix(1);
    return name;
}

void JsonReader::Parse(std::string_view text, const std::function<void(JsonReader)>& read) {
    const Value root = ParseValue(text);
    read(JsonReader(&root, "(root)"));
}

bool JsonReader::IsNull() const {
    return AsValue(_value).is_null();
}

void JsonReader::Read(bool& value) const {
    if (!AsValue(_value).is_boolean()) Misfit("true or false");
    value = AsValue(_value).get<bool>();
}

void JsonReader::Read(int& value) const {
    const auto number = WholeNumber(AsValue(_value));
    // 3000000000 passes WholeNumber but not this check, which keeps the cast from changing the
    // value.
    if (!number || !std::in_range<int>(*number)) Misfit("a 32-bit integer");
    value = static_cast<int>(*number);
}

void JsonReader::Read(int64_t& value) const {
    const auto number = WholeNumber(AsValue(_value));
    if (!number) Misfit("a 64-bit integer");
    value = *number;
}

void JsonReader::Read(float& value) const {
    double number = 0;
    Read(number);
    // Checked while still a double: 1e39 exceeds the largest float, about 3.4e38. Mere loss of
    // precision is accepted.
    if (std::abs(number) > std::numeric_limits<float>::max()) Misfit("a single-precision number");
    value = static_cast<float>(number);
}

void JsonReader::Read(double& value) const {
    if (!AsValue(_value).is_number()) Misfit("a number");
    value = AsValue(_value).get<double>();
}

void JsonReader::Read(std::string& value) const {
    if (IsNull()) return value.clear();
    if (!AsValue(_value).is_string()) Misfit("a text");
    value = AsValue(_value).get_ref<const std::string&>();
}

void JsonReader::Read(DateTime& value) const {
    const Value& text = AsValue(_value);
    // A value of another kind and a text that does not parse both end as an empty optional, and so
    // in the same message.
    const auto time = text.is_string() ? DateTime::Parse(text.get_ref<const std::string&>()) : std::nullopt;
    if (!time) Misfit("a date and time");
    value = *time;
}

// Accepts a number or a name. A number is returned without a look at the entries; a name is
// matched regardless of case, and the first match wins.
int JsonReader::ReadEnum(const EnumInfo& info) const {
    if (!AsValue(_value).is_string()) {
        int number = 0;
        Read(number);
        return number;
    }
    for (const auto& entry : info.Entries()) {
        if (SameLetters(entry.Name, AsValue(_value).get_ref<const std::string&>())) return entry.Value;
    }
    Misfit(fmt::format("a member of {}", info.TypeName()));
}

int JsonReader::ReadKey(const std::string& key) const {
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key must be consumed: "12" gives 12, while "12a" stops early and an empty key sets
    // the error.
    if (error != std::errc() || end != key.data() + key.size()) Misfit("an object keyed by numbers");
    return number;
}

void JsonReader::ExpectObject() const {
    if (!AsValue(_value).is_object()) Misfit("an object");
}

// An exact match wins at once; otherwise the last key that differs only in case does. Asked for
// "Id", the keys "ID" and "id" give the value of "id". The node must be an object, or get_ref
// throws the library's own exception, so ExpectObject belongs before this.
std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
    std::optional<JsonReader> found;
    for (const auto& [key, member] : AsValue(_value).get_ref<const Value::object_t&>()) {
        if (key == name) return JsonReader(&member, name);
        if (SameLetters(key, name)) found = JsonReader(&member, name);
    }
    return found;
}

void JsonReader::ForEachElement(const std::function<void(JsonReader)>& read) const {
    if (IsNull()) return;
    if (!AsValue(_value).is_array()) Misfit("a list");
    // Elements inherit the list's name, so a misfit inside names the list and not the position.
    for (const Value& element : AsValue(_value)) read(JsonReader(&element, _name));
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, JsonReader)>& read) const {
    if (IsNull()) return;
    ExpectObject();
    for (const auto& [key, member] : AsValue(_value).get_ref<const Value::object_t&>()) {
        read(key, JsonReader(&member, _name));
    }
}

// Has to throw on every path: callers go on to dereference an optional that would be empty.
void JsonReader::Misfit(std::string_view expected) const {
    throw JsonException(fmt::format("Expected {} in the JSON member {}", expected, _name));
}

}  // namespace Zorvala
