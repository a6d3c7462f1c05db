/*
 * Opens and destroys an offscreen window, then checks that the libraries it brought in are still
 * in the process.
 */
#include "Platform/Window/Window.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <set>
#include <string>

namespace Zorvala {
namespace {

std::set<std::string> LoadedLibraries() {
    std::set<std::string> names;
    // Walks the dynamic linker's own list of the objects that are loaded now.
    for (const link_map* library = _r_debug.r_map; library != nullptr; library = library->l_next) {
        names.insert(library->l_name);
    }
    return names;
}

TEST(WindowTest, TheGraphicsDriversStayLoadedOnceTheWindowGoes) {
    const std::set<std::string> before = LoadedLibraries();
    std::set<std::string> drivers;
    {
        Window window({.Offscreen = true});
        window.Open();
        for (const std::string& library : LoadedLibraries()) {
            // Only what was added since the first listing is put down to the window.
            if (!before.contains(library)) drivers.insert(library);
        }
    }
    if (drivers.empty()) GTEST_SKIP() << "A window before this one loaded the drivers";
    for (const std::string& library : drivers) {
        // RTLD_NOLOAD gives a handle only for a library that is already loaded. The handle still
        // counts as a reference, so it is closed again.
        void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        EXPECT_NE(handle, nullptr) << library;
        if (handle != nullptr) dlclose(handle);
    }
}

}  // namespace
}  // namespace Zorvala
