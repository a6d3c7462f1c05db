#pragma once

#include <string>

namespace Zorvala {

/// A library of the system loaded while the program runs rather than before it starts, in a scope of its own, so that
/// the symbols of what is loaded after it are not looked for in it nor in the libraries it brings. It stays loaded to
/// the end of the program.
class SharedLibrary {
public:
    /// By its file name, such as "libcurl.so.4".
    explicit SharedLibrary(const char* name);

    /// Why the library, or one of the functions bound so far, is missing; empty while nothing is.
    const std::string& WhyNot() const { return _whyNot; }

    /// Looks the function up; leaves it null, and says so in `WhyNot`, when it is missing.
    template <class Function>
    void Bind(const char* name, Function& function) {
        function = reinterpret_cast<Function>(Find(name));
    }

private:
    void* Find(const char* name);

    std::string _name;
    void* _handle;
    std::string _whyNot;
};

}  // namespace Zorvala
