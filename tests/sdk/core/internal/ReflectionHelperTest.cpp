#include <gtest/gtest.h>

#include <string>

#include "sdk/SdkTest.h"
#include "platform/object/Exceptions.h"
#include "sdk/core/internal/AssemblyLocatorAndroid.h"
#include "sdk/core/internal/AssemblyLocatorPlaceholder.h"
#include "sdk/core/internal/BaseLog.h"
#include "sdk/core/internal/LogPlaceholder.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/gamedata/AnalyticsManagerPlaceholder.h"
#include "sdk/gamedata/data/FirebaseAnalyticsManager.h"

namespace SdkTests {
namespace {

using namespace Velmo::Ostrel::Core::Internal;
using Velmo::Ostrel::Data::FirebaseAnalyticsManager;
using Velmo::Ostrel::GameData::AnalyticsManagerPlaceholder;
using Velmo::Ostrel::GameData::Internal::BaseAnalyticsManager;

class ReflectionHelperTest : public SdkTest {};

TEST_F(ReflectionHelperTest, OnAndroidTheAndroidLocatorAnswersPlaceholdersWhereAnAndroidClassIsStillToCome) {
    // A build that holds one Android class, registered before the locator is made.
    TypeRegistry::RegisterName("Velmo.Ostrel.Privacy.NativeConsentAndroid");
    EXPECT_EQ(ReflectionHelper::PlatformName(), "Android");
    const BaseAssemblyLocator& locator = ReflectionHelper::AssemblyLocator();
    EXPECT_NE(dynamic_cast<const AssemblyLocatorAndroid*>(&locator), nullptr);
    EXPECT_EQ(locator.GetServiceType("BaseNativeConsent"), "Velmo.Ostrel.Privacy.NativeConsentAndroid");
    EXPECT_EQ(locator.GetServiceType("BaseCrossPromotionManager"), "Velmo.Ostrel.Tools.CrossPromotionManagerAndroid");
    EXPECT_EQ(locator.GetServiceType("BaseLog"), "Velmo.Ostrel.Core.Internal.LogPlaceholder");
    EXPECT_EQ(locator.GetServiceType("BaseHostManager"), "Velmo.Ostrel.Core.HostManagerPlaceholder");
    EXPECT_EQ(locator.GetServiceType("BaseCountryTierTracker"),
              "Velmo.Ostrel.GameData.Internal.CountryTierTrackerPlaceholder");
}

TEST_F(ReflectionHelperTest, TheDeviceServicesResolveToTheirAndroidClasses) {
    struct Case {
        const char* base;
        const char* android;
    };
    const Case cases[] = {
        {"BaseNativeData", "Velmo.Ostrel.Core.Internal.NativeDataAndroid"},
        {"BaseDeviceClassifier", "Velmo.Ostrel.Tools.DeviceClassifierAndroid"},
        {"BasePreciseLocale", "Velmo.Ostrel.Tools.PreciseLocaleAndroid"},
        {"BaseAutoRotationDetector", "Velmo.Ostrel.Tools.AutoRotationDetectorAndroid"},
        {"BaseInAppRating", "Velmo.Ostrel.Tools.InAppRatingAndroid"},
        {"BaseBottomAreaBlocker", "Velmo.Ostrel.Tools.BottomAreaBlockerAndroid"},
        {"BaseGameCenterManager", "Velmo.Ostrel.Tools.GameCenterManagerAndroid"},
        {"BaseMailSender", "Velmo.Ostrel.Tools.Internal.MailSenderAndroid"},
        {"BaseNativePopup", "Velmo.Ostrel.Tools.NativePopupAndroid"},
        {"BaseNotificationManager", "Velmo.Ostrel.Tools.NotificationManagerAndroid"},
        {"BaseNativeConsentBeggar", "Velmo.Ostrel.Tools.NativeConsentBeggarAndroid"},
        {"BaseQuickActionManager", "Velmo.Ostrel.Tools.QuickActionManagerAndroid"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReflectionHelper::AssemblyLocator().GetServiceType(c.base), c.android);
        EXPECT_NO_THROW(ReflectionHelper::GetServiceType(c.base)) << c.base << ": in the build";
    }
}

TEST_F(ReflectionHelperTest, EverySlotHasItsEntry) {
    const BaseAssemblyLocator& locator = ReflectionHelper::AssemblyLocator();
    ASSERT_EQ(BaseAssemblyLocator::Slots().size(), 24u);
    for (const BaseAssemblyLocator::Slot& slot : BaseAssemblyLocator::Slots())
        EXPECT_EQ(locator.GetServiceType(slot.baseType), (locator.*slot.type)()) << slot.getter;
    EXPECT_THROW(locator.GetServiceType("BaseWeather"), Platform::KeyNotFoundException);
}

TEST_F(ReflectionHelperTest, EachInstanceIsNewAndItsCreationIsWrittenWhateverTheLevel) {
    auto first = ReflectionHelper::GetServiceInstance<BaseLog>();
    auto second = ReflectionHelper::GetServiceInstance<BaseLog>();
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(dynamic_cast<LogPlaceholder*>(first.get()), nullptr);
    EXPECT_EQ(console.WithFirstLine("Instance created: LogPlaceholder").size(), 2u);
    EXPECT_EQ(console.WithFirstLine("Instance created: LogPlaceholder")[0].type, Platform::LogType::Log);
}

TEST_F(ReflectionHelperTest, ASlotWhoseClassIsNotBuiltIsAClearError) {
    EXPECT_THROW(ReflectionHelper::GetServiceType("BaseWeather"), Platform::KeyNotFoundException);
}

// Stands in for a class of the build that is not what the facade expects.
class NotAService : public ReflectedObject {};

TEST_F(ReflectionHelperTest, AVendorAdapterNeedsTheVendorAndTheAdapterAndTheBase) {
    auto make = [] {
        return ReflectionHelper::CreateVendorAdapter<BaseAnalyticsManager, AnalyticsManagerPlaceholder>(
            FirebaseAnalyticsManager::VendorType(), FirebaseAnalyticsManager::AdapterType());
    };
    EXPECT_NE(dynamic_cast<FirebaseAnalyticsManager*>(make().get()), nullptr);

    TypeRegistry::Unregister(FirebaseAnalyticsManager::VendorType());
    EXPECT_NE(dynamic_cast<AnalyticsManagerPlaceholder*>(make().get()), nullptr) << "no vendor SDK";
    TypeRegistry::RegisterName(FirebaseAnalyticsManager::VendorTypeName, FirebaseAnalyticsManager::VendorModule);

    TypeRegistry::Unregister(FirebaseAnalyticsManager::AdapterType());
    EXPECT_NE(dynamic_cast<AnalyticsManagerPlaceholder*>(make().get()), nullptr) << "no adapter";

    TypeRegistry::Register<NotAService>(FirebaseAnalyticsManager::Module);
    auto notOne = ReflectionHelper::CreateVendorAdapter<BaseAnalyticsManager, AnalyticsManagerPlaceholder>(
        FirebaseAnalyticsManager::VendorType(),
        TypeRegistry::QualifiedName(Platform::FullTypeName<NotAService>(), FirebaseAnalyticsManager::Module));
    EXPECT_EQ(notOne, nullptr) << "kept only when it derives from the base";
}

class DesktopReflectionHelperTest : public SdkTest {
protected:
    DesktopReflectionHelperTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(DesktopReflectionHelperTest, ElsewhereEverySlotIsItsPlaceholder) {
    TypeRegistry::RegisterName("Velmo.Ostrel.Privacy.NativeConsentAndroid");
    EXPECT_EQ(ReflectionHelper::PlatformName(), "Placeholder");
    const BaseAssemblyLocator& locator = ReflectionHelper::AssemblyLocator();
    EXPECT_NE(dynamic_cast<const AssemblyLocatorPlaceholder*>(&locator), nullptr);
    EXPECT_EQ(locator.GetServiceType("BaseNativeConsent"), "Velmo.Ostrel.Privacy.NativeConsentPlaceholder");
}

class IPhoneReflectionHelperTest : public SdkTest {
protected:
    IPhoneReflectionHelperTest() { platform = Platform::RuntimePlatform::IPhonePlayer; }
};

TEST_F(IPhoneReflectionHelperTest, AnIPhoneWithoutItsLocatorTakesThePlaceholderOne) {
    EXPECT_EQ(ReflectionHelper::PlatformName(), "IOS");
    EXPECT_NE(dynamic_cast<const AssemblyLocatorPlaceholder*>(&ReflectionHelper::AssemblyLocator()), nullptr);
}

}  // namespace
}  // namespace SdkTests
