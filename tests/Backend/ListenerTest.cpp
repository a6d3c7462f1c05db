#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "Backend/BackendTest.h"
#include "Backend/Http/Listener.h"
#include "Base/Text.h"

namespace Zorvala::Backend {
namespace {

using Clock = std::chrono::steady_clock;

/// A connection of its own to the listener, for requests that no ordinary client sends.
class RawClient {
public:
    explicit RawClient(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        inet_pton(AF_INET, Listener::kLoopback, &address.sin_addr);
        if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("Cannot connect to the listener");
        }
        const timeval patience{.tv_sec = 10};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~RawClient() { close(_socket); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    /// False once the server has stopped taking it.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(sent));
        }
        return true;
    }

    /// What the server sends until it closes the connection, or ten seconds pass.
    std::string ReceiveAll() {
        std::string received;
        char bytes[4096];
        for (ssize_t count = 0; (count = recv(_socket, bytes, sizeof bytes, 0)) > 0;) received.append(bytes, count);
        return received;
    }

private:
    int _socket;
};

struct Answer {
    int Status = 0;
    ReasonResponse<> Envelope;
};

Answer Parse(const std::string& raw) {
    Answer answer;
    if (raw.size() < 12) return answer;
    answer.Status = std::stoi(raw.substr(9, 3));
    try {
        answer.Envelope = FromJson<ReasonResponse<>>(raw.substr(raw.find("\r\n\r\n") + 4));
    } catch (const std::exception&) {
    }
    return answer;
}

/// Connections that send the start of a request and then a byte every tenth of a second, for ten seconds at most.
class Tricklers {
public:
    explicit Tricklers(int port) : _port(port), _thread([this] { Trickle(); }) {}
    ~Tricklers() {
        _stopped = true;
        _thread.join();
    }

    void Open(int count, std::string_view start) {
        for (int i = 0; i < count; ++i) {
            auto client = std::make_unique<RawClient>(_port);
            client->Send(start);
            const std::scoped_lock lock(_mutex);
            _clients.push_back(std::move(client));
        }
    }
    /// The answer on each connection, once the server has cut it off.
    std::vector<Answer> Answers() {
        _stopped = true;
        std::vector<Answer> answers;
        const std::scoped_lock lock(_mutex);
        for (const auto& client : _clients) answers.push_back(Parse(client->ReceiveAll()));
        return answers;
    }

private:
    void Trickle() {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
        while (!_stopped && Clock::now() < end) {
            {
                const std::scoped_lock lock(_mutex);
                for (const auto& client : _clients) client->Send("x");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    int _port;
    std::mutex _mutex;
    std::vector<std::unique_ptr<RawClient>> _clients;
    std::atomic<bool> _stopped = false;
    std::thread _thread;
};

TEST_F(BackendTest, SlowSendersAreCutOffWhileOthersAreServed) {
    constexpr auto kTimeToArrive = std::chrono::milliseconds(1500);
    const Listener listener(server, Listener::kLoopback, 0, kTimeToArrive);
    httplib::Client client(listener.Url());
    client.set_read_timeout(std::chrono::seconds(10));
    const auto timeToServe = [&] {
        const Clock::time_point start = Clock::now();
        const auto response = client.Get("/Gateway/time");
        EXPECT_TRUE(response && response->status == 200);
        return Clock::now() - start;
    };

    Tricklers slow(listener.Port());
    slow.Open(Listener::kWorkers - 1, "GET /Gateway/time HTTP/1.1\r\nX-Slow: ");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LT(timeToServe(), kTimeToArrive / 2);

    // With every worker held, a request waits for the deadlines of those before it.
    slow.Open(Listener::kWorkers + 1, "PUT /Gateway/time HTTP/1.1\r\nContent-Length: 1000\r\n\r\n");
    EXPECT_LT(timeToServe(), 2 * kTimeToArrive + std::chrono::seconds(1));

    for (const Answer& answer : slow.Answers()) {
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Envelope.Message, "The request took too long to arrive.");
    }
}

TEST_F(BackendTest, WhatTheListenerTurnsDownByItselfGetsAnEnvelope) {
    const Listener listener(server);
    const std::string largeBody(3 * Server::kMaxBodyBytes, 'x');
    const std::string length = "Content-Length: " + std::to_string(largeBody.size()) + "\r\n\r\n";
    const struct {
        const char* Name;
        std::string Request;
        int Status;
        const char* Says;
    } cases[] = {
        {"a long address", "GET /Gateway/time?" + std::string(10'000, 'a') + " HTTP/1.1\r\n\r\n", 414, "address"},
        {"a long header", "GET /probe HTTP/1.1\r\nX-Long: " + std::string(10'000, 'a') + "\r\n\r\n", 400, "malformed"},
        {"no HTTP", "HELLO\r\n\r\n", 400, "malformed"},
        {"a large body on GET", "GET /Gateway/time HTTP/1.1\r\n" + length + largeBody, 400, "too large"},
        {"a large body on PATCH", "PATCH /Gateway/time HTTP/1.1\r\n" + length + largeBody, 400, "too large"},
    };
    for (const auto& each : cases) {
        RawClient raw(listener.Port());
        raw.Send(each.Request);
        const Answer answer = Parse(raw.ReceiveAll());
        EXPECT_EQ(answer.Status, each.Status) << each.Name;
        EXPECT_EQ(answer.Envelope.Reason, ReasonCode::Failure) << each.Name;
        EXPECT_TRUE(Contains(answer.Envelope.Message, each.Says)) << each.Name << ": " << answer.Envelope.Message;
    }
}

}  // namespace
}  // namespace Zorvala::Backend
