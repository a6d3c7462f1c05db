#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zorvala::Backend {

/// One request, as it came off the wire.
struct HttpRequest {
    std::string Method;
    /// The path, still percent-encoded, or the whole address.
    std::string Target;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    /// The address that the request came from; empty when it came from inside the process.
    std::string Peer;

    /// The first header of that name in any letter case, or the empty text.
    std::string Header(std::string_view name) const;
    /// The decoded segments of the path.
    std::vector<std::string> Segments() const;
};

/// One answer.
struct HttpResponse {
    int Status = 200;
    std::string ContentType = "application/json; charset=utf-8";
    std::string Body;
    /// When set, the body is read from here, `StreamBytes` of it, piece by piece as it is sent, and `Body` stays
    /// empty: a file is served without being held whole.
    std::shared_ptr<std::istream> Stream;
    std::uint64_t StreamBytes = 0;

    /// The whole body, read from the stream where there is one.
    std::string WholeBody() const;
};

/// Undoes percent-encoding; a malformed escape stays as it is.
std::string PercentDecode(std::string_view text);

}  // namespace Zorvala::Backend
