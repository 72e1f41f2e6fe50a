// The player's location from the IP geolocation peer (tools/peer_server on loopback), the stored
// answer and the fallbacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/core/Log.h"
#include "sdk/gamedata/GeoLocation.h"
#include "support/PeerServer.h"

namespace SdkTests {
namespace {

using Platform::DateTime;
using Platform::PlayerPrefs;
using Velmo::Ostrel::GameData::GeoLocation;
using Velmo::Ostrel::GameData::LocationData;
using FaultKind = Testing::LoopbackHttpServer::FaultKind;

// Frames of a tenth of a second.
constexpr double Frame = 0.1;
// Letters and digits only, since a key with a blank or an ampersand is refused before anything is
// sent. It is a namespace constant because some cases below keep a pointer to its text.
const std::string Key = "K3yOfFifteen15x";

// Runs the service against a peer on loopback. The engine's resources live in the test's temporary
// folder, so the key file can be rewritten at will, and the answers of all callers gather in one
// list in the order they came.
class GeoLocationTest : public SdkTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = SdkTest::MakeOptions();
        options.generatedResourcesPath = TempDir() / "generated";
        // The folder must exist before WriteKey runs, because opening an output file creates the
        // file but not its parent folders.
        std::filesystem::create_directories(options.generatedResourcesPath / "Config");
        return options;
    }
    void SetUp() override {
        SdkTest::SetUp();
        WriteKey(Key);
        // The same key goes to the client's file and to the peer. If the two differ, the peer
        // gives no location, as the WrongKey case shows.
        peer.Set("geo-key", Key);
        peer.Set("geo-country", "DE");
        peer.Set("geo-region", "BY");
        peer.Set("geo-continent", "EU");
        Platform::PeerEndpoints::SetBaseUrl(peer.BaseUrl());
        Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
    }
    // Replaces the whole file, so a test can call it again after SetUp. The stream is a temporary
    // and closes at the end of the statement. The key is written unescaped and so must hold no
    // quote or backslash.
    void WriteKey(const std::string& key) const {
        std::ofstream(TempDir() / "generated" / "Config" / "PeerEndpoints.keys.json", std::ios::trunc)
            << "{\"geolocation\": \"" << key << "\"}";
    }
    // An answer stored that many days ago.
    static void StoredAnswer(const std::string& country, const std::string& region, int daysAgo) {
        // Moves the present time back by whole days in ticks and stores it as the decimal text of
        // its binary form. The tests use 3 days (fresh), 10 (stale but still confident) and 31
        // (neither).
        const DateTime refreshed(DateTime::Now().Ticks() - daysAgo * DateTime::TicksPerDay, Platform::DateTimeKind::Local);
        PlayerPrefs::SetString(GeoLocation::GEOLOCATION_LATEST_KEY, country);
        PlayerPrefs::SetString(GeoLocation::GEOLOCATION_LATEST_REGION_KEY, region);
        PlayerPrefs::SetString(GeoLocation::GEOLOCATION_REFRESH_KEY, std::to_string(refreshed.ToBinary()));
    }
    // Frames until the condition holds, keeping the pace of the loopback answers (wall time).
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 10) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            RunFrameKeepingPace(Frame);
            // The short sleep gives the server's thread time to answer between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Tested once more, so that a condition met in the very last frame still counts.
        return done();
    }
    // Asks, collecting what the callback hears.
    void Ask(float timeout = 4) {
        // The callback holds this fixture, so an answer must not arrive after the test is gone.
        // The time-out is that of the caller, not of the request.
        GeoLocation::RequestCountryCodeAsync([this](const LocationData& location) { heard.push_back(location); }, timeout);
    }
    std::size_t Requests() const { return peer.Http().RequestCount("/json/"); }

    // GoogleTest builds a new fixture for each test, so the request count starts at zero and
    // faults do not carry over.
    Spyglade::Tools::PeerServer peer;
    std::vector<LocationData> heard;
};

TEST_F(GeoLocationTest, AFirstStartOnlineAsksThePeerAndKeepsItsAnswer) {
    // The fallback before any answer: a country, no continent, an empty region and a false flag,
    // which tells it from a real location.
    EXPECT_EQ(GeoLocation::GetLocationData(), (LocationData{"US", std::nullopt, "", false}));
    // A loopback answer can come before Ask returns on a loaded machine: the request is counted.
    Ask();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, (std::vector<LocationData>{{"DE", "EU", "BY", true}}));
    EXPECT_FALSE(GeoLocation::IsRequesting());
    ASSERT_EQ(Requests(), 1u);
    const auto request = peer.Http().Requests().front();
    EXPECT_EQ(request.method, "GET");
    // Compared as a whole, so an extra or repeated parameter would fail, while their order in the
    // address does not matter.
    EXPECT_EQ(request.query, (std::multimap<std::string, std::string>{{"fields", "2121734"}, {"key", Key}}));
    EXPECT_EQ(GeoLocation::GetLastValidCountry(), "DE");
    EXPECT_EQ(GeoLocation::GetLastValidRegion(), "BY");
    EXPECT_TRUE(GeoLocation::IsFresh());
    EXPECT_TRUE(GeoLocation::IsConfident());
    EXPECT_EQ(console.Matching("OSTREL/CLOUD: Geolocation received: DE - BY").size(), 1u);
    EXPECT_TRUE(console.Matching(Key).empty()) << "neither the key nor the request's address is logged";
    // Nothing runs between this call and the checks, so the second answer comes from memory and
    // the peer sees no second request.
    Ask();
    EXPECT_EQ(heard.size(), 2u) << "this run's answer comes at once";
    EXPECT_EQ(Requests(), 1u);
}

TEST_F(GeoLocationTest, AFreshStoredAnswerIsUsedWithoutAskingAStaleOneIsAskedAnew) {
    StoredAnswer("TR", "34", 3);
    Ask();
    // Only the country and the region are stored, which is why the continent is missing although
    // the flag is true.
    EXPECT_EQ(heard, (std::vector<LocationData>{{"TR", std::nullopt, "34", true}})) << "at once, no continent";
    EXPECT_FALSE(GeoLocation::IsRequesting());

    // Starts the service over, so that the older stored answer is met as it would be in a new run.
    GeoLocation::ResetForTests();
    StoredAnswer("TR", "34", 10);
    EXPECT_FALSE(GeoLocation::IsFresh());
    EXPECT_TRUE(GeoLocation::IsConfident());
    EXPECT_EQ(GeoLocation::GetLocationData().CountryCode, "US") << "a stale answer is no location";
    Ask();
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard.back(), (LocationData{"DE", "EU", "BY", true}));
    EXPECT_EQ(Requests(), 1u);

    // Written over the answer just received. IsConfident follows the stored time, even though this
    // run has had an answer.
    StoredAnswer("TR", "34", 31);
    EXPECT_FALSE(GeoLocation::IsConfident());
}

TEST_F(GeoLocationTest, OfflineTheRequestWaitsAndCallersGetTheFallbackAfterTheirTimeOut) {
    StoredAnswer("TR", "34", 10);
    Engine().SetReachable(false);
    Ask();
    // 38 frames of 0.1 s make 3.8 s, just short of the 4 s time-out; the 3 frames below bring it
    // to 4.1 s. The margin on both sides keeps rounding out of the result.
    RunFrames(38, Frame);
    EXPECT_TRUE(heard.empty());
    RunFrames(3, Frame);
    EXPECT_EQ(heard, (std::vector<LocationData>{{"US", std::nullopt, "", false}})) << "after 4 s of unscaled time";
    // The time-out releases the caller but does not end the request, which goes on waiting for a
    // connection.
    EXPECT_TRUE(GeoLocation::IsRequesting());
    EXPECT_EQ(Requests(), 0u);
    Ask(0.5f);
    // 0.7 s against a time-out of 0.5 s, counted from this caller's own call and not from the
    // first one.
    RunFrames(7, Frame);
    EXPECT_EQ(heard.size(), 2u) << "a caller during the wait waits its own time";
    Engine().SetReachable(true);
    // No new call is made here: the request that was waiting goes out by itself once the network
    // is back.
    ASSERT_TRUE(RunUntil([] { return !GeoLocation::IsRequesting(); }));
    EXPECT_EQ(GeoLocation::GetLocationData(), (LocationData{"DE", "EU", "BY", true}));
}

// One answer that gives no location. The peer exists only inside the fixture, so each case holds a
// function that sets it up; warned tells whether a failure line is expected in the console.
struct AnswerCase {
    const char* name;
    std::function<void(Spyglade::Tools::PeerServer&)> serve;
    bool warned;
};
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class GeoLocationAnswerTest : public GeoLocationTest, public ::testing::WithParamInterface<AnswerCase> {};

// Nothing stored, nothing kept, and the next call asks again.
TEST_P(GeoLocationAnswerTest, AnAnswerThatIsNoLocationChangesNothing) {
    const AnswerCase& c = GetParam();
    c.serve(peer);
    Ask();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard.front(), (LocationData{"US", std::nullopt, "", false}));
    EXPECT_FALSE(PlayerPrefs::HasKey(GeoLocation::GEOLOCATION_LATEST_KEY));
    EXPECT_FALSE(PlayerPrefs::HasKey(GeoLocation::GEOLOCATION_REFRESH_KEY));
    // A well-formed answer that says it failed is passed over silently; an answer that cannot be
    // read or used is reported once.
    EXPECT_EQ(console.Matching("OSTREL/CLOUD: Failed to get geolocation").size(), c.warned ? 1u : 0u);
    // A loopback answer can come before Ask returns on a loaded machine: count the requests.
    Ask();
    // Only the count is of interest, since it shows that the failure was not remembered as this
    // run's answer.
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(Requests(), 2u) << "asked again";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GeoLocationAnswerTest,
    ::testing::Values(
        AnswerCase{"StatusFail", [](auto& p) { p.Set("geo-status", "fail"); }, false},
        AnswerCase{"WrongKey", [](auto& p) { p.Set("geo-key", "another1"); }, true},
        AnswerCase{"ServerError", [](auto& p) { p.Apply("fault /json/ error"); }, true},
        AnswerCase{"Missing", [](auto& p) { p.Apply("fault /json/ missing"); }, true},
        AnswerCase{"EmptyBody", [](auto& p) { p.Apply("fault /json/ empty"); }, true},
        AnswerCase{"Truncated", [](auto& p) { p.Apply("fault /json/ truncated"); }, true},
        AnswerCase{"NotJson",
                   [](auto& p) { p.Http().Serve("/json/", Testing::LoopbackHttpServer::Response::Ok("<html>")); }, true},
        AnswerCase{"NoRegion",
                   [](auto& p) {
                       // The country is there and the status is a success, but without a region
                       // the answer is still treated as a failure and nothing of it is kept.
                       p.Http().Serve("/json/", Testing::LoopbackHttpServer::Response::Ok(
                                                    R"({"status":"success","countryCode":"DE","continentCode":"EU"})"));
                   },
                   true}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// A service that never answers once kept the request running for the whole run.
TEST_F(GeoLocationTest, AServiceThatNeverAnswersIsGivenUpAfterThirtySeconds) {
    // Only the first request stalls, which is why the last call of this test gets a real location.
    peer.Apply("fault /json/ stall 1");
    Ask();
    // The frames below pass much faster than real time, so the request must have reached the peer
    // before they start counting.
    ASSERT_TRUE(peer.Http().WaitForRequests("/json/", 1));
    RunFrames(40, Frame);
    EXPECT_EQ(heard, (std::vector<LocationData>{{"US", std::nullopt, "", false}})) << "the caller waited its 4 s";
    EXPECT_TRUE(GeoLocation::IsRequesting());
    // 40 and 265 frames of 0.1 s make 30.5 s, just past the limit of 30 s.
    RunFrames(265, Frame);
    EXPECT_FALSE(GeoLocation::IsRequesting()) << "30 s on the engine's clock";
    EXPECT_EQ(console.Matching("OSTREL/CLOUD: Failed to get geolocation").size(), 1u);
    Ask();
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard.back(), (LocationData{"DE", "EU", "BY", true})) << "the next call asked again";
}

// A key or an endpoint that must be refused. An empty baseUrl keeps the loopback peer, and error
// is a piece of the console line that must appear.
struct RefusalCase {
    const char* name;
    const char* baseUrl;
    const char* key;
    const char* error;
};
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class GeoLocationRefusalTest : public GeoLocationTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(GeoLocationRefusalTest, AnUnsafeKeyOrEndpointSendsNothing) {
    const RefusalCase& c = GetParam();
    if (*c.baseUrl) Platform::PeerEndpoints::SetBaseUrl(c.baseUrl);
    WriteKey(c.key);
    Ask();
    EXPECT_FALSE(GeoLocation::IsRequesting()) << "the refusal ends the request at once";
    RunFrames(1, Frame);
    // The refused caller still gets its answer, within one frame, and does not wait for its
    // time-out.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(Requests(), 0u);
    EXPECT_EQ(console.Matching(c.error).size(), 1u);
    // Not even the refusal may write an address that holds the key.
    EXPECT_TRUE(console.Matching("key=").empty());
}

// The first two cases spoil only the key and the other three only the endpoint, so each refusal
// has a single possible cause. A loopback host does not help when the scheme is another one.
INSTANTIATE_TEST_SUITE_P(
    Refusals, GeoLocationRefusalTest,
    ::testing::Values(RefusalCase{"KeyWithAnAmpersand", "", "abc&fields=1", "geolocation key"},
                      RefusalCase{"KeyWithABlank", "", "abc def", "geolocation key"},
                      RefusalCase{"PlainHttpToAnotherHost", "http://geo.example.com", Key.c_str(), "is refused"},
                      RefusalCase{"AnotherScheme", "ftp://127.0.0.1:21", Key.c_str(), "is refused"},
                      RefusalCase{"APathAfterTheHost", "https://geo.example.com/x?y", Key.c_str(), "is refused"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(GeoLocationTest, ProxyAndMobileFlagsAreOneRequestEachSharedByTheirCallers) {
    peer.Set("geo-proxy", "true");
    std::vector<std::string> answers;
    // The two proxy callers share one request while it runs; the mobile question needs its own.
    // Three answers therefore come from two requests.
    GeoLocation::IsUsingProxyAsync([&](bool proxy) { answers.push_back(std::string("proxy ") + (proxy ? "yes" : "no")); });
    GeoLocation::IsUsingProxyAsync([&](bool proxy) { answers.push_back(std::string("proxy ") + (proxy ? "yes" : "no")); });
    GeoLocation::IsUsingMobileDataAsync([&](bool mobile) { answers.push_back(std::string("mobile ") + (mobile ? "yes" : "no")); });
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(Requests(), 2u);
    // Which of the two requests arrives first is not fixed, so the masks are compared without
    // order, and the answers are sorted for the same reason.
    std::multiset<std::string> masks;
    for (const auto& request : peer.Http().Requests()) masks.insert(request.query.find("fields")->second);
    EXPECT_EQ(masks, (std::multiset<std::string>{"131072", "65536"}));
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"mobile no", "proxy yes", "proxy yes"}));

    // The failure line below shows that the earlier mobile answer was not reused: the peer was
    // asked again, and the failed request still answers its caller, with false.
    peer.Apply("fault /json/ error");
    GeoLocation::IsUsingMobileDataAsync([&](bool mobile) { answers.push_back(std::string("mobile ") + (mobile ? "yes" : "no")); });
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 4; }));
    EXPECT_EQ(answers.back(), "mobile no");
    EXPECT_EQ(console.Matching("OSTREL/CLOUD: Failed to get mobile status").size(), 1u);
}

}  // namespace
}  // namespace SdkTests
