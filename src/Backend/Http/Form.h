#pragma once

#include <optional>

#include "Backend/Http/Message.h"

namespace Zorvala::Backend {

/// The field of that name in the request's form, which may be URL-encoded or multipart.
std::optional<std::string> FormField(const HttpRequest& request, std::string_view name);

}  // namespace Zorvala::Backend
