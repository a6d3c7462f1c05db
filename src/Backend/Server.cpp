#include "Backend/Server.h"

#include <fmt/format.h>

#include <chrono>

#include "Backend/Accounts/Registration.h"
#include "Backend/Routes/Routes.h"
#include "Backend/Rules/Upkeep.h"
#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Schema/Database/Database.h"
#include "Schema/Wire/Endpoints.h"

namespace Zorvala::Backend {
namespace {

/// Reading a JSON object takes time that grows with the square of its members.
constexpr int kMaxJsonMembers = 2000;

/// Follows a commit whose letters could not all be put in the outbox yet.
struct Undelivered {};

std::filesystem::path DataFileOf(const ServerOptions& options) {
    return options.DataDir.empty() ? options.DataDir : options.DataDir / Server::kDataFileName;
}

/// Kept apart from the data file, so that a copy of that file alone does not give away what is hashed under it.
std::string SecretKeyOf(const ServerOptions& options) {
    if (!options.SecretKey.empty()) return options.SecretKey;
    if (options.DataDir.empty()) return Crypto::RandomToken();

    const std::filesystem::path file = options.DataDir / Server::kSecretKeyFileName;
    if (std::optional<std::string> key = Files::Read(file); key && !key->empty()) return *key;
    const std::string key = Crypto::RandomToken();
    Files::WriteAtomically(file, key, Files::Access::OwnerOnly, Files::Durability::PowerLoss);
    return key;
}

}  // namespace

Server::Server(ServerOptions options)
    : _options(std::move(options)),
      _store(DataFileOf(_options), _options.AcceptDataFile),
      _mailroom(_options, _store),
      _router(std::make_unique<Router>()) {
    if (_options.ClientId.empty()) throw std::invalid_argument("The back end needs a client id");
    _options.SecretKey = SecretKeyOf(_options);
    if (!Database::IsLoaded()) Database::LoadFile(_options.AssetsDir / Database::kAssetFile);
    // A second run on the same data must not draw the ids of the first again.
    if (_options.Seed) _dice.Seed(*_options.Seed + (_store.Realms.Find(Realm::kKey) ? Now().ToUnixMilliseconds() : 0));

    AddAccountRoutes(*_router);
    AddGameRoutes(*_router);
    AddPublicRoutes(*_router);
    _router->RequireRouted(Endpoints::kAll);
    Transact({}, Upkeep::FoundRealm);
    // The letters that a run stopped or killed before it could put them in the outbox go there before any request.
    const std::scoped_lock lock(_mutex);
    _mailroom.Deliver();
}

Server::~Server() = default;

HttpResponse Server::Handle(const HttpRequest& request) {
    try {
        Require(request.Body.size() <= kMaxBodyBytes && std::ranges::count(request.Body, ':') <= kMaxJsonMembers,
                "The request's body is too large.");
        HttpResponse response;
        Transact(request, [&](Call& call) { response = _router->Dispatch(call); });
        return response;
    } catch (const Refusal& refusal) {
        return refusal.ToResponse();
    } catch (const Undelivered&) {
        // Not an error of the request: asking again as if it had failed would change it once more.
        // Its letter waits in the data file and goes out with the next letter or at the next start.
        return {.Body = ToJson(ReasonResponse<>{ReasonCode::Failure,
                                                "Your change was saved, but its e-mail could not be sent yet. It will "
                                                "follow later, and a code in it may have expired by then."})};
    } catch (const std::exception& error) {
        // The path may hold a token, so it stays out of the log.
        Log::Error(fmt::format("The back end failed to serve a {} request: {}", request.Method, error.what()));
        HttpResponse response = Refusal("Something went wrong on the server. Nothing was changed.").ToResponse();
        response.Status = 500;
        return response;
    }
}

void Server::Transact(const HttpRequest& request, const std::function<void(Call&)>& work) {
    SlowWork slowWork;
    while (!TryTransact(request, work, slowWork)) _slowWorkGate.Run(request.Peer, [&] { slowWork.DoPending(); });
}

bool Server::TryTransact(const HttpRequest& request, const std::function<void(Call&)>& work, SlowWork& slowWork) {
    const std::scoped_lock lock(_mutex);
    std::vector<Letter> letters;
    Call call{request, _options, _store, _dice, Now(), letters, slowWork};
    std::exception_ptr counted;
    std::vector<std::string> kept;
    try {
        try {
            work(call);
        } catch (const CountedRefusal&) {
            counted = std::current_exception();
        } catch (const SlowWork::Needed&) {
            _store.Rollback();
            return false;
        }
        // A letter is stored with the change that it tells of, so that a kill keeps both or neither.
        if (!counted) kept = _mailroom.Keep(letters, call.Now);
        _store.Commit();
    } catch (...) {
        _store.Rollback();
        throw;
    }
    if (counted) std::rethrow_exception(counted);
    if (!kept.empty() && !_mailroom.Deliver(kept)) throw Undelivered{};
    return true;
}

DateTime Server::Now() const {
    if (_options.Clock) return _options.Clock();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

UserLoginResponse Server::CreateGuest(const std::string& displayName) {
    UserLoginResponse login;
    Transact({}, [&](Call& call) { login = Registration::Create(call, {}, displayName); });
    return login;
}

void Server::Edit(const std::string& playerUid, const std::function<void(Play&)>& edit) {
    Transact({}, [&](Call& call) {
        Require(call.Data.Players.Find(playerUid), "There is no such player.");
        Play play = Upkeep::Resume(call, playerUid, Upkeep::Answer::Plain);
        edit(play);
    });
}

std::vector<Letter> Server::Outbox() {
    const std::scoped_lock lock(_mutex);
    return _mailroom.Delivered();
}

void Server::SetMaintenance(bool maintenance) {
    const std::scoped_lock lock(_mutex);
    _options.Maintenance = maintenance;
}

void Server::SetAddressUnlessSet(std::string address) {
    const std::scoped_lock lock(_mutex);
    if (_options.Address.empty()) _options.Address = std::move(address);
}

void Server::SetMinVersion(std::string version) {
    const std::scoped_lock lock(_mutex);
    _options.MinVersion = std::move(version);
}

}  // namespace Zorvala::Backend
