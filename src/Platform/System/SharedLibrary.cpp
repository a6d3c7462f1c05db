/*
 * Loads a library with dlopen and looks up its functions by name, keeping the first failure as the
 * reason.
 */
#include "Platform/System/SharedLibrary.h"

#include <dlfcn.h>

namespace Zorvala {
namespace {

std::string LastError(const std::string& fallback) {
    const char* error = dlerror();
    return error != nullptr ? error : fallback;
}

}  // namespace

// RTLD_NOW resolves the library's symbols here, so an unresolved one fails the load rather than a
// later call.
SharedLibrary::SharedLibrary(const char* name) : _name(name), _handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (_handle == nullptr) _whyNot = "The library " + _name + " cannot be loaded: " + LastError("it is missing");
}

void* SharedLibrary::Find(const char* name) {
    if (_handle == nullptr) return nullptr;
    void* found = dlsym(_handle, name);
    if (found == nullptr && _whyNot.empty()) _whyNot = "The library " + _name + " lacks " + name;
    return found;
}

}  // namespace Zorvala
