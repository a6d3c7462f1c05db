#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace Zorvala::Backend {

/// One client's connection, as the HTTP library reads and writes it. The request has to have arrived by a deadline, so
/// that a sender who trickles it cannot keep a worker from everyone else. Closes the socket when it goes.
class Connection final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    Connection(int socket, Clock::duration timeToArrive);
    /// Input that is still coming is read and dropped for a while first, so that the client gets to see the answer
    /// rather than a reset connection.
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// The connection that this thread serves, if any.
    static const Connection* Current();
    /// Whether a read has failed because the deadline had passed.
    bool RanOutOfTime() const { return _ranOutOfTime; }
    /// Whether the client sent something that cannot begin a request. Such a connection is closed without an answer.
    bool IsNotHttp() const { return _isNotHttp; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return _socket; }

private:
    /// False when the request's deadline has passed first.
    bool WaitToRead() const;
    /// False when the socket is not ready in time.
    bool WaitFor(short events, Clock::time_point until) const;
    bool HasUnreadInput() const;
    void DropInput();
    /// Follows the request's first bytes until its method has ended; false once they cannot be one.
    bool StartsLikeARequest(const char* bytes, size_t count);

    int _socket;
    Clock::time_point _deadline;
    mutable bool _ranOutOfTime = false;
    bool _isNotHttp = false;
    /// The letters of the method read so far, until the space after it.
    size_t _methodLength = 0;
    bool _methodEnded = false;
    std::array<char, 16 * 1024> _buffer{};
    size_t _begin = 0;
    size_t _end = 0;
};

/// The address of the socket's peer, without the port; empty when it is not known.
std::string PeerAddress(int socket);
/// Sends what fits into the socket at once, without reading the request, and closes it: for a client that is turned
/// away before it is served.
void SendAndClose(int socket, std::string_view answer);

}  // namespace Zorvala::Backend
