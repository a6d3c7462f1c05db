#pragma once

#include <string>

/// The operator's console, which shows each letter as it goes to the outbox.
namespace Zorvala::Backend::Console {

/// Writes `line` to the standard output from a thread of its own, so that a console that nobody reads holds up no
/// request: that thread alone waits for the reader, holding nothing that a request needs. Beyond 256 lines waiting,
/// the lines that follow are dropped, and a line says how many in their place (the outbox holds every letter).
void Post(std::string line);

}  // namespace Zorvala::Backend::Console
