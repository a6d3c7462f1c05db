#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

/// Digests, encodings, secure randomness and sealing. Bytes travel in strings.
namespace Zorvala::Crypto {

constexpr size_t kSealKeyBytes = 32;

/// The raw digests.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
inline std::string Md5Hex(std::string_view bytes) {
    return ToHex(Md5(bytes));
}
inline std::string Sha256Hex(std::string_view bytes) {
    return ToHex(Sha256(bytes));
}
/// The SHA-256 digest of bytes that arrive in pieces.
class Sha256Stream {
public:
    Sha256Stream();
    void Add(std::string_view bytes);
    /// The digest of everything added, in hexadecimal. Nothing may be added after it.
    std::string FinishHex();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

/// A digest that only the holder of `key` can make, in hexadecimal.
std::string HmacSha256Hex(std::string_view key, std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Nothing when the text is not padded, standard Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// Unpredictable bytes from the operating system.
std::string RandomBytes(size_t count);
/// Unpredictable bytes in hexadecimal.
std::string RandomToken(size_t byteCount = 32);

/// Compares secrets in a time that does not tell where they differ.
bool SecretsEqual(std::string_view left, std::string_view right);

constexpr int kPasswordIterations = 210'000;
/// A salted, slow hash to store in place of a password. The text carries its own salt and cost.
std::string HashPassword(std::string_view password, int iterations = kPasswordIterations);
bool VerifyPassword(std::string_view password, std::string_view storedHash);
/// The hash of `password` with the salt and cost of `storedHash`, so that one stretching checks a password against
/// both; with a new salt at `iterations` when `storedHash` is none.
std::string HashPasswordLike(std::string_view password, std::string_view storedHash, int iterations);

/// Encrypts and authenticates under a key of `kSealKeyBytes` bytes.
std::string Seal(std::string_view plain, std::string_view key);
/// Nothing when the bytes were changed or sealed under another key.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view key);

}  // namespace Zorvala::Crypto
