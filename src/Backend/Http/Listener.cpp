#include "Backend/Http/Listener.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "Backend/Http/Serving.h"
#include "Backend/Refusal.h"
#include "Backend/Server.h"

namespace Zorvala::Backend {
namespace {

/// The HTTP server's module, loaded once, by the first listener, and kept to the end of the program.
struct Module {
    decltype(&zorvala_serve) Serve = nullptr;
    /// Why it cannot be used; empty when it can.
    std::string WhyNot;
};

std::string LoadError(const std::string& file) {
    const char* error = dlerror();
    std::string why = error != nullptr ? error : "it cannot be loaded";
    // The loader names the file first, which the message does already.
    if (why.starts_with(file + ": ")) why.erase(0, file.size() + 2);
    return why;
}

Module Load() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return {.WhyNot = "The HTTP server cannot be found: the program's own file is unknown"};
    const std::string file = (program.parent_path() / Listener::kModuleFile).string();
    // In a scope of its own, so that the symbols of what is loaded after it are not looked for in it nor in the
    // libraries that it brings. It is never unloaded: its threads and their storage may outlast any listener.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return {.WhyNot = fmt::format("The HTTP server {} cannot be loaded: {}", file, LoadError(file))};
    Module module;
    module.Serve = reinterpret_cast<decltype(&zorvala_serve)>(dlsym(handle, "zorvala_serve"));
    if (module.Serve == nullptr) module.WhyNot = fmt::format("The HTTP server {} lacks its entry zorvala_serve", file);
    return module;
}

std::string UrlOf(const std::string& host, int port) {
    return fmt::format("http://{}:{}", host, port);
}

const Module& Loaded() {
    static const Module module = Load();
    return module;
}

}  // namespace

/// The back end, as the module sees it.
class Listener::Handler final : public RequestHandler {
public:
    Handler(Server& server, std::string host) : _server(server), _host(std::move(host)) {}

    HttpResponse Handle(const HttpRequest& request) override { return _server.Handle(request); }
    HttpResponse Refuse(const std::string& message) override { return Refusal(message).ToResponse(); }
    // The back end's links name its address, which it knows before its first request.
    void Bound(int port) override { _server.SetAddressUnlessSet(UrlOf(_host, port)); }

private:
    Server& _server;
    std::string _host;
};

Listener::Listener(Server& server, const std::string& host, int port, std::chrono::milliseconds timeToArrive)
    : _handler(std::make_unique<Handler>(server, host)), _host(host), _port(port) {
    const Module& module = Loaded();
    if (!module.WhyNot.empty()) throw std::runtime_error(module.WhyNot);
    const ServingOptions options{.Host = _host.c_str(),
                                 .Port = _port,
                                 .MillisecondsToArrive = timeToArrive.count(),
                                 .Workers = kWorkers,
                                 .ConnectionsPerAddress = kConnectionsPerAddress,
                                 .WorkersKeptForFew = kWorkersKeptForFew,
                                 .FewConnections = kFewConnections,
                                 .MaxBodyBytes = Server::kMaxBodyBytes};
    std::array<char, 512> whyNot{};
    _serving.reset(module.Serve(&options, _handler.get(), whyNot.data(), whyNot.size()));
    if (!_serving) throw std::runtime_error(whyNot.data());
    _port = _serving->Port();
}

Listener::~Listener() = default;

std::string Listener::Url() const {
    return UrlOf(_host, _port);
}

}  // namespace Zorvala::Backend
