/*
 * One field is looked up by scanning the body anew at each call, and the first match wins. A
 * "boundary=" in the content type selects the multipart reading.
 */
#include "Backend/Http/Form.h"

#include "Base/Text.h"

namespace Zorvala::Backend {
namespace {

std::optional<std::string> UrlEncodedField(std::string_view body, std::string_view name) {
    // Plus signs turn into spaces before the escapes are decoded, so "a+b%2Bc" is read as "a b+c".
    for (const std::string& pair : Split(ReplaceAll(body, "+", " "), '&')) {
        const size_t equals = pair.find('=');
        if (equals != std::string::npos && PercentDecode(pair.substr(0, equals)) == name) {
            return PercentDecode(pair.substr(equals + 1));
        }
    }
    return std::nullopt;
}

std::optional<std::string> MultipartField(const std::string& body, const std::string& boundary, std::string_view name) {
    constexpr std::string_view kEndOfHeaders = "\r\n\r\n";
    // The leading "; " keeps filename="..." from matching.
    const std::string label = "; name=\"" + std::string(name) + '"';
    // The line break put in front lets the first boundary, which opens the body, match the same
    // delimiter as the later ones.
    for (const std::string& part : Split("\r\n" + body, "\r\n--" + boundary)) {
        const size_t headersEnd = part.find(kEndOfHeaders);
        if (headersEnd != std::string::npos && part.find(label) < headersEnd) {
            return part.substr(headersEnd + kEndOfHeaders.size());
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FormField(const HttpRequest& request, std::string_view name) {
    const std::vector<std::string> type = Split(request.Header("Content-Type"), "boundary=");
    if (type.size() < 2) return UrlEncodedField(request.Body, name);
    return MultipartField(request.Body, ReplaceAll(Split(type[1], ';').front(), "\"", ""), name);
}

}  // namespace Zorvala::Backend
