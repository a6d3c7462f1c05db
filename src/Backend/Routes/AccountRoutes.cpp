/*
 * Binds the account endpoints to the functions that answer them. Route reads from an endpoint's
 * description which credential it needs and wraps the rule to match: ForClient checks the client's
 * id, ForUser authenticates the device and hands the rule its account as well. Both put the rule's
 * answer into a ReasonResponse as JSON. A rule therefore runs only after its check has passed.
 */
#include "Backend/Accounts/Copies.h"
#include "Backend/Accounts/EmailAccounts.h"
#include "Backend/Accounts/Gateway.h"
#include "Backend/Accounts/Registration.h"
#include "Backend/Accounts/Sessions.h"
#include "Backend/Accounts/WebSignIn.h"
#include "Backend/Routes/Arguments.h"
#include "Backend/Routes/Routes.h"

namespace Zorvala::Backend {
namespace {

/// A route for any copy of the client.
template <class Rule>
Router::Handler ForClient(Rule rule) {
    // The rule is captured by value, since the handler is called long after this function has
    // returned.
    return [rule](Call& call, const PathValues& values) {
        Sessions::RequireClientId(call);
        return HttpResponse{.Body = ToJson(Answer<ReasonResponse>(rule, call, values))};
    };
}

/// A route for a signed-in device.
template <class Rule>
Router::Handler ForUser(Rule rule) {
    return [rule](Call& call, const PathValues& values) {
        const Session session = Sessions::Authenticate(call);
        call.AccountOf(session.UserUid);
        // The session has to be authenticated first, as its user id picks the account opened for
        // editing here. The rule then gets that account, what the session stands for and its key
        // together with the call.
        SignedInCall signedIn{call, call.Data.Accounts.Edit(session.UserUid), Sessions::StandsFor(session), session.Key,
                              Sessions::CarriesLatestToken(call, session)};
        // Done before the rule runs, so that the rule works on the account as this leaves it.
        EmailAccounts::SettleCopies(signedIn);
        return HttpResponse{.Body = ToJson(Answer<ReasonResponse>(rule, signedIn, values))};
    };
}

/// A route for the client or the device, as the endpoint says.
template <const auto& Described, class Rule>
void Route(Router& router, Rule rule) {
    // Both checks are made while compiling, so a rule that does not fit its endpoint, or an
    // endpoint of the game host or without a credential, stops the build instead of failing on a
    // request.
    RequireFit<Described, ReasonResponse>(rule);
    static_assert(Described.Host != ApiHost::Game && Described.Auth != Credential::None);
    if constexpr (Described.Auth == Credential::Token) {
        router.Add(Described, ForUser(rule));
    } else {
        router.Add(Described, ForClient(rule));
    }
}

}  // namespace

void AddAccountRoutes(Router& router) {
    using namespace Endpoints;
    // Added to the router directly, not through Route: no client id or session is asked for, and
    // the time is sent as it is, without a ReasonResponse around it.
    router.Add(ServerTime, [](Call& call, const PathValues&) {
        const AnswerOf<ServerTime> now = call.Now;
        return HttpResponse{.Body = ToJson(now)};
    });
    Route<ValidateClient>(router, Gateway::ValidateClient);
    Route<GameServerNodes>(router, Gateway::Nodes);
    Route<GameServerNodesOfUser>(router, Gateway::NodesOfUser);

    Route<RequestStateToken>(router, Registration::RequestStateToken);
    Route<ValidateAccessToken>(router, Sessions::Validate);
    Route<RefreshAccessToken>(router, Sessions::Refresh);
    Route<SignupGuest>(router, Registration::SignUpGuest);

    Route<SignUpEmail>(router, EmailAccounts::StartSignUp);
    Route<ValidateEmailCode>(router, EmailAccounts::ConfirmSignUp);
    Route<RegisterEmail>(router, EmailAccounts::Register);
    Route<LoginEmail>(router, EmailAccounts::LogIn);
    Route<ForgotEmailPass>(router, EmailAccounts::ResetPassword);
    Route<ChangeEmailPass>(router, EmailAccounts::ChangePassword);
    Route<GetEmail>(router, EmailAccounts::Address);
    Route<ChangeEmail>(router, EmailAccounts::StartChange);
    Route<ValidateNewEmailCode>(router, EmailAccounts::ConfirmChange);
    Route<BindEmail>(router, EmailAccounts::Bind);

    Route<GoogleAuthUrl>(router, WebSignIn::PageAddress);
    Route<CheckGoogleAuth>(router, WebSignIn::Check);
    Route<RegisterGoogleAuth>(router, WebSignIn::Register);
}

}  // namespace Zorvala::Backend
