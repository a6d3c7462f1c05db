#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

namespace Zorvala::Backend {
namespace {

struct Outcome {
    int Status = -1;
    std::string Output;
};

/// Runs the real program with these arguments, until it exits.
Outcome RunProgram(const std::string& arguments) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zorvala-backend");
    std::FILE* pipe = popen(fmt::format("'{}' {} 2>&1", program.string(), arguments).c_str(), "r");
    Outcome outcome;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.Output += buffer;
    const int status = pclose(pipe);
    outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(CommandLine, AnUnknownOptionIsNamedBeforeAMissingOne) {
    const struct {
        const char* Arguments;
        bool Succeeds;
        const char* Says;
    } cases[] = {{"--bogus", false, "not expected: --bogus"},
                 {"--port 0 --bogus", false, "not expected: --bogus"},
                 {"stray", false, "not expected: stray"},
                 {"", false, "--port is required"},
                 {"--port 0", false, "--data-dir is required"},
                 {"--help", true, "--client-id"},
                 {"--port 0 --data-dir /proc/none --client-id c --host 0.0.0.0", false, "needs --address"}};
    for (const auto& each : cases) {
        const Outcome outcome = RunProgram(each.Arguments);
        EXPECT_EQ(outcome.Status == 0, each.Succeeds) << each.Arguments;
        EXPECT_NE(outcome.Output.find(each.Says), std::string::npos) << each.Arguments << ": " << outcome.Output;
    }
}

}  // namespace
}  // namespace Zorvala::Backend
