/*
 * Wraps OpenSSL for digests, encodings, random bytes, password hashes and authenticated
 * encryption. A failing OpenSSL step usually throws through Check, while text or sealed bytes that
 * cannot be accepted come back as no value or false. Two stored layouts tie methods together: a
 * password hash is iterations, salt and hash joined by '$', and a sealed message is nonce, tag and
 * ciphertext. Changing either makes what is already stored unreadable.
 */
#include "Base/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <charconv>
#include <memory>
#include <stdexcept>

namespace Zorvala::Crypto {
namespace {

constexpr size_t kSaltBytes = 16;
constexpr size_t kPasswordHashBytes = 32;
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;
constexpr char kHashSeparator = '$';
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

// OpenSSL reports success as 1 and failure as 0 or, in places, a negative number, so a plain truth
// test would let some failures through.
void Check(int result, const char* step) {
    if (result != 1) throw std::runtime_error(std::string("Cryptography failed: ") + step);
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr), "digest");
    return digest;
}

// The salt goes in as the text that is stored, not decoded from hexadecimal: 16 random bytes are
// 32 characters here. Decoding it first would make existing hashes stop matching.
std::string StretchPassword(std::string_view password, std::string_view salt, int iterations) {
    std::string hash(kPasswordHashBytes, '\0');
    Check(PKCS5_PBKDF2_HMAC(password.data(), Length(password), In(salt), Length(salt), iterations, EVP_sha512(),
                            Length(hash), Out(hash)),
          "password hash");
    return ToHex(hash);
}

CipherContext StartCipher(std::string_view key, std::string_view nonce, bool encrypt) {
    // OpenSSL gets a bare pointer and reads 32 bytes from it, so a shorter key must be stopped
    // here. The nonce needs no length setting because 12 bytes is the default for GCM.
    if (key.size() != kSealKeyBytes) throw std::invalid_argument("A sealing key has 32 bytes");
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    Check(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce), encrypt),
          "start");
    return context;
}

std::string RunCipher(const CipherContext& context, std::string_view input) {
    std::string output(input.size(), '\0');
    int written = 0;
    if (!input.empty())
        Check(EVP_CipherUpdate(context.get(), Out(output), &written, In(input), Length(input)), "cipher");
    return output;
}

// When encrypting, this completes the tag; when decrypting, it compares the tag set beforehand and
// fails on a mismatch. GCM writes nothing into `rest`.
bool FinishCipher(const CipherContext& context) {
    unsigned char rest[EVP_MAX_BLOCK_LENGTH];
    int written = 0;
    return EVP_CipherFinal_ex(context.get(), rest, &written) == 1;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

Sha256Stream::Sha256Stream() : _context(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
    Check(_context && EVP_DigestInit_ex(_context.get(), EVP_sha256(), nullptr) ? 1 : 0, "digest");
}

void Sha256Stream::Add(std::string_view bytes) {
    Check(EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()), "digest");
}

std::string Sha256Stream::FinishHex() {
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    unsigned int length = 0;
    Check(EVP_DigestFinal_ex(_context.get(), Out(digest), &length), "digest");
    digest.resize(length);
    return ToHex(digest);
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing zero byte, hence the extra 1, and returns the length
    // without it: 4 bytes reserve 9 characters and keep 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.empty()) return std::string();
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const std::string_view digits = text.substr(0, text.size() - padding);
    // EVP_DecodeBlock would skip white space around the text, so the alphabet is checked first. At
    // most two '=' are taken off as padding, which leaves a third among the digits to be refused.
    if (text.size() % 4 != 0 || digits.find_first_not_of(kBase64Digits) != std::string_view::npos) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), Length(text)) < 0) return std::nullopt;
    // The decoder counts padding as zero bytes: "QQ==" decodes to 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), Length(bytes)), "random bytes");
    return bytes;
}

std::string HmacSha256Hex(std::string_view key, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    unsigned int length = 0;
    Check(HMAC(EVP_sha256(), key.data(), Length(key), In(bytes), bytes.size(), Out(digest), &length) != nullptr,
          "keyed digest");
    digest.resize(length);
    return ToHex(digest);
}

std::string RandomToken(size_t byteCount) {
    return ToHex(RandomBytes(byteCount));
}

bool SecretsEqual(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string HashPassword(std::string_view password, int iterations) {
    const std::string salt = RandomToken(kSaltBytes);
    return std::to_string(iterations) + kHashSeparator + salt + kHashSeparator +
           StretchPassword(password, salt, iterations);
}

bool VerifyPassword(std::string_view password, std::string_view storedHash) {
    const size_t first = storedHash.find(kHashSeparator);
    const size_t last = storedHash.rfind(kHashSeparator);
    if (first == last) return false;

    int iterations = 0;
    std::from_chars(storedHash.data(), storedHash.data() + first, iterations);
    // Text without a leading number, or with one too large for an int, leaves `iterations` at 0
    // and is refused here.
    if (iterations <= 0) return false;

    const std::string_view salt = storedHash.substr(first + 1, last - first - 1);
    return SecretsEqual(StretchPassword(password, salt, iterations), storedHash.substr(last + 1));
}

// A matching password reproduces the text that HashPassword made, because the prefix up to the
// second '$' is copied and only the hash is computed anew. `iterations` counts only when there is
// no usable stored cost.
std::string HashPasswordLike(std::string_view password, std::string_view storedHash, int iterations) {
    const size_t first = storedHash.find(kHashSeparator);
    const size_t last = storedHash.rfind(kHashSeparator);
    int storedIterations = 0;
    if (first != last) std::from_chars(storedHash.data(), storedHash.data() + first, storedIterations);
    if (storedIterations <= 0) return HashPassword(password, iterations);

    const std::string_view salt = storedHash.substr(first + 1, last - first - 1);
    return std::string(storedHash.substr(0, last + 1)) + StretchPassword(password, salt, storedIterations);
}

std::string Seal(std::string_view plain, std::string_view key) {
    // Each call needs a new nonce: repeating one under the same key breaks both the secrecy and
    // the authenticity of GCM.
    const std::string nonce = RandomBytes(kNonceBytes);
    const CipherContext context = StartCipher(key, nonce, true);
    const std::string encrypted = RunCipher(context, plain);

    std::string tag(kTagBytes, '\0');
    // The tag can be fetched only once the cipher has finished, so the order of the two calls
    // matters.
    Check(FinishCipher(context) && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()),
          "seal");
    return nonce + tag + encrypted;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view key) {
    // An empty text seals to 12 + 16 = 28 bytes, so nothing shorter can be a sealed message, and
    // the slices below stay in range.
    if (sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
    const CipherContext context = StartCipher(key, sealed.substr(0, kNonceBytes), false);
    std::string plain = RunCipher(context, sealed.substr(kNonceBytes + kTagBytes));

    std::string tag(sealed.substr(kNonceBytes, kTagBytes));
    Check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()), "unseal");
    // `plain` is unauthenticated until this succeeds and must not be used earlier; the tag has to
    // be set before it.
    if (!FinishCipher(context)) return std::nullopt;
    return plain;
}

}  // namespace Zorvala::Crypto
