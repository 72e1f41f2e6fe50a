// The country tier tracker's early step over the build's only service, which does nothing, and the
// flag its service keeps.

#include <gtest/gtest.h>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/gamedata/internal/CountryTierTracker.h"
#include "sdk/gamedata/internal/CountryTierTrackerPlaceholder.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::GameData::Internal::BaseCountryTierTracker;
using Velmo::Ostrel::GameData::Internal::CountryTierTracker;
using Velmo::Ostrel::GameData::Internal::CountryTierTrackerPlaceholder;

class CountryTierTrackerTest : public SdkTest {};

TEST_F(CountryTierTrackerTest, TheEarlyStepStartsThePlaceholderWhichLeavesEverythingAsItIs) {
    Velmo::Ostrel::Core::Internal::Initializer::EarlyInitializeSystems();
    // The cast gives null for an instance of another class, so this pins the concrete type behind
    // Instance(), not just that one exists.
    EXPECT_NE(dynamic_cast<CountryTierTrackerPlaceholder*>(&CountryTierTracker::Instance()), nullptr);
    EXPECT_EQ(console.Matching("CountryTierTracker.Init method is broken").size(), 0u);
    // Exactly one creation line: the early step made the placeholder, and the Instance() call
    // above did not make a second one.
    EXPECT_EQ(console.Matching("Instance created: CountryTierTrackerPlaceholder").size(), 1u);
    EXPECT_FALSE(BaseCountryTierTracker::IsEventSent());
}

TEST_F(CountryTierTrackerTest, TheSentFlagIsKeptInThePreferences) {
    // A 2 is stored because a test for "not zero" would take it as sent.
    Platform::PlayerPrefs::SetInt(BaseCountryTierTracker::EVENT_SENT_KEY, 2);
    EXPECT_FALSE(BaseCountryTierTracker::IsEventSent()) << "only 1 means sent";
    BaseCountryTierTracker::SetEventSent();
    // The key is spelled out instead of taken from EVENT_SENT_KEY. Renaming the constant's text
    // would make installs that already sent the event forget it, and this line would then fail.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("OST.CountryTier.EventSentAppsflyer", 0), 1);
    EXPECT_TRUE(BaseCountryTierTracker::IsEventSent());
}

}  // namespace
}  // namespace SdkTests
