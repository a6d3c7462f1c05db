/*
 * Turns a refusal into the JSON answer to the request: the reason picks the status, 400 unless
 * listed otherwise, and goes into the body with the message.
 */
#include "Backend/Refusal.h"

namespace Zorvala::Backend {
namespace {

int StatusOf(ReasonCode reason) {
    switch (reason) {
        case ReasonCode::BadAuth:
        case ReasonCode::InvalidXApiKey:
        case ReasonCode::TokenExpired:
            return 401;
        case ReasonCode::ServerInMaintenance:
            return 503;
        default:
            return 400;
    }
}

}  // namespace

HttpResponse Refusal::ToResponse() const {
    return {.Status = StatusOf(_reason), .Body = ToJson(ReasonResponse<>{_reason, what()})};
}

}  // namespace Zorvala::Backend
