#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Zorvala::Backend {

class Server;
class Serving;

/// Serves a back end over HTTP, on threads of its own, for as long as it lives. The server must outlive it. The HTTP
/// server is a module beside the program, which the first listener loads, so that the program does not load the HTTP
/// library and the libraries it brings before it starts.
class Listener {
public:
    static constexpr const char* kLoopback = "127.0.0.1";
    /// How many connections are served at once, each on a thread of its own, made when the connection finds every
    /// thread made so far busy. Those that come while all are busy wait their turn.
    static constexpr size_t kWorkers = 64;
    /// How many of them one address may hold. The local game needs a few at once for its downloads and calls; an
    /// address that holds its share is answered 503 at once, and others are served meanwhile.
    static constexpr size_t kConnectionsPerAddress = 16;
    /// The last workers go only to addresses that hold fewer than `kFewConnections`, so that slow senders spread over a
    /// few addresses leave room for everyone else.
    static constexpr size_t kWorkersKeptForFew = 16;
    static constexpr size_t kFewConnections = 2;
    /// How long a client has to send its whole request, from the moment a worker takes the connection.
    static constexpr std::chrono::milliseconds kTimeToArrive = std::chrono::seconds(5);

    /// The file of the module, which lies beside the program.
    static constexpr const char* kModuleFile = "zorvala-listener.so";

    /// Port 0 takes any free one. Throws an error that names the address when it cannot listen there, or the module's
    /// file and why when it cannot be loaded.
    explicit Listener(Server& server, const std::string& host = kLoopback, int port = 0,
                      std::chrono::milliseconds timeToArrive = kTimeToArrive);
    ~Listener();

    int Port() const { return _port; }
    /// The gateway's address, without a closing slash.
    std::string Url() const;

private:
    class Handler;

    std::unique_ptr<Handler> _handler;
    std::unique_ptr<Serving> _serving;
    std::string _host;
    int _port;
};

}  // namespace Zorvala::Backend
