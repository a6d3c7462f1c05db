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

/// What a table of one library's functions has besides them: why it cannot be used, and the loading of the library. The
/// table derives from it, names its library's file in `kFile`, declares its functions with
/// `ZORVALA_LIBRARY_FUNCTIONS`, and may have a `Start() const`, which runs once they are all bound.
template <class Table>
struct LibraryTable {
    /// Why the library, or one of its functions, cannot be used; empty when it can.
    std::string WhyNot;

    /// The table bound in the library of that file name, and started.
    static Table Load(const char* name) {
        SharedLibrary library(name);
        Table table;
        table.BindAll(library);
        table.WhyNot = library.WhyNot();
        if constexpr (requires { table.Start(); }) {
            if (table.WhyNot.empty()) table.Start();
        }
        return table;
    }

    /// The one table of the program, loaded by the first call, which the calls of other threads meanwhile wait for.
    /// The library stays loaded to the end.
    static const Table& Loaded() {
        static const Table table = Load(Table::kFile);
        return table;
    }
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
