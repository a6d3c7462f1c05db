#pragma once

#include <utility>

#include "Base/Enum.h"

namespace Zorvala {

ZORVALA_ENUM(ApiResponseType, Error = 0, Success = 1);

/// The result of a feature manager's server-backed operation. The empty record is an error.
template <class T>
struct ApiResponse {
    ApiResponse() = default;
    ApiResponse(ApiResponseType responseType, T data = {}) : Data(std::move(data)), ResponseType(responseType) {}

    bool IsSuccess() const { return ResponseType == ApiResponseType::Success; }

    T Data{};
    ApiResponseType ResponseType = ApiResponseType::Error;
};

}  // namespace Zorvala
