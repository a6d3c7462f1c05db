#include "Backend/Http/Listener.h"

#include <fmt/format.h>
#include <httplib.h>

#include "Backend/Server.h"

namespace Zorvala::Backend {
namespace {

constexpr size_t kWorkers = 8;
constexpr int kSecondsToSendRequest = 2;
/// An oversized body is read on, and dropped, up to here, so that its sender gets to see the refusal.
constexpr size_t kMaxDrainedBytes = 16 * Server::kMaxBodyBytes;

HttpRequest ToRequest(const httplib::Request& request) {
    return {request.method, request.target, {request.headers.begin(), request.headers.end()}, {}, request.remote_addr};
}

bool HasBody(const httplib::Request& request) {
    return request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
}

/// Keeps little more than the server accepts. False when the body broke off.
bool ReadBody(const httplib::Request& request, const httplib::ContentReader& reader, std::string& body) {
    // The library would take a multipart body apart, but the server reads forms itself.
    const_cast<httplib::Request&>(request).headers.erase("Content-Type");
    size_t received = 0;
    const bool whole = reader([&](const char* bytes, size_t count) {
        if (body.size() <= Server::kMaxBodyBytes) body.append(bytes, count);
        received += count;
        return received < kMaxDrainedBytes;
    });
    return whole || body.size() > Server::kMaxBodyBytes;
}

void Send(const HttpResponse& answer, httplib::Response& response) {
    response.status = answer.Status;
    if (!answer.Body.empty()) response.set_content(answer.Body, answer.ContentType);
}

void ForwardRequests(httplib::Server& http, Server& server) {
    // Left to the library, a PUT without a length would be read until its sender hangs up.
    http.set_pre_routing_handler([&server](const httplib::Request& request, httplib::Response& response) {
        if (HasBody(request) && request.method != "GET") return httplib::Server::HandlerResponse::Unhandled;
        Send(server.Handle(ToRequest(request)), response);
        return httplib::Server::HandlerResponse::Handled;
    });

    const auto withBody = [&server](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& reader) {
        HttpRequest whole = ToRequest(request);
        const bool arrived = ReadBody(request, reader, whole.Body);
        Send(arrived ? server.Handle(whole) : Refusal("The request's body broke off.").ToResponse(), response);
    };
    const std::string anyPath = R"([\s\S]*)";
    http.Post(anyPath, withBody).Put(anyPath, withBody).Delete(anyPath, withBody);
}

}  // namespace

Listener::Listener(Server& server, const std::string& host, int port)
    : _http(std::make_unique<httplib::Server>()), _host(host), _port(port) {
    ForwardRequests(*_http, server);
    _http->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // An idle connection would hold a worker and delay the shutdown.
    _http->set_keep_alive_max_count(1);
    _http->set_keep_alive_timeout(kSecondsToSendRequest);
    _http->set_tcp_nodelay(true);
    Bind();
    server.SetAddressUnlessSet(Url());

    _thread = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
    _http->stop();
    _thread.join();
}

std::string Listener::Url() const {
    return fmt::format("http://{}:{}", _host, _port);
}

void Listener::Bind() {
    // The library's own options would share a port in use with its owner.
    const auto socket = std::make_shared<int>(-1);
    _http->set_socket_options([socket](int opened) {
        const int on = 1;
        setsockopt(opened, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *socket = opened;
    });

    const int bound = _port == 0 ? _http->bind_to_any_port(_host) : (_http->bind_to_port(_host, _port) ? _port : -1);
    if (bound < 0) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {}:{}: the port is in use or the address is not available", _host, _port));
    }
    _port = bound;
    listen(*socket, SOMAXCONN);  // Lengthens the library's queue of five waiting connections.
}

}  // namespace Zorvala::Backend
