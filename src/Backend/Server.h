#pragma once

#include <memory>
#include <mutex>

#include "Backend/Mailroom.h"

namespace Zorvala::Backend {

class Router;

/// The whole back end (gateway, account API and game node) as a function from request to answer. Any thread may call
/// it; requests are served one at a time, each as one transaction.
class Server {
public:
    static constexpr size_t kMaxBodyBytes = 2 * 1024 * 1024;
    static constexpr const char* kDataFileName = "backend.db";
    static constexpr const char* kOutboxFileName = "outbox.txt";
    static constexpr const char* kSecretKeyFileName = "secret.key";

    /// Throws an error that names the file when the data or the game database cannot be used.
    explicit Server(ServerOptions options);
    ~Server();

    HttpResponse Handle(const HttpRequest& request);

    /// Names the progress that it keeps: a copy of its data folder has the same name, a folder started afresh another.
    /// Empty in memory.
    const std::string& ProgressName() const { return _store.Identity(); }

    // What follows is for tests and tools in the same process; no route leads to it. See also Staging.h.

    /// A new guest, signed in.
    UserLoginResponse CreateGuest(const std::string& displayName);
    /// Runs `edit` as one transaction of that player.
    void Edit(const std::string& playerUid, const std::function<void(Play&)>& edit);
    /// The e-mails sent so far by a server without a data directory.
    std::vector<Letter> Outbox();
    void SetMaintenance(bool maintenance);
    /// Takes `address` as the server's own unless the options named one.
    void SetAddressUnlessSet(std::string address);
    void SetMinVersion(std::string version);

private:
    void Transact(const HttpRequest& request, const std::function<void(Call&)>& work);
    /// False when the work needs slow work done first, outside the lock; nothing of it is kept then. Throws after the
    /// commit when a letter of the work could not be put in the outbox yet.
    bool TryTransact(const HttpRequest& request, const std::function<void(Call&)>& work, SlowWork& slowWork);
    DateTime Now() const;

    std::mutex _mutex;
    ServerOptions _options;
    Store _store;
    Mailroom _mailroom;
    Random _dice;
    std::unique_ptr<Router> _router;
    SlowWorkGate _slowWorkGate;
};

}  // namespace Zorvala::Backend
