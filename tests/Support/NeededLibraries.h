#pragma once

#include <link.h>

#include <string>
#include <vector>

namespace Zorvala {

/// The libraries that the running program names, which are loaded before it starts.
inline std::vector<std::string> NeededLibraries() {
    const char* names = nullptr;
    for (const ElfW(Dyn)* entry = _DYNAMIC; entry->d_tag != DT_NULL; ++entry) {
        // The loader has made the address absolute.
        if (entry->d_tag == DT_STRTAB)
            names = reinterpret_cast<const char*>(entry->d_un.d_ptr);  // NOLINT(performance-no-int-to-ptr)
    }
    std::vector<std::string> needed;
    for (const ElfW(Dyn)* entry = _DYNAMIC; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_NEEDED) needed.emplace_back(names + entry->d_un.d_val);
    }
    return needed;
}

}  // namespace Zorvala
