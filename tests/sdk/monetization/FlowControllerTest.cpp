// The eCPM flow of one ad type: the ceiling and floor it hands its controller, the visit history
// it keeps across pauses, and what it does with settings and stored texts that do not read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/core/Log.h"
#include "sdk/core/LogLevel.h"
#include "sdk/monetization/FlowConfig.h"
#include "sdk/monetization/FlowController.h"

namespace SdkTests {
namespace {

using Platform::DateTime;
using Platform::PlayerPrefs;
using Velmo::Ostrel::Monetization::AdType;
using Velmo::Ostrel::Monetization::FlowConfig;
using Velmo::Ostrel::Monetization::FlowController;

// The controller's two outputs, ceiling and floor, are recorded in vectors, and its sense of time
// comes from a wall clock that the tests move by hand. Visits and time limits of hours can thus be
// tried without running frames.
class FlowControllerTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Set after the base class has started the engine, because SetNow reads the engine's
        // clock.
        SetNow(Start);
    }
    // The wall clock at that instant; frame time stands still.
    void SetNow(const DateTime& now) {
        const auto elapsed = static_cast<std::int64_t>(Engine().Clock().Now() * DateTime::TicksPerSecond);
        // The wall clock is its start plus the engine's running time, so the time already run is
        // taken off the start. With the engine 2 s in, the start is put 2 s before the wanted
        // instant and the clock reads exactly that instant.
        Platform::WallClock::SetManualStart(DateTime(now.Ticks() - elapsed, Platform::DateTimeKind::Utc));
    }
    void Later(double seconds) {
        SetNow(DateTime(DateTime::UtcNow().Ticks() + static_cast<std::int64_t>(seconds * DateTime::TicksPerSecond),
                        Platform::DateTimeKind::Utc));
    }
    // Call this before making the controller or the config, which read the remote value when they
    // are constructed.
    static void Remote(AdType type, const std::string& value) {
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[FlowConfig::RemoteKey(type)] = value;
    }
    std::unique_ptr<FlowController> Make(AdType type = AdType::Inter) {
        // The setters hold a pointer to the fixture, so a controller must not outlive the test
        // that made it. They already run during construction, which is why some tests clear the
        // vectors after Make.
        return std::make_unique<FlowController>(type, FlowController::ValueSetter("Ceiling", [this](double v) {
                                                    ceilings.push_back(v);
                                                }),
                                                FlowController::ValueSetter("Floor", [this](double v) {
                                                    floors.push_back(v);
                                                }));
    }
    // A pause and the resume after that many seconds.
    static void PauseFor(FlowController& flow, double seconds, FlowControllerTest& test) {
        // The order matters: pausing stores the state with its time, the clock then moves, and the
        // resume compares the two to decide whether the visit goes on.
        flow.OnPause(true);
        test.Later(seconds);
        flow.OnPause(false);
    }

    const DateTime Start{2025, 6, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc};
    std::vector<double> ceilings;
    std::vector<double> floors;
};

TEST_F(FlowControllerTest, TheFirstRunStartsAVisitAtTheResetCeilingWithoutAFloor) {
    auto flow = Make();
    // With no history the reference is 1000, and the factor of 5 makes the ceiling 5000. A floor
    // of 0 means that none is asked for.
    EXPECT_EQ(ceilings, (std::vector<double>{5000}));
    EXPECT_EQ(floors, (std::vector<double>{0}));
    EXPECT_EQ(flow->GetCeilingReferenceECPM(), 1000);
    EXPECT_FALSE(flow->FloorStepIsActive());
}

// The revenue is that of a single impression and the eCPM is 1000 times as much: 0.002 becomes 2,
// and 2 * 5 gives a ceiling of 10. For 0.00001 the product is 0.01 * 5 = 0.05, which is raised to
// the minimum of 0.25.
struct FillCase {
    const char* name;
    double revenue;
    double ceiling;
};

TEST_F(FlowControllerTest, AFillSetsTheCeilingFromItsEcpmNeverBelowTheMinimum) {
    const FillCase cases[] = {{"ecpm 2", 0.002, 10}, {"ecpm 0.01", 0.00001, 0.25}, {"ecpm 40", 0.04, 200}};
    for (const FillCase& c : cases) {
        ceilings.clear();
        auto flow = Make();
        // Construction handed out a ceiling of its own. It has to go, or the check for exactly one
        // value after the fill would fail.
        ceilings.clear();
        flow->OnAdLoaded(std::string("ad-") + c.name, "net", c.revenue);
        ASSERT_EQ(ceilings.size(), 1u) << c.name;
        EXPECT_DOUBLE_EQ(ceilings.back(), c.ceiling) << c.name;
        EXPECT_EQ(floors.back(), 0) << c.name << ": no floor factors";
    }
}

TEST_F(FlowControllerTest, FloorFactorsStepDownWithEachFailureAndTheLastOneResetsTheCeiling) {
    Remote(AdType::Inter, R"({"ceiling_factor": 5, "minimum_ceiling": 0.25, "out_session_time_limit": 120,
                              "in_session_time_limit": 60, "network_hard_caps": {"a": 3},
                              "floor_factors": [0.8, 0.5, 0]})");
    auto flow = Make();
    EXPECT_TRUE(flow->FloorStepIsActive());
    EXPECT_EQ(flow->Config().GetNetworkHardCapForNetwork("a"), 3);
    // Revenue 0.01 is an eCPM of 10. The floor starts at 0.8 * 10 = 8, the first failure takes it
    // to 0.5 * 10 = 5 and the second to the factor 0, which is a step of its own.
    flow->OnAdLoaded("ad", "net", 0.01);
    EXPECT_FLOAT_EQ(static_cast<float>(floors.back()), 8);
    ceilings.clear();
    flow->OnAdFailedToLoad(1);
    EXPECT_FLOAT_EQ(static_cast<float>(floors.back()), 5);
    flow->OnAdFailedToLoad(2);
    EXPECT_DOUBLE_EQ(floors.back(), 0);
    EXPECT_TRUE(ceilings.empty()) << "a floor step was in force";
    // No factor is left after the third failure, so the ceiling goes back to 1000 * 5 = 5000 and
    // the floor stays at 0.
    flow->OnAdFailedToLoad(3);
    EXPECT_EQ(ceilings, (std::vector<double>{5000}));
    EXPECT_EQ(floors.back(), 0);
}

TEST_F(FlowControllerTest, AVisitKeepsItsBestFillAndTheHistoryTheLastElevenVisits) {
    auto flow = Make();
    flow->OnAdLoaded("a", "net", 0.004);
    // 3 is below the 4 already kept for this visit, so it changes nothing, while the later 6
    // replaces the 4. The visit holds one entry however many ads fill.
    flow->OnAdLoaded("b", "net", 0.003);
    EXPECT_EQ(flow->MaxFillData(), (std::vector<double>{4}));
    flow->OnAdLoaded("c", "net", 0.006);
    EXPECT_EQ(flow->MaxFillData(), (std::vector<double>{6}));

    // 1800 s are within the out-of-session limit of 7200 s, so the 7 replaces the 6 in the same
    // entry instead of adding a second one.
    PauseFor(*flow, 30 * 60, *this);
    flow->OnAdLoaded("d", "net", 0.007);
    EXPECT_EQ(flow->MaxFillData(), (std::vector<double>{7})) << "half an hour later the visit goes on";

    for (int visit = 1; visit <= 12; ++visit) {
        // Three hours, 10800 s, exceed the limit, so each pass opens a new visit. With the one
        // before the loop that makes 13, and the two oldest, 7 and 1, drop out.
        PauseFor(*flow, 3 * 3600, *this);
        flow->OnAdLoaded("v" + std::to_string(visit), "net", visit / 1000.0);
    }
    // The last fill of the loop came after its pause, so one more pause is needed to store it.
    flow->OnPause(true);
    EXPECT_EQ(PlayerPrefs::GetString("OST.FlowFillData.Inter"), "2,3,4,5,6,7,8,9,10,11,12");
    EXPECT_EQ(flow->MaxFillData().size(), FlowController::MaxHistory);
}

TEST_F(FlowControllerTest, ANewVisitStartsFromTheStoredAverageAndAContinuedOneFromTheStoredCeiling) {
    {
        auto flow = Make();
        flow->OnAdLoaded("a", "net", 0.002);
        flow->OnPause(true);
    }
    EXPECT_EQ(PlayerPrefs::GetString("OST.FlowECPM.Inter"), "2");
    // Written after the pause, which would otherwise store its own history over it. The empty
    // entry is skipped, not read as 0: (2 + 4 + 6) / 3 = 4, whereas counting it would give 3.
    PlayerPrefs::SetString("OST.FlowFillData.Inter", "2,4,,6");
    // One minute is within the limit, so the stored eCPM of 2 is the reference. The history's
    // average of 4 would show that a new visit had been started by mistake.
    Later(60);
    ceilings.clear();
    auto continued = Make();
    EXPECT_EQ(continued->GetCeilingReferenceECPM(), 2) << "within the out-of-session limit";
    continued.reset();

    // Now the limit of 7200 s is passed, and the reference comes from the history instead of the
    // stored eCPM.
    Later(3 * 3600);
    auto fresh = Make();
    EXPECT_EQ(fresh->GetCeilingReferenceECPM(), 4) << "the average of the stored visits";
}

TEST_F(FlowControllerTest, AProcessWithoutAFillStoresTimeZeroSoTheResumeStartsANewVisit) {
    auto flow = Make();
    flow->OnPause(true);
    // A stored time of 0 lies so far back that the resume takes it as past the limit. No history
    // is written either, so a visit without a fill does not pull down a later average.
    EXPECT_EQ(PlayerPrefs::GetString("OST.FlowTime.Inter"), "0");
    EXPECT_FALSE(PlayerPrefs::HasKey("OST.FlowFillData.Inter"));
    flow->OnPause(false);
    flow->OnAdLoaded("a", "net", 0.003);
    EXPECT_EQ(flow->MaxFillData(), (std::vector<double>{3}));
}

TEST_F(FlowControllerTest, AFillAfterTheInSessionLimitRestartsTheCeilingFromTheResetValue) {
    auto flow = Make();
    // One second past the in-session limit of 3600 s, without any pause between.
    Later(3601);
    ceilings.clear();
    flow->OnAdLoaded("a", "net", 0.002);
    // The late fill does not set the ceiling from its own eCPM, which would be 2 * 5 = 10. It only
    // triggers the reset, and the next fill counts again with 3 * 5 = 15.
    EXPECT_EQ(ceilings, (std::vector<double>{5000}));
    flow->OnAdLoaded("b", "net", 0.003);
    EXPECT_DOUBLE_EQ(ceilings.back(), 15) << "the window began again at the reset";
}

TEST_F(FlowControllerTest, ShowingAnAdThatNeverLoadedIsAnErrorWithTheRegisteredFills) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    auto flow = Make(AdType::Rewarded);
    flow->OnAdLoaded("known", "net", 0.002);
    flow->OnAdShown("stranger");
    const std::vector<std::string> errors = console.ErrorTexts();
    ASSERT_EQ(errors.size(), 1u);
    // The search text stops right after the digit 2, so it matches whether the number is written
    // as 2 or as 2.0 and whatever fields follow.
    EXPECT_NE(errors[0].find("OSTREL/ADS_FLOW_Rewarded: An ad with unregistered ID is being shown: stranger. "
                             "Registered ad data: {\"known\":{\"ID\":\"known\",\"Network\":\"net\",\"ECPM\":2"),
              std::string::npos)
        << errors[0];
    // A registered ad adds no error, so the count stays at the one from before.
    flow->OnAdShown("known");
    EXPECT_EQ(console.ErrorTexts().size(), 1u);
}

// A settings object missing keys or with keys of the wrong kind, and stored texts that are not
// numbers, must never stop the type's ads: each such value takes its default.
TEST_F(FlowControllerTest, UnreadableSettingsAndStoredTextsTakeTheirDefaults) {
    // One good key, one of the wrong kind and the rest missing: the readable factor of 2 must
    // survive, and the defaults must apply key by key, not to the whole object.
    Remote(AdType::Banner, R"({"ceiling_factor": 2, "in_session_time_limit": "soon"})");
    const FlowConfig partial(AdType::Banner);
    EXPECT_EQ(partial.GetCeilingFactor(), 2);
    EXPECT_EQ(partial.GetMinimumCeiling(), FlowConfig::DefaultMinimumCeiling);
    EXPECT_EQ(partial.GetInSessionTimeLimit(), 3600);
    EXPECT_EQ(partial.GetOutSessionTimeLimit(), 7200);

    Remote(AdType::Banner, "not json");
    EXPECT_EQ(FlowConfig(AdType::Banner).GetCeilingFactor(), FlowConfig::DefaultCeilingFactor);

    PlayerPrefs::SetString("OST.FlowTime.Inter", "yesterday");
    PlayerPrefs::SetString("OST.FlowECPM.Inter", "lots");
    // The unreadable entry is dropped and the 3 beside it is kept, so the average is 3 and not
    // 1.5.
    PlayerPrefs::SetString("OST.FlowFillData.Inter", "x,3");
    auto flow = Make();
    EXPECT_EQ(flow->MaxFillData(), (std::vector<double>{3}));
    // The unreadable eCPM text plays no part here, because a new visit takes its reference from
    // the history.
    EXPECT_EQ(flow->GetCeilingReferenceECPM(), 3) << "no readable time: a new visit from the average";
}

TEST_F(FlowControllerTest, LogLinesGoUnderTheTypesTag) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
    auto flow = Make(AdType::Banner);
    flow->OnAdLoaded("a", "net", 0.002);
    const std::vector<std::string> lines = Lines("ADS_FLOW_Banner");
    // These are beginnings of lines, since some go on with values that the test leaves open.
    // Neither their order nor further lines are checked. The numbers follow one fill: revenue
    // 0.002 is an eCPM of 2, the ceiling becomes 2 * 5 = 10, and the average moves from the
    // initial 1000 to 2.
    const std::vector<std::string> expected = {"Time passed after last impression: ",
                                               "Max fill ecpms loaded: (avg=1000)",
                                               "Highest fill ecpm loaded: 1000",
                                               "ECPM floor is set to 0",
                                               "Filled max ecpm is: 2 (net)",
                                               "ECPM ceiling is set to 10",
                                               "Registered a new max fill ecpm: 2",
                                               "New max fill ecpm array length: 1",
                                               "New average ecpm of max fills: 2"};
    for (const std::string& line : expected)
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(line); }))
            << line;
}

}  // namespace
}  // namespace SdkTests
