#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Cancel.h"

namespace Zorvala {

/// Names with their values, in order: headers, or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// One request. The address is sent exactly as given.
struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    HttpFields Headers;
    std::string Body;
    /// Replaces the client's limit for the whole exchange, as a large download must.
    std::optional<float> TimeoutSeconds;
    /// Told the bytes received so far and the total, which is 0 while unknown.
    std::function<void(int64_t received, int64_t total)> Progress;
    /// When set, takes the body of a successful response piece by piece as it arrives, and that response's body stays
    /// empty: a large download need not be held whole. False stops the exchange, which then ends with HttpError.
    std::function<bool(std::string_view bytes)> ReceiveBody;
    /// Once cancelled, the exchange is abandoned and its wait ends with Cancelled.
    CancelToken Cancel;

    /// Replaces any earlier value of that header.
    void SetHeader(std::string_view name, std::string value);
    void AddHeader(std::string name, std::string value);
    std::optional<std::string> Header(std::string_view name) const;

    /// Makes the fields the body: URL-encoded, or multipart when a value is long.
    void SetForm(const HttpFields& fields);
};

/// The answer to a request, whatever its status.
struct HttpResponse {
    int Status = 200;
    std::string Body;
    std::string StatusMessage;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

/// An exchange that ended without a response. The message never holds the address, which may carry a secret.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Percent-encodes everything but the unreserved characters, so that the text stays one path segment or form value.
std::string PercentEncode(std::string_view text);

/// Whether the address is an http or https one, free of blanks and control characters.
bool IsWebAddress(std::string_view url);

}  // namespace Zorvala
