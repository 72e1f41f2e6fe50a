#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/Time.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/SdkTest.h"
#include "sdk/gamedata/RemoteConfigTest.h"
#include "sdk/core/Log.h"
#include "sdk/core/LogLevel.h"
#include "sdk/core/OstrelData.h"
#include "sdk/gamedata/ScreenName.h"
#include "sdk/monetization/AdCallbacks.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/FullscreenAdConfig.h"
#include "sdk/tools/OstrelJson.h"

namespace SdkTests {
namespace {

using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::ScreenName;
using Velmo::Ostrel::Core::OstrelData;
using Velmo::Ostrel::Monetization::AdAttemptResult;
using Velmo::Ostrel::Monetization::Ads;
using Velmo::Ostrel::Monetization::FullscreenAdConfig;
using Velmo::Ostrel::Monetization::RewardedAttemptResult;
using Velmo::Ostrel::Tools::OstrelJson;

class AdsTest : public SdkTest {};

TEST_F(AdsTest, BeforeTheEarlyStartThereAreNoControllers) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    EXPECT_EQ(Ads::Interstitial(), nullptr);
    EXPECT_EQ(Ads::RewardedVideo(), nullptr);
    EXPECT_EQ(Ads::Banner(), nullptr);
    EXPECT_EQ(console.ErrorTexts().size(), 3u);
}

TEST_F(AdsTest, ThePlaceholderRefusesAtOnceAndTheMediationAnswersOnceOnTheMainThread) {
    Ads::EarlyInit();
    std::vector<AdAttemptResult> results;
    Ads::Interstitial()->Show(ScreenName::Game, "start", {"R", [&](AdAttemptResult r) { results.push_back(r); }},
                              nullptr);
    EXPECT_EQ(results, (std::vector<AdAttemptResult>{AdAttemptResult::NotReady}));

    Ads::Init();
    RunFrames(1, 0.1);
    const std::vector<nlohmann::json> calls = VendorCalls("ads");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0]["call"], "initialize");

    std::vector<RewardedAttemptResult> rewarded;
    std::vector<int> frames;
    Ads::RewardedVideo()->Show(ScreenName::Game, "hint", {"R", [&](RewardedAttemptResult r) {
                                                              rewarded.push_back(r);
                                                              frames.push_back(Platform::Time::FrameCount());
                                                          }});
    VendorSettings::ChooseOutcome("ads", "no-fill");
    Ads::RewardedVideo()->Show(ScreenName::Game, "hint", {"R", [&](RewardedAttemptResult r) { rewarded.push_back(r); }});
    RunFrames(10, 0.1);
    EXPECT_EQ(rewarded, (std::vector<RewardedAttemptResult>{RewardedAttemptResult::NoFill,
                                                            RewardedAttemptResult::Success}));
    EXPECT_EQ(frames, (std::vector<int>{6})) << "half a second of play";
}

TEST_F(AdsTest, AShownInterstitialRunsTheDismissedListenersAfterItsCallbackAndARefusalDoesNot) {
    std::vector<std::string> ran;
    const Velmo::Ostrel::Tools::Internal::Action listener("dismissed", [&] { ran.push_back("dismissed"); });
    Velmo::Ostrel::Monetization::AdCallbacks::AddPersistentInterstitialAdDismissedListener(listener);
    Ads::EarlyInit();
    Ads::Init();
    RunFrames(1, 0.1);
    for (const char* outcome : {"no-fill", "success"}) {
        VendorSettings::ChooseOutcome("ads", outcome);
        Ads::Interstitial()->Show(ScreenName::Game, "end", {"R", [&](AdAttemptResult) { ran.push_back(outcome); }},
                                  nullptr);
        RunFrames(80, 0.1);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"no-fill", "success", "dismissed"}));
    Velmo::Ostrel::Monetization::AdCallbacks::RemovePersistentInterstitialAdDismissedListener(listener);
    Velmo::Ostrel::Monetization::AdCallbacks::InvokeInterstitialAdDismissed();
    EXPECT_EQ(ran.size(), 3u);
}

TEST(InterConfigTest, TheRemoteRecordReadsItsMembersByTheirAliases) {
    const auto config = OstrelJson::Deserialize<FullscreenAdConfig::InterConfig>(
        R"({"first_session_skip": true, "min_level": 3, "default": 90, "constraint_logic": "OR"})");
    EXPECT_TRUE(config.firstSessionSkip);
    EXPECT_EQ(config.minLevel, 3);
    EXPECT_EQ(config.defaultInterval, 90);
    EXPECT_EQ(config.constraintLogic, "OR");
    EXPECT_FALSE(OstrelJson::Deserialize<FullscreenAdConfig::InterConfig>("{}").firstSessionSkip);
}

TEST_F(AdsTest, WithoutARemoteValueInterstitialsDoNotSkipTheFirstSession) {
    EXPECT_FALSE(OstrelData::GetFirstSessionSkip());
}

class InterConfigRemoteTest : public RemoteConfigTest {};

TEST_F(InterConfigRemoteTest, TheCachedRemoteValueDecidesWhetherTheFirstSessionIsSkipped) {
    Load({}, {{FullscreenAdConfig::INTER_CONFIG_KEY, R"({"first_session_skip": true, "min_level": 2})"}});
    FullscreenAdConfig::Refresh();
    EXPECT_TRUE(FullscreenAdConfig::InterstitialConfig::FirstSessionSkip());

    Override(FullscreenAdConfig::INTER_CONFIG_KEY, "not a record");
    FullscreenAdConfig::Refresh();
    EXPECT_FALSE(FullscreenAdConfig::InterstitialConfig::FirstSessionSkip()) << "unreadable: the defaults";
}

}  // namespace
}  // namespace SdkTests
