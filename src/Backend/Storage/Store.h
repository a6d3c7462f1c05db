#pragma once

#include "Backend/Storage/AccountRecords.h"
#include "Backend/Storage/Collection.h"
#include "Backend/Storage/Player.h"
#include "Backend/Storage/SharedRecords.h"

namespace Zorvala::Backend {

/// Everything that the back end remembers.
class Store {
public:
    /// An empty path keeps it in memory. `acceptAsItIs` is the data file's.
    explicit Store(const std::filesystem::path& path, bool acceptAsItIs = false);
    ~Store();

    /// Puts every edit on disk, as one transaction.
    void Commit();
    /// Undoes every edit since the last commit.
    void Rollback();
    /// The data file's identity; empty in memory.
    const std::string& Identity() const { return _file.Identity(); }

    Collection<Account> Accounts{"account"};
    Collection<SignUp> SignUps{"sign-up"};
    Collection<SignUpLetters> SignUpLetters{"sign-up-letters"};
    Collection<Session> Sessions{"session"};
    Collection<AccessToken> AccessTokens{"access-token"};
    Collection<Player> Players{"player"};
    Collection<Friendship> Friendships{"friendship"};
    Collection<Realm> Realms{"realm"};
    Collection<WaitingLetter> WaitingLetters{"waiting-letter"};

private:
    template <class Action>
    void ForEachCollection(Action action);

    DataFile _file;
};

}  // namespace Zorvala::Backend
