#pragma once

#include <chrono>
#include <string>

/// The operator's console, which shows each letter as it goes to the outbox, and the errors of the back end.
namespace Zorvala::Backend::Console {

/// Writes `line` to the standard output from a thread of its own, so that a console that nobody reads holds up no
/// request: that thread alone waits for the reader, holding nothing that a request needs. Beyond 256 lines waiting,
/// the lines that follow are dropped, and a line says how many in their place (the outbox holds every letter).
void Post(std::string line);
/// Writes `line` to the standard error stream in the same way, so that failures logged while a request holds the
/// server's lock hold up nobody when nobody reads it.
void PostError(std::string line);
/// Waits until the lines posted are written, but no longer than `within`, so that a program that ends shows what it
/// posted last wherever someone reads, and still ends where nobody does.
void Drain(std::chrono::milliseconds within);

}  // namespace Zorvala::Backend::Console
