#pragma once

#include <set>

#include "Backend/Call.h"

namespace Zorvala::Backend {

/// Keeps the letters of a transaction in the data file with the change that they tell of, and puts them in the outbox
/// once it is on disk: after a kill, both are kept or neither. A letter that cannot be put there yet waits, and is put
/// there with the next letter sent, or at the next start before any request is served. Its secret is sealed under the
/// server's key while it waits, and the letter is removed from the data file once it is in the outbox.
class Mailroom {
public:
    /// `options` give the key and the folder of the outbox, and may change until letters are kept.
    Mailroom(const ServerOptions& options, Store& store);

    /// Stores the letters with the transaction under way, and returns their keys.
    std::vector<std::string> Keep(const std::vector<Letter>& letters, DateTime now);
    /// Puts the letters that wait in the outbox, in the order that they were kept, and then removes them from the
    /// data file, in a commit of its own. Returns whether every one of `keys` is in the outbox.
    bool Deliver(const std::vector<std::string>& keys = {});

    /// The letters put in the outbox of a server without a data directory.
    const std::vector<Letter>& Delivered() const { return _delivered; }

private:
    std::string SealKey() const;
    /// Nothing when it was sealed under another key.
    std::optional<Letter> Unsealed(const WaitingLetter& waiting) const;
    void Send(const Letter& letter, DateTime writtenAt);
    /// Whether the outbox that a run killed after writing ends with these letters, so that none goes there twice.
    void FindWrittenBeforeTheStart();

    const ServerOptions& _options;
    Store& _store;
    uint64_t _lastKey = 0;
    /// Those in the outbox whose removal from the data file has not been committed yet.
    std::set<std::string> _sent;
    std::vector<Letter> _delivered;
    bool _hasLookedAtOutbox = false;
};

}  // namespace Zorvala::Backend
