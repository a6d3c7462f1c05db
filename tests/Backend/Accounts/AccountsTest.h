#pragma once

#include <gtest/gtest.h>

#include "Backend/BackendTest.h"
#include "Base/Crypto.h"
#include "Base/Text.h"

namespace Zorvala::Backend {

using Login = ReasonResponse<UserLoginResponse>;

class AccountsTest : public BackendTest {
protected:
    template <class Answer = Login>
    Answer Post(const std::string& route, const std::string& form = {}, const std::string& bearer = kClientId) {
        const std::vector<std::string> words = Split(route, ' ');
        return FromJson<Answer>(
            server.Handle({words[0], words[1], {{"authorization", "bearer " + bearer}}, form, peer}).Body);
    }
    ReasonCode ReasonOf(const std::string& route, const std::string& form = {}, const std::string& bearer = kClientId) {
        return Post<ReasonResponse<>>(route, form, bearer).Reason;
    }
    std::string StateToken(const std::string& type) {
        return *Post<ReasonResponse<std::string>>("POST /Auth/token/request", "deviceUid=d&type=" + type).Value;
    }
    std::string Mailed() { return server.Outbox().back().Secret; }

    /// The form of a sign-up whose code has been sent.
    std::string StartSignUp(const std::string& address = "Ann%40example.com") {
        const std::string form = "stateToken=" + StateToken("Email") + "&email=" + address;
        EXPECT_EQ(ReasonOf("POST /Auth/email/signup", form), ReasonCode::Ok);
        return form;
    }
    Login Register(const std::string& form, const std::string& username = "Ann") {
        return Post("POST /Auth/email/register",
                    form + "&username=" + username + "&displayName=Ann+Lee&pass=" + Crypto::Md5Hex("old"));
    }
    /// A new account with the password "old".
    UserLoginResponse SignUp(const std::string& address = "Ann%40example.com", const std::string& username = "Ann") {
        const std::string form = StartSignUp(address);
        Post("POST /Auth/email/validate", form + "&code=" + Mailed());
        return Register(form, username).Value.value();
    }
    ReasonCode LogIn(const std::string& password) { return LogInMessage(password).Reason; }
    ReasonCode SignInAt(const std::string& address, const std::string& digest) {
        return ReasonOf("POST /Auth/email/login", "email=" + address + "&pass=" + digest);
    }
    ReasonResponse<> LogInMessage(const std::string& password) {
        return Post<ReasonResponse<>>("POST /Auth/email/login",
                                      "email=ann@example.com&pass=" + Crypto::Md5Hex(password));
    }
    Login Refresh(const std::string& refreshToken) {
        return Post("POST /Auth/token/refresh", "refreshToken=" + refreshToken);
    }
    bool Refreshes(const std::string& refreshToken) { return Refresh(refreshToken).IsOk(); }
    /// Refreshes the device's sign-in, as it does once its access token has ended.
    void GoOn(Client& device) { device.Login = Refresh(*device.Login.RefreshToken).Value.value(); }

    /// Moves the account of the access token to `address`, as its holder can with the code mailed there.
    void MoveAddress(const std::string& accessToken, const std::string& address) {
        EXPECT_EQ(ReasonOf("PUT /Auth/email/change", "email=" + address, accessToken), ReasonCode::Ok);
        EXPECT_EQ(ReasonOf("PUT /Auth/email/validate/new", "email=" + address + "&code=" + Mailed(), accessToken),
                  ReasonCode::Ok);
    }
    /// Binds the address whose code the device has confirmed, with `password`: a guest's binding, or the move of an
    /// account that has a password, which asks for that password.
    ReasonCode Bind(const std::string& accessToken, const std::string& address, const std::string& password) {
        return ReasonOf("PUT /Auth/email/bind", "email=" + address + "&username=Eve&pass=" + Crypto::Md5Hex(password),
                        accessToken);
    }
    /// Ann's device at home, once someone who knew her password has moved her address away from elsewhere.
    Client AnnWhoseAddressWasMoved() {
        peer = "203.0.113.9";
        Client ann(server, SignUp());
        peer = "198.51.100.1";
        const Login eve = Post("POST /Auth/email/login", "email=ann@example.com&pass=" + Crypto::Md5Hex("old"));
        now = now.AddMinutes(1);
        MoveAddress(*eve.Value->AccessToken, "eve@example.com");
        EXPECT_EQ(Bind(*eve.Value->AccessToken, "eve@example.com", "old"), ReasonCode::Ok);
        return ann;
    }
    std::string AddressOf(const std::string& accessToken) {
        return Post<ReasonResponse<std::string>>("GET /Auth/email", "", accessToken).Value.value_or("");
    }
    /// The latest code or password mailed to `address`.
    std::string MailedTo(const std::string& address) {
        const auto& outbox = server.Outbox();
        const auto letter = std::ranges::find(outbox.rbegin(), outbox.rend(), address, &Letter::To);
        return letter == outbox.rend() ? std::string() : letter->Secret;
    }
    /// The latest letter to `address` whose subject says `saying`.
    Letter LastTo(const std::string& address, const std::string& saying) {
        const auto& outbox = server.Outbox();
        const auto letter = std::ranges::find_if(outbox.rbegin(), outbox.rend(), [&](const Letter& each) {
            return each.To == address && Contains(each.Subject, saying);
        });
        return letter == outbox.rend() ? Letter{} : *letter;
    }
    /// The digest of a new password that is mailed to `address`.
    std::string MailedPassword(const std::string& address) {
        EXPECT_EQ(ReasonOf("PUT /Auth/email/password/forgot", "email=" + address), ReasonCode::Ok);
        return Crypto::Md5Hex(Mailed());
    }
    ReasonCode ChangePassword(const std::string& accessToken, const std::string& oldDigest,
                              const std::string& newPassword) {
        return ReasonOf("PUT /Auth/email/password/change",
                        "oldPass=" + oldDigest + "&newPass=" + Crypto::Md5Hex(newPassword), accessToken);
    }

    /// How many of ten codes for new addresses that the holder of the access token asks for are sent.
    int CodesSent(const std::string& accessToken) {
        int sent = 0;
        for (int i = 0; i < 10; ++i) {
            sent += ReasonOf("PUT /Auth/email/change", "email=eve" + std::to_string(i) + "@example.com", accessToken) ==
                    ReasonCode::Ok;
        }
        return sent;
    }

    /// Where the requests come from.
    std::string peer;
};

}  // namespace Zorvala::Backend
