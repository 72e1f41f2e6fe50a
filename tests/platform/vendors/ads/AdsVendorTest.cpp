// The simulated ad mediation: loads answered by the outcome it plays, shows of what was loaded,
// the banner's view, and the records a person reads.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "platform/vendors/ads/BiddingVendor.h"
#include "support/PlatformTest.h"
#include "support/VendorCalls.h"

namespace {

using nlohmann::json;
using Platform::Vendors::AdsVendor;
using Platform::Vendors::VendorSettings;
using Format = AdsVendor::Format;

// Frames of a tenth of a second: the half second of a fill or a play ends on the fifth frame.
constexpr double Frame = 0.1;

// Drives the simulated ad vendor through loads, shows, banner calls and header bids, and compares
// what it raises and records with exact lists. SetUp subscribes listeners for the three formats,
// and each listener turns its event into text stamped with a frame number. A test alternates
// vendor calls with Frames, which moves that number and the engine together, then collects the
// texts through Take. Frames run inside Initialize are not counted, so a load made right after it
// starts from frame 0. The stamps are part of the comparison, so running more or fewer frames
// before a call shifts the later expectations.
class AdsVendorTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Listen(Format::Interstitial);
        Listen(Format::Rewarded);
        Listen(Format::Banner);
    }
    void Initialize() {
        AdsVendor::Instance().Initialize(nullptr);
        RunFrames(1, Frame);
    }
    // Every event of a format as "<format> <event>", with the frame (from the test's start) it came.
    void Listen(Format format) {
        // The listeners outlive this call, so each lambda holds its own copy of the name.
        const std::string name = AdsVendor::FormatName(format);
        AdsVendor::Listeners listeners;
        listeners.loaded = [this, name](const std::string&, const AdsVendor::LoadedAd& ad) {
            Note(name + " loaded " + ad.adId);
            revenue = ad.revenue;
        };
        listeners.loadFailed = [this, name](const std::string&, const AdsVendor::ErrorInfo& error) {
            Note(name + " load_failed " + error.message);
        };
        listeners.displayed = [this, name](const std::string&, const AdsVendor::LoadedAd&) { Note(name + " displayed"); };
        listeners.revenuePaid = [this, name](const std::string&, const AdsVendor::LoadedAd& ad) {
            // Revenue is written in whole thousandths with the rest cut off: 0.5 gives 500, and
            // anything under 0.001 gives 0.
            Note(name + " revenue_paid " + std::to_string(int(ad.revenue * 1000)));
        };
        listeners.clicked = [this, name](const std::string&, const AdsVendor::LoadedAd&) { Note(name + " clicked"); };
        listeners.reward = [this, name](const std::string&, const AdsVendor::LoadedAd&) { Note(name + " reward"); };
        listeners.hidden = [this, name](const std::string&, const AdsVendor::LoadedAd&) { Note(name + " hidden"); };
        listeners.displayFailed = [this, name](const std::string&, const AdsVendor::ErrorInfo&, const AdsVendor::LoadedAd&) {
            Note(name + " display_failed");
        };
        AdsVendor::Instance().Subscribe(format, std::move(listeners));
    }
    // An event raised inside a vendor call, between two frames, gets the number of the last frame
    // run: a banner click after frame 12 reads "@12".
    void Note(const std::string& event) { events.push_back(event + " @" + std::to_string(frame)); }
    // The number goes up before the engine runs the frame, so what the first frame raises reads
    // "@1". Stepping one frame at a time gives each event its exact frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            RunFrames(1, Frame);
        }
    }
    // Hands over the events so far and leaves the list empty, so a second Take returns just the
    // newer ones. The frame number keeps running across it.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    int frame = 0;
    // Stays at -1 until a fill is heard, which tells a missing fill from one worth 0.
    double revenue = -1;
    std::vector<std::string> events;
};

// The callback must not come from within the call: the vendor still reports itself uninitialized
// right after it, and one frame later both the callback and the flag are there.
TEST_F(AdsVendorTest, InitializeAnswersOnTheNextFrameAndIsRecorded) {
    bool initialized = false;
    AdsVendor::Instance().Initialize([&] { initialized = true; });
    EXPECT_FALSE(AdsVendor::Instance().IsInitialized());
    RunFrames(1);
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(AdsVendor::Instance().IsInitialized());
    EXPECT_EQ(Testing::VendorCalls("ads"),
              (std::vector<json>{json::parse(R"({"call":"initialize","sdk":"primary"})"),
                                 json::parse(R"({"call":"answer","to":"initialize","sdk":"primary"})")}));
}

// One row of the table below: the outcome to play, the format to load, and the complete event list
// expected, where an empty list means silence.
struct OutcomeCase {
    const char* outcome;
    Format format;
    std::vector<std::string> events;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OutcomeCase. Failure messages then name the format and outcome instead of dumping bytes.
void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << AdsVendor::FormatName(c.format) << " " << c.outcome; }

// WithParamInterface adds just the parameter; TestWithParam would bring in a second Test base
// beside the one the fixture already has.
class AdsVendorOutcomeTest : public AdsVendorTest, public ::testing::WithParamInterface<OutcomeCase> {};

// A load, then a show of what it filled (if anything): the events in order with their frames.
TEST_P(AdsVendorOutcomeTest, ALoadAndAShowAnswerByTheOutcome) {
    const OutcomeCase& c = GetParam();
    Initialize();
    // "success" is not set explicitly, so its rows also check that an ad fills and plays through
    // when no outcome was chosen.
    if (std::string(c.outcome) != "success") VendorSettings::ChooseOutcome("ads", c.outcome);
    AdsVendor::Instance().Load(c.format, "unit");
    // A fill comes on frame 5 and a failed load on frame 1, so six frames cover both.
    Frames(6);
    // A failed or silent load must skip the show, since showing without a ready ad raises
    // display_failed and would add an event to the list.
    if (AdsVendor::Instance().IsReady(c.format, "unit")) {
        AdsVendor::Instance().Show(c.format, "unit", "Game", "level_end");
        // Play ends on frame 11 and these frames run to 14, so an event raised twice or late would
        // still be caught.
        Frames(8);
    }
    EXPECT_EQ(Take(), c.events);
    EXPECT_FALSE(AdsVendor::Instance().IsReady(c.format, "unit")) << "a shown ad is used up";
}

// The stamps follow from the calls: a load at frame 0 fills at 5, the show after frame 6 is
// displayed at 7, and the fifth frame of play, counting 7 itself, is 11. An aborted rewarded ad
// differs from a successful one just by its missing reward; its revenue is still paid, because
// that comes with the display.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdsVendorOutcomeTest,
    ::testing::Values(
        OutcomeCase{"success", Format::Interstitial,
                    {"interstitial loaded interstitial-1 @5", "interstitial displayed @7",
                     "interstitial revenue_paid 12 @7", "interstitial hidden @11"}},
        OutcomeCase{"success", Format::Rewarded,
                    {"rewarded loaded rewarded-1 @5", "rewarded displayed @7", "rewarded revenue_paid 20 @7",
                     "rewarded reward @11", "rewarded hidden @11"}},
        OutcomeCase{"aborted", Format::Rewarded,
                    {"rewarded loaded rewarded-1 @5", "rewarded displayed @7", "rewarded revenue_paid 20 @7",
                     "rewarded hidden @11"}},
        // An interstitial has no reward to lose.
        OutcomeCase{"aborted", Format::Interstitial,
                    {"interstitial loaded interstitial-1 @5", "interstitial displayed @7",
                     "interstitial revenue_paid 12 @7", "interstitial hidden @11"}},
        OutcomeCase{"failed-to-play", Format::Interstitial,
                    {"interstitial loaded interstitial-1 @5", "interstitial display_failed @7"}},
        OutcomeCase{"no-fill", Format::Rewarded, {"rewarded load_failed No fill (204) @1"}},
        OutcomeCase{"no-connection", Format::Interstitial,
                    {"interstitial load_failed No internet connection (-1009) @1"}},
        OutcomeCase{"never", Format::Rewarded, {}}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, and the names must be
        // unique. The format in front keeps the two "success" rows apart, and "failed-to-play"
        // becomes "interstitial_failed_to_play".
        std::string name = std::string(AdsVendor::FormatName(info.param.format)) + "_" + info.param.outcome;
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

// No outcome is chosen, so the failure comes from reachability alone. It arrives on the first
// frame, with the same message as the "no-connection" outcome.
TEST_F(AdsVendorTest, AnOfflineDeviceFailsEveryLoadWithTheNetworkError) {
    Initialize();
    Engine().SetReachable(false);
    AdsVendor::Instance().Load(Format::Rewarded, "unit");
    Frames(6);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rewarded load_failed No internet connection (-1009) @1"}));
}

// Initialize is left out on purpose here. Both calls are answered through the listeners on the
// frame after them, not by a return value or an exception.
TEST_F(AdsVendorTest, AShowWithoutAReadyAdAndALoadBeforeInitializeFail) {
    AdsVendor::Instance().Load(Format::Interstitial, "unit");
    Frames(1);
    AdsVendor::Instance().Show(Format::Interstitial, "unit", "Game", "end");
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"interstitial load_failed SDK not initialized @1",
                                                "interstitial display_failed @2"}));
}

// The revenue has to be set before the load to be seen in its fill. Restarting the engine brings
// the default back, so a changed price does not leak into what follows.
TEST_F(AdsVendorTest, AFillCarriesTheFormatsRevenueUntilANewEngine) {
    Initialize();
    AdsVendor::Instance().SetRevenue(Format::Interstitial, 0.5);
    AdsVendor::Instance().Load(Format::Interstitial, "unit");
    Frames(6);
    EXPECT_DOUBLE_EQ(revenue, 0.5);
    RestartEngine();
    EXPECT_DOUBLE_EQ(AdsVendor::Instance().Revenue(Format::Interstitial), AdsVendor::DefaultInterstitialRevenue);
}

// Creating a banner also loads it. The second view is created after frame 6 and so fills at 11;
// the explicit load after frame 12 fills at 17, although the banner is hidden by then. The first
// fill heard is still banner-1, so the dropped load used up no number.
TEST_F(AdsVendorTest, TheBannerViewIsRecordedAndADestroyedViewsLoadIsDropped) {
    Initialize();
    AdsVendor& vendor = AdsVendor::Instance();
    vendor.CreateBanner("b", AdsVendor::BottomCenter, "");
    vendor.DestroyBanner("b");
    Frames(6);
    EXPECT_TRUE(Take().empty()) << "the view went before its fill";
    vendor.CreateBanner("b", AdsVendor::BottomCenter, "");
    Frames(6);
    vendor.ShowBanner("b");
    EXPECT_TRUE(vendor.IsBannerShown());
    vendor.ClickBanner();
    vendor.LoadBanner("b");
    vendor.SetParameter("b", "ad_refresh_seconds", "30");
    vendor.HideBanner("b");
    EXPECT_FALSE(vendor.IsBannerShown());
    Frames(6);
    EXPECT_EQ(Take(), (std::vector<std::string>{"banner loaded banner-1 @11", "banner revenue_paid 0 @11",
                                                "banner clicked @12", "banner loaded banner-2 @17",
                                                "banner revenue_paid 0 @17"}));
    // Just the names of the calls are compared, in order. They show that banner revenue is paid
    // with the fill, before banner_show, and not with the showing.
    std::vector<std::string> calls;
    for (const json& call : Testing::VendorCalls("ads")) calls.push_back(call["call"]);
    EXPECT_EQ(calls, (std::vector<std::string>{"initialize", "answer", "banner_create", "banner_destroy",
                                               "banner_create", "loaded", "revenue_paid", "banner_show", "clicked",
                                               "banner_load", "parameter", "banner_hide", "loaded", "revenue_paid"}));
}

// Clearing removes the listeners subscribed in SetUp. The ad is kept even so, and can be found by
// asking for it.
TEST_F(AdsVendorTest, AnswersWhileNobodyListensAreRecordedAndDropped) {
    Initialize();
    AdsVendor::Instance().ClearListeners(Format::Rewarded);
    AdsVendor::Instance().Load(Format::Rewarded, "unit");
    Frames(6);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(AdsVendor::Instance().IsReady(Format::Rewarded, "unit"));
    // The readiness query above writes a record of its own, which is why it is the last one.
    EXPECT_EQ(Testing::VendorCalls("ads").back()["call"], "is_ready");
}

// The header-bidding SDK: initialized the frame after its start, each bid answered once on the
// next frame by the outcome, nothing at all with "never".
TEST_F(AdsVendorTest, HeaderBidsAreAnsweredOnceOnTheNextFrameByTheOutcome) {
    using Platform::Vendors::BiddingVendor;
    // An empty second string stands for no answer at all.
    const std::pair<const char*, const char*> cases[] = {{"success", "response price-point-1"},
                                                         {"no-fill", "error No fill"},
                                                         {"no-connection", "error No internet connection"},
                                                         {"never", ""}};
    for (const auto& [outcome, answer] : cases) {
        // The restart drops the previous round's start, without which the check that bidding is
        // not yet initialized would fail from the second round on.
        RestartEngine();
        VendorSettings::ChooseOutcome("ads", outcome);
        BiddingVendor& bidding = BiddingVendor::Instance();
        bidding.Initialize("app");
        EXPECT_FALSE(bidding.IsInitialized());
        std::vector<std::string> answers;
        // Builds a handler that puts its kind before the bid's detail, so one list shows both
        // which callback ran and what it carried: a price point or an error text.
        const auto note = [&answers](const char* kind) {
            return [&answers, kind](const BiddingVendor::Bid& bid) { answers.push_back(std::string(kind) + " " + bid.Detail); };
        };
        bidding.RequestVideo("slot", 1080, 1920, BiddingVendor::PrimaryMediationNetwork, note("response"), note("error"));
        EXPECT_TRUE(answers.empty()) << outcome;
        // The answer is due on the first frame; the other two would expose a second one.
        RunFrames(3, Frame);
        // Failing outcomes fail the bid but not the start; "never" alone keeps the SDK
        // uninitialized.
        EXPECT_EQ(bidding.IsInitialized(), std::string(outcome) != "never") << outcome;
        EXPECT_EQ(answers, *answer ? std::vector<std::string>{answer} : std::vector<std::string>{}) << outcome;
    }
    // The bid is requested before a frame has run, so its record directly follows that of the
    // start, at index 1.
    const json bid = Testing::VendorCalls("ads").at(1);
    EXPECT_EQ(bid, json::parse(R"({"call":"video_bid","slot":"slot","width":1080,"height":1920,)"
                               R"("network":"primary_mediation","sdk":"bidding"})"));
}

}  // namespace
