#include <arpa/inet.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <thread>

#include "Backend/BackendTest.h"
#include "Backend/Http/Listener.h"
#include "Backend/Http/Serving.h"
#include "Base/Files.h"
#include "Base/Text.h"
#include "Support/ScratchDirectory.h"
#include "Support/Threads.h"

namespace Zorvala::Backend {
namespace {

using Clock = std::chrono::steady_clock;

/// A connection of its own to the listener, for requests that no ordinary client sends.
class RawClient {
public:
    /// Any address of the loopback network can be `from`, which stands for another client.
    explicit RawClient(int port, const char* from = Listener::kLoopback) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &source.sin_addr);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        inet_pton(AF_INET, Listener::kLoopback, &address.sin_addr);
        if (bind(_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
            connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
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
        ssize_t count = 0;
        while ((count = recv(_socket, bytes, sizeof bytes, 0)) > 0) received.append(bytes, count);
        _closed = count == 0 || errno == ECONNRESET;
        return received;
    }
    /// Whether the server closed the connection before the last `ReceiveAll` gave up.
    bool WasClosed() const { return _closed; }
    /// Whether an answer or the end of the connection has arrived.
    bool HasHeardBack() const {
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        return poll(&watched, 1, 0) > 0;
    }

private:
    int _socket;
    bool _closed = false;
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
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // An answer without an envelope keeps the empty one, which the checks then find wanting.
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

    /// Each from another address of the loopback network, so that none holds more than its share of the workers.
    void Open(int count, std::string_view start) {
        for (int i = 0; i < count; ++i) {
            const std::string from = fmt::format("127.0.1.{}", _clients.size() % kAddresses + 1);
            auto client = std::make_unique<RawClient>(_port, from.c_str());
            client->Send(start);
            const std::scoped_lock lock(_mutex);
            _clients.push_back(std::move(client));
        }
    }
    /// How many connections have had an answer, or been closed, so far.
    size_t HeardBack() {
        const std::scoped_lock lock(_mutex);
        return static_cast<size_t>(
            std::ranges::count_if(_clients, [](const auto& each) { return each->HasHeardBack(); }));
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
    static constexpr size_t kAddresses = 2 * Listener::kWorkers / Listener::kFewConnections;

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

bool AnyHasHeardBack(const std::vector<std::unique_ptr<RawClient>>& clients) {
    return std::ranges::any_of(clients, [](const auto& each) { return each->HasHeardBack(); });
}

TEST_F(BackendTest, OnlyAsManyWorkersAreMadeAsThereAreConnectionsAtOnce) {
    const size_t before = ThreadsOfThisProcess();
    const Listener listener(server, Listener::kLoopback, 0, std::chrono::seconds(30));
    httplib::Client client(listener.Url());
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(client.Get("/Gateway/time")->status, 200);
        // Once the worker waits again, it is free for the next request, however long a busy machine kept it from
        // getting there.
        ASSERT_TRUE(AwaitTheOtherThreadsAsleep());
    }
    // The listening thread and the one worker that served every request.
    EXPECT_EQ(ThreadsOfThisProcess(), before + 1 + 1);

    constexpr size_t kHeld = 5;
    std::vector<std::unique_ptr<RawClient>> held;
    for (size_t i = 0; i < kHeld; ++i) {
        held.push_back(std::make_unique<RawClient>(listener.Port()));
        held.back()->Send("GET /Gateway/time HTTP/1.1\r\nX-Slow: ");
    }
    // Those held keep their workers, and a request beside them is served on another, long before their deadline.
    ASSERT_EQ(client.Get("/Gateway/time")->status, 200);
    EXPECT_FALSE(AnyHasHeardBack(held));
    EXPECT_EQ(ThreadsOfThisProcess(), before + 1 + kHeld + 1);
}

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

    const size_t before = ThreadsOfThisProcess();
    Tricklers slow(listener.Port());
    slow.Open(Listener::kWorkers - 1, "GET /Gateway/time HTTP/1.1\r\nX-Slow: ");
    // The tricklers' own thread, and a worker for each of their connections.
    ASSERT_TRUE(AwaitCondition([&] { return ThreadsOfThisProcess() >= before + 1 + Listener::kWorkers - 1; }));
    timeToServe();
    EXPECT_EQ(slow.HeardBack(), 0u) << "served on the last worker, before the deadline of any slow sender";

    // With every worker held, a request waits for the deadlines of those before it.
    slow.Open(Listener::kWorkers + 1, "PUT /Gateway/time HTTP/1.1\r\nContent-Length: 1000\r\n\r\n");
    EXPECT_LT(timeToServe(), 2 * kTimeToArrive + std::chrono::seconds(1));

    for (const Answer& answer : slow.Answers()) {
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Envelope.Message, "The request took too long to arrive.");
    }
}

TEST_F(BackendTest, AnAddressHoldsNoMoreThanItsShareOfTheWorkers) {
    // Long enough that nothing here waits for it.
    const Listener listener(server, Listener::kLoopback, 0, std::chrono::seconds(30));
    const auto open = [&](const char* from, size_t count) {
        std::vector<std::unique_ptr<RawClient>> clients;
        for (size_t i = 0; i < count; ++i) {
            clients.push_back(std::make_unique<RawClient>(listener.Port(), from));
            clients.back()->Send("GET /Gateway/time HTTP/1.1\r\nX-Slow: ");
        }
        return clients;
    };
    const auto status = [&](const char* from) {
        RawClient client(listener.Port(), from);
        client.Send("GET /Gateway/time HTTP/1.1\r\n\r\n");
        return Parse(client.ReceiveAll()).Status;
    };

    // The local game is one address, and has room beside its own slow calls.
    const auto some = open(Listener::kLoopback, Listener::kConnectionsPerAddress - 1);
    EXPECT_EQ(status(Listener::kLoopback), 200);

    const auto many = open("127.0.0.2", Listener::kWorkers);
    EXPECT_EQ(status("127.0.0.3"), 200);
    EXPECT_EQ(status(Listener::kLoopback), 200);
    // Those beyond the address's share are answered at once; the others wait for the deadline, far off.
    const auto heardBack = [&] {
        return static_cast<size_t>(std::ranges::count_if(many, [](const auto& each) { return each->HasHeardBack(); }));
    };
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
    while (heardBack() < Listener::kWorkers - Listener::kConnectionsPerAddress && Clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    size_t turnedAway = 0;
    for (const auto& client : many) {
        if (!client->HasHeardBack()) continue;
        ++turnedAway;
        const Answer answer = Parse(client->ReceiveAll());
        EXPECT_EQ(answer.Status, 503);
        EXPECT_TRUE(Contains(answer.Envelope.Message, "busy")) << answer.Envelope.Message;
    }
    EXPECT_EQ(turnedAway, Listener::kWorkers - Listener::kConnectionsPerAddress);
}

TEST_F(BackendTest, SlowSendersSpreadOverAFewAddressesLeaveWorkersForOthers) {
    const Listener listener(server, Listener::kLoopback, 0, std::chrono::seconds(30));
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int host = 1; host <= 8; ++host) {
        const std::string from = fmt::format("127.0.2.{}", host);
        for (size_t i = 0; i < Listener::kConnectionsPerAddress; ++i) {
            slow.push_back(std::make_unique<RawClient>(listener.Port(), from.c_str()));
            slow.back()->Send("GET /Gateway/time HTTP/1.1\r\nX-Slow: ");
        }
    }
    // The client gives up long before the slow senders' deadline would free a worker: an answer at all is one served
    // beside them.
    for (const char* other : {"127.0.0.3", "127.0.0.4", Listener::kLoopback}) {
        RawClient client(listener.Port(), other);
        client.Send("GET /Gateway/time HTTP/1.1\r\n\r\n");
        EXPECT_EQ(Parse(client.ReceiveAll()).Status, 200) << other;
    }
}

TEST_F(BackendTest, AnAssetIsSentFromItsFileWithoutBeingHeldWhole) {
    const ScratchDirectory scratch;
    std::string clip(3'000'000, '\0');
    for (size_t i = 0; i < clip.size(); ++i) clip[i] = static_cast<char>(i * 7 % 251);
    Files::WriteAtomically(scratch.Path / "assets/clips/intro.webp", clip);
    ServerOptions options = Options();
    options.AssetsDir = scratch.Path / "assets";
    Server serving(options);

    const HttpResponse answer = serving.Handle({"GET", "/assets/clips/intro.webp"});
    EXPECT_EQ(answer.Body.size(), 0u);
    EXPECT_EQ(answer.StreamBytes, clip.size());

    const Listener listener(serving);
    httplib::Client client(listener.Url());
    std::string received;
    const auto response = client.Get("/assets/clips/intro.webp", [&](const char* bytes, size_t count) {
        received.append(bytes, count);
        return true;
    });
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->get_header_value("Content-Length"), std::to_string(clip.size()));
    EXPECT_EQ(response->get_header_value("Content-Type"), "application/octet-stream");
    EXPECT_TRUE(received == clip);
    EXPECT_EQ(client.Get("/assets/clips/missing.webp")->status, 404);
}

TEST_F(BackendTest, WhatIsNotHttpIsClosedAtOnce) {
    const Listener listener(server, Listener::kLoopback, 0, std::chrono::seconds(30));
    const std::string cases[] = {"HELLO\r\n\r\n", std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11),
                                 std::string(100, 'A'), " GET / HTTP/1.1\r\n"};
    for (const std::string& request : cases) {
        RawClient raw(listener.Port());
        raw.Send(request);
        EXPECT_EQ(raw.ReceiveAll(), "") << request;
        EXPECT_TRUE(raw.WasClosed()) << request;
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
        {"a large body on GET", "GET /Gateway/time HTTP/1.1\r\n" + length + largeBody, 400, "too large"},
        {"a large body on PATCH", "PATCH /Gateway/time HTTP/1.1\r\n" + length + largeBody, 400, "too large"},
        {"a negative length", "PUT /Gateway/time HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400, "number of bytes"},
        {"a length that is no number", "POST /Auth/token/request HTTP/1.1\r\nContent-Length: 2x\r\n\r\n", 400,
         "number of bytes"},
        {"a length of 2^64", "POST /Auth/token/request HTTP/1.1\r\nContent-Length: 18446744073709551616\r\n\r\n", 400,
         "too large"},
        {"a terabyte", "PUT /Gateway/time HTTP/1.1\r\nContent-Length: 1000000000000\r\n\r\n", 400, "too large"},
        {"a length of 2^70", "PUT /Gateway/time HTTP/1.1\r\nContent-Length: 1180591620717411303424\r\n\r\n", 400,
         "too large"},
        {"two lengths", "GET /Gateway/time HTTP/1.1\r\nContent-Length: 0\r\ncontent-length: 0\r\n\r\n", 400,
         "more than once"},
        {"two lengths with a body",
         "POST /Auth/token/request HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 1\r\n\r\nx=1&y", 400,
         "more than once"},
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

/// The back end as the HTTP server's module is handed it, answering each request with the port it has been told.
class PortWitness final : public RequestHandler {
public:
    HttpResponse Handle(const HttpRequest& /*request*/) override {
        HttpResponse answer;
        answer.Body = std::to_string(_port.load());
        return answer;
    }
    HttpResponse Refuse(const std::string& message) override {
        HttpResponse answer;
        answer.Status = 400;
        answer.Body = message;
        return answer;
    }
    void Bound(int port) override { _port = port; }

private:
    std::atomic<int> _port = 0;
};

TEST(ListenerModuleTest, TheBackEndIsToldItsPortBeforeAnyRequestIsServed) {
    // Its links name its address, so that one served too early would be refused for want of it.
    const auto file = std::filesystem::read_symlink("/proc/self/exe").replace_filename(Listener::kModuleFile);
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto serve = reinterpret_cast<decltype(&zorvala_serve)>(dlsym(module, "zorvala_serve"));
    ASSERT_NE(serve, nullptr);
    const ServingOptions options{.Host = Listener::kLoopback,
                                 .MillisecondsToArrive = 5000,
                                 .Workers = 4,
                                 .ConnectionsPerAddress = 2,
                                 .WorkersKeptForFew = 1,
                                 .FewConnections = 1,
                                 .MaxBodyBytes = 1024};
    PortWitness witness;
    std::array<char, 512> whyNot{};
    const std::unique_ptr<Serving> serving(serve(&options, &witness, whyNot.data(), whyNot.size()));
    ASSERT_NE(serving, nullptr) << whyNot.data();

    RawClient raw(serving->Port());
    raw.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    const std::string answer = raw.ReceiveAll();
    EXPECT_TRUE(answer.ends_with("\r\n\r\n" + std::to_string(serving->Port()))) << answer;
}

}  // namespace
}  // namespace Zorvala::Backend
