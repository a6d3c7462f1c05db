/*
 * Helpers that take a request's headers and path apart and gather an answer's body. The path is
 * split before its segments are decoded, so an escaped slash stays inside its segment.
 */
#include "Backend/Http/Message.h"

#include <charconv>

#include "Base/Text.h"

namespace Zorvala::Backend {
namespace {

/// Where the path starts in a target that may be a whole address.
size_t PathStart(std::string_view target) {
    const size_t scheme = target.starts_with('/') ? std::string_view::npos : target.find("://");
    return scheme == std::string_view::npos ? 0 : std::min(target.find('/', scheme + 3), target.size());
}

}  // namespace

std::string HttpResponse::WholeBody() const {
    if (!Stream) return Body;
    std::string bytes(StreamBytes, '\0');
    Stream->read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Drops the zero bytes left over when the stream ends early.
    bytes.resize(static_cast<size_t>(Stream->gcount()));
    return bytes;
}

std::string HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        if (EqualsIgnoreCase(key, name)) return value;
    }
    return {};
}

std::vector<std::string> HttpRequest::Segments() const {
    std::string_view path = std::string_view(Target).substr(PathStart(Target));
    path = path.substr(0, path.find('?'));
    if (path.starts_with('/')) path.remove_prefix(1);

    std::vector<std::string> segments = Split(path, '/');
    for (std::string& segment : segments) segment = PercentDecode(segment);
    return segments;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must parse: "%41" becomes "A", while "%4g" and a final "%4" are copied as
        // they are.
        const bool isEscape =
            text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += isEscape ? static_cast<char>(byte) : text[i];
        if (isEscape) i += 2;
    }
    return decoded;
}

}  // namespace Zorvala::Backend
