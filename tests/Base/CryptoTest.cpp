/*
 * Pins down the digests, Base64, password hashes and sealing of Crypto. Fixed vectors cover the
 * digests, and the rest is checked by round trips and by damaged input that must be refused.
 * Refusal comes back as an empty optional or false, so a caller has to test the result before
 * using it.
 */
#include "Base/Crypto.h"

#include <gtest/gtest.h>

namespace Zorvala {

TEST(Crypto, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, Base64PadsAndRefusesAnythingElse) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Crypto::ToBase64(bytes), text);
        EXPECT_EQ(Crypto::FromBase64(text), bytes);
    }
    // In turn: padding left out, a lone character, padding alone, text going on after its padding,
    // a space, and a character outside the alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9 ", "Zm9!"}) {
        EXPECT_FALSE(Crypto::FromBase64(text)) << text;
    }
}

TEST(Crypto, APasswordHashIsSaltedAndOnlyItsPasswordFits) {
    const std::string hash = Crypto::HashPassword("hunter2", 10);
    // Each hash draws a fresh salt, so the same password hashed twice gives different texts and
    // two hashes can't be compared directly.
    EXPECT_NE(hash, Crypto::HashPassword("hunter2", 10));
    EXPECT_TRUE(Crypto::VerifyPassword("hunter2", hash));
    EXPECT_FALSE(Crypto::VerifyPassword("hunter3", hash));
    // A stored hash with a missing or empty part fits no password, not even the empty one.
    for (const char* damaged : {"", "$", "$$", "0$a$", "10$a$"}) EXPECT_FALSE(Crypto::VerifyPassword("", damaged));

    const std::string alike = Crypto::HashPasswordLike("hunter3", hash, 20);
    // Everything before the last '$' is salt and cost; only the digest after it depends on the
    // password.
    EXPECT_EQ(alike.substr(0, alike.rfind('$')), hash.substr(0, hash.rfind('$'))) << "the salt and cost of the other";
    EXPECT_TRUE(Crypto::VerifyPassword("hunter3", alike));
    // Cost 10 comes from the hash given and the 20 is ignored; it counts only when there is no
    // hash to copy, as in the next check.
    EXPECT_EQ(Crypto::HashPasswordLike("hunter2", hash, 20), hash);
    EXPECT_TRUE(Crypto::HashPasswordLike("hunter2", "", 20).starts_with("20$"));
}

TEST(Crypto, SealedBytesOpenOnlyUnchangedAndUnderTheirKey) {
    const std::string key = Crypto::RandomBytes(Crypto::kSealKeyBytes);
    const std::string sealed = Crypto::Seal("a token", key);
    EXPECT_EQ(Crypto::Unseal(sealed, key), "a token");
    // Sealed empty text opens as an empty string, which differs from the empty optional of a
    // refusal.
    EXPECT_EQ(Crypto::Unseal(Crypto::Seal("", key), key), "");
    EXPECT_FALSE(Crypto::Unseal(sealed, Crypto::RandomBytes(Crypto::kSealKeyBytes)));
    // Flips one bit in every byte and tries every shorter length down to nothing, so no part of
    // the sealed text can change unnoticed.
    for (size_t index = 0; index < sealed.size(); ++index) {
        std::string edited = sealed;
        edited[index] ^= 1;
        EXPECT_FALSE(Crypto::Unseal(edited, key));
        EXPECT_FALSE(Crypto::Unseal(sealed.substr(0, index), key));
    }
}

}  // namespace Zorvala
