#include "SdkTest.h"

#include "platform/app/Application.h"
#include "sdk/OstrelEntryPoints.h"
#include "sdk/android/NativeServicesAndroid.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/ConnectionTracker.h"
#include "sdk/core/PeriodicUpdater.h"
#include "sdk/core/PersistentData.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/data/FirebaseSDK.h"
#include "sdk/gamedata/internal/EventRate.h"
#include "support/VendorCalls.h"

namespace SdkTests {

void SdkTest::ResetLifecycle() {
    using namespace Velmo::Ostrel::Core;
    PersistentData::ResetForTests();
    SessionTracker::ResetForTests();
    ConnectionTracker::ResetForTests();
    ConnectionListener::ResetForTests();
    PeriodicUpdater::ResetForTests();
    AppPauseTracker::ResetForTests();
    Velmo::Ostrel::Android::NativeServicesAndroid::ResetForTests();
}

void SdkTest::ResetDataServices() {
    using namespace Velmo::Ostrel;
    GameData::RemoteConfigManager::ResetForTests();
    GameData::Analytics::ResetForTests();
    Data::FirebaseSDK::ResetForTests();
    GameData::Internal::EventRate::ResetForTests();
    GameData::AppsFlyer::ResetForTests();
    GameData::FacebookSDK::ResetForTests();
}

void SdkTest::SetUp() {
    PlatformTest::SetUp();
    ResetLifecycle();
    ResetDataServices();
}

void SdkTest::TearDown() {
    ResetLifecycle();
    ResetDataServices();
    PlatformTest::TearDown();
}

Platform::EngineOptions SdkTest::MakeOptions() {
    Platform::EngineOptions options = PlatformTest::MakeOptions();
    options.developmentBuild = developmentBuild;
    options.platform = platform;
    return options;
}

void SdkTest::StartEngine() {
    Velmo::Ostrel::RegisterEntryPoints();
    Engine().Start();
}

std::vector<nlohmann::json> SdkTest::VendorCalls(std::string_view role) const { return Testing::VendorCalls(role); }

}  // namespace SdkTests
