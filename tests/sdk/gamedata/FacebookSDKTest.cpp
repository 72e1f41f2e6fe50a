// The social-network service over the simulated social vendor: start-up, app events, login and
// logout with the stored id, and the graph's answers; the placeholder of a build without the SDK.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/social/SocialVendor.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/gamedata/data/FacebookManagerPlaceholder.h"
#include "sdk/gamedata/data/FacebookSDKManager.h"

namespace SdkTests {
namespace {

using Platform::Vendors::SocialVendor;
using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::Core::UserData;
using Velmo::Ostrel::Data::FacebookSDKManager;
using Velmo::Ostrel::GameData::FacebookFriendData;
using Velmo::Ostrel::GameData::FacebookLoginFlags;
using Velmo::Ostrel::GameData::FacebookSDK;
using Service = Velmo::Ostrel::GameData::Internal::BaseFacebookManager;

// Each test here drives the static FacebookSDK calls and then reads two records: what the
// simulated vendor was asked, and which analytics events came out of it. Neither needs a network.
class FacebookSDKTest : public AnalyticsTest {
protected:
    // Analytics ready (the login events go there), then the social network's start.
    void Start() {
        StartAnalytics();
        FacebookSDK::Init();
        // The vendor answers an init on a later frame. With this one run, the outcome is settled
        // when Start returns, so a test can ask IsInitialized at once.
        RunFrames(1);
    }
    // Keeps only the name of each recorded call, in the order they were made, so that a test can
    // compare a whole sequence or look at the last call. Arguments are read through Calls instead.
    std::vector<std::string> CallNames() const {
        std::vector<std::string> names;
        for (const json& call : Testing::OrderedVendorCalls("social")) names.push_back(call["call"]);
        return names;
    }
    // What a login's callback heard, in order.
    Service::LoginCallback Recording(std::vector<std::optional<std::string>>& heard) {
        // The list is captured by reference, so it must outlive the frames that deliver the
        // answer. The optional keeps three answers apart: an id after a login, empty text after a
        // cancelled one, and no value from the placeholder.
        return Service::LoginCallback("Heard", [&heard](std::optional<std::string> id) { heard.push_back(id); });
    }
};

TEST_F(FacebookSDKTest, InitInitializesThenActivatesAndASecondInitActivatesAtOnce) {
    ShowInfo();
    Start();
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"init", "answer", "activate"}));
    EXPECT_TRUE(FacebookSDK::IsInitialized());
    // The SDK is already initialized here, so this call goes straight to the activation. No frame
    // runs before the checks, which shows that it waits for no answer.
    FacebookSDK::Init();
    EXPECT_EQ(CallNames().back(), "activate");
    EXPECT_EQ(Calls("social", "init").size(), 1u);
    EXPECT_EQ(console.WithFirstLine("OSTREL/FB: Successfully initialized Facebook SDK").size(), 1u);
}

TEST_F(FacebookSDKTest, AFailedInitActivatesNothingAndEventsStillGoToTheSdk) {
    ShowInfo();
    // The outcome has to be chosen before Start, because the init made there is the call that
    // meets it.
    VendorSettings::ChooseOutcome("social", "init-failed");
    Start();
    EXPECT_FALSE(FacebookSDK::IsInitialized());
    EXPECT_TRUE(Calls("social", "activate").empty());
    EXPECT_EQ(console.WithFirstLine("OSTREL/FB: Failed to initialize Facebook SDK").size(), 1u);
    // Logging does not depend on IsInitialized: the event reaches the vendor even though the init
    // failed and nothing was activated.
    FacebookSDK::LogEvent("level_reached_1");
    EXPECT_EQ(Calls("social", "event").size(), 1u);
}

TEST_F(FacebookSDKTest, TheSdksScreensStopScaledTimeUntilTheGameIsShownAgain) {
    Start();
    // The argument tells whether the game is shown: false stops scaled time at 0, true brings it
    // back to 1. No frame runs in between, so the scale changes inside the call itself.
    SocialVendor::Instance().RaiseHideUnity(false);
    EXPECT_EQ(Platform::Time::TimeScale(), 0);
    SocialVendor::Instance().RaiseHideUnity(true);
    EXPECT_EQ(Platform::Time::TimeScale(), 1);
}

TEST_F(FacebookSDKTest, AppEventsAndAdImpressionsReachTheSdkAndAPurchaseIsOnlyLogged) {
    ShowInfo();
    Start();
    FacebookSDK::LogEvent("inter_reached_5");
    FacebookSDK::LogAdImpression(0.0123f);
    FacebookSDK::LogIAPEvent("coins", 1.99f, "EUR");
    const std::vector<json> events = Calls("social", "event");
    // Three things were logged but two events are expected, which is the proof that the purchase
    // never reached the vendor. The assertion also guards the indexes below.
    ASSERT_EQ(events.size(), 2u);
    // An event without a value or parameters records both as null instead of leaving them out.
    EXPECT_EQ(events[0], json::parse(R"({"call":"event","name":"inter_reached_5","value":null,"parameters":null})"));
    EXPECT_EQ(events[1]["name"], "AdImpression");
    // The amount is a float that went through JSON, and 0.0123 has no exact binary form, so it is
    // compared within a few units of rounding.
    EXPECT_FLOAT_EQ(events[1]["value"].get<float>(), 0.0123f);
    // The caller gave only an amount; the currency is added by the service.
    EXPECT_EQ(events[1]["parameters"], json::parse(R"({"fb_currency":"USD"})"));
    EXPECT_EQ(console.WithFirstLine("OSTREL/DATA: Facebook event named inter_reached_5 is logged").size(), 1u);
    EXPECT_EQ(console.WithFirstLine("OSTREL/DATA: Facebook purchase event is logged").size(), 1u);
}

// One way to log in: friendList picks the overload to call, and permissions is the exact list, in
// order, that the vendor must be asked for.
struct PermissionCase {
    const char* name;
    bool friendList;
    std::vector<std::string> permissions;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const PermissionCase& c, std::ostream* out) { *out << c.name; }

class FacebookLoginTest : public FacebookSDKTest, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(FacebookLoginTest, ALoginAsksItsPermissionsStoresTheIdAndIsNotAskedAgain) {
    Start();
    std::vector<std::optional<std::string>> heard;
    // The overload without flags asks for the two basic permissions; the FriendList flag adds a
    // third after them.
    if (GetParam().friendList)
        FacebookSDK::Login(FacebookLoginFlags::FriendList, Recording(heard));
    else
        FacebookSDK::Login(Recording(heard));
    EXPECT_TRUE(heard.empty()) << "the answer comes in the next frame";
    // The request is recorded during Login, before any frame. If none had been made, at(0) would
    // throw and fail the test rather than read past the end.
    EXPECT_EQ(Calls("social", "login").at(0)["permissions"], json(GetParam().permissions));
    RunFrames(1);
    const std::string id = SocialVendor::UserId();
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{id}));
    EXPECT_EQ(UserData::GetFBID(), id);
    EXPECT_TRUE(FacebookSDK::IsLoggedIn());

    // The list already holds the first answer, so its size goes from 1 to 2 without a frame being
    // run.
    FacebookSDK::Login(Recording(heard));
    EXPECT_EQ(heard.size(), 2u) << "a stored id answers at once";
    EXPECT_EQ(heard.back(), id);
    EXPECT_EQ(Calls("social", "login").size(), 1u) << "the SDK is not asked with an id stored";
    // Both logins send an event with the id. Status 1 marks the one the vendor answered, status 0
    // the one answered from the stored id.
    EXPECT_EQ(Events("facebook_login"),
              (std::vector<json>{json({{"status", 1}, {"id", id}}), json({{"status", 0}, {"id", id}})}));
}

// The last argument names the cases. GoogleTest accepts only letters, digits and underscores
// there, and the names must differ within the suite.
INSTANTIATE_TEST_SUITE_P(Permissions, FacebookLoginTest,
                         ::testing::Values(PermissionCase{"Profile", false, {"public_profile", "email"}},
                                           PermissionCase{
                                               "FriendList", true, {"public_profile", "email", "user_friends"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FacebookSDKTest, ACancelledLoginReportsFailureAndClearsTheId) {
    VendorSettings::ChooseOutcome("social", "login-cancelled");
    Start();
    std::vector<std::optional<std::string>> heard;
    FacebookSDK::Login(Recording(heard));
    RunFrames(1);
    // A cancelled login gives a value that is empty text, not a missing value. The callback is
    // still called, so a waiting caller is released.
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{std::string()}));
    EXPECT_EQ(UserData::GetFBID(), "");
    EXPECT_FALSE(FacebookSDK::IsLoggedIn());
    // With -1 for a failed login the three statuses are complete, and the id in the event is empty
    // like the stored one.
    EXPECT_EQ(Events("facebook_login"), std::vector<json>{json({{"status", -1}, {"id", ""}})});
}

TEST_F(FacebookSDKTest, ALogoutReportsTheIdItForgets) {
    Start();
    std::vector<std::optional<std::string>> heard;
    FacebookSDK::Login(Recording(heard));
    RunFrames(1);
    int loggedOut = 0;
    FacebookSDK::Logout(Service::LogoutCallback("LoggedOut", [&] { ++loggedOut; }));
    // No frame runs after Logout, so the callback, the event and the clearing of the id all happen
    // within the call.
    EXPECT_EQ(loggedOut, 1);
    // The event still carries the id although the stored one is empty afterwards: it has to be
    // read before it is cleared.
    EXPECT_EQ(Events("facebook_logout"), std::vector<json>{json({{"id", SocialVendor::UserId()}})});
    EXPECT_EQ(UserData::GetFBID(), "");
    EXPECT_FALSE(FacebookSDK::IsLoggedIn());
    EXPECT_EQ(CallNames().back(), "logout");
}

TEST_F(FacebookSDKTest, TheProfileAnswerBringsThePicture) {
    Start();
    int answers = 0;
    FacebookSDK::GetUserNameAndPicture(Service::ProfileCallback(
        "Profile", [&](const Velmo::Ostrel::Tools::JsonArray&, std::shared_ptr<Platform::Texture2D> picture) {
            // The count matters because the check on the picture runs only inside the callback. If
            // the answer never came, the test would pass without it.
            ++answers;
            EXPECT_NE(picture, nullptr);
        }));
    EXPECT_EQ(Calls("social", "graph").at(0)["path"], "me?fields=name,picture.type(large)");
    RunFrames(1);
    EXPECT_EQ(answers, 1);
}

// The callback hears the list once, when the answer comes: filled, or empty after an error.
struct FriendListCase {
    const char* name;
    const char* outcome;
    std::vector<std::string> names;
    // The first line of the one console message expected for this outcome.
    const char* line;
};
void PrintTo(const FriendListCase& c, std::ostream* out) { *out << c.name; }

class FacebookFriendListTest : public FacebookSDKTest, public ::testing::WithParamInterface<FriendListCase> {};

TEST_P(FacebookFriendListTest, TheCallbackHearsTheAnswerOnce) {
    ShowInfo();
    // The friend-list request is what meets this outcome; both cases go through the same start-up.
    VendorSettings::ChooseOutcome("social", GetParam().outcome);
    Start();
    std::vector<std::vector<std::string>> heard;
    // Only the names are copied out, one inner list per call, so the comparison below covers both
    // how often the callback ran and what it was given.
    FacebookSDK::GetFriendList(Service::FriendListCallback("Friends", [&](const std::vector<FacebookFriendData>& list) {
        std::vector<std::string> names;
        for (const FacebookFriendData& friendData : list) names.push_back(friendData.Name);
        heard.push_back(names);
    }));
    EXPECT_TRUE(heard.empty()) << "not before the answer";
    EXPECT_EQ(Calls("social", "graph").at(0)["path"], "/me/friends");
    RunFrames(2);
    // For the error case this is one empty list inside the outer one, which differs from an empty
    // outer list: the callback was called, with no friends.
    EXPECT_EQ(heard, std::vector<std::vector<std::string>>{GetParam().names});
    EXPECT_EQ(console.WithFirstLine(GetParam().line).size(), 1u);
}

// The expected error line is the service's own prefix followed by the message of the graph's
// answer.
INSTANTIATE_TEST_SUITE_P(
    Answers, FacebookFriendListTest,
    ::testing::Values(
        FriendListCase{"Friends", "available", {"Ada Finder", "Ben Seeker"}, "OSTREL/FB: Successfully got friend list"},
        FriendListCase{"Error",
                       "graph-error",
                       {},
                       "OSTREL/FB: Failed to get friend list: (#190) The access token could not be "
                       "decrypted"}),
    [](const auto& info) { return std::string(info.param.name); });

// With the adapter's type taken out of the registry, FacebookSDK finds no real manager and falls
// back to the placeholder.
class PlaceholderFacebookSDKTest : public FacebookSDKTest {
protected:
    void SetUp() override {
        FacebookSDKTest::SetUp();
        Platform::TypeRegistry::Unregister(FacebookSDKManager::AdapterType());
    }
    // The registration is restored for the tests that run later in the same process; without it
    // they too would get the placeholder.
    void TearDown() override {
        Platform::TypeRegistry::Register<FacebookSDKManager>(FacebookSDKManager::Module);
        FacebookSDKTest::TearDown();
    }
};

TEST_F(PlaceholderFacebookSDKTest, ThePlaceholderAnswersAtOnceAndOnlyLogs) {
    ShowInfo();
    Start();
    // Checks first that the placeholder is really in use, since the checks below say nothing about
    // it otherwise.
    EXPECT_NE(dynamic_cast<Velmo::Ostrel::Data::FacebookManagerPlaceholder*>(&FacebookSDK::Instance()), nullptr);
    std::vector<std::optional<std::string>> heard;
    FacebookSDK::Login(Recording(heard));
    // The answer comes without a frame and holds no value, unlike the empty text of a cancelled
    // login.
    EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{std::nullopt}));
    int friendLists = 0;
    FacebookSDK::GetFriendList(Service::FriendListCallback("Friends", [&](const std::vector<FacebookFriendData>& list) {
        ++friendLists;
        EXPECT_TRUE(list.empty());
    }));
    EXPECT_EQ(friendLists, 1);
    // This call is not answered by the placeholder at all: it throws, so a caller cannot count on
    // its callback.
    EXPECT_THROW(FacebookSDK::GetUserNameAndPicture({}), Platform::NotImplementedException);
    FacebookSDK::LogEvent("e");
    FacebookSDK::LogAdImpression(0.5f);
    EXPECT_FALSE(FacebookSDK::IsLoggedIn());
    EXPECT_FALSE(FacebookSDK::IsInitialized());
    // Start, the login, the friend list and both events ran by now, and none of them touched the
    // vendor.
    EXPECT_TRUE(VendorCalls("social").empty());
    for (const char* line : {"OSTREL/DATA: Cannot login to Facebook SDK. Reason: Placeholder",
                             "OSTREL/DATA: Cannot log e event to Facebook SDK. Reason: Placeholder",
                             "OSTREL/DATA: Cannot log ad impression event to Facebook SDK. Reason: Placeholder"})
        EXPECT_EQ(console.WithFirstLine(line).size(), 1u) << line;
}

}  // namespace
}  // namespace SdkTests
