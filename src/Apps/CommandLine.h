#pragma once

#include <CLI/CLI.hpp>
#include <optional>

namespace Zorvala {

/// Reads a program's command line as CLI11_PARSE does, except that an option that the program does not know is named
/// before any that it misses: a mistyped option is the likelier fault, and the one to hear about. Gives the status to
/// exit with when the program should stop there, after --help too, and nothing when it should go on.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::RequiredError& missing) {
        const std::vector<std::string> unknown = app.remaining(true);
        if (unknown.empty()) return app.exit(missing);
        return app.exit(CLI::ExtrasError(unknown));
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
}

}  // namespace Zorvala
