/*
 * Runs user identification on the simulated Android device against a loopback peer that plays the
 * games cloud. A test first shapes the starting state (cloud text, stored preferences, account
 * state or network), then calls Identify, which starts the services and waits until the requests
 * have ended. It then compares the resulting id with the stored preferences, the cloud's text, the
 * analytics events and what the listener heard. The state has to be in place before Identify,
 * since the whole exchange runs inside that call. One fixture template carries the helpers over
 * several SDK base fixtures, and a last test checks the id format without a device.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/android/JavaThread.h"
#include "platform/android/PlayGamesManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/SettingsAssetFiles.h"
#include "sdk/android/UserIdentificationAndroid.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/Analytics.h"
#include "platform/net/PeerEndpoints.h"
#include "support/PeerServer.h"
#include <httplib.h>

namespace SdkTests {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Platform::PlayerPrefs;
using Velmo::Ostrel::BaseUserIdentification;
using Velmo::Ostrel::Core::UserIdentification;

// The two ids differ in value and in letter case: a result shows at once whether the device's or
// the cloud's id won, and a change of case on the way would fail the comparison.
constexpr const char* AppSetId = "0b6f1a52-7c3e-4d9a-8e21-5f4b3c2d1e0f";
constexpr const char* CloudId = "9D2C4E6A-1B3F-4A5C-8D7E-0F1A2B3C4D5E";

// The base is a parameter so that the same helpers run over the plain, the development and the
// settings-asset fixtures. Members of a dependent base are not found by plain name lookup, hence
// the this-> in the helpers below.
template <typename Base>
class IdentificationTest : public Base {
protected:
    // Builds on the base's options instead of starting afresh, so a derived fixture can add its
    // own setting on top in the same way.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = Base::MakeOptions();
        options.device.appSetId = AppSetId;
        return options;
    }
    // The peer is a member and so already constructed here, which is why its address can be read.
    // The address has to be set before Identify sends the device's first cloud request.
    void SetUp() override {
        Base::SetUp();
        Platform::PeerEndpoints::SetBaseUrl(peer.BaseUrl());
    }
    // The early start-up's services user identification needs, then its Init.
    void Identify() {
        // The services come up first and the listener is added ahead of Init, so that an answer
        // given during Init itself is recorded too. Id and flag are joined into one text, for
        // example the id followed by " true", so comparing the list checks value, order and number
        // of calls together.
        Velmo::Ostrel::GameData::Analytics::Init();
        Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
        Velmo::Ostrel::Core::ConnectionListener::Init();
        Velmo::Ostrel::Core::AppPauseTracker::Init();
        UserIdentification::AddUserIDListener(
            {"Told", [this](std::string id, bool verified) { told.push_back(id + (verified ? " true" : " false")); }});
        UserIdentification::Init();
        Settle();
    }
    // The Java side's answers, through the main thread, until the request has ended.
    void Settle() { ASSERT_TRUE(this->SettleRequests()); }
    // The games account's cloud strings on the games-cloud peer.
    void SetCloud(const json& strings) {
        // Writes straight to the peer, past the device, so these requests leave no trace in the
        // device's games log. A failed assertion returns from this helper only, not from the test
        // that called it.
        httplib::Client client("127.0.0.1", peer.Port());
        for (const auto& [key, text] : strings.items())
            ASSERT_EQ(client.Put("/games-cloud/player-1/" + key, text.template get<std::string>(), "text/plain")->status, 200);
    }
    // The body is kept as raw text because the id is stored without JSON quotes. No answer or any
    // status but 200 gives an empty object, so a comparison with an expected entry fails instead
    // of throwing.
    json Cloud() {
        httplib::Client client("127.0.0.1", peer.Port());
        auto answer = client.Get("/games-cloud/player-1/OST.VelmoID");
        if (!answer || answer->status != 200) return json::object();
        return json{{"OST.VelmoID", answer->body}};
    }
    // Keeps the order of the calls. A record lacking either field falls back to an empty text and
    // is passed over; a matching one must have parameters, since indexing a const json requires
    // the key to exist.
    std::vector<json> Events(std::string_view name) const {
        std::vector<json> found;
        for (const json& call : this->VendorCalls("analytics"))
            if (call.value("call", "") == "event" && call.value("name", "") == name)
                found.push_back(call["parameters"]);
        return found;
    }
    // The games log has one line per entry, and a query and its answer are separate entries: one
    // sign-in query therefore raises the count by 2. With no log file the loop never runs and the
    // count is 0.
    std::size_t GameCalls() const {
        std::ifstream in(this->DataDir() / "android" / "games.jsonl");
        std::size_t lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        return lines;
    }
    static json Attempt(int result, const char* type) { return json{{"result", result}, {"type", type}}; }

    std::vector<std::string> told;
    Spyglade::Tools::PeerServer peer;
};

using UserIdentificationAndroidTest = IdentificationTest<SdkTest>;

// Follows the longest path: the read of the empty cloud succeeds without an id, the device's App
// Set ID is taken, and its upload makes it verified.
TEST_F(UserIdentificationAndroidTest, AFirstStartTakesTheAppSetIdAndUploadsItToAnEmptyCloud) {
    Identify();
    EXPECT_EQ(UserIdentification::GetID(), AppSetId);
    EXPECT_EQ(PlayerPrefs::GetString(BaseUserIdentification::USER_ID_KEY, ""), AppSetId);
    EXPECT_EQ(Events("user_id_set"), (std::vector<json>{json{{"id", AppSetId}, {"source", "new"}}}));
    // Reading an empty cloud counts as a success (result 1), and that success is what lets the
    // save follow. Compare the failed read further down, after which no save is tried.
    EXPECT_EQ(Events("user_id_attempt"), (std::vector<json>{Attempt(1, "retrieve"), Attempt(1, "save")}));
    EXPECT_EQ(Cloud(), (json{{"OST.VelmoID", AppSetId}}));
    EXPECT_TRUE(UserIdentification::IsVerified());
    EXPECT_FALSE(UserIdentification::IsRequesting());
    EXPECT_EQ(PlayerPrefs::GetInt(BaseUserIdentification::VERIFICATION_STATUS_KEY, 0), 1);
    // One entry only: the listener hears the outcome once, after the upload, and not the id while
    // it is still unverified.
    EXPECT_EQ(told, (std::vector<std::string>{std::string(AppSetId) + " true"}));
    EXPECT_EQ(UserIdentification::GetAuthStatus(), Velmo::Ostrel::Tools::AuthStatus::Authenticated);
}

TEST_F(UserIdentificationAndroidTest, AReinstallGetsTheCloudIdBackAsItIsWritten) {
    SetCloud({{"OST.VelmoID", CloudId}});
    Identify();
    EXPECT_EQ(UserIdentification::GetID(), CloudId) << "upper case is valid and taken unchanged";
    EXPECT_EQ(PlayerPrefs::GetString(BaseUserIdentification::USER_ID_KEY, ""), CloudId);
    // Only the last event is compared, so an id set before the cloud's answer arrived would not
    // fail the test.
    EXPECT_EQ(Events("user_id_set").back(), (json{{"id", CloudId}, {"source", "cloud"}}));
    // No save attempt, because the cloud already holds the id that was taken.
    EXPECT_EQ(Events("user_id_attempt"), (std::vector<json>{Attempt(1, "retrieve")}));
    EXPECT_EQ(told, (std::vector<std::string>{std::string(CloudId) + " true"}));
}

// The text "abc" fails the id format, so the cloud is treated like an empty one: the device's id
// is used and overwrites the text.
TEST_F(UserIdentificationAndroidTest, ACloudTextThatIsNoIdIsReplacedByTheDevicesOwn) {
    SetCloud({{"OST.VelmoID", "abc"}});
    Identify();
    EXPECT_EQ(UserIdentification::GetID(), AppSetId);
    EXPECT_EQ(Cloud(), (json{{"OST.VelmoID", AppSetId}}));
}

TEST_F(UserIdentificationAndroidTest, AVerifiedIdIsFinalWithoutAnyCloudTraffic) {
    // Id and status belong together: the stored status 1 makes the stored id final. The device
    // still offers its own App Set ID, which must not replace it.
    PlayerPrefs::SetString(BaseUserIdentification::USER_ID_KEY, CloudId);
    PlayerPrefs::SetInt(BaseUserIdentification::VERIFICATION_STATUS_KEY, 1);
    Identify();
    EXPECT_EQ(told, (std::vector<std::string>{std::string(CloudId) + " true"}));
    EXPECT_FALSE(UserIdentification::IsRequesting());
    EXPECT_TRUE(Events("user_id_attempt").empty());
    EXPECT_EQ(GameCalls(), 2u) << "the signed-in query and its answer only";
}

TEST_F(UserIdentificationAndroidTest, AFailedCloudReadLeavesTheIdUnverifiedAndEndsTheRequest) {
    Platform::PlayGamesManager::SetState(Platform::PlayGamesManager::AccountState::CloudError);
    Identify();
    EXPECT_EQ(UserIdentification::GetID(), AppSetId);
    EXPECT_FALSE(UserIdentification::IsVerified());
    EXPECT_FALSE(UserIdentification::IsRequesting());
    // The failure code is reported and no save attempt follows, so an id the cloud may hold is not
    // overwritten after a read that failed.
    EXPECT_EQ(Events("user_id_attempt"), (std::vector<json>{Attempt(-21, "retrieve")}));
    EXPECT_EQ(told, (std::vector<std::string>{std::string(AppSetId) + " false"}));
}

// An offline first start never heard from its refused sign-in: the request ran for the whole run.
TEST_F(UserIdentificationAndroidTest, AnOfflineFirstStartEndsItsRequestUnverified) {
    Engine().SetReachable(false);
    Identify();
    EXPECT_FALSE(UserIdentification::IsRequesting());
    EXPECT_FALSE(UserIdentification::IsVerified());
    EXPECT_EQ(told, (std::vector<std::string>{std::string(AppSetId) + " false"}));
    // The default is 0 as well, so the check holds both for an absent counter and for one stored
    // as 0: the refused offline sign-in is not counted as a try.
    EXPECT_EQ(PlayerPrefs::GetInt("OST.AndroidSignInTryCount", 0), 0);
}

TEST_F(UserIdentificationAndroidTest, TheSignInStateIsReadAgainWhenTheSystemPausesTheApp) {
    Identify();
    // Taken after Identify, so the start-up's own query is not counted in the comparisons below.
    const std::size_t before = GameCalls();
    Velmo::Ostrel::Core::AppPauseTracker::NotifyPause(Velmo::Ostrel::Core::PauseReason::Interstitial);
    Velmo::Ostrel::Core::AppPauseTracker::NotifyResume(Velmo::Ostrel::Core::PauseReason::Interstitial);
    Settle();
    EXPECT_EQ(GameCalls(), before) << "an SDK pause asks nothing";
    // Changed only after the SDK pause has been checked. The status can turn to NotAuthenticated
    // only if the system pause makes the device ask again, which adds the query and its answer, 2
    // lines.
    Platform::PlayGamesManager::SetState(Platform::PlayGamesManager::AccountState::SignedOut);
    Engine().SetPause(true);
    Settle();
    EXPECT_EQ(GameCalls(), before + 2);
    EXPECT_EQ(UserIdentification::GetAuthStatus(), Velmo::Ostrel::Tools::AuthStatus::NotAuthenticated);
}

// The App Set ID from the base options stays set next to the failure, so the test can tell that
// the id was really not taken from it.
class AppSetIdFailureTest : public UserIdentificationAndroidTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = UserIdentificationAndroidTest::MakeOptions();
        options.device.appSetIdFailure = "Google Play services are missing";
        return options;
    }
};

// A failed App Set ID task never answered, and the id stayed empty for the whole run.
TEST_F(AppSetIdFailureTest, AnUnreadableAppSetIdGivesANewRandomId) {
    Identify();
    const std::string id = UserIdentification::GetID();
    ASSERT_TRUE(BaseUserIdentification::IsValidIdFormat(id)) << id;
    EXPECT_NE(id, AppSetId);
    // Index 14 opens the third group and is the UUID's version digit; 4 marks a random one. The
    // App Set ID has a 4 there too, so the inequality above is needed as well.
    EXPECT_EQ(id[14], '4');
    EXPECT_TRUE(UserIdentification::IsVerified()) << "uploaded to the empty cloud";
}

class DevelopmentUserIdentificationTest : public IdentificationTest<DevelopmentSdkTest> {};

// A masked id keeps its first four and last four characters.
TEST_F(DevelopmentUserIdentificationTest, LogLinesShowTheIdsMasked) {
    Identify();
    EXPECT_EQ(console.WithFirstLine("OSTREL/Native Id: 0b6f...1e0f").size(), 1u);
    EXPECT_EQ(console.WithFirstLine("OSTREL/NATIVE: AppSetId: 0b6f...1e0f, Scope: 1").size(), 1u);
    EXPECT_EQ(console.WithFirstLine("OSTREL/CLOUD: Saving OST.VelmoID to cloud: 0b6f...1e0f").size(), 1u);
    // "7c3e" is the App Set ID's second group, which masking drops, so a line containing it shows
    // the id in full. Such lines are accepted only if they come from none of the three log sources
    // checked above.
    for (const auto& line : console.Matching("7c3e"))
        EXPECT_TRUE(line.text.find("OSTREL/CLOUD") == std::string::npos &&
                    line.text.find("OSTREL/NATIVE") == std::string::npos &&
                    line.text.find("OSTREL/Native Id") == std::string::npos)
            << line.text;
}

// Adds a settings asset that turns on manual identification for Android. The files are written
// during set-up because Identify must find them.
class ManualSignInTest : public IdentificationTest<SettingsAssetTest> {
protected:
    void SetUp() override {
        IdentificationTest::SetUp();
        for (const char* name : {"OstrelData.json", "ResourceData.json", "InternalLocalizationEnglish.json"})
            CopyShippedResource(name);
        WriteResource("DeveloperData.json", R"({"UserIdentificationManual": {"Android": true}})");
    }
};

TEST_F(ManualSignInTest, APlayerWhoIsNotSignedInIsNotAskedToSignIn) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
    Platform::PlayGamesManager::SetState(Platform::PlayGamesManager::AccountState::SignedOut);
    Identify();
    EXPECT_EQ(console.WithFirstLine("OSTREL/CLOUD: User identification is disabled for Android").size(), 1u);
    EXPECT_EQ(told, (std::vector<std::string>{std::string(AppSetId) + " false"}));
    std::ifstream in(DataDir() / "android" / "games.jsonl");
    // The quotes are part of the searched text, so only the exact JSON word matches and not a
    // longer word containing it.
    for (std::string line; std::getline(in, line);) EXPECT_EQ(line.find("\"authenticate\""), std::string::npos) << line;
}

TEST(UserIdentificationFormatTest, AnIdIsAUuidInAnyCase) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The fourth invalid text is 36 characters long, as a UUID is, but has no dashes, so length
    // alone is not enough. The last one has dashes and length right and fails on its final "g",
    // which is no hexadecimal digit.
    const Case cases[] = {
        {"0b6f1a52-7c3e-4d9a-8e21-5f4b3c2d1e0f", true},
        {CloudId, true},
        {"", false},
        {"abc", false},
        {"0b6f1a52-7c3e-4d9a-8e21", false},
        {"0b6f1a527c3e4d9a8e215f4b3c2d1e0f1234", false},
        {"0b6f1a52-7c3e-4d9a-8e21-5f4b3c2d1e0g", false},
    };
    for (const Case& c : cases) EXPECT_EQ(BaseUserIdentification::IsValidIdFormat(c.text), c.valid) << c.text;
}

}  // namespace
}  // namespace SdkTests
