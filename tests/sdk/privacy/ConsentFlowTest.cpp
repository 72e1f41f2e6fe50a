// The consent flow from start-up, as a player meets it: the loader hold, the first request with
// the TCF form of the consent vendor or California consent, the post-privacy services.

#include <gtest/gtest.h>

#include "platform/app/SystemInfo.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/tools/Hash.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/privacy/GdprManager.h"
#include "sdk/privacy/PrivacyManager.h"
#include "sdk/privacy/PrivacyTest.h"
#include "sdk/privacy/TCFManager.h"
#include "sdk/privacy/TCStringParser.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/OstrelData.h"

namespace SdkTests {
namespace {

using nlohmann::json;
using Velmo::Ostrel::Core::Internal::Initializer;
using Velmo::Ostrel::Privacy::ConsentStatus;
using Velmo::Ostrel::Privacy::GdprManager;
using Velmo::Ostrel::Privacy::PrivacyManager;
using Velmo::Ostrel::Privacy::TCFManager;
using Velmo::Ostrel::Privacy::TCFStatus;
using Velmo::Ostrel::Privacy::TCStringParser;

// Starts the whole SDK as an app launch does and steps frames until the privacy steps settle, then
// checks the managers' states against the calls the simulated vendors received and the events
// sent. Whatever shapes a start, such as stored preferences, vendor outcomes, the network or the
// location, is set before Start(), because the flow reads it from there on. This fixture runs in a
// TCF country, where the consent vendor's form applies; the derived US fixture gets the
// placeholder CMP and, for California, the SDK's own popup.
class ConsentFlowTest : public PrivacyTest {};

TEST_F(ConsentFlowTest, AFirstStartInATcfCountryShowsTheConsentVendorsFormWhileTheLoaderWaits) {
    Start();
    EXPECT_TRUE(PrivacyManager::LoaderHoldRequired()) << "the CMP is loading";
    ASSERT_TRUE(RunUntil([] { return TCFManager::Status() == TCFStatus::Showing; }));
    EXPECT_TRUE(Initializer::LoaderHoldRequired()) << "the form keeps the loading screen";
    EXPECT_FALSE(Initializer::PostPrivacySystemsInitialized());
    EXPECT_TRUE(VendorCalls("ads").empty()) << "advertising waits for the answer";
    ASSERT_TRUE(RunUntil([] { return Initializer::PostPrivacySystemsInitialized(); }));
    // The mediation starts after the post-privacy flag is set, so its first calls need a moment to
    // reach the vendor.
    RunFrames(2, Frame);
    EXPECT_EQ(VendorCalls("ads").front()["call"], "set_consent") << "the mediation starts with the answer";
    EXPECT_EQ(VendorCalls("ads").front()["consent"], true);

    EXPECT_EQ(TCFManager::Status(), TCFStatus::Completed);
    // The full list fixes the order: each step waits for the "answer:" of the one before, and the
    // consent status is read between loading the form and showing it.
    EXPECT_EQ(ConsentCalls(), (std::vector<std::string>{"update_info", "answer:update_info", "load_form",
                                                         "answer:load_form", "consent_status", "show_form",
                                                         "answer:show_form"}));
    const std::string tcString = StoredTCString();
    EXPECT_EQ(TCStringParser::GetCMPId(tcString), 300);
    EXPECT_EQ(TCFManager::GetShowCount(), 1);
    EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::TCFHandled);

    const std::vector<json> statuses = Events("tcf_status");
    ASSERT_EQ(statuses.size(), 2u);
    // Statuses travel as text holding the enum's number, so "3" is Showing and "4" below is
    // Completed.
    EXPECT_EQ(statuses[0]["status"], "3") << "Showing, at the show";
    EXPECT_EQ(statuses[0]["value"], 0);
    EXPECT_EQ(statuses[0]["type"], "google");
    EXPECT_EQ(statuses[0]["reason"], "auto");
    EXPECT_TRUE(statuses[0]["dur"].is_number());
    // Compares the whole object, so the closing event must not carry the "reason" and "dur" of the
    // first. Its value is still 0 although GetShowCount() already gives 1.
    EXPECT_EQ(statuses[1], json::parse(R"({"status": "4", "value": 0, "type": "google"})")) << "the count before";
    // One from the analytics vendor's start on a first open, one from the form's close.
    const std::vector<json> hashes = Events("device_id_hash");
    ASSERT_EQ(hashes.size(), 2u);
    for (const json& hash : hashes)
        EXPECT_EQ(hash["id"], Velmo::Ostrel::Tools::Hash::GetSHA256Hash(Platform::SystemInfo::DeviceUniqueIdentifier()));
}

TEST_F(ConsentFlowTest, AReturningPlayerIsCompletedWithoutAForm) {
    // A stored show count of 1 is what makes this a returning player; it has to be there before
    // Start.
    Platform::PlayerPrefs::SetInt(TCFManager::SHOW_COUNT_KEY, 1);
    Start();
    EXPECT_FALSE(TCFManager::LoaderHoldRequired()) << "shown before";
    ASSERT_TRUE(RunUntil([] { return Initializer::PostPrivacySystemsInitialized(); }));
    // Extra frames give a form that comes late the chance to show up in the calls.
    RunFrames(10, Frame);
    EXPECT_EQ(TCFManager::Status(), TCFStatus::Completed);
    for (const std::string& call : ConsentCalls()) EXPECT_NE(call, "show_form");
    EXPECT_TRUE(Events("tcf_status").empty());
}

// A returning player's first request starts at once; a consent vendor that never answers its
// load would then keep the loading screen for good, as the loader's count stands still while it
// waits for the request.
TEST_F(ConsentFlowTest, AVendorThatNeverLoadsTimesOutOnTheRequestsOwnTime) {
    Platform::PlayerPrefs::SetInt(TCFManager::SHOW_COUNT_KEY, 1);
    Platform::Vendors::VendorSettings::ChooseOutcome("consent", "never");
    Start();
    // An explicit limit of 150, where other waits use the default, leaves room for the request to
    // run into its timeout.
    ASSERT_TRUE(RunUntil([] { return Initializer::PostPrivacySystemsInitialized(); }, 150));
    EXPECT_EQ(TCFManager::Status(), TCFStatus::TimedOut);
    EXPECT_EQ(console.WithFirstLine("OSTREL/PRV: TCF timed out").size(), 0u) << "release builds log nothing";
    // The value is the show count stored above, 1, since no form was shown in this run.
    EXPECT_EQ(Events("tcf_status"), (std::vector<json>{json::parse(R"({"status": "-2", "value": 1, "type": "google"})")}));
    // The hold is waited for separately, as it need not end in the same frame in which the
    // services start.
    EXPECT_TRUE(RunUntil([] { return !Initializer::LoaderHoldRequired(); }, 20));
}

TEST_F(ConsentFlowTest, AFailedLoadIsReportedOnceAndThePostPrivacyServicesStart) {
    Platform::Vendors::VendorSettings::ChooseOutcome("consent", "load-error");
    Start();
    ASSERT_TRUE(RunUntil([] { return Initializer::PostPrivacySystemsInitialized(); }));
    EXPECT_EQ(TCFManager::Status(), TCFStatus::FailedToLoad);
    // Repeats the completion by hand, as a second failing load would; the event count must stay at
    // one.
    TCFManager::OnLoadCompleted(TCFStatus::FailedToLoad);
    EXPECT_EQ(Events("tcf_status").size(), 1u) << "one FailedToLoad event per process";
}

// Offline privacy holds nothing; the location's request waits for the network, so the CMP is
// chosen when the request's 4 s are over.
TEST_F(ConsentFlowTest, OfflineTheCmpIsNotLoadedAndTheFlowGoesOn) {
    Engine().SetReachable(false);
    Start();
    EXPECT_FALSE(PrivacyManager::LoaderHoldRequired());
    // The services start within two frames, well before the location request gives up.
    RunFrames(2, Frame);
    EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
    RunFrames(40, Frame);
    EXPECT_EQ(TCFManager::Status(), TCFStatus::FailedToLoad);
    // The status is FailedToLoad without a single call to the consent vendor, so the failure comes
    // from the SDK's own network check.
    EXPECT_TRUE(ConsentCalls().empty());
}

TEST_F(ConsentFlowTest, TheAdvertisingIdIsKeptAsTheLastOne) {
    Start();
    // Read straight after Start, with no frame in between, so the id is already known and stored
    // by then.
    EXPECT_EQ(PrivacyManager::GetIDFA(), Platform::DeviceProfile().advertisingId);
    EXPECT_EQ(Platform::PlayerPrefs::GetString(PrivacyManager::LAST_IDFA_KEY), Platform::DeviceProfile().advertisingId);
}

class UsConsentFlowTest : public ConsentFlowTest {
protected:
    // Set in the constructor because gtest builds the fixture before it calls SetUp, so the region
    // is in place for everything the base sets up.
    UsConsentFlowTest() { region = "US"; }
};

TEST_F(UsConsentFlowTest, OutsideTheTcfCountriesThePlaceholderNeedsNoFormAndCaliforniaIsNotAsked) {
    Start();
    EXPECT_EQ(TCFManager::CMP()->Name(), "placeholder");
    EXPECT_EQ(TCFManager::Status(), TCFStatus::NotNeeded);
    RunFrames(2, Frame);
    EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
    EXPECT_EQ(GdprManager::PrivacyPanel(), nullptr);
    // The key itself must be missing, not merely hold a default, so that whoever reads it can tell
    // "not asked" from an answer.
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(GdprManager::CCPA_STRING_KEY)) << "nothing before an answer";
}

TEST_F(UsConsentFlowTest, APlayerInCaliforniaIsAskedAndTheAnswerIsStored) {
    // With the first two flags false the location does not count as already answered, so a request
    // has to run. GdprManagerTest's LocateIn passes true for both to skip that wait.
    SetLocation(SimulatedLocation{"US", "CA", false, false, true});
    Start();
    EXPECT_TRUE(PrivacyManager::LoaderHoldRequired()) << "the location is being requested";
    ASSERT_TRUE(RunUntil([] { return GdprManager::PrivacyPanel() != nullptr; }));
    EXPECT_FALSE(Initializer::PostPrivacySystemsInitialized());
    // The event with status 0 goes out once the popup is up, before the player has answered.
    RunFrames(2, Frame);
    EXPECT_EQ(Events("gdpr_status"), (std::vector<json>{json::parse(R"({"status": 0})")}));
    // Stands in for the popup's button: it stores the status and the string and closes the panel,
    // and the waiting start-up goes on in the next frames.
    GdprManager::ApplyConsent();
    RunFrames(2, Frame);
    EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
    EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::Consented);
    EXPECT_EQ(Platform::PlayerPrefs::GetString(GdprManager::CCPA_STRING_KEY), "1YNN");
}

}  // namespace
}  // namespace SdkTests
