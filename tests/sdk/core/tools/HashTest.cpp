/*
 * Compares the SHA-256 and SHA-512 helpers with known digests and checks that the form taking an
 * algorithm agrees with the named functions.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/core/tools/Hash.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Tools::Hash;

TEST(HashTest, Sha256IsLowerCaseHexOfTheUtf8Bytes) {
    EXPECT_EQ(Hash::GetSHA256Hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hash::GetSHA256Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The two bytes are the UTF-8 form of one character; hashing its code point as the single byte
    // FC would give another digest.
    EXPECT_EQ(Hash::GetSHA256Hash("\xc3\xbc"), "607474ca475a9724d7360aba71a56d5df77e61350e3f724cfa1f46e857e2d85f")
        << "the bytes of U+00FC";
}

TEST(HashTest, Sha512AndTheAlgorithmFormGiveTheSameDigests) {
    EXPECT_EQ(Hash::GetSHA512Hash("abc"),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    EXPECT_EQ(Hash::GetHash(Hash::Algorithm::SHA512, "abc"), Hash::GetSHA512Hash("abc"));
    EXPECT_EQ(Hash::GetHash(Hash::Algorithm::SHA256, "abc"), Hash::GetSHA256Hash("abc"));
    // A text with a zero byte inside is hashed whole.
    EXPECT_NE(Hash::GetSHA256Hash(std::string("a\0b", 3)), Hash::GetSHA256Hash("a"));
}

}  // namespace
}  // namespace SdkTests
