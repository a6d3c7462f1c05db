#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Zorvala::Backend {

class Server;

/// Serves a back end over HTTP, on threads of its own, for as long as it lives. The server must outlive it.
class Listener {
public:
    static constexpr const char* kLoopback = "127.0.0.1";

    /// Port 0 takes any free one. Throws an error that names the address when it cannot listen there.
    explicit Listener(Server& server, const std::string& host = kLoopback, int port = 0);
    ~Listener();

    int Port() const { return _port; }
    /// The gateway's address, without a closing slash.
    std::string Url() const;

private:
    void Bind();

    std::unique_ptr<httplib::Server> _http;
    std::string _host;
    int _port;
    std::thread _thread;
};

}  // namespace Zorvala::Backend
