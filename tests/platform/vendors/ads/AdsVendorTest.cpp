#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "support/PlatformTest.h"
#include "support/VendorCalls.h"

namespace {

using nlohmann::json;
using Platform::Vendors::AdsVendor;
using Platform::Vendors::VendorSettings;
using Format = AdsVendor::Format;
using ShowResult = AdsVendor::ShowResult;

// Frames of a tenth of a second: the half second of play ends on the fifth frame.
constexpr double Frame = 0.1;

class AdsVendorTest : public Testing::PlatformTest {
protected:
    void Initialize() {
        AdsVendor::Instance().Initialize(nullptr);
        RunFrames(1, Frame);
    }
    // Shows once; the frame (from 1) at which the answer came and the answer, within 20 frames.
    struct Answer {
        std::optional<int> frame;
        std::optional<ShowResult> result;
        double revenue = -1;
        int count = 0;
    };
    Answer Show(Format format) {
        Answer answer;
        AdsVendor::Instance().Show(format, "Game", "level_end", [&](const AdsVendor::ShowAnswer& shown) {
            ++answer.count;
            answer.result = shown.result;
            answer.revenue = shown.revenue;
        });
        for (int frame = 1; frame <= 20; ++frame) {
            RunFrames(1, Frame);
            if (answer.count > 0 && !answer.frame) answer.frame = frame;
        }
        return answer;
    }
};

TEST_F(AdsVendorTest, InitializeAnswersOnTheNextFrameAndIsRecorded) {
    bool initialized = false;
    AdsVendor::Instance().Initialize([&] { initialized = true; });
    EXPECT_FALSE(AdsVendor::Instance().IsInitialized());
    RunFrames(1);
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(AdsVendor::Instance().IsInitialized());
    EXPECT_EQ(Testing::VendorCalls("ads"),
              (std::vector<json>{json::parse(R"({"call":"initialize"})"),
                                 json::parse(R"({"call":"answer","to":"initialize"})")}));
}

struct OutcomeCase {
    const char* outcome;
    Format format;
    std::optional<ShowResult> result;
    std::optional<int> frame;
    // What the answer says the ad earned.
    double revenue = 0;
};
void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << AdsVendor::FormatName(c.format) << " " << c.outcome; }

class AdsVendorOutcomeTest : public AdsVendorTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(AdsVendorOutcomeTest, EachShowIsAnsweredOnceWithTheOutcomeAndWhatTheAdEarned) {
    const OutcomeCase& c = GetParam();
    Initialize();
    if (std::string(c.outcome) != "success") VendorSettings::ChooseOutcome("ads", c.outcome);
    const Answer answer = Show(c.format);
    EXPECT_EQ(answer.result, c.result);
    EXPECT_EQ(answer.frame, c.frame);
    EXPECT_EQ(answer.count, c.result ? 1 : 0);
    if (c.result) EXPECT_DOUBLE_EQ(answer.revenue, c.revenue);
    const std::vector<json> calls = Testing::VendorCalls("ads");
    const char* format = AdsVendor::FormatName(c.format);
    ASSERT_EQ(calls.size(), c.result ? 4u : 3u);
    EXPECT_EQ(calls[2], (json{{"call", "show"}, {"format", format}, {"screen", "Game"}, {"reason", "level_end"}}));
    if (c.result) {
        EXPECT_EQ(calls[3], (json{{"call", "answer"},
                                  {"to", "show"},
                                  {"format", format},
                                  {"outcome", AdsVendor::ShowResultName(*c.result)},
                                  {"revenue", c.revenue}}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdsVendorOutcomeTest,
    ::testing::Values(OutcomeCase{"success", Format::Interstitial, ShowResult::Success, 5, 0.012},
                      OutcomeCase{"success", Format::Rewarded, ShowResult::Success, 5, 0.02},
                      OutcomeCase{"no-fill", Format::Rewarded, ShowResult::NoFill, 1},
                      OutcomeCase{"no-connection", Format::Interstitial, ShowResult::NoConnection, 1},
                      OutcomeCase{"failed-to-play", Format::Interstitial, ShowResult::FailedToPlay, 5},
                      // Seen, though not to its end.
                      OutcomeCase{"aborted", Format::Rewarded, ShowResult::Aborted, 5, 0.02},
                      // An interstitial has no reward to lose.
                      OutcomeCase{"aborted", Format::Interstitial, ShowResult::Success, 5, 0.012},
                      OutcomeCase{"never", Format::Rewarded, std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) {
        std::string name = std::string(AdsVendor::FormatName(info.param.format)) + "_" + info.param.outcome;
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

TEST_F(AdsVendorTest, AFormatsRevenueIsATestsToSetUntilANewEngine) {
    Initialize();
    AdsVendor::Instance().SetRevenue(Format::Interstitial, 0.5);
    EXPECT_DOUBLE_EQ(Show(Format::Interstitial).revenue, 0.5);
    EXPECT_DOUBLE_EQ(Show(Format::Rewarded).revenue, AdsVendor::DefaultRewardedRevenue);
    RestartEngine();
    EXPECT_DOUBLE_EQ(AdsVendor::Instance().Revenue(Format::Interstitial), AdsVendor::DefaultInterstitialRevenue);
}

TEST_F(AdsVendorTest, AShowBeforeInitializeFindsNoAd) {
    const Answer answer = Show(Format::Interstitial);
    EXPECT_EQ(answer.result, ShowResult::NoFill);
    EXPECT_EQ(answer.frame, 1);
}

TEST_F(AdsVendorTest, TheBannerIsRecordedAsShownAndHidden) {
    AdsVendor::Instance().ShowBanner();
    EXPECT_TRUE(AdsVendor::Instance().IsBannerShown());
    AdsVendor::Instance().HideBanner();
    EXPECT_FALSE(AdsVendor::Instance().IsBannerShown());
    const std::vector<json> calls = Testing::VendorCalls("ads");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["call"], "banner_show");
    EXPECT_EQ(calls[1]["call"], "banner_hide");
}

}  // namespace
