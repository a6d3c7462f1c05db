/*
 * Runs the built backend as a separate process and judges it by its exit status and what it
 * prints. RunProgram serves the runs that should end by themselves, and the last part of the
 * second test forks by hand, because there the program keeps listening until it gets a signal. The
 * executables are looked up beside the test binary through /proc, so the tests need Linux and that
 * layout.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <array>
#include <filesystem>
#include <fstream>

#include "Support/ScratchDirectory.h"

namespace Zorvala::Backend {
namespace {

struct Outcome {
    // Stays -1 for a run that did not exit normally, so it matches no real exit status.
    int Status = -1;
    std::string Output;
};

// The link names the running test binary and only its last part is replaced, so the working
// directory does not matter.
std::filesystem::path BesideTests(const char* file) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(file);
}

/// Runs the real program with these arguments, until it exits.
Outcome RunProgram(const std::string& arguments,
                   const std::filesystem::path& program = BesideTests("zorvala-backend")) {
    // A program that listens instead of failing is stopped in time.
    std::FILE* pipe = popen(fmt::format("timeout -s INT 20 '{}' {} 2>&1", program.string(), arguments).c_str(), "r");
    Outcome outcome;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.Output += buffer;
    // Called once the output has ended, to collect the status. A program that had to be
    // interrupted gives 124, the status of timeout itself, and so counts as a failure.
    const int status = pclose(pipe);
    outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(CommandLine, AnUnknownOptionIsNamedBeforeAMissingOne) {
    // "--port 0 --bogus" also lacks --data-dir, yet the unknown option is the one to be named.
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

TEST(CommandLine, WithoutItsHttpServerBesideItTheProgramFailsToStartAndSaysWhy) {
    // The program as it would lie elsewhere, with its assets beside it.
    const ScratchDirectory scratch;
    const std::filesystem::path program = scratch.Path / "bin/zorvala-backend";
    // copy_file does not create missing folders, so bin has to exist first.
    std::filesystem::create_directories(program.parent_path());
    std::filesystem::copy_file(BesideTests("zorvala-backend"), program);
    std::filesystem::create_directory_symlink(BesideTests("zorvala-backend").parent_path().parent_path() / "assets",
                                              scratch.Path / "assets");
    const std::filesystem::path module = program.parent_path() / "zorvala-listener.so";
    const std::string arguments =
        fmt::format("--port 0 --data-dir '{}' --client-id c", (scratch.Path / "data").string());

    const struct {
        const char* Module;
        const char* Says;
    } cases[] = {{nullptr, "No such file"}, {"not a library", "file too short"}};
    for (const auto& each : cases) {
        // Removing a file that is not there is no error, so the first round passes here too.
        std::filesystem::remove(module);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the program starts.
        if (each.Module != nullptr) std::ofstream(module) << each.Module;
        const Outcome outcome = RunProgram(arguments, program);
        EXPECT_EQ(outcome.Status, 1) << each.Says;
        EXPECT_NE(outcome.Output.find(fmt::format("The HTTP server {} cannot be loaded: ", module.string())),
                  std::string::npos)
            << outcome.Output;
        EXPECT_NE(outcome.Output.find(each.Says), std::string::npos) << outcome.Output;
    }

    // With the module beside it, the same program listens, however long it takes to start; then it is stopped.
    std::filesystem::remove(module);
    std::filesystem::create_symlink(BesideTests("zorvala-listener.so"), module);
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        close(ends[0]);
        const std::string data = (scratch.Path / "data").string();
        // Port 0 lets the system pick a free port, so only the start of the printed address can be
        // checked. execl returns only if it fails, and _exit then ends the child without running
        // the rest of the tests in it.
        execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", data.c_str(), "--client-id", "c", nullptr);
        _exit(127);
    }
    // With this end still open in the parent, fgets would wait forever if the child died without
    // printing.
    close(ends[1]);
    std::FILE* output = fdopen(ends[0], "r");
    std::array<char, 256> line{};
    const bool saidSomething = std::fgets(line.data(), line.size(), output) != nullptr;
    // The child is stopped and reaped before the assertions, because a failed ASSERT returns at
    // once and would leave it running.
    kill(child, SIGINT);
    waitpid(child, nullptr, 0);
    std::fclose(output);
    ASSERT_TRUE(saidSomething);
    EXPECT_TRUE(std::string_view(line.data()).starts_with("Listening on http://127.0.0.1:")) << line.data();
}

}  // namespace
}  // namespace Zorvala::Backend
