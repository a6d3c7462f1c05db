/*
 * Builds JSON by appending tokens to one string. _followsValue tells Append whether a comma is
 * due: a value or Close sets it, Open and Key clear it. The caller pairs the brackets and writes a
 * Key before each value of an object.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Schema/Wire/Json.h"

namespace Zorvala {
namespace {

bool NeedsNoEscape(char letter) {
    return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\';
}

/// JSON has no word for an infinity or a NaN.
template <class Real>
std::string RealText(Real value) {
    // Formats in the value's own type, so the float 0.1 stays "0.1" instead of showing the digits
    // of its widened double.
    return std::isfinite(value) ? fmt::to_string(value) : "null";
}

}  // namespace

void JsonWriter::WriteNull() {
    Append("null");
}

void JsonWriter::Write(bool value) {
    Append(value ? "true" : "false");
}

void JsonWriter::Write(int value) {
    Write(int64_t{value});
}

void JsonWriter::Write(int64_t value) {
    Append(fmt::format_int(value).c_str());
}

void JsonWriter::Write(float value) {
    Append(RealText(value));
}

void JsonWriter::Write(double value) {
    Append(RealText(value));
}

void JsonWriter::Write(const std::string& value) {
    AppendQuoted(value);
}

void JsonWriter::Write(DateTime value) {
    AppendQuoted(value.ToIso());
}

void JsonWriter::Open(char bracket) {
    Append({&bracket, 1});
    _followsValue = false;
}

void JsonWriter::Close(char bracket) {
    // Bypasses Append, which would put a comma before the bracket, as in [1,2,].
    _text += bracket;
    _followsValue = true;
}

void JsonWriter::Key(std::string_view name) {
    AppendQuoted(name);
    _text += ':';
    _followsValue = false;
}

void JsonWriter::Key(int number) {
    Key(fmt::format_int(number).c_str());
}

void JsonWriter::Append(std::string_view token) {
    if (_followsValue) _text += ',';
    _text += token;
    _followsValue = true;
}

void JsonWriter::AppendQuoted(std::string_view text) {
    if (!std::ranges::all_of(text, NeedsNoEscape)) {
        // dump adds the quotes itself, and replace substitutes invalid UTF-8 where the default
        // handler would throw.
        return Append(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    Append("\"");
    _text += text;
    _text += '"';
}

}  // namespace Zorvala
