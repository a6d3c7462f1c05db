#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>

#include "Backend/BackendTest.h"
#include "Support/ScratchDirectory.h"

namespace Zorvala::Backend {

/// The real program, on a free port; with `errorsToConsole`, its standard error stream is its console too.
class BackendProcess {
public:
    explicit BackendProcess(const std::filesystem::path& dataDir, bool errorsToConsole = false) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zorvala-backend");
        const std::string command = fmt::format("echo $$; exec '{}' --port 0 --client-id {} --data-dir '{}'{}", program,
                                                kClientId, dataDir.string(), errorsToConsole ? " 2>&1" : "");
        _output = popen(command.c_str(), "r");
        if (std::fscanf(_output, "%d\n", &_pid) != 1) throw std::runtime_error("It did not start");
        // The letters that an earlier run left waiting may come first.
        char line[1000] = {};
        while (std::fgets(line, sizeof line, _output) != nullptr) {
            char url[100] = {};
            if (std::sscanf(line, "Listening on %99s", url) == 1) {
                Url = url;
                return;
            }
        }
        throw std::runtime_error("It did not start");
    }
    ~BackendProcess() {
        if (_output == nullptr) return;
        kill(_pid, SIGKILL);
        pclose(_output);
    }
    /// Stops it as its owner does, so that it folds its log into the file.
    void Stop(int signal = SIGTERM) {
        kill(_pid, signal);
        pclose(_output);
        _output = nullptr;
        _pid = 0;
    }

    /// The read end of its standard output, which nobody reads once it has said where it listens.
    int Console() const { return fileno(_output); }

    std::string Url;

private:
    std::FILE* _output;
    pid_t _pid = 0;
};

/// Nothing when no answer arrived.
inline std::optional<ReasonCode> Put(const std::string& url, const HttpRequest& request) {
    const auto response = httplib::Client(url).Put(request.Target, {request.Headers.begin(), request.Headers.end()},
                                                   request.Body, "text/plain");
    return response ? std::optional(FromJson<ReasonResponse<>>(response->body).Reason) : std::nullopt;
}

/// A new guest of the real program, signed up as the game signs one up.
inline std::string SignUpGuest(const std::string& url) {
    httplib::Client client(url);
    const httplib::Headers bearer{{"Authorization", fmt::format("bearer {}", kClientId)}};
    const auto token = client.Post("/Auth/token/request", bearer, "deviceUid=d&type=Guest", "text/plain");
    const std::string state = FromJson<ReasonResponse<std::string>>(token.value().body).Value.value();
    const auto signUp =
        client.Post("/Auth/guest/signup", bearer, "displayName=Guest&stateToken=" + state, "text/plain");
    return FromJson<ReasonResponse<UserLoginResponse>>(signUp.value().body).Value.value().UserUid.value();
}

class DurabilityTest : public BackendTest {
protected:
    ServerOptions OnDisk() {
        ServerOptions options = Options();
        options.DataDir = scratch.Path;
        options.Clock = {};
        return options;
    }
    std::string StartError() {
        try {
            const Server second(OnDisk());
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    }

    ScratchDirectory scratch;
    std::filesystem::path dataFile = scratch.Path / Server::kDataFileName;
};

}  // namespace Zorvala::Backend
