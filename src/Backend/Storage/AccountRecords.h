#pragma once

#include "Schema/Wire/Account.h"

namespace Zorvala::Backend {

/// A mailed secret, of which only the hash is kept.
struct MailedSecret {
    std::string Email;
    std::string Hash;
    DateTime ExpiresAt;
    int WrongTries = 0;
    bool Confirmed = false;
    ZORVALA_JSON(Email, Hash, ExpiresAt, WrongTries, Confirmed);
};

/// How one player signs in. Stored under the player's uid.
struct Account {
    std::string Uid;
    AuthType Type = AuthType::Guest;
    std::string Username;
    std::string Email;
    std::string PasswordHash;
    int WrongPasswords = 0;
    DateTime LockedUntil;
    /// Who the web sign-in says this is.
    std::string WebIdentity;
    /// The code sent to an address that is to be bound.
    std::optional<MailedSecret> NewEmail;
    /// The password sent by a reset. The old one holds until this one is used.
    std::optional<MailedSecret> NewPassword;
    ZORVALA_JSON(Uid, Type, Username, Email, PasswordHash, WrongPasswords, LockedUntil, WebIdentity, NewEmail,
                 NewPassword);
};

/// A sign-up or web sign-in under way. Stored under the hash of its state token.
struct SignUp {
    AuthType Type = AuthType::Guest;
    std::string DeviceHash;
    DateTime ExpiresAt;
    std::optional<MailedSecret> Code;
    bool WebConfirmed = false;
    ZORVALA_JSON(Type, DeviceHash, ExpiresAt, Code, WebConfirmed);
};

/// One signed-in device. Stored under the hash of its refresh token.
struct Session {
    std::string Key;
    std::string UserUid;
    /// The keys of its latest access tokens, oldest first.
    std::vector<std::string> AccessKeys;
    ZORVALA_JSON(Key, UserUid, AccessKeys);
};

/// Stored under the hash of the token.
struct AccessToken {
    std::string SessionKey;
    DateTime ExpiresAt;
    ZORVALA_JSON(SessionKey, ExpiresAt);
};

}  // namespace Zorvala::Backend
