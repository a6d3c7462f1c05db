/*
 * Rethrows a captured error to sort it by type: cancellation passes silently, and an error outside
 * std::exception is logged by its activity alone.
 */
#include "Engine/Core/Guard.h"

#include <string>

#include "Base/Log.h"
#include "Engine/Core/Cancel.h"

namespace Zorvala {

void ReportError(std::string_view activity, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
    } catch (const std::exception& exception) {
        Log::Error(std::string(activity) + " failed: " + exception.what());
    } catch (...) {
        Log::Error(std::string(activity) + " failed");
    }
}

}  // namespace Zorvala
