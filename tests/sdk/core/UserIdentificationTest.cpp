#include <gtest/gtest.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/core/UserIdentification.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::UserIdentification;

// A platform without id services: the placeholder.
class UserIdentificationTest : public SdkTest {
protected:
    UserIdentificationTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(UserIdentificationTest, ThePlayersIdIsAVersionFourIdStoredOnce) {
    ASSERT_EQ(Platform::Application::Platform(), Platform::RuntimePlatform::LinuxPlayer);
    StartEngine();  // the early phase runs Init
    const std::string id = UserIdentification::GetID();
    EXPECT_EQ(Platform::PlayerPrefs::GetString("OST.VelmoID", ""), id);
    ASSERT_EQ(id.size(), 36u);
    EXPECT_EQ(id[14], '4');
    RunFrames(1);  // the placeholder's cloud check comes through the main-thread queue
    EXPECT_FALSE(UserIdentification::IsRequesting());
    EXPECT_FALSE(UserIdentification::IsVerified());
    UserIdentification::Instance().CheckID();  // as a later start does
    EXPECT_EQ(UserIdentification::GetID(), id);
    EXPECT_EQ(Platform::PlayerPrefs::GetString("OST.VelmoID", ""), id);
}

}  // namespace
}  // namespace SdkTests
