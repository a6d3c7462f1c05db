#include "Backend/Accounts/WebSignIn.h"

#include "Backend/Accounts/Gateway.h"
#include "Backend/Accounts/Registration.h"
#include "Backend/Accounts/Sessions.h"
#include "Backend/Http/WebPage.h"
#include "Schema/Wire/Endpoints.h"

namespace Zorvala::Backend::WebSignIn {
namespace {

std::string ConfirmedIdentity(Call& call, const std::string& stateToken) {
    const SignUp& signUp = Registration::Pending(call, stateToken, AuthType::Google);
    Require(signUp.WebConfirmed, "The sign-in was not completed in the browser.");
    return signUp.DeviceHash;
}

const Account* AccountOf(const Call& call, const std::string& identity) {
    return call.Data.Accounts.FindIf([&](const Account& each) { return each.WebIdentity == identity; });
}

}  // namespace

std::string PageAddress(Call& call, const std::string& stateToken) {
    Registration::Pending(call, stateToken, AuthType::Google);
    return Gateway::Address(call) + std::string(Endpoints::WebSignInPage.Prefix) + stateToken;
}

HttpResponse ShowPage(Call& call, const std::string& stateToken) {
    Registration::Pending(call, stateToken, AuthType::Google);
    return WebPage(
        "Stand-in sign-in",
        "<p>This page stands in for a web sign-in. It is served by your own Zorvala back end and asks for no "
        "real account: it signs in the device that you play on.</p>"
        R"(<form method="post"><button style="font: inherit; padding: .4em 2em">Continue</button></form>)");
}

HttpResponse Confirm(Call& call, const std::string& stateToken) {
    Registration::Pending(call, stateToken, AuthType::Google).WebConfirmed = true;
    return WebPage("Signed in", "<p>You can close this page and return to the game.</p>");
}

UserLoginResponse Check(Call& call, const std::string& stateToken) {
    const Account* account = AccountOf(call, ConfirmedIdentity(call, stateToken));
    Require(account, "There is no game account for this sign-in yet.", ReasonCode::NoUser);

    Registration::Finish(call, stateToken);
    return Sessions::Open(call, account->Uid);
}

UserLoginResponse Register(Call& call, const std::string& stateToken) {
    const std::string identity = ConfirmedIdentity(call, stateToken);
    Require(!AccountOf(call, identity), "This sign-in has a game account already.");
    const Account account{
        .Type = AuthType::Google, .Username = Registration::FreeUsername(call), .WebIdentity = identity};

    Registration::Finish(call, stateToken);
    return Registration::Create(call, account, call.Field("displayName"));
}

}  // namespace Zorvala::Backend::WebSignIn
