/*
 * Tests the curl-based client against a plain server socket on the loopback address. The fixture
 * opens the listener and builds _base from its port; a test sends a request, and Answer runs
 * frames while it accepts the connection, collects the bytes in _received and replies once the
 * blank line after the headers is in. The tests then compare the raw request, the response or the
 * error kept in the task. Those about the library's loading hand the client a future of their own,
 * and the last one serves from a second thread because the world itself ends.
 */
#include "Platform/Http/CurlHttp.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <numeric>
#include <thread>

#include "Platform/Http/CurlLibrary.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

using testing::HasSubstr;

/// Talks to a bare socket, so that the test sees the very bytes that are sent.
class CurlHttpTest : public WorldTest {
protected:
    CurlHttpTest() {
        // The port is left at 0, so the system picks a free one, and getsockname below reads it
        // back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_listener, 1);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        _base = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        // As in the game, where the library is there long before the first request.
        CurlLibrary::Loading().wait();
    }
    ~CurlHttpTest() override {
        // In a test that accepted no connection this closes -1, which fails without any effect.
        close(_connection);
        close(_listener);
    }

    /// Runs frames until the exchange ends, and sends the reply once the request's head has arrived.
    HttpResponse Exchange(const HttpRequest& request, std::string reply) { return Answer(_http.Send(request), reply); }

    HttpResponse Answer(const Task<HttpResponse>& task, std::string reply) {
        // One thread plays both sides, so neither may block: each round gives the client a frame
        // and then polls the listener and the connection.
        while (!task.IsDone()) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (_connection < 0) _connection = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK);
            char bytes[4096];
            // Before a connection is accepted the descriptor is -1, recv fails and nothing is
            // added.
            if (const ssize_t count = recv(_connection, bytes, sizeof(bytes), 0); count > 0)
                _received.append(bytes, count);
            if (_received.find("\r\n\r\n") == std::string::npos) continue;
            // With MSG_NOSIGNAL, writing to a connection that the client has closed returns an
            // error instead of raising SIGPIPE, which would end the test program.
            send(_connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            // The reply goes out once; later rounds send zero bytes.
            reply.clear();
        }
        // Throws the error that the exchange ended with, which the EXPECT_THROW cases rely on.
        return task.Result();
    }

    Http& _http = World::Provide<Http>(MakeRef<CurlHttp>());
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int _connection = -1;
    std::string _base;
    std::string _received;
};

TEST_F(CurlHttpTest, ARequestTravelsAsGivenAndAnyStatusIsAResponse) {
    std::pair<int64_t, int64_t> progress;
    const HttpResponse response =
        Exchange({.Method = "PUT",
                  .Url = _base + "/name/../a%2Fb",
                  .Headers = {{"Node", ""}, {"A", "b"}},
                  .Progress = [&](int64_t received, int64_t total) { progress = {received, total}; }},
                 "HTTP/1.1 503 Come Back Later\r\nContent-Length: 4\r\n\r\nbusy");

    // The path is neither collapsed at ".." nor unescaped. A header without a value is still sent,
    // and a PUT without a body states a length of 0 and no content type.
    EXPECT_THAT(_received, testing::StartsWith("PUT /name/../a%2Fb HTTP/1.1\r\n"));
    EXPECT_THAT(_received, HasSubstr("\r\nNode:\r\nA: b\r\n"));
    EXPECT_THAT(_received, HasSubstr("Content-Length: 0\r\n"));
    EXPECT_THAT(_received, testing::Not(HasSubstr("Content-Type")));
    EXPECT_EQ(std::tie(response.Status, response.StatusMessage, response.Body),
              std::tuple(503, "Come Back Later", "busy"));
    EXPECT_EQ(progress, std::pair(int64_t{4}, int64_t{4}));
}

TEST_F(CurlHttpTest, ARequestLeavesWhenItIsSentNotInTheNextFrame) {
    // A server at hand answers between two frames, so that an exchange takes as many frames as curl needs steps.
    int frames = 0;
    const Task<HttpResponse> task = _http.Send({.Url = _base + "/near"});
    // The server's half runs before each frame, so the connection can be taken up before the first
    // one. The limit of ten frames makes a failure end instead of hang.
    for (std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nhere"; !task.IsDone() && frames < 10;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (_connection < 0) _connection = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK);
        char bytes[4096];
        if (const ssize_t count = recv(_connection, bytes, sizeof(bytes), 0); count > 0) _received.append(bytes, count);
        if (_received.find("\r\n\r\n") != std::string::npos && !reply.empty()) {
            send(_connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            reply.clear();
            // Lets the reply arrive before the next frame, which keeps the count of frames steady.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result().Body, "here");
    EXPECT_EQ(frames, 2);
}

TEST_F(CurlHttpTest, ARequestMadeBeforeTheLibraryIsLoadedWaitsForItAndIsAnswered) {
    // Until set_value is called, the client sees a library that is still loading.
    std::promise<const CurlLibrary*> library;
    Http& http = World::Provide<Http>(MakeRef<CurlHttp>(library.get_future().share()));
    CancelSource cancel;
    const Task<HttpResponse> dropped = http.Send({.Url = _base + "/dropped", .Cancel = cancel.Token()});
    const Task<HttpResponse> task = http.Send({.Url = _base + "/early"});
    Frames(3);
    cancel.Cancel();
    Frames(1);
    EXPECT_FALSE(task.IsDone());
    // No connection is waiting, so neither request has gone out.
    EXPECT_LT(accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK), 0);
    ASSERT_TRUE(dropped.IsDone());
    EXPECT_THROW(dropped.Result(), Cancelled);

    library.set_value(CurlLibrary::Loading().get());
    // Answer takes the task, since the request was made through the client created here and not
    // through Exchange.
    const HttpResponse response = Answer(task, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nlate");

    EXPECT_THAT(_received, testing::StartsWith("GET /early HTTP/1.1\r\n"));
    EXPECT_EQ(response.Body, "late");
}

TEST_F(CurlHttpTest, WithoutTheLibraryARequestFailsAndSaysWhy) {
    std::promise<const CurlLibrary*> library;
    // The future carries a pointer to this object, so it has to live until the request has failed.
    const CurlLibrary missing{.WhyNot = "The library libcurl.so.4 cannot be loaded: it is missing"};
    library.set_value(&missing);
    Http& http = World::Provide<Http>(MakeRef<CurlHttp>(library.get_future().share()));
    try {
        Await(http.Send({.Url = _base}));
        ADD_FAILURE() << "The request was answered";
    } catch (const HttpError& error) {
        EXPECT_STREQ(error.what(), missing.WhyNot.c_str());
    }
}

TEST(CurlLibraryTest, IsLoadedInAScopeOfItsOwnThatLaterLibrariesAreNotSearchedIn) {
    // The library has to be loaded first, or the null below would prove nothing. RTLD_DEFAULT
    // searches the global scope, where the symbol must not appear.
    ASSERT_EQ(CurlLibrary::Loading().get()->WhyNot, "");
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "curl_easy_init"), nullptr);
}

TEST_F(CurlHttpTest, AServerThatStallsTimesOut) {
    _http.SetTimeouts(0.1f, 0.1f);
    // Nine bytes are promised and four come while the connection stays open, so it takes the
    // timeout to end this.
    EXPECT_THROW(Exchange({.Url = _base}, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"), HttpError);
}

TEST_F(CurlHttpTest, ASuccessfulBodyIsHandedOverAsItArrivesAndNotHeld) {
    const std::string body(size_t{48} * 1024, 'x');
    std::vector<size_t> pieces;
    std::pair<int64_t, int64_t> progress;
    const HttpResponse response = Exchange(
        {.Url = _base,
         .Progress = [&](int64_t received, int64_t total) { progress = {received, total}; },
         .ReceiveBody =
             [&](std::string_view bytes) {
                 // The sizes so far add up to the offset of this piece, and substr stops at the
                 // end of the body, so a surplus byte makes the comparison fail.
                 EXPECT_EQ(bytes,
                           std::string_view(body).substr(std::reduce(pieces.begin(), pieces.end()), bytes.size()));
                 pieces.push_back(bytes.size());
                 return true;
             }},
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);

    EXPECT_EQ(response.Status, 200);
    // The bytes went to ReceiveBody, so the response keeps none of them.
    EXPECT_EQ(response.Body, "");
    EXPECT_GT(pieces.size(), 1u);
    EXPECT_EQ(std::reduce(pieces.begin(), pieces.end()), body.size());
    EXPECT_EQ(progress, std::pair(std::ssize(body), std::ssize(body)));
}

TEST_F(CurlHttpTest, ABodyThatIsRefusedEndsTheExchangeWithAnError) {
    EXPECT_THROW(Exchange({.Url = _base, .ReceiveBody = [](std::string_view) { return false; }},
                          "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody"),
                 HttpError);
}

TEST_F(CurlHttpTest, ACancelledExchangeIsAbandoned) {
    CancelSource cancel;
    // Nobody accepts or answers here; the listener's queue takes the connection, so the request
    // stays open until it is cancelled.
    const Task<HttpResponse> task = _http.Send({.Url = _base, .Cancel = cancel.Token()});
    Frames(3);
    EXPECT_FALSE(task.IsDone());
    cancel.Cancel();
    Frames(1);
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), Cancelled);
}

TEST_F(CurlHttpTest, OtherSchemesAndForgedHeadersAreNotSent) {
    EXPECT_THROW(Exchange({.Url = "file:///etc/passwd"}, ""), HttpError);
    // The line break would make "C: d" a header of its own, so the whole request is refused.
    EXPECT_THROW(Exchange({.Url = _base, .Headers = {{"A", "b\r\nC: d"}}}, ""), HttpError);
    EXPECT_EQ(_received, "");
}

TEST_F(CurlHttpTest, ASaveSentInTheLastFrameStillReachesTheServerWhenTheGameEnds) {
    // Ending the world keeps the main thread busy, so the server needs a thread of its own. The
    // limit of five seconds lets the join return even if nothing arrives.
    std::thread server([this] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!_received.ends_with("\r\n\r\nsaved") && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (_connection < 0) _connection = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK);
            char bytes[4096];
            if (const ssize_t count = recv(_connection, bytes, sizeof(bytes), 0); count > 0)
                _received.append(bytes, count);
        }
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
        send(_connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    });
    _http.Send({.Method = "PUT", .Url = _base + "/settings", .Body = "saved"}).Forget();
    // No frame runs between the send and this, so the teardown has to see the request through.
    // _http must not be used afterwards.
    _world.reset();
    server.join();
    // Read only after the join, as the server thread changes _received and _connection without a
    // lock.
    EXPECT_THAT(_received, HasSubstr("PUT /settings"));
}

}  // namespace
}  // namespace Zorvala
