#include "SdkTest.h"

#include "platform/app/Application.h"
#include "sdk/OstrelEntryPoints.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/android/NativeServicesAndroid.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/ConnectionTracker.h"
#include "sdk/core/PeriodicUpdater.h"
#include "sdk/core/PersistentData.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/BottomAreaBlockerAndroid.h"
#include "sdk/core/tools/DeviceClassifier.h"
#include "sdk/core/tools/GameCenterManager.h"
#include "sdk/core/tools/InAppRating.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/core/tools/NativeGallery.h"
#include "sdk/core/tools/OrientationManager.h"
#include "sdk/core/tools/PreciseLocale.h"
#include "sdk/core/tools/Updater.h"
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
    ResetDeviceBridge();
}

void SdkTest::ResetDeviceBridge() {
    using namespace Velmo::Ostrel;
    Android::NativeBridgeAndroid::ResetForTests();
    Core::Internal::UIElements::ResetForTests();
    Tools::NativeData::ResetForTests();
    Tools::DeviceClassifier::ResetForTests();
    Tools::PreciseLocale::ResetForTests();
    Tools::InAppRating::ResetForTests();
    Tools::GameCenterManager::ResetForTests();
    Tools::NativeGallery::ResetForTests();
    Tools::BottomAreaBlockerAndroid::ResetForTests();
    Tools::OrientationManager::ResetForTests();
    Tools::Updater::ResetForTests();
}

void SdkTest::SetUp() {
    PlatformTest::SetUp();
    ResetLifecycle();
}

void SdkTest::TearDown() {
    ResetLifecycle();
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
