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

/// The members of a table of a library's functions, from one list of them, `LIST(F)`, where the list calls
/// `F(Member, function)` for each: a member of the function's own type for each, null until bound, and `BindAll`, which
/// looks each up in a loaded library by the function's name.
#define ZORVALA_LIBRARY_FUNCTIONS(LIST)               \
    LIST(ZORVALA_LIBRARY_FUNCTION_MEMBER)             \
    void BindAll(::Zorvala::SharedLibrary& library) { \
        LIST(ZORVALA_LIBRARY_FUNCTION_BINDING)        \
    }
#define ZORVALA_LIBRARY_FUNCTION_MEMBER(Member, function) decltype(&function) Member = nullptr;
#define ZORVALA_LIBRARY_FUNCTION_BINDING(Member, function) library.Bind(#function, Member);
