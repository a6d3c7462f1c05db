/*
 * Builds request bodies from form fields, finds headers by name without regard to case, and
 * encodes or checks text for use in an address. SetForm measures the values, picks one of two
 * encodings, sets the matching Content-Type through SetHeader and replaces Body. Headers stay a
 * plain list, so each lookup walks it from the front and the first match counts.
 */
#include "Platform/Http/HttpMessage.h"

#include <fmt/format.h>

#include <algorithm>

#include "Base/Crypto.h"
#include "Base/Text.h"

namespace Zorvala {
namespace {

constexpr int kLongestUrlEncodedValue = 256;
constexpr size_t kBoundaryBytes = 16;

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

auto FindHeader(auto& headers, std::string_view name) {
    return std::ranges::find_if(headers, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
}

std::string UrlEncodedForm(const HttpFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The body is empty only before the first pair, since each pair adds at least its equals
        // sign.
        if (!body.empty()) body += '&';
        body += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return body;
}

std::string MultipartForm(const HttpFields& fields, const std::string& boundary) {
    std::string body;
    for (const auto& [name, value] : fields) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", boundary, name, value);
    }
    return body + "--" + boundary + "--\r\n";
}

}  // namespace

// A header that is found keeps its place and its spelling; only its value changes.
void HttpRequest::SetHeader(std::string_view name, std::string value) {
    const auto header = FindHeader(Headers, name);
    if (header == Headers.end()) return AddHeader(std::string(name), std::move(value));
    header->second = std::move(value);
}

void HttpRequest::AddHeader(std::string name, std::string value) {
    Headers.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    const auto header = FindHeader(Headers, name);
    return header == Headers.end() ? std::nullopt : std::optional(header->second);
}

void HttpRequest::SetForm(const HttpFields& fields) {
    // Only values are measured, by Utf8Length: one of 256 is still URL-encoded, while one of 257
    // makes the whole form multipart.
    const auto isLong = [](const auto& field) { return Utf8Length(field.second) > kLongestUrlEncodedValue; };
    if (std::ranges::none_of(fields, isLong)) {
        SetHeader("Content-Type", "application/x-www-form-urlencoded");
        Body = UrlEncodedForm(fields);
        return;
    }
    // The values go into the body unescaped, so the boundary is random: a value that held the
    // boundary line would end its part early.
    const std::string boundary = Crypto::RandomToken(kBoundaryBytes);
    SetHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    Body = MultipartForm(fields, boundary);
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    // Works on bytes, so a character of several bytes gets several escapes: é, which is C3 A9 in
    // UTF-8, becomes %C3%A9.
    for (const unsigned char c : text) {
        if (IsUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

bool IsWebAddress(std::string_view url) {
    const std::string lower = ToLower(url);
    // As a signed char, a byte from 0x80 up would be negative and count as a blank.
    const bool hasBlank = std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    return !hasBlank && (lower.starts_with("http://") || lower.starts_with("https://"));
}

}  // namespace Zorvala
