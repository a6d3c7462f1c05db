// The back end's HTTP server, built as a module of its own with the HTTP library and what that brings, which the
// program loads when it first listens rather than before it starts.

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <istream>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "Backend/Http/Module/Connection.h"
#include "Backend/Http/Module/WorkerPool.h"
#include "Backend/Http/Serving.h"

namespace Zorvala::Backend {
namespace {

constexpr const char* kBodyTooLarge = "The request's body is too large.";
constexpr const char* kTooSlow = "The request took too long to arrive.";
/// How much of a streamed body is read and handed to the connection at once.
constexpr size_t kStreamPieceBytes = size_t{64} * 1024;

/// How many connections each address holds.
class Occupancy {
public:
    explicit Occupancy(const ServingOptions& options) : _options(options) {}

    /// False when the address holds its share already.
    bool TryEnter(const std::string& address) {
        const std::scoped_lock lock(_mutex);
        const auto found = _held.find(address);
        const size_t held = found == _held.end() ? 0 : found->second;
        const bool isLastWorkers = _total >= _options.Workers - _options.WorkersKeptForFew;
        if (held >= _options.ConnectionsPerAddress || (isLastWorkers && held >= _options.FewConnections)) {
            return false;
        }
        ++_held[address];
        ++_total;
        return true;
    }
    void Leave(const std::string& address) {
        const std::scoped_lock lock(_mutex);
        --_total;
        if (--_held[address] == 0) _held.erase(address);
    }

private:
    ServingOptions _options;
    std::mutex _mutex;
    std::unordered_map<std::string, size_t> _held;
    size_t _total = 0;
};

/// One connection counted against its address for as long as it holds a worker.
class Seat {
public:
    Seat(Occupancy& occupancy, std::string address) : _occupancy(occupancy), _address(std::move(address)) {}
    ~Seat() { _occupancy.Leave(_address); }
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;

private:
    Occupancy& _occupancy;
    std::string _address;
};

std::string BusyAnswer(RequestHandler& handler) {
    const HttpResponse answer =
        handler.Refuse("The server is busy with other requests from your address. Please try again in a moment.");
    return fmt::format(
        "HTTP/1.1 503 Service Unavailable\r\nContent-Type: {}\r\nContent-Length: {}\r\nRetry-After: 1\r\n"
        "Connection: close\r\n\r\n{}",
        answer.ContentType, answer.Body.size(), answer.Body);
}

/// The library's server, serving one request on each connection, which has to arrive in time.
class DeadlineServer final : public httplib::Server {
public:
    DeadlineServer(const ServingOptions& options, RequestHandler& handler)
        : _timeToArrive(std::chrono::milliseconds(options.MillisecondsToArrive)),
          _busyAnswer(BusyAnswer(handler)),
          _occupancy(options) {}

private:
    bool process_and_close_socket(socket_t socket) override {
        // Connections wait for a worker in the order they came, so those of an address beyond its share are let go at
        // once, and a sender who keeps opening them cannot push everyone else back.
        std::string peer = PeerAddress(socket);
        if (!_occupancy.TryEnter(peer)) {
            SendAndClose(socket, _busyAnswer);
            return false;
        }
        const Seat seat(_occupancy, std::move(peer));
        Connection connection(socket, _timeToArrive);
        bool closed = false;
        // One request only: an idle connection would hold a worker and delay the shutdown.
        return process_request(connection, true, closed, nullptr);
    }

    std::chrono::milliseconds _timeToArrive;
    std::string _busyAnswer;
    Occupancy _occupancy;
};

HttpRequest ToRequest(const httplib::Request& request) {
    return {request.method, request.target, {request.headers.begin(), request.headers.end()}, {}, request.remote_addr};
}

bool HasBody(const httplib::Request& request) {
    return request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
}

/// The methods whose body is handed over to the server. Others are answered without reading theirs.
bool IsReadWithBody(const std::string& method) {
    return method == "POST" || method == "PUT" || method == "DELETE";
}

/// Sends the stream piece by piece, as the connection takes it. A stream that ends early cuts the connection off, so
/// that the receiver sees a body shorter than its declared length rather than a whole one.
void SendStream(const HttpResponse& answer, httplib::Response& response) {
    response.set_content_provider(
        answer.StreamBytes, answer.ContentType,
        [stream = answer.Stream, piece = std::string()](size_t offset, size_t length, httplib::DataSink& sink) mutable {
            piece.resize(std::min(length, kStreamPieceBytes));
            stream->seekg(static_cast<std::streamoff>(offset));
            stream->read(piece.data(), static_cast<std::streamsize>(piece.size()));
            const auto count = static_cast<size_t>(stream->gcount());
            return count > 0 && sink.write(piece.data(), count);
        });
}

void Send(const HttpResponse& answer, httplib::Response& response) {
    response.status = answer.Status;
    if (answer.Stream) return SendStream(answer, response);
    if (!answer.Body.empty()) response.set_content(answer.Body, answer.ContentType);
}

bool RanOutOfTime() {
    const Connection* connection = Connection::Current();
    return connection && connection->RanOutOfTime();
}

/// What went wrong with a request that the library turned down by itself.
const char* ProblemOf(int status) {
    if (RanOutOfTime()) return kTooSlow;
    switch (status) {
        case 413:
            return kBodyTooLarge;
        case 414:
            return "The request's address is too long.";
        default:
            return "The request is malformed.";
    }
}

/// Hands each request to the back end, with no more of its body than the back end takes.
class Forwarding {
public:
    Forwarding(const ServingOptions& options, RequestHandler& handler)
        : _handler(handler), _maxBodyBytes(options.MaxBodyBytes), _maxDrainedBytes(16 * options.MaxBodyBytes) {}

    void Install(httplib::Server& http) {
        // Left to the library, a PUT without a length would be read until its sender hangs up.
        http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            // The library would wait for a body of any length that it reads, even a negative one.
            if (const std::optional<std::string> problem = LengthProblem(request)) {
                Send(_handler.Refuse(*problem), response);
                return httplib::Server::HandlerResponse::Handled;
            }
            if (HasBody(request) && IsReadWithBody(request.method)) return httplib::Server::HandlerResponse::Unhandled;
            Send(_handler.Handle(ToRequest(request)), response);
            return httplib::Server::HandlerResponse::Handled;
        });

        const auto withBody = [this](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& reader) {
            HttpRequest whole = ToRequest(request);
            const bool arrived = ReadBody(request, reader, whole.Body);
            if (arrived) return Send(_handler.Handle(whole), response);
            Send(_handler.Refuse(RanOutOfTime() ? kTooSlow : "The request's body broke off."), response);
        };
        const std::string anyPath = R"([\s\S]*)";
        http.Post(anyPath, withBody).Put(anyPath, withBody).Delete(anyPath, withBody);

        // The library's own refusals (an address or a header too long, a request that is not HTTP) come without a
        // body.
        http.set_error_handler(
            httplib::Server::HandlerWithResponse([this](const httplib::Request&, httplib::Response& response) {
                if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
                HttpResponse answer = _handler.Refuse(ProblemOf(response.status));
                answer.Status = response.status;
                Send(answer, response);
                return httplib::Server::HandlerResponse::Handled;
            }));
    }

private:
    /// Why the length that the request declares cannot be taken, if it cannot.
    std::optional<std::string> LengthProblem(const httplib::Request& request) const {
        const size_t declared = request.get_header_value_count("Content-Length");
        if (declared == 0) return std::nullopt;
        // Two lengths would leave it to each reader to choose where the body ends.
        if (declared > 1) return "The request declares its length more than once.";
        const std::string length = request.get_header_value("Content-Length");
        size_t bytes = 0;
        const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
        const bool isTooLong = error == std::errc::result_out_of_range;
        if ((error != std::errc() && !isTooLong) || end != length.data() + length.size()) {
            return "The request's length is not a number of bytes.";
        }
        // A body that is read is read on, and dropped, up to a point, so that its sender gets to see the refusal.
        // Beyond that point, or where the body is not read, a length too large is refused before any of it arrives.
        const size_t limit = IsReadWithBody(request.method) ? _maxDrainedBytes : _maxBodyBytes;
        if (isTooLong || bytes > limit) return kBodyTooLarge;
        return std::nullopt;
    }

    /// Keeps little more than the back end accepts. False when the body broke off.
    bool ReadBody(const httplib::Request& request, const httplib::ContentReader& reader, std::string& body) const {
        // The library would take a multipart body apart, but the back end reads forms itself.
        const_cast<httplib::Request&>(request).headers.erase("Content-Type");
        size_t received = 0;
        const bool whole = reader([&](const char* bytes, size_t count) {
            if (body.size() <= _maxBodyBytes) body.append(bytes, count);
            received += count;
            return received < _maxDrainedBytes;
        });
        return whole || body.size() > _maxBodyBytes;
    }

    RequestHandler& _handler;
    /// What the back end takes of a body at most.
    size_t _maxBodyBytes;
    /// An oversized body is read on, and dropped, up to here, so that its sender gets to see the refusal.
    size_t _maxDrainedBytes;
};

/// The library's server listening on a thread of its own, with workers of its own, until it goes.
class Listening final : public Serving {
public:
    Listening(const ServingOptions& options, RequestHandler& handler)
        : _http(options, handler), _forwarding(options, handler), _port(options.Port) {
        _forwarding.Install(_http);
        _http.new_task_queue = [workers = options.Workers] { return new WorkerPool(workers); };
        _http.set_tcp_nodelay(true);
        Bind(options.Host);
        handler.Bound(_port);
        _thread = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }
    ~Listening() override {
        _http.stop();
        _thread.join();
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

    int Port() const override { return _port; }

private:
    void Bind(const std::string& host) {
        // The library's own options would share a port in use with its owner.
        const auto socket = std::make_shared<int>(-1);
        _http.set_socket_options([socket](int opened) {
            const int on = 1;
            setsockopt(opened, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            *socket = opened;
        });

        const int bound = _port == 0 ? _http.bind_to_any_port(host) : (_http.bind_to_port(host, _port) ? _port : -1);
        if (bound < 0) {
            throw std::runtime_error(
                fmt::format("Cannot listen on {}:{}: the port is in use or the address is not available", host, _port));
        }
        _port = bound;
        listen(*socket, SOMAXCONN);  // Lengthens the library's queue of five waiting connections.
    }

    DeadlineServer _http;
    Forwarding _forwarding;
    int _port;
    std::thread _thread;
};

void Tell(const char* why, char* whyNot, size_t whyNotBytes) {
    if (whyNotBytes == 0) return;
    const size_t length = std::min(std::strlen(why), whyNotBytes - 1);
    std::memcpy(whyNot, why, length);
    whyNot[length] = '\0';
}

}  // namespace
}  // namespace Zorvala::Backend

extern "C" __attribute__((visibility("default"))) Zorvala::Backend::Serving* zorvala_serve(
    const Zorvala::Backend::ServingOptions* options, Zorvala::Backend::RequestHandler* handler, char* whyNot,
    size_t whyNotBytes) {
    using namespace Zorvala::Backend;
    // Nothing may be thrown back into the program across this border.
    try {
        return new Listening(*options, *handler);
    } catch (const std::exception& error) {
        Tell(error.what(), whyNot, whyNotBytes);
    } catch (...) {
        Tell("The HTTP server failed to start", whyNot, whyNotBytes);
    }
    return nullptr;
}
