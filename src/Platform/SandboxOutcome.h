#pragma once

namespace Zorvala {

/// What the player picks on the sheet of a sandbox service.
enum class SandboxOutcome { Succeed, Cancel, Fail };

}  // namespace Zorvala
