#include <gtest/gtest.h>

#include <string>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/core/UserIdentification.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::UserIdentification;

class UserIdentificationTest : public SdkTest {};

TEST_F(UserIdentificationTest, ThePlayersIdIsAVersionFourIdStoredOnce) {
    StartEngine();  // the early phase runs Init
    const std::string id = UserIdentification::GetID();
    EXPECT_EQ(Platform::PlayerPrefs::GetString("OST.VelmoID", ""), id);
    ASSERT_EQ(id.size(), 36u);
    EXPECT_EQ(id[14], '4');
    RunFrames(1);  // the placeholder's cloud check comes through the main-thread queue
    EXPECT_FALSE(UserIdentification::IsRequesting());
    UserIdentification::Instance().CheckID();  // as a later start does
    EXPECT_EQ(UserIdentification::GetID(), id);
    EXPECT_EQ(Platform::PlayerPrefs::GetString("OST.VelmoID", ""), id);
}

}  // namespace
}  // namespace SdkTests
