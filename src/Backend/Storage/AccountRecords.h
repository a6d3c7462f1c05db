#pragma once

#include "Schema/Wire/Account.h"

namespace Zorvala::Backend {

/// A mailed secret, of which only a hash is kept: a password's is salted and slow, a code's is keyed.
struct MailedSecret {
    std::string Email;
    std::string Hash;
    DateTime ExpiresAt;
    int WrongTries = 0;
    bool Confirmed = false;
    /// For a code sent to a new address of an account: who asked for it (see `CodeLetter`).
    std::string Device;
    ZORVALA_JSON(Email, Hash, ExpiresAt, WrongTries, Confirmed, Device);
};

/// A code sent to a new address of an account, which an account is sent a few of an hour.
struct CodeLetter {
    /// The session of the device that asked, or that key followed by " copies" for the sessions made by showing its
    /// access tokens, which are counted together.
    std::string Device;
    DateTime SentAt;
    /// Whether the device was signed in before the address last moved, and so could take the account back: the
    /// letters of the others do not hold it up.
    bool MayTakeBack = false;
    /// For one of the device's own: the key of the access token that it came with (see `SettleCopies`).
    std::string Token;
    /// Whether it was a code to take the account back to an address that it moved away from, which is counted apart
    /// from those for new addresses.
    bool TakesBack = false;
    ZORVALA_JSON(Device, SentAt, MayTakeBack, Token, TakesBack);
};

/// Where wrong passwords for an account came from, so that whoever guesses there is slowed down and nobody else.
struct Guesser {
    /// The address, or for a signed-in device the key of its session (the `Device` of a `CodeLetter`).
    std::string Peer;
    int WrongTries = 0;
    /// No password from there is tried before this.
    DateTime NextTry;
    /// For a signed-in device's own: the key of the access token that they came with (see `SettleCopies`).
    std::string Token;
    ZORVALA_JSON(Peer, WrongTries, NextTry, Token);
};

/// How one player signs in. Stored under the player's uid.
struct Account {
    std::string Uid;
    AuthType Type = AuthType::Guest;
    std::string Username;
    std::string Email;
    std::string PasswordHash;
    /// Oldest first.
    std::vector<Guesser> Guessers;
    /// Wrong passwords from all the addresses that never gave the right one, counted together.
    Guesser Strangers;
    /// Where the right password came from lately, latest first.
    std::vector<std::string> KnownPeers;
    /// When the latest letters with a new password were sent.
    std::vector<DateTime> ResetLetters;
    /// Who the web sign-in says this is.
    std::string WebIdentity;
    /// The codes sent to addresses that are to be bound or moved to, the latest of each device that asked.
    std::vector<MailedSecret> NewEmails;
    /// The codes sent to new addresses within the last hour.
    std::vector<CodeLetter> CodeLetters;
    /// The password sent by a reset. The old one holds until this one is used.
    std::optional<MailedSecret> NewPassword;
    /// When a signed-in device last moved or bound the address (a guest's binding needs no password, and nor does
    /// taking a guest's account back). Devices that signed in since cannot sign out those that were signed in before.
    std::optional<DateTime> AddressChangedAt;
    /// The password that the devices signed in before the address last moved or was bound know (none for a guest's).
    /// One of them that moves the address again brings it back.
    std::optional<std::string> PasswordHashBeforeMove;
    /// The addresses that the account moved away from since the devices signed in before the address last moved or was
    /// bound knew it (none after a guest's binding), oldest first: a code that one of those devices asks for one of
    /// these addresses is one to take the account back there. None in a record stored before these were noted, which
    /// knows them only once they begin anew (see `TakesBackTo`).
    std::optional<std::vector<std::string>> AddressesBeforeMove;
    /// Whether someone has signed in with the address since it was last moved or bound. Until then a device that knew
    /// no password does not take the account back from the password set since: it may be the guest's device that bound
    /// the address itself, or a copy of its access token.
    bool SignedInSinceMove = true;
    /// The addresses that the account moved from in the last week, oldest first, each with the hash of the password
    /// sent there: given with its address, that password brings the account back there.
    std::vector<MailedSecret> MovedFrom;
    /// Counted nowhere now: wrong passwords given with those addresses count among `Guessers`, by the address that they
    /// come from. Kept as older files have it.
    Guesser MovedFromTries;
    ZORVALA_JSON(Uid, Type, Username, Email, PasswordHash, Guessers, Strangers, KnownPeers, ResetLetters, WebIdentity,
                 NewEmails, CodeLetters, NewPassword, AddressChangedAt, PasswordHashBeforeMove, SignedInSinceMove,
                 MovedFrom, MovedFromTries, AddressesBeforeMove);
};

/// A sign-up or web sign-in under way. Stored under the hash of its state token.
struct SignUp {
    AuthType Type = AuthType::Guest;
    std::string DeviceHash;
    DateTime ExpiresAt;
    /// The latest code sent for it.
    std::optional<MailedSecret> Code;
    bool WebConfirmed = false;
    /// The address that asked for it.
    std::string Peer;
    /// The codes sent for it before the latest, which hold as long as they last, oldest first.
    std::vector<MailedSecret> EarlierCodes;
    /// How many codes were sent for it.
    int CodesSent = 0;
    ZORVALA_JSON(Type, DeviceHash, ExpiresAt, Code, WebConfirmed, Peer, EarlierCodes, CodesSent);
};

/// When the sign-up codes that one network address asked for were sent to one e-mail address within the last hour,
/// oldest first. Stored under the network address and the e-mail address.
struct SignUpLetters {
    std::vector<DateTime> SentAt;
    ZORVALA_JSON(SentAt);
};

/// A refresh token of a session, known by its hash.
struct RefreshKey {
    std::string Hash;
    /// The key that this one replaced.
    std::string Parent;
    DateTime LapsesAt;
    /// Whether this key, or an access token that came with it, has been presented.
    bool Used = false;
    /// Whether a holder of this key came back after its successor had been used elsewhere. It then got another
    /// successor, and cannot come back again.
    bool CameBack = false;
    /// When this key was last handed out before it was used (in older files, when it was first handed out).
    std::optional<DateTime> HandedOutAt;
    ZORVALA_JSON(Hash, Parent, LapsesAt, Used, CameBack, HandedOutAt);
};

/// One signed-in device. Stored under its key, with which its refresh tokens begin. A session from before refresh
/// tokens were replaced has no `RefreshKeys`: it is stored under the hash of its one refresh token.
struct Session {
    std::string Key;
    std::string UserUid;
    /// The keys of its latest access tokens, oldest first.
    std::vector<std::string> AccessKeys;
    /// Oldest first.
    std::vector<RefreshKey> RefreshKeys;
    /// Nothing of the session lasts beyond this.
    std::optional<DateTime> EndsAt;
    /// Sessions from before this was kept read as signed in at the Unix epoch.
    DateTime SignedInAt;
    /// For a session made by showing an access token: the session that it stands for, whose sign-in time it has and
    /// whose wrong passwords are its own.
    std::string Origin;
    /// For a session made by showing an access token: the key of the first token shown. It lasts as long as that one.
    std::string ShownKey;
    ZORVALA_JSON(Key, UserUid, AccessKeys, RefreshKeys, EndsAt, SignedInAt, Origin, ShownKey);
};

/// Stored under the hash of the token.
struct AccessToken {
    std::string SessionKey;
    DateTime ExpiresAt;
    /// The hash of the refresh token that came with it.
    std::string RefreshHash;
    ZORVALA_JSON(SessionKey, ExpiresAt, RefreshHash);
};

/// A letter stored with the change that it tells of, until it is in the outbox. Stored under a key that orders the
/// letters as they were written.
struct WaitingLetter {
    std::string To;
    std::string Subject;
    /// Its code, password or news, sealed under the server's key: the data file is not its destination.
    std::string SealedSecret;
    DateTime WrittenAt;
    ZORVALA_JSON(To, Subject, SealedSecret, WrittenAt);
};

}  // namespace Zorvala::Backend
