#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <chrono>
#include <future>

#include "Backend/Durability/DurabilityTest.h"
#include "Base/Files.h"
#include "Base/Text.h"

namespace Zorvala::Backend {
namespace {

using Login = ReasonResponse<UserLoginResponse>;

/// A server on the scratch folder, asked as the game asks it, and the letters of its outbox.
class LettersKeptTest : public DurabilityTest {
protected:
    template <class Answer = ReasonResponse<>>
    Answer Ask(const std::string& route, const std::string& form, const std::string& bearer = kClientId) {
        const std::vector<std::string> words = Split(route, ' ');
        return FromJson<Answer>(
            local->Handle({words[0], words[1], {{"authorization", "bearer " + bearer}}, form}).Body);
    }
    /// The form of a sign-up whose code has been asked for.
    std::string SignUpForm(const std::string& address) {
        const auto state = Ask<ReasonResponse<std::string>>("POST /Auth/token/request", "deviceUid=d&type=Email");
        return "stateToken=" + state.Value.value() + "&email=" + address;
    }
    std::vector<std::string> Outbox() const {
        const std::string held = Trim(Files::Read(scratch.Path / Server::kOutboxFileName).value_or(""));
        return held.empty() ? std::vector<std::string>() : Split(held, '\n');
    }
    std::vector<std::string> LettersTo(const std::string& address, const std::string& saying) const {
        std::vector<std::string> found;
        std::ranges::copy_if(Outbox(), std::back_inserter(found),
                             [&](const std::string& line) { return Contains(line, "To " + address + ": " + saying); });
        return found;
    }
    /// The code or password of the latest letter.
    std::string Mailed() const { return Split(Outbox().back(), ' ').back(); }

    std::optional<Server> local{std::in_place, OnDisk()};
};

// The letter waits in the data file with the change, which the answer says was saved, and goes to the outbox at the
// next start, once; while it waits, its code is not in the data file as it stands.
TEST_F(LettersKeptTest, ALetterThatCannotBePutInTheOutboxIsSentAtTheNextStart) {
    const std::filesystem::path outbox = scratch.Path / Server::kOutboxFileName;
    std::filesystem::create_directory(outbox);
    const std::string form = SignUpForm("ann%40example.com");
    const HttpResponse sent =
        local->Handle({"POST", "/Auth/email/signup", {{"authorization", std::string("bearer ") + kClientId}}, form});
    EXPECT_LT(sent.Status, 500);
    EXPECT_EQ(FromJson<ReasonResponse<>>(sent.Body).Message,
              "Your change was saved, but its e-mail could not be sent yet. It will follow later, and a code in it may "
              "have expired by then.");
    EXPECT_EQ(Ask("POST /Auth/email/validate", form + "&code=x").Message, "Invalid verification code")
        << "the code was kept";
    local.reset();
    const ScratchDirectory waiting;
    for (const char* each : {"", "-wal", ".marker"}) {
        const std::filesystem::path file = dataFile.string() + each;
        if (std::filesystem::exists(file)) std::filesystem::copy_file(file, waiting.Path / file.filename());
    }

    std::filesystem::remove(outbox);
    local.emplace(OnDisk());
    ASSERT_EQ(LettersTo("ann@example.com", "Your code to sign up").size(), 1U) << Join(Outbox(), "\n");
    const std::string code = Mailed();
    for (const auto& file : std::filesystem::directory_iterator(waiting.Path)) {
        EXPECT_FALSE(Contains(Files::Read(file).value(), '"' + code + '"')) << "the data file held it sealed";
    }
    EXPECT_TRUE(Ask("POST /Auth/email/validate", form + "&code=" + code).IsOk());
    local.emplace(OnDisk());
    EXPECT_EQ(Outbox().size(), 1U) << "sent once";

    // As a run killed between putting the letter in the outbox and removing it from the data file leaves them.
    local.reset();
    std::filesystem::remove(dataFile.string() + "-wal");
    std::filesystem::copy(waiting.Path, scratch.Path,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    local.emplace(OnDisk());
    EXPECT_EQ(Outbox().size(), 1U) << "not sent again";
}

// The real program, whose console nobody reads: its pipe fills, and still every request is answered. A move killed
// once its change is on disk keeps its letter to the old address, which brings the account back.
TEST_F(LettersKeptTest, AConsoleThatNobodyReadsHoldsUpNoRequestAndAKillKeepsAMoveWithItsLetter) {
    const std::string form = SignUpForm("ann%40example.com");
    ASSERT_TRUE(Ask("POST /Auth/email/signup", form).IsOk());
    ASSERT_TRUE(Ask("POST /Auth/email/validate", form + "&code=" + Mailed()).IsOk());
    const Login ann =
        Ask<Login>("POST /Auth/email/register", form + "&username=Ann&displayName=Ann&pass=" + Crypto::Md5Hex("old"));
    const std::string token = ann.Value.value().AccessToken.value();
    ASSERT_TRUE(Ask("PUT /Auth/email/change", "email=new@example.com", token).IsOk());
    ASSERT_TRUE(Ask("PUT /Auth/email/validate/new", "email=new@example.com&code=" + Mailed(), token).IsOk());
    local.reset();

    std::optional<BackendProcess> process(std::in_place, scratch.Path);
    const int console = process->Console();
    const int room = fcntl(console, F_SETPIPE_SZ, 4096);
    ASSERT_GT(room, 0);
    /// The body of the answer; nothing when none came within the client's wait.
    const auto send = [url = process->Url](const std::string& method, const std::string& target,
                                           const std::string& body, const std::string& bearer = kClientId) {
        httplib::Client client(url);
        const httplib::Headers headers{{"Authorization", "bearer " + bearer}};
        const auto response = method == "PUT" ? client.Put(target, headers, body, "text/plain")
                                              : client.Post(target, headers, body, "text/plain");
        return response ? std::optional(response->body) : std::nullopt;
    };
    const auto isOk = [](const std::optional<std::string>& answer) {
        return answer && FromJson<ReasonResponse<>>(*answer).IsOk();
    };
    const auto held = [&] {
        int bytes = 0;
        ioctl(console, FIONREAD, &bytes);
        return bytes;
    };
    // A letter's line is about a hundred bytes: the console is full once the next one does not fit.
    const auto isFull = [&] { return held() > room - 200; };
    bool isAnswered = true;
    for (int other = 0; other < 64 && isAnswered && !isFull(); ++other) {
        const auto state = send("POST", "/Auth/token/request", "deviceUid=d&type=Email");
        const std::string address = fmt::format("other{}%40example.com", other);
        isAnswered = isOk(state) && send("POST", "/Auth/email/signup",
                                         "stateToken=" + FromJson<ReasonResponse<std::string>>(*state).Value.value() +
                                             "&email=" + address)
                                        .has_value();
    }
    EXPECT_TRUE(isAnswered) << "a letter waits for the console";
    for (const auto since = std::chrono::steady_clock::now(); !isFull();) {
        ASSERT_LT(std::chrono::steady_clock::now() - since, std::chrono::minutes(1)) << "the console fills";
    }

    const std::string bind = "email=new@example.com&username=Ann&pass=" + Crypto::Md5Hex("old");
    EXPECT_TRUE(isOk(send("PUT", "/Auth/email/bind", bind, token))) << "the move is answered";
    EXPECT_TRUE(isOk(send("POST", "/Auth/token/request", "deviceUid=e&type=Guest"))) << "and so is another player";
    process.reset();

    local.emplace(OnDisk());
    EXPECT_TRUE(Ask("POST /Auth/email/login", "email=new@example.com&pass=" + Crypto::Md5Hex("old")).IsOk())
        << "the move is kept";
    const std::vector<std::string> told = LettersTo("ann@example.com", "Your Zorvala account has moved to new@");
    ASSERT_EQ(told.size(), 1U) << "with its letter, once";
    const std::string password = Split(told[0], ' ').back();
    EXPECT_TRUE(Ask("POST /Auth/email/login", "email=ann@example.com&pass=" + Crypto::Md5Hex(password)).IsOk())
        << "its password brings the account back";
}

// The real program, whose standard error stream is a console that nobody reads, and which cannot write its outbox: the
// failures that it logs fill the pipe, and still every request is answered, and every letter waits for the next start.
TEST_F(LettersKeptTest, AnErrorStreamThatNobodyReadsHoldsUpNoRequest) {
    local.reset();
    std::filesystem::create_directory(scratch.Path / Server::kOutboxFileName);
    std::optional<BackendProcess> process(std::in_place, scratch.Path, true);
    const int console = process->Console();
    const int room = fcntl(console, F_SETPIPE_SZ, 4096);
    ASSERT_GT(room, 0);
    const auto held = [&] {
        int bytes = 0;
        ioctl(console, FIONREAD, &bytes);
        return bytes;
    };
    /// Whether a sign-up code for the address was answered, sent from a network address of its own for every few.
    const auto askCode = [url = process->Url](int each) {
        httplib::Client client(url);
        client.set_read_timeout(std::chrono::seconds(5));
        client.set_socket_options([source = fmt::format("127.0.3.{}", 2 + each / 16)](socket_t socket) {
            sockaddr_in from{.sin_family = AF_INET};
            inet_pton(AF_INET, source.c_str(), &from.sin_addr);
            bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from);
        });
        const httplib::Headers bearer{{"Authorization", fmt::format("bearer {}", kClientId)}};
        const auto state = client.Post("/Auth/token/request", bearer, "deviceUid=d&type=Email", "text/plain");
        if (!state) return false;
        const auto sent =
            client.Post("/Auth/email/signup", bearer,
                        fmt::format("stateToken={}&email=e{}@example.com",
                                    FromJson<ReasonResponse<std::string>>(state->body).Value.value(), each),
                        "text/plain");
        return sent && FromJson<ReasonResponse<>>(sent->body).Reason == ReasonCode::Failure;
    };
    // Each failure's line is about a hundred bytes: the pipe is full once the next one does not fit, and the ten after
    // it would wait for a reader.
    int asked = 0;
    for (int more = 10; more > 0 && asked < 400; ++asked) {
        ASSERT_TRUE(askCode(asked)) << "code " << asked << " was not answered, with " << held() << " bytes waiting";
        if (held() > room - 200) --more;
    }
    ASSERT_GT(held(), room - 200) << "the failures fill the pipe";
    EXPECT_TRUE(Put(process->Url, {"PUT",
                                   "/Auth/email/password/forgot",
                                   {{"Authorization", fmt::format("bearer {}", kClientId)}},
                                   "email=x@example.com"}))
        << "another player is answered";
    process.reset();

    std::filesystem::remove(scratch.Path / Server::kOutboxFileName);
    local.emplace(OnDisk());
    EXPECT_EQ(Outbox().size(), static_cast<size_t>(asked)) << "every letter waited";
}

// Kills the real program amid sign-up codes, each time the moment that a code's commit reaches the log: every code that
// the data file kept has its letter, and none went twice.
TEST_F(LettersKeptTest, AKillAsACodeReachesTheLogKeepsNoCodeWithoutItsLetter) {
    local.reset();
    constexpr int kKills = 10;
    const std::filesystem::path log = dataFile.string() + "-wal";
    const auto logSize = [&] {
        std::error_code error;
        const auto size = std::filesystem::file_size(log, error);
        return error ? -1 : static_cast<int64_t>(size);
    };
    /// The forms of the sign-ups asked for, one address each; written by the sender alone while it runs.
    std::vector<std::string> asked;
    std::atomic<int> answered = 0;
    /// The size of the log when a sign-up's code was asked for, while no answer has come.
    std::atomic<int64_t> logBefore = -1;
    for (int kills = 1; kills <= kKills; ++kills) {
        std::optional<BackendProcess> process(std::in_place, scratch.Path);
        const auto sending = std::async(std::launch::async, [&, url = process->Url] {
            for (;;) {
                httplib::Client client(url);
                // From a network address of its own for every few sign-ups, so that none reaches its share.
                const int sender = static_cast<int>(asked.size()) / 16;
                client.set_socket_options(
                    [source = fmt::format("127.0.{}.{}", 1 + sender / 250, 2 + sender % 250)](socket_t socket) {
                        sockaddr_in from{.sin_family = AF_INET};
                        inet_pton(AF_INET, source.c_str(), &from.sin_addr);
                        bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from);
                    });
                const httplib::Headers bearer{{"Authorization", fmt::format("bearer {}", kClientId)}};
                const auto state = client.Post("/Auth/token/request", bearer, "deviceUid=d&type=Email", "text/plain");
                if (!state) return;
                asked.push_back(fmt::format("stateToken={}&email=k{}@example.com",
                                            FromJson<ReasonResponse<std::string>>(state->body).Value.value(),
                                            asked.size()));
                logBefore = logSize();
                const auto sent = client.Post("/Auth/email/signup", bearer, asked.back(), "text/plain");
                logBefore = -1;
                if (!sent) return;
                answered += FromJson<ReasonResponse<>>(sent->body).IsOk() ? 1 : 0;
            }
        });
        const auto isRunning = [&] { return sending.wait_for(std::chrono::seconds(0)) != std::future_status::ready; };
        while (answered < 5 * kills && isRunning()) {
        }
        for (int64_t before = -1; isRunning() && (before < 0 || logSize() == before);) before = logBefore;
        process.reset();
    }

    local.emplace(OnDisk());
    int mailed = 0;
    for (size_t each = 0; each < asked.size(); ++each) {
        const std::string address = fmt::format("k{}@example.com", each);
        const size_t letters = LettersTo(address, "Your code to sign up").size();
        EXPECT_LE(letters, 1U) << address;
        mailed += static_cast<int>(letters);
        if (letters == 0) {
            EXPECT_EQ(Ask("POST /Auth/email/validate", asked[each] + "&code=x").Message,
                      "No code was sent to that address.")
                << address << " kept a code without its letter";
        }
    }
    EXPECT_GE(mailed, answered);
    fmt::print("{} kills: {} codes asked for, {} answered, {} mailed\n", kKills, asked.size(), answered.load(), mailed);
}

}  // namespace
}  // namespace Zorvala::Backend
