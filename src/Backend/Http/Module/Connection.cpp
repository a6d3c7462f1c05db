/*
 * Bytes pass between a socket and the HTTP library under time limits. One deadline, set at
 * construction, covers all the library's reads, while each write has its own wait. Received bytes
 * go through a buffer, and the first of them are checked as a method before the library sees any.
 * How the connection ends depends on that check: closed at once, or closed after the sending side
 * is shut and unread input dropped.
 */
#include "Backend/Http/Module/Connection.h"

#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace Zorvala::Backend {
namespace {

/// How long a write may wait for the client to take in what came before.
constexpr auto kTimeToWrite = std::chrono::seconds(5);
/// How long, and how much, is read from a client that goes on sending after its answer.
constexpr auto kTimeToDrop = std::chrono::seconds(2);
constexpr size_t kMaxDroppedBytes = size_t{32} * 1024 * 1024;
/// The longest method that a request may start with; the known ones have seven letters at most.
constexpr size_t kMaxMethodLength = 16;

// Holds one connection per thread: a second one made on the same thread would replace the first,
// and its end would leave null.
thread_local const Connection* current = nullptr;

int Milliseconds(Connection::Clock::duration duration) {
    // Rounded up, since 0.4 ms cut down to 0 would make the waiting loop spin until its deadline.
    // The lower bound matters too: poll takes a negative time as no limit.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(duration).count();
    return static_cast<int>(std::clamp<decltype(milliseconds)>(milliseconds, 0, INT_MAX));
}

// The numeric flags avoid a name lookup, which could block. On failure `ip` and `port` keep their
// values.
void Describe(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

}  // namespace

// Must run on the thread that serves the connection, because Current() reads that thread's own
// pointer. The time to arrive starts here.
Connection::Connection(int socket, Clock::duration timeToArrive)
    : _socket(socket), _deadline(Clock::now() + timeToArrive) {
    current = this;
}

Connection::~Connection() {
    current = nullptr;
    if (_isNotHttp) {
        close(_socket);
        return;
    }
    // Ending the sending side first shows the client that the answer is complete. If it then
    // closes too, the dropping of input ends early.
    shutdown(_socket, SHUT_WR);
    if (HasUnreadInput()) DropInput();
    close(_socket);
}

const Connection* Connection::Current() {
    return current;
}

bool Connection::is_readable() const {
    // Bytes already in the buffer count as readable even after the deadline.
    return _begin < _end || WaitToRead();
}

bool Connection::is_writable() const {
    return WaitFor(POLLOUT, Clock::now() + kTimeToWrite);
}

ssize_t Connection::read(char* bytes, size_t size) {
    // The socket is read only when the buffer is empty, so a caller may get less than it asked
    // for: with 100 bytes left and 4096 wanted, it gets 100.
    if (_begin == _end) {
        if (!WaitToRead()) return -1;
        ssize_t received = 0;
        do {
            received = recv(_socket, _buffer.data(), _buffer.size(), 0);
        } while (received < 0 && errno == EINTR);
        if (received <= 0) return received;
        // Checked before the buffer's bounds are set, so that rejected bytes are never handed out.
        if (!StartsLikeARequest(_buffer.data(), static_cast<size_t>(received))) {
            _isNotHttp = true;
            return -1;
        }
        _begin = 0;
        _end = static_cast<size_t>(received);
    }
    const size_t count = std::min(size, _end - _begin);
    std::memcpy(bytes, _buffer.data() + _begin, count);
    _begin += count;
    return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* bytes, size_t size) {
    if (!is_writable()) return -1;
    ssize_t sent = 0;
    do {
        // Without MSG_NOSIGNAL, writing to a client that has gone could end the program with
        // SIGPIPE. The count returned may be less than `size`.
        sent = send(_socket, bytes, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) Describe(address, length, ip, port);
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) Describe(address, length, ip, port);
}

bool Connection::WaitToRead() const {
    if (WaitFor(POLLIN, _deadline)) return true;
    // The wait also fails when poll does, so the clock decides whether time was the cause.
    _ranOutOfTime = Clock::now() >= _deadline;
    return false;
}

bool Connection::WaitFor(short events, Clock::time_point until) const {
    pollfd watched{.fd = _socket, .events = events, .revents = 0};
    // The time left is worked out anew each round, so interruptions do not extend the wait. Once
    // `until` has passed, the socket is not looked at, even if data is waiting.
    for (auto left = until - Clock::now(); left > Clock::duration::zero(); left = until - Clock::now()) {
        const int ready = poll(&watched, 1, Milliseconds(left));
        // A closed or failed socket counts as ready: the read or write that follows reports it.
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
    return false;
}

bool Connection::HasUnreadInput() const {
    int waiting = 0;
    // Input may wait in two places: in the buffer, or still in the kernel.
    return _begin < _end || (ioctl(_socket, FIONREAD, &waiting) == 0 && waiting > 0);
}

bool Connection::StartsLikeARequest(const char* bytes, size_t count) {
    // The progress lives in members because a method may arrive in pieces: "GE" and then "T /"
    // count 2 and 3 letters, and the space ends it. From then on everything passes. A leading
    // space or a seventeenth letter fails.
    for (size_t i = 0; i < count && !_methodEnded; ++i) {
        const char letter = bytes[i];
        const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
        if (letter == ' ' && _methodLength > 0) {
            _methodEnded = true;
        } else if (isLetter && _methodLength < kMaxMethodLength) {
            ++_methodLength;
        } else {
            return false;
        }
    }
    return true;
}

void Connection::DropInput() {
    // One limit for the whole loop, so a client that keeps trickling cannot renew it.
    const Clock::time_point until = Clock::now() + kTimeToDrop;
    size_t dropped = 0;
    while (dropped < kMaxDroppedBytes && WaitFor(POLLIN, until)) {
        const ssize_t received = recv(_socket, _buffer.data(), _buffer.size(), 0);
        if (received <= 0) break;
        dropped += static_cast<size_t>(received);
    }
}

std::string PeerAddress(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    std::string ip;
    int port = 0;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) Describe(address, length, ip, port);
    return ip;
}

void SendAndClose(int socket, std::string_view answer) {
    // Never waits: what does not fit is lost, and the result is ignored because the socket is
    // closed either way.
    const ssize_t sent = send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    static_cast<void>(sent);
    shutdown(socket, SHUT_WR);
    // What has arrived already is taken in, so that the close does not reset the connection before the answer is read.
    std::array<char, 4096> bytes{};
    for (size_t dropped = 0; dropped < kMaxDroppedBytes;) {
        const ssize_t received = recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (received <= 0) break;
        dropped += static_cast<size_t>(received);
    }
    close(socket);
}

}  // namespace Zorvala::Backend
