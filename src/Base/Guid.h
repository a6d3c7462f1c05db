#pragma once

#include <string>

namespace Zorvala {

/// A random identity in the form 8-4-4-4-12, in lower-case hexadecimal. It is unique, but no secret.
std::string NewGuid();

}  // namespace Zorvala
