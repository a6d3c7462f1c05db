/*
 * Sends requests to the account server to check sign-up by e-mail, as a guest and through a web
 * page, with the limits on each. A sign-up begins with a state token, which ties its later
 * requests together; by e-mail it goes on through signup, validate with the mailed code, and
 * register. The fixture's peer, the network address that requests come from, and its clock, now,
 * stay as last set, so the order of steps within a test matters. The test of stored data runs
 * servers of its own over a scratch folder instead.
 */
#include <gtest/gtest.h>

#include "Backend/Accounts/AccountsTest.h"
#include "Base/Files.h"
#include "Support/ScratchDirectory.h"

namespace Zorvala::Backend {
namespace {

TEST_F(AccountsTest, AnAddressMustBeConfirmedAndCanBeRegisteredOnce) {
    const std::string form = StartSignUp();
    // Being refused for want of a confirmed address does not spend the sign-up: the same form
    // registers once its code is validated.
    EXPECT_EQ(Register(form).Reason, ReasonCode::VerifyEmail);
    EXPECT_EQ(ReasonOf("POST /Auth/email/validate", form + "&code=" + Mailed()), ReasonCode::Ok);
    EXPECT_EQ(Register(form).Value->DisplayName, "Ann Lee");

    // The form is spent by the registration, so repeating it fails as bad authentication. A new
    // state token gets far enough to be told that the address is taken.
    EXPECT_EQ(Register(form).Reason, ReasonCode::BadAuth);
    EXPECT_EQ(ReasonOf("POST /Auth/email/signup", "email=ann@example.com&stateToken=" + StateToken("Email")),
              ReasonCode::DuplicateEmail);
}

TEST_F(AccountsTest, CodesExpireAndAllowFewTries) {
    std::string form = StartSignUp();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ReasonOf("POST /Auth/email/validate", form + "&code=guess"), ReasonCode::InvalidEmailCode);
    }
    // Five wrong guesses use up the code, so that even the right one is then answered as expired,
    // with no time having been added to the clock.
    EXPECT_EQ(ReasonOf("POST /Auth/email/validate", form + "&code=" + Mailed()), ReasonCode::CodeExpired);

    form = StartSignUp();
    now = now.AddMinutes(11);
    EXPECT_EQ(ReasonOf("POST /Auth/email/validate", form + "&code=" + Mailed()), ReasonCode::CodeExpired);
}

// Whoever knows an address can have sign-up codes sent to it, but a few only, each saying what it is for, and a code
// holds for what it was sent for whatever letters came after it: neither the owner's take-back there nor someone's
// sign-up with it is drowned.
TEST_F(AccountsTest, AStrangersSignUpLettersDrownNeitherATakeBackNorASignUp) {
    // Returns how many of the requests were answered with Ok. It leaves peer at the flooding host,
    // so whoever acts next has to set peer again.
    const auto floodFrom = [&](const std::string& host, const std::string& address, int times) {
        peer = host;
        const std::string stateToken = StateToken("Email");
        int answered = 0;
        for (int i = 0; i < times; ++i) {
            const std::string form = "stateToken=" + stateToken + "&email=" + address;
            answered += ReasonOf("POST /Auth/email/signup", form) == ReasonCode::Ok ? 1 : 0;
        }
        return answered;
    };
    Client ann = AnnWhoseAddressWasMoved();

    int answered = floodFrom("192.0.2.1", "ann@example.com", 40);
    // Each call takes a new state token, so these ten requests show that the limit does not start
    // over with a new sign-up: 40 and 10 requests still make 5 letters.
    for (int i = 0; i < 10; ++i) answered += floodFrom("192.0.2.1", "ann@example.com", 1);
    EXPECT_EQ(answered, 5) << "an address has a few sign-up codes sent to one address in an hour";
    for (int host = 0; host < 20; ++host) floodFrom("198.51.100." + std::to_string(100 + host), "ann@example.com", 5);
    EXPECT_EQ(floodFrom("192.0.2.1", "ann@example.com", 5), 0) << "the letters of others make no room for his";
    EXPECT_TRUE(Contains(server.Outbox().back().Subject, "sign up")) << server.Outbox().back().Subject;

    peer = "203.0.113.9";
    EXPECT_EQ(ReasonOf("PUT /Auth/email/change", "email=ann@example.com", *ann.Login.AccessToken), ReasonCode::Ok);
    // The code is taken from the first letter, before a second take-back code and five more
    // sign-up letters go to the same address. Its acceptance below shows that later letters do not
    // replace it.
    const std::string takeBack = LastTo("ann@example.com", "take your Zorvala account back").Secret;
    EXPECT_EQ(ReasonOf("PUT /Auth/email/change", "email=ann@example.com", *ann.Login.AccessToken), ReasonCode::Ok);
    EXPECT_EQ(floodFrom("192.0.2.2", "ann@example.com", 40), 5);
    peer = "203.0.113.9";
    EXPECT_EQ(
        ReasonOf("PUT /Auth/email/validate/new", "email=ann@example.com&code=" + takeBack, *ann.Login.AccessToken),
        ReasonCode::Ok);
    EXPECT_EQ(Bind(*ann.Login.AccessToken, "ann@example.com", "old"), ReasonCode::Ok);
    GoOn(ann);
    EXPECT_EQ(AddressOf(*ann.Login.AccessToken), "ann@example.com");

    {
        SCOPED_TRACE("a sign-up of a new address");
        EXPECT_EQ(floodFrom("192.0.2.1", "new@example.com", 40), 5);
        peer = "198.51.100.7";
        const std::string form = "stateToken=" + StateToken("Email") + "&email=new@example.com";
        EXPECT_EQ(ReasonOf("POST /Auth/email/signup", form), ReasonCode::Ok);
        const std::string first = LastTo("new@example.com", "sign up").Secret;
        EXPECT_EQ(ReasonOf("POST /Auth/email/signup", form), ReasonCode::Ok);
        EXPECT_EQ(floodFrom("192.0.2.2", "new@example.com", 40), 5);
        peer = "198.51.100.7";
        EXPECT_EQ(ReasonOf("POST /Auth/email/validate", form + "&code=" + first), ReasonCode::Ok);
        EXPECT_TRUE(
            Post("POST /Auth/email/register", form + "&username=Nia&displayName=Nia&pass=" + Crypto::Md5Hex("n"))
                .IsOk());
    }
}

// The letters of a network address to an e-mail address are counted in records of which a few thousand are kept, the
// oldest going: one network address that wrote to that many others would so make the record of its letters to the
// first go, and be sent as many there again, over and over. It has a few dozen addresses written to in an hour, and
// the owner's take-back beside it is not held up.
TEST_F(AccountsTest, ANetworkAddressThatWritesToManyOthersIsSentNoMoreLettersToOne) {
    const auto signUpLetters = [&](const std::string& address, int asked) {
        const std::string form = "stateToken=" + StateToken("Email") + "&email=" + address;
        int sent = 0;
        for (int i = 0; i < asked; ++i) sent += ReasonOf("POST /Auth/email/signup", form) == ReasonCode::Ok ? 1 : 0;
        return sent;
    };
    Client ann = AnnWhoseAddressWasMoved();

    peer = "203.0.113.9";
    EXPECT_EQ(signUpLetters("ann@example.com", 10), 4);
    // Stops at the first address refused, which is not counted. The bound of 4200 ends the loop
    // should nothing be refused, and the check for fewer than 100 then fails.
    int others = 0;
    while (others < 4200 && signUpLetters("x" + std::to_string(others) + "@example.net", 1) == 1) ++others;
    EXPECT_LT(others, 100);
    // Still nothing: the record of the letters to the first address has outlived the writing to
    // the others.
    EXPECT_EQ(signUpLetters("ann@example.com", 10), 0);

    // Asked from the same peer that was just refused more sign-up letters, so the take-back code
    // must not depend on what those used up.
    ASSERT_EQ(ReasonOf("PUT /Auth/email/change", "email=ann@example.com", *ann.Login.AccessToken), ReasonCode::Ok);
    const std::string code = LastTo("ann@example.com", "take your Zorvala account back").Secret;
    EXPECT_EQ(ReasonOf("PUT /Auth/email/validate/new", "email=ann@example.com&code=" + code, *ann.Login.AccessToken),
              ReasonCode::Ok);
    peer = "192.0.2.7";
    EXPECT_EQ(signUpLetters("new@example.com", 1), 1) << "other network addresses are not held up";
    now = now.AddHours(1);
    peer = "203.0.113.9";
    EXPECT_EQ(signUpLetters("new@example.org", 1), 1) << "an hour on";
}

TEST_F(AccountsTest, SignUpsUnderWayAreBoundedPerAddressAndInAllTheOldestGoingFirst) {
    const auto signsUp = [&](const std::string& stateToken) {
        return ReasonOf("POST /Auth/guest/signup", "displayName=Robin&stateToken=" + stateToken) == ReasonCode::Ok;
    };
    peer = "198.51.100.1";
    std::vector<std::string> mine;
    for (int i = 0; i < 33; ++i) {
        mine.push_back(StateToken("Guest"));
        // A second between tokens gives them distinct ages, so that which one is the oldest is
        // never in doubt.
        now = now.AddSeconds(1);
    }
    // The 33rd token pushes out the first, mine[0], while mine[1] is now the oldest kept and still
    // works.
    EXPECT_FALSE(signsUp(mine.front())) << "an address keeps its latest 32";
    EXPECT_TRUE(signsUp(mine[1]));

    std::vector<std::string> others;
    // 64 hosts with 32 tokens each make exactly 2048, so no host exceeds its own limit and the
    // total is filled by the newer tokens alone. Even the latest of mine is gone, while the first
    // of the others is still held.
    for (int host = 0; host < 64; ++host) {
        peer = "203.0.113." + std::to_string(host);
        for (int i = 0; i < 32; ++i) others.push_back(StateToken("Guest"));
    }
    EXPECT_FALSE(signsUp(mine.back())) << "2048 in all, the oldest going first";
    EXPECT_TRUE(signsUp(others.front()));
    EXPECT_TRUE(signsUp(others.back()));
}

TEST_F(AccountsTest, MailedCodesAreKeptUnderAKeyOutsideTheDataFile) {
    const ScratchDirectory folder;
    ServerOptions options = Options();
    options.DataDir = folder.Path;
    const auto post = [](Server& to, const std::string& route, const std::string& form) {
        const std::vector<std::string> words = Split(route, ' ');
        return to.Handle({words[0], words[1], {{"authorization", std::string("bearer ") + kClientId}}, form}).Body;
    };
    std::string form = "email=ann%40example.com&stateToken=";
    {
        Server first(options);
        form +=
            *FromJson<ReasonResponse<std::string>>(post(first, "POST /Auth/token/request", "deviceUid=d&type=Email"))
                 .Value;
        EXPECT_TRUE(FromJson<ReasonResponse<>>(post(first, "POST /Auth/email/signup", form)).IsOk());
    }
    // The code is the last word of the outbox file; trimming first keeps a closing line break out
    // of it.
    const std::string code = Split(Trim(*Files::Read(folder.Path / Server::kOutboxFileName)), ' ').back();
    std::string data;
    // Reads whatever files have names beginning with the data file's name, so that data kept
    // beside the main file is searched too.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path)) {
        if (file.path().filename().string().starts_with(Server::kDataFileName)) data += *Files::Read(file.path());
    }
    // Finding the address shows that the sign-up did reach these files; without that, the checks
    // for what is absent would prove nothing.
    EXPECT_TRUE(Contains(data, "ann@example.com"));
    // A plain hash of address and code would let guesses at the code be tested with the data file
    // alone.
    EXPECT_FALSE(Contains(data, Crypto::Sha256Hex("ann@example.com" + code)));
    const std::optional<std::string> key = Files::Read(folder.Path / Server::kSecretKeyFileName);
    ASSERT_TRUE(key);
    EXPECT_FALSE(Contains(data, *key));

    // Opened on the same folder after the first server has gone out of scope, so it can accept the
    // code only from what was stored there.
    Server second(options);
    EXPECT_TRUE(FromJson<ReasonResponse<>>(post(second, "POST /Auth/email/validate", form + "&code=" + code)).IsOk())
        << "the key outlives a restart";
}

TEST_F(AccountsTest, TheWebSignInNeedsItsPageAndFindsTheAccountAgain) {
    std::string state = StateToken("Google");
    // Until the page has been posted to, the check is a plain failure. Afterwards it says NoUser:
    // the sign-in is done but has no account yet, which is what register then adds.
    EXPECT_EQ(ReasonOf("PUT /Auth/google/" + state + "/check"), ReasonCode::Failure);
    server.Handle({"POST", "/web/signin/" + state});
    EXPECT_EQ(ReasonOf("PUT /Auth/google/" + state + "/check"), ReasonCode::NoUser);
    const Login first = Post("PUT /Auth/google/" + state + "/register", "username=Webby&displayName=Webby");

    state = StateToken("Google");
    server.Handle({"POST", "/web/signin/" + state});
    EXPECT_EQ(Post("PUT /Auth/google/" + state + "/check").Value->UserUid, first.Value->UserUid);
}

TEST_F(AccountsTest, NamesAndAddressesTakeWhiteSpaceOfEveryKindAsTheGameDoes) {
    EXPECT_EQ(me.Get<std::string>("PUT /displayName/Ann%C2%A0Lee"), "Ann\u00a0Lee");
    now = now.AddDays(1);
    // Three ideographic spaces in a row are kept as they are, neither merged nor turned into plain
    // ones. The name has 20 characters but takes 28 bytes in UTF-8, as each of its four U+3000
    // takes three.
    EXPECT_EQ(me.Get<std::string>("PUT /displayName/A%E3%80%80%E3%80%80%E3%80%80Lee%E3%80%80aaaaaaaaaaaa"),
              "A\u3000\u3000\u3000Lee\u3000aaaaaaaaaaaa");
    now = now.AddDays(1);
    EXPECT_EQ(me.Send<ReasonResponse<>>("PUT /displayName/%E3%80%80%E3%80%80%E3%80%80").Message,
              "Name cannot be empty.");

    const std::string stateToken = "&stateToken=" + StateToken("Email");
    EXPECT_EQ(Post<ReasonResponse<>>("POST /Auth/email/signup", "email=ann%C2%A0lee@example.com" + stateToken).Message,
              "Email format is invalid.");
    // U+200B, the zero width space, is not white space by Unicode's definition, so the address
    // passes where the one with a no-break space was refused. The refusal also left the state
    // token usable.
    EXPECT_EQ(ReasonOf("POST /Auth/email/signup", "email=ann%E2%80%8Blee@example.com" + stateToken), ReasonCode::Ok);
}

}  // namespace

}  // namespace Zorvala::Backend
