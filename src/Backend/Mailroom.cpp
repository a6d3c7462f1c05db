/*
 * Carries letters from a transaction to the outbox in two steps. Keep seals them into the store
 * under rising keys, without committing, so they stand or fall with the caller's transaction.
 * Deliver then writes the waiting ones out and commits their removal. The set of sent keys links
 * the two: it holds what needs no more writing but may still be in the store, and it is filled
 * from the end of the outbox on the first delivery.
 */
#include "Backend/Mailroom.h"

#include <fmt/format.h>

#include <fstream>

#include "Backend/Console.h"
#include "Backend/Server.h"
#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Log.h"

namespace Zorvala::Backend {
namespace {

std::string KeyOf(uint64_t number) {
    // Padding to sixteen digits makes the order of the text that of the numbers: 10 becomes
    // 000000000000000a and sorts before 16, 0000000000000010. Unpadded, "10" would come before
    // "a".
    return fmt::format("{:016x}", number);
}

std::string LineOf(const Letter& letter, DateTime writtenAt) {
    return fmt::format("{} To {}: {}: {}\n", writtenAt.ToIso(), letter.To, letter.Subject, letter.Secret);
}

/// The last `size` bytes of the file, or fewer when it holds fewer; nothing when it cannot be read.
std::string TailOf(const std::filesystem::path& path, size_t size) {
    std::error_code error;
    const auto held = std::filesystem::file_size(path, error);
    if (error) return {};
    size = std::min<size_t>(size, held);
    std::string tail(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // For a file of 100 bytes and a size of 300, the size is first cut to 100, so this starts at 0
    // and cannot go below it.
    file.seekg(static_cast<std::streamoff>(held - size));
    return file.read(tail.data(), static_cast<std::streamsize>(size)) ? tail : std::string();
}

}  // namespace

Mailroom::Mailroom(const ServerOptions& options, Store& store) : _options(options), _store(store) {
    const auto& waiting = _store.WaitingLetters.Entries();
    // Numbering goes on after the last waiting letter, so that a new one cannot overwrite it. With
    // none waiting, it starts at 1 again.
    if (!waiting.empty()) _lastKey = std::stoull(waiting.rbegin()->first, nullptr, 16);
}

std::vector<std::string> Mailroom::Keep(const std::vector<Letter>& letters, DateTime now) {
    std::vector<std::string> keys;
    for (const Letter& letter : letters) {
        keys.push_back(KeyOf(++_lastKey));
        _store.WaitingLetters.Edit(keys.back()) = {
            .To = letter.To,
            .Subject = letter.Subject,
            .SealedSecret = Crypto::ToBase64(Crypto::Seal(letter.Secret, SealKey())),
            .WrittenAt = now,
        };
    }
    return keys;
}

bool Mailroom::Deliver(const std::vector<std::string>& keys) {
    // This has to come before the loop, which skips the keys that it finds. The flag is set first,
    // so the outbox is read back once at most.
    if (!std::exchange(_hasLookedAtOutbox, true)) FindWrittenBeforeTheStart();
    for (const auto& [key, waiting] : _store.WaitingLetters.Entries()) {
        if (_sent.contains(key)) continue;
        try {
            if (const std::optional<Letter> letter = Unsealed(waiting)) {
                Send(*letter, waiting.WrittenAt);
            } else {
                Log::Error(fmt::format("A letter to {} was sealed under another key than secret.key's, and is lost",
                                       waiting.To));
            }
        } catch (const std::exception& error) {
            // The letters after it wait too, so that they reach the outbox in the order that they were written.
            Log::Error(fmt::format("A letter could not be put in the outbox: {}", error.what()));
            break;
        }
        // A letter that could not be unsealed gets here too, and is removed with the others
        // instead of being tried at each delivery.
        _sent.insert(key);
    }
    if (!_sent.empty()) {
        for (const std::string& key : _sent) _store.WaitingLetters.Remove(key);
        try {
            _store.Commit();
            // Cleared only after the commit. If that fails, the rollback brings the letters back
            // into the store, and these keys keep the next delivery from writing them again.
            _sent.clear();
        } catch (const std::exception& error) {
            // They are in the outbox, and are not put there again; their removal is tried again with the next letter.
            _store.Rollback();
            Log::Error(fmt::format("The letters put in the outbox stay in the data file for now: {}", error.what()));
        }
    }
    // A key counts as done when its letter has left the store, or is still there but marked as
    // sent after a failed commit. Without keys the answer is true.
    return std::ranges::none_of(
        keys, [&](const std::string& key) { return _store.WaitingLetters.Find(key) && !_sent.contains(key); });
}

std::string Mailroom::SealKey() const {
    // The key follows from the server's secret, so letters sealed before that secret changes can
    // no longer be opened.
    return Crypto::Sha256("waiting letters\n" + _options.SecretKey);
}

std::optional<Letter> Mailroom::Unsealed(const WaitingLetter& waiting) const {
    const std::optional<std::string> sealed = Crypto::FromBase64(waiting.SealedSecret);
    std::optional<std::string> secret = sealed ? Crypto::Unseal(*sealed, SealKey()) : std::nullopt;
    if (!secret) return std::nullopt;
    return Letter{waiting.To, waiting.Subject, std::move(*secret)};
}

void Mailroom::Send(const Letter& letter, DateTime writtenAt) {
    if (_options.DataDir.empty()) return _delivered.push_back(letter);

    const std::string line = LineOf(letter, writtenAt);
    // When this throws, the caller has not yet marked the letter as sent, so it goes on waiting.
    Files::Append(_options.DataDir / Server::kOutboxFileName, line, Files::Access::OwnerOnly,
                  Files::Durability::PowerLoss);
    Console::Post(line);
}

// A run killed between putting letters in the outbox and removing them from the data file left them at its end.
void Mailroom::FindWrittenBeforeTheStart() {
    if (_options.DataDir.empty()) return;
    std::vector<std::pair<std::string, std::string>> lines;
    size_t size = 0;
    for (const auto& [key, waiting] : _store.WaitingLetters.Entries()) {
        const std::optional<Letter> letter = Unsealed(waiting);
        if (!letter) continue;
        lines.emplace_back(key, LineOf(*letter, waiting.WrittenAt));
        size += lines.back().second.size();
    }
    if (lines.empty()) return;
    // Lines of 80 and 120 bytes need only the last 200 bytes of the outbox. The match works
    // because each line is built again with the time stored with the letter, not the present one.
    const std::string tail = TailOf(_options.DataDir / Server::kOutboxFileName, size);
    for (const auto& [key, line] : lines) {
        if (tail.find(line) != std::string::npos) _sent.insert(key);
    }
}

}  // namespace Zorvala::Backend
