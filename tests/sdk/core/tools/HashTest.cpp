#include <gtest/gtest.h>

#include "sdk/core/tools/Hash.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Tools::Hash;

TEST(HashTest, Sha256IsLowerCaseHexOfTheUtf8Bytes) {
    EXPECT_EQ(Hash::GetSHA256Hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hash::GetSHA256Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hash::GetSHA256Hash("\xc3\xbc"), "607474ca475a9724d7360aba71a56d5df77e61350e3f724cfa1f46e857e2d85f")
        << "the bytes of U+00FC";
}

}  // namespace
}  // namespace SdkTests
