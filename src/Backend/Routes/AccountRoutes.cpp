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
        SignedInCall signedIn{call, call.Data.Accounts.Edit(session.UserUid), session.Key};
        return HttpResponse{.Body = ToJson(Answer<ReasonResponse>(rule, signedIn, values))};
    };
}

}  // namespace

void AddAccountRoutes(Router& router) {
    router.Add("GET /Gateway/time",
               [](Call& call, const PathValues&) { return HttpResponse{.Body = ToJson(call.Now)}; });
    router.Add("GET /Gateway/client/{}/validate", ForClient(Gateway::ValidateClient));
    router.Add("GET /GameServer/node/state/{}", ForClient(Gateway::Nodes));
    router.Add("GET /GameServer/node/state/{}/user/{}", ForClient(Gateway::NodesOfUser));

    router.Add("POST /Auth/token/request", ForClient(Registration::RequestStateToken));
    router.Add("POST /Auth/token/validate", ForClient(Sessions::Validate));
    router.Add("POST /Auth/token/refresh", ForClient(Sessions::Refresh));
    router.Add("POST /Auth/guest/signup", ForClient(Registration::SignUpGuest));

    router.Add("POST /Auth/email/signup", ForClient(EmailAccounts::StartSignUp));
    router.Add("POST /Auth/email/validate", ForClient(EmailAccounts::ConfirmSignUp));
    router.Add("POST /Auth/email/register", ForClient(EmailAccounts::Register));
    router.Add("POST /Auth/email/login", ForClient(EmailAccounts::LogIn));
    router.Add("PUT /Auth/email/password/forgot", ForClient(EmailAccounts::ResetPassword));
    router.Add("PUT /Auth/email/password/change", ForUser(EmailAccounts::ChangePassword));
    router.Add("GET /Auth/email", ForUser(EmailAccounts::Address));
    router.Add("PUT /Auth/email/change", ForUser(EmailAccounts::StartChange));
    router.Add("PUT /Auth/email/validate/new", ForUser(EmailAccounts::ConfirmChange));
    router.Add("PUT /Auth/email/bind", ForUser(EmailAccounts::Bind));

    router.Add("GET /Auth/google/{}/auth", ForClient(WebSignIn::PageAddress));
    router.Add("PUT /Auth/google/{}/check", ForClient(WebSignIn::Check));
    router.Add("PUT /Auth/google/{}/register", ForClient(WebSignIn::Register));
}

}  // namespace Zorvala::Backend
