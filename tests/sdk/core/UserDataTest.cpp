/*
 * Drives UserData through its static functions and checks what it answers, what it stores in
 * PlayerPrefs and which listeners it calls. The first fixture registers recording listeners before
 * each test body, so the vectors in heard show how often and in which order a status was told.
 * Timed statuses are tested by moving a manual clock, then running a frame or calling the check
 * directly. The start-up fixtures instead run Init against copied resources and read the calls
 * that reached the analytics vendor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/lang/DateTime.h"
#include "platform/render/Screen.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SettingsAssetFiles.h"
#include "sdk/SdkTest.h"
#include "sdk/core/Log.h"
#include "sdk/core/LogLevel.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace SdkTests {
namespace {

using nlohmann::json;
using Platform::DateTime;
using Platform::PlayerPrefs;
using Velmo::Ostrel::Core::Log;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::Core::UserData;
using Velmo::Ostrel::GameData::Analytics;

// Stored ends have whole seconds only, so an end read back from its text has lost any fraction.
constexpr const char* EndFormat = "MM/dd/yyyy HH:mm:ss";
// In seconds, while grants are given in days: SetTempNoAds(3) is compared with 3 * 86400 = 259200
// s.
constexpr double Day = 86400;

// A missing key and a stored empty text both come back as "", so a test expecting "" accepts
// either as cleared.
std::string Stored(const char* key) { return PlayerPrefs::GetString(key, ""); }

// What the listeners heard, in order.
struct Heard {
    std::vector<int> progress;
    std::vector<bool> noAds;
    std::vector<bool> permanentNoAds;
    std::vector<bool> pro;
    // A count, because this listener gets no value; the others keep each value they were told.
    int lastLevel = 0;
};

class UserDataTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Log::SetLogRate(LogLevel::Info);
        // The listeners capture this and write into this fixture's heard, so they must not be
        // called once the fixture is gone. They are added before the test body runs, so a listener
        // that a test adds comes after them.
        UserData::AddProgressListener({"Progress", [this](int p) { heard.progress.push_back(p); }});
        UserData::AddNoAdsStatusListener({"NoAds", [this](bool s) { heard.noAds.push_back(s); }});
        UserData::AddNoAdsPermanentStatusListener({"Permanent", [this](bool s) { heard.permanentNoAds.push_back(s); }});
        UserData::AddProStatusListener({"Pro", [this](bool s) { heard.pro.push_back(s); }});
        UserData::AddLastLevelReachedListener({"LastLevel", [this] { ++heard.lastLevel; }});
    }

    // Only the clock is moved here; a test that then needs the expiry handled runs a frame or
    // calls the check itself.
    void Advance(double seconds) { Engine().Manual()->Advance(seconds); }
    // The default for from is evaluated at each call, so leaving it out means "from the clock's
    // present time", not from the start of the test.
    static std::string EndAfter(double seconds, std::int64_t from = DateTime::UtcNow().Ticks()) {
        return DateTime(from + static_cast<std::int64_t>(seconds * DateTime::TicksPerSecond), Platform::DateTimeKind::Utc)
            .ToString(EndFormat);
    }
    // Turns a stored end back into ticks, so that a second grant can be computed from the first
    // one's end.
    static std::int64_t Ticks(const std::string& text) { return DateTime::ParseExact(text, EndFormat).Ticks(); }
    std::size_t Lines(const std::string& text) const { return console.WithFirstLine("OSTREL/ADS: " + text).size(); }

    Heard heard;
};

// ---- progress

TEST_F(UserDataTest, ProgressIsKeptOnlyWhenItRisesAndNeverPastTheLastLevel) {
    UserData::SetLastLevel(10);
    UserData::SetLastLevel(-1);  // ignored
    struct Step {
        int progress;
        int stored;
    };
    // With 10 as the last level: 3 is stored, 3 again and 2 do not rise, 11 lies past the end, and
    // 9 and 10 are stored. Of the stored values only 3 and 9 reach the progress listener; 10 goes
    // to the last-level listener.
    const std::vector<Step> steps = {{3, 3}, {3, 3}, {2, 3}, {11, 3}, {9, 9}, {10, 10}};
    for (const Step& step : steps) {
        UserData::SetProgress(step.progress);
        EXPECT_EQ(UserData::GetProgress(), step.stored) << "after " << step.progress;
    }
    EXPECT_EQ(heard.progress, (std::vector<int>{3, 9})) << "reaching the last level calls only its own listeners";
    EXPECT_EQ(heard.lastLevel, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(UserData::PROGRESS_KEY, -1), 10);
}

// Runs on the development fixture, which has no heard member, so the test records into a local
// vector. All three calls are told, the repeated 5 and the lower 2 included.
TEST_F(DevelopmentSdkTest, InAdminModeProgressMayGoDownOrBeSetAgain) {
    std::vector<int> heard;
    UserData::AddProgressListener({"Progress", [&](int p) { heard.push_back(p); }});
    UserData::SetProgress(5);
    UserData::SetProgress(5);
    UserData::SetProgress(2);
    EXPECT_EQ(UserData::GetProgress(), 2);
    EXPECT_EQ(heard, (std::vector<int>{5, 5, 2}));
}

// ---- permanent statuses

TEST_F(UserDataTest, PermanentNoAdsSetAndRevoked) {
    UserData::SetNoAds();
    EXPECT_TRUE(UserData::HasNoAds());
    EXPECT_TRUE(UserData::HasPermanentNoAds());
    UserData::SetNoAds();  // no change: nothing told again
    UserData::RevokeNoAds();
    EXPECT_FALSE(UserData::HasNoAds());
    EXPECT_EQ(heard.noAds, (std::vector<bool>{true, false}));
    EXPECT_EQ(heard.permanentNoAds, (std::vector<bool>{true, false}));
    EXPECT_EQ(Lines("Status changed: No Ads status set"), 1u);
    EXPECT_EQ(Lines("Status changed: No Ads status removed"), 1u);
    // Revoking leaves the key in place with 0; the default -1 would show up here if the key were
    // deleted.
    EXPECT_EQ(PlayerPrefs::GetInt(UserData::NO_ADS_KEY, -1), 0);
}

TEST_F(UserDataTest, TheMarkersAreFourDigitsNeverZeroAndNeverLogged) {
    UserData::SetNoAds();
    UserData::SetPro();
    const int noAds = PlayerPrefs::GetInt(UserData::NO_ADS_KEY, 0);
    const int pro = PlayerPrefs::GetInt(UserData::PRO_KEY, 0);
    // A marker's digits must not turn up in any console text, so a new log line may not print the
    // stored value.
    for (int marker : {noAds, pro}) {
        EXPECT_GE(marker, 1000);
        EXPECT_LE(marker, 9999);
        EXPECT_TRUE(console.Matching(std::to_string(marker)).empty()) << marker;
    }
    EXPECT_NE(noAds, pro);
    // Any other number, 1 among them, is no status.
    PlayerPrefs::SetInt(UserData::NO_ADS_KEY, 1);
    // A marker counts only under its own key. HasNoAds also covers pro, so this one check would
    // fail if either wrong number were accepted.
    PlayerPrefs::SetInt(UserData::PRO_KEY, noAds);
    EXPECT_FALSE(UserData::HasNoAds());
}

TEST_F(UserDataTest, SetNoAdsUnderProChangesNoStatusButTellsThePermanentListeners) {
    UserData::SetPro();
    // SetPro has already told the no-ads listeners; clearing the record leaves only what the next
    // call causes.
    heard = {};
    // Pro already gives no ads, so HasNoAds does not change and nothing is logged, but the
    // permanent no-ads status is new and its listeners hear of it.
    UserData::SetNoAds();
    EXPECT_TRUE(heard.noAds.empty());
    EXPECT_EQ(heard.permanentNoAds, (std::vector<bool>{true}));
    EXPECT_EQ(Lines("Status changed: No Ads status set"), 0u);
}

TEST_F(UserDataTest, RevokeProUnderPermanentNoAdsTellsOnlyTheProListeners) {
    UserData::SetNoAds();
    UserData::SetPro();
    heard = {};
    // The no-ads status rests on its own permanent marker here, so it outlives pro and its
    // listeners have nothing to hear.
    UserData::RevokePro();
    EXPECT_EQ(heard.pro, (std::vector<bool>{false}));
    EXPECT_TRUE(heard.noAds.empty());
    EXPECT_TRUE(UserData::HasNoAds());
    EXPECT_EQ(Lines("Status changed: Pro status removed"), 1u);
}

TEST_F(UserDataTest, SetProTellsProAndNoAdsDirectlySoAThrowingListenerReachesTheCaller) {
    // Added after the fixture's pro listener, which therefore still records true before the
    // exception. The no-ads listeners come after all pro listeners and are not reached.
    UserData::AddProStatusListener({"Broken", [](bool) { throw std::runtime_error("listener"); }});
    EXPECT_THROW(UserData::SetPro(), std::runtime_error);
    EXPECT_TRUE(UserData::HasPro()) << "stored before the listeners ran";
    EXPECT_EQ(heard.pro, (std::vector<bool>{true}));
    EXPECT_TRUE(heard.noAds.empty()) << "the call ended at the throwing listener";
}

TEST_F(UserDataTest, SetNoAdsSafeInvokesSoAThrowingListenerIsIsolated) {
    UserData::AddNoAdsStatusListener({"Broken", [](bool) { throw std::runtime_error("listener"); }});
    // Records into the same vector as the fixture's listener: the two values expected below are
    // one call before the throwing listener and one after it.
    UserData::AddNoAdsStatusListener({"After", [this](bool s) { heard.noAds.push_back(s); }});
    EXPECT_NO_THROW(UserData::SetNoAds());
    EXPECT_EQ(heard.noAds, (std::vector<bool>{true, true}));
    EXPECT_EQ(heard.permanentNoAds, (std::vector<bool>{true}));
}

// ---- timed statuses

TEST_F(UserDataTest, ATimedGrantRunsFromNowAndARunningOneIsExtended) {
    // Taken before the grant, so the expected end does not depend on when the comparison is made.
    const std::int64_t start = DateTime::UtcNow().Ticks();
    UserData::SetTempNoAds(3);
    EXPECT_EQ(Stored(UserData::TEMP_NO_ADS_KEY), EndAfter(3 * Day, start));
    EXPECT_TRUE(UserData::HasTempNoAds());
    EXPECT_EQ(heard.noAds, (std::vector<bool>{true}));
    EXPECT_EQ(Lines("Temporary no ads status has been granted. Remaining time: 3.00:00:00"), 1u);
    const std::string firstEnd = Stored(UserData::TEMP_NO_ADS_KEY);
    Advance(Day);
    UserData::SetTempNoAds(3);
    // The second grant counts from the first end, not from now: after one day, 3 + 3 days from the
    // start leave 5 days to run.
    EXPECT_EQ(Stored(UserData::TEMP_NO_ADS_KEY), EndAfter(3 * Day, Ticks(firstEnd)));
    EXPECT_EQ(heard.noAds, (std::vector<bool>{true})) << "no change, no call";
}

TEST_F(UserDataTest, AGrantAfterAnEndedPeriodBeforeItsCheckRunsFromNow) {
    UserData::SetTempNoAds(1);
    Advance(Day + 5);  // ended, and its check 10 s after the end has not run
    EXPECT_TRUE(UserData::HasTempNoAds()) << "counts as active until the check";
    UserData::SetTempNoAds(2);
    // The new period counts from now. Had it been added to the ended one, the result would be 5
    // seconds earlier.
    EXPECT_EQ(Stored(UserData::TEMP_NO_ADS_KEY), EndAfter(2 * Day));
}

TEST_F(UserDataTest, TheExpiryCheckRunsTenSecondsOfRealtimeAfterTheEnd) {
    UserData::SetTempNoAds(1.0f / 24);  // an hour
    // The check is due at 3600 + 10 = 3610 s. One frame of 3609 s stops a second short of it, and
    // the next frame of 2 s passes it.
    RunFrames(1, 3600 + 9);
    EXPECT_TRUE(UserData::HasTempNoAds());
    RunFrames(1, 2);
    EXPECT_FALSE(UserData::HasTempNoAds());
    EXPECT_EQ(Stored(UserData::TEMP_NO_ADS_KEY), "");
    EXPECT_EQ(heard.noAds, (std::vector<bool>{true, false}));
    EXPECT_EQ(Lines("Temporary no ads status expired"), 1u);
    EXPECT_EQ(Lines("Status changed: Temp No Ads status removed"), 1u);
}

TEST_F(UserDataTest, TimedProIncludesNoAdsAndExpiresWithBothListenersTold) {
    UserData::SetTempPro(1);
    EXPECT_TRUE(UserData::HasPro());
    EXPECT_TRUE(UserData::HasNoAds());
    EXPECT_EQ(heard.pro, (std::vector<bool>{true}));
    EXPECT_EQ(heard.noAds, (std::vector<bool>{true}));
    // Past the end but before the scheduled check is due, so the test calls the check itself; a
    // direct call does not wait for the ten seconds.
    Advance(Day + 1);
    UserData::CheckRemainingPro();
    EXPECT_FALSE(UserData::HasPro());
    EXPECT_EQ(heard.pro, (std::vector<bool>{true, false}));
    // Nothing else grants no ads here, so the end of pro ends that status too and both kinds of
    // listener are told.
    EXPECT_EQ(heard.noAds, (std::vector<bool>{true, false}));
    EXPECT_EQ(Lines("Temporary pro status expired"), 1u);
}

// A grant that would end in the past, not at a number, or beyond the calendar changes nothing.
TEST_F(UserDataTest, AGrantWithoutAValidEndIsRefused) {
    // A running grant gives the refused calls something to spoil: its end must stay as it is,
    // while the pro key must stay empty.
    UserData::SetTempNoAds(1);
    const std::string end = Stored(UserData::TEMP_NO_ADS_KEY);
    heard = {};
    console.Clear();
    // For no ads, -2 days on top of the running day ends one day ago; for pro it ends two days
    // ago. NaN and infinity give no end at all, and 1e9 days lies far beyond the year 9999.
    const float refused[] = {-2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             1e9f};
    for (float days : refused) {
        UserData::SetTempNoAds(days);
        UserData::SetTempPro(days);
        EXPECT_EQ(Stored(UserData::TEMP_NO_ADS_KEY), end) << days;
        EXPECT_EQ(Stored(UserData::TEMP_PRO_KEY), "") << days;
    }
    EXPECT_TRUE(heard.noAds.empty());
    EXPECT_TRUE(heard.pro.empty());
    // Four values through two functions make eight errors, one for each call. Only the two calls
    // with -2 get the message about the past.
    EXPECT_EQ(console.ErrorTexts().size(), 2 * std::size(refused));
    EXPECT_EQ(Lines("End date is in the past. Revoke instead."), 2u);
}

TEST_F(UserDataTest, AStoredEndThatIsNoDateCountsAsExpiredAndIsClearedWithOneError) {
    PlayerPrefs::SetString(UserData::TEMP_NO_ADS_KEY, "not a date");
    // Any stored text counts as active until a check looks at it, even one that cannot be parsed.
    EXPECT_TRUE(UserData::HasNoAds());
    UserData::Init();
    EXPECT_EQ(Stored(UserData::TEMP_NO_ADS_KEY), "");
    EXPECT_FALSE(UserData::HasNoAds());
    EXPECT_EQ(console.ErrorTexts().size(), 1u);
    EXPECT_NE(console.ErrorTexts()[0].find("not a date"), std::string::npos);
    // The key was cleared by Init, so this check finds nothing to parse and adds no second error.
    UserData::CheckRemainingNoAds();
    EXPECT_EQ(console.ErrorTexts().size(), 1u) << "once";
}

TEST_F(UserDataTest, RevokeTempNoAdsOnlyActsOnAnActiveStatus) {
    UserData::RevokeTempNoAds();
    EXPECT_EQ(Lines("Status changed: Temp No Ads status removed"), 0u);
    UserData::SetTempNoAds(2);
    UserData::RevokeTempNoAds();
    EXPECT_FALSE(UserData::HasTempNoAds());
    // Had the first revoke, with no status active, told the listeners, this list would begin with
    // an extra false.
    EXPECT_EQ(heard.noAds, (std::vector<bool>{true, false}));
}

// ---- start-up

class UserDataInitTest : public SettingsAssetTest {
protected:
    // A device the app was side-loaded onto: no installer.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = SettingsAssetTest::MakeOptions();
        options.device.installerPackageName = "";
        return options;
    }
    void SetUp() override {
        SettingsAssetTest::SetUp();
        CopyShippedResource("OstrelData.json");
        CopyShippedResource("DeveloperData.json");
        CopyShippedResource("OstrelRemoteDefaults.txt");
        WriteResource("ResourceData.json", R"({"BuildStore": -9999})");
        // A fixed size makes the reported ratio known, 1920 / 1080, and lets a test swap the sides
        // to get a change.
        Platform::Screen::SetResolution(1080, 1920);
    }

    // Some records hold their identifier under "name" and others under "key". The test for "name"
    // has to come first, because reading a missing key of a const json object is undefined.
    std::vector<json> Calls(const std::string& call, const std::string& name) const {
        std::vector<json> found;
        for (const json& c : VendorCalls("analytics"))
            if (c["call"] == call && (c.contains("name") ? c["name"] == name : c["key"] == name)) found.push_back(c);
        return found;
    }
    void Start() {
        // The shipped user-property settings, as the splash phase loads them.
        Velmo::Ostrel::GameData::RemoteConfigManager::EarlyInit();
        // Runs before Analytics::Init, so its reports have to wait until the vendor is ready; the
        // frame below lets them arrive.
        UserData::Init();
        Analytics::Init();
        RunFrames(1);
    }
};

TEST_F(UserDataInitTest, TheFirstStartReportsAndStoresOnceAndALaterStartOnlyWhatChanged) {
    Start();
    // An assertion rather than an expectation, because the next check indexes the first element.
    ASSERT_EQ(Calls("event", "screen_resolution").size(), 1u);
    // The ratio is 16/9 as a float widened to double, hence the digits after 1.7777777; computing
    // it in double would not compare equal.
    EXPECT_EQ(Calls("event", "screen_resolution")[0]["parameters"],
              json::parse(R"({"x":1080,"y":1920,"ratio":1.7777777910232544})"));
    EXPECT_EQ(Calls("event", "unknown_store").size(), 1u);
    EXPECT_EQ(Calls("user_property", "active_store")[0]["value"], "unknown");
    EXPECT_EQ(Calls("custom_key", "country")[0]["value"], "de") << "the simulated device's region, lower-cased";
    EXPECT_EQ(Calls("user_property", "device_tier")[0]["value"], "2") << "4 memory units, API 33, a chip no table has";
    EXPECT_EQ(Calls("custom_key", "device_tier")[0]["value"], "Tier2");
    EXPECT_EQ(Calls("user_property", "first_version")[0]["value"], Stored(UserData::FIRST_VERSION_KEY));
    EXPECT_FALSE(Stored(UserData::FIRST_VERSION_KEY).empty());
    EXPECT_TRUE(UserData::IsNewUser());
    const int group = PlayerPrefs::GetInt(UserData::GROUP_KEY, -1);
    EXPECT_GE(group, 0);
    EXPECT_LT(group, 100);
    EXPECT_EQ(UserData::GetGroup(), group);
    EXPECT_EQ(Calls("user_property", "user_group")[0]["value"], std::to_string(group));
    // Whatever number from 0 to 99 was stored, a limit of 100 includes it and a limit of 0 does
    // not, so the test need not know the group.
    EXPECT_TRUE(UserData::GroupIncludes(100));
    EXPECT_FALSE(UserData::GroupIncludes(0));

    // A value unlike the running version shows that a later Init keeps what is stored, and it
    // makes the user no longer new.
    PlayerPrefs::SetString(UserData::FIRST_VERSION_KEY, "0.9");
    // The size is unchanged here, so this call reports no resolution. Only the call after the swap
    // does, which makes two events over three calls of Init.
    UserData::Init();
    Platform::Screen::SetResolution(1920, 1080);  // a rotation is a change
    UserData::Init();
    RunFrames(1);
    EXPECT_EQ(Calls("event", "screen_resolution").size(), 2u);
    EXPECT_EQ(Calls("event", "unknown_store").size(), 1u);
    EXPECT_EQ(UserData::GetFirstVersion(), "0.9");
    EXPECT_FALSE(UserData::IsNewUser());
    EXPECT_EQ(PlayerPrefs::GetInt(UserData::GROUP_KEY, -1), group);
    EXPECT_EQ(Stored(UserData::SCREEN_RESOLUTION_KEY), "1920x1080");
}

class DevelopmentUserDataInitTest : public UserDataInitTest {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp, so the flag already holds while
    // the fixture is being set up.
    DevelopmentUserDataInitTest() { developmentBuild = true; }
};

TEST_F(DevelopmentUserDataInitTest, ADebugBuildStoresGroupZero) {
    StartEngine();  // the splash phase notes the debug build; the early phase runs Init
    RunFrames(1);
    EXPECT_EQ(PlayerPrefs::GetInt(UserData::GROUP_KEY, -1), 0);
    // Group 0 falls even within a limit of 1.
    EXPECT_TRUE(UserData::GroupIncludes(1));
}

}  // namespace
}  // namespace SdkTests
