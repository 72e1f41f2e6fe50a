// The SDK's clock: the NTP exchange with the peer server's time route on loopback, the anchor it
// gives, the developer shift and the callers that wait for a request.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/lang/TimeSpan.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/core/Log.h"
#include "sdk/gamedata/DateTimeAPI.h"
#include "support/PeerServer.h"

namespace SdkTests {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::PlayerPrefs;
using Platform::TimeSpan;
using Velmo::Ostrel::GameData::DateTimeAPI;

// Ten such frames make a second of engine time, so a one-second wait is still open after nine of
// them (0.9 s) and over after twelve (1.2 s).
constexpr double Frame = 0.1;

DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0) {
    return DateTime(year, month, day, hour, minute, second, millisecond, DateTimeKind::Utc);
}

// An answer whose transmit time holds these two fields.
std::array<std::uint8_t, 48> Answer(std::uint32_t seconds, std::uint32_t fraction) {
    std::array<std::uint8_t, 48> bytes{};
    // In NTP's first byte 0x1C is binary 00 011 100: no leap warning, version 3, mode 4 for a
    // server. With stratum 2 in the next byte, neither the mode check nor the stratum check has
    // cause to refuse the answer.
    bytes[0] = 0x1C;
    bytes[1] = 2;
    for (int i = 0; i < 4; ++i) {
        // Both fields go out in network byte order, whatever the host's own: 0x11223344 is shifted
        // by 24, 16, 8 and 0 and lands as 11 22 33 44 in bytes 40 to 43.
        bytes[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        bytes[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    return bytes;
}

TEST(DateTimeAPIParse, TheTransmitTimeIsReadInWholeMillisecondsAndItsEra) {
    struct Case {
        std::uint32_t seconds, fraction;
        DateTime expected;
    };
    // The top bit of the seconds picks the era. From 0x80000000 up they count from 1900, below
    // that from 2036-02-07 06:28:16, so the first row is the earliest moment that can be read. In
    // the last row 2,073,600 s are exactly 24 days, which leads from 7 February over the leap day
    // to 2 March.
    const Case cases[] = {
        {0x8000'0000u, 0x8000'0000u, Utc(1968, 1, 20, 3, 14, 8, 500)},  // half the fraction range: 500 ms
        {3'913'056'000u, 0, Utc(2024, 1, 1)},
        {3'913'056'000u, 0xFFFF'FFFFu, Utc(2024, 1, 1, 0, 0, 0, 999)},   // truncated, never rounded up
        {0xFFFF'FFFFu, 0, Utc(2036, 2, 7, 6, 28, 15)},
        // From 2036-02-07 the seconds start again from 0: the era after the first.
        {0, 0, Utc(2036, 2, 7, 6, 28, 16)},
        {2'073'600u, 0, Utc(2036, 3, 2, 6, 28, 16)},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTimeAPI::ParseNetworkTime(Answer(c.seconds, c.fraction));
        ASSERT_TRUE(parsed.has_value()) << c.seconds;
        // The texts end at the millisecond and carry no kind, which is why the kind has a check of
        // its own.
        EXPECT_EQ(parsed->ToString("yyyy-MM-dd HH:mm:ss.fff"), c.expected.ToString("yyyy-MM-dd HH:mm:ss.fff")) << c.seconds;
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
    }
    const auto bytes = Answer(3'913'056'000u, 0);
    // One byte short of the 48 that hold the whole transmit time: the parser must refuse it and
    // not read past the end.
    EXPECT_FALSE(DateTimeAPI::ParseNetworkTime(std::span(bytes).first(47)).has_value());
    EXPECT_EQ(DateTimeAPI::SwapEndianness(0x1122'3344u), 0x4433'2211u);
}

// Runs the clock against a time server on loopback. A test either calls Exchange, which blocks and
// hands back the result and errors directly, or writes the server list with DeployServers and
// drives the public calls with RunUntil.
class DateTimeAPITest : public SdkTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = SdkTest::MakeOptions();
        // Deployment settings come before the shipped ones.
        options.deploymentResourcesPath = TempDir() / "deployment";
        // An ofstream creates no folders, so without this the file DeployServers writes would
        // never appear.
        std::filesystem::create_directories(options.deploymentResourcesPath / "Config");
        return options;
    }
    void SetUp() override {
        SdkTest::SetUp();
        // Stops the test here if the time route has a problem, before a later failure could be
        // taken for one of the clock's.
        ASSERT_EQ(peer.Time().Problem(), "");
        peer.Set("time", "2027-01-01T00:00:00Z");
        // The tests count the success line and the failure line, so the rate must let both
        // through.
        Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
    }
    void TearDown() override {
        // Keeps the servers one test deployed from reaching the next.
        Platform::PeerEndpoints::ResetForTests();
        SdkTest::TearDown();
    }
    std::string PeerHost() const { return "127.0.0.1:" + std::to_string(peer.Port()); }
    // The servers of the deployment setting.
    void DeployServers(const std::vector<std::string>& servers) const {
        // Joins the names into the body of a JSON array: a and b become "a", "b". Nothing is
        // escaped, so a name must hold no quote or backslash. The file is replaced as a whole, and
        // the tests write it before their first request.
        std::string list;
        for (const std::string& server : servers) list += (list.empty() ? "\"" : ", \"") + server + "\"";
        std::ofstream(TempDir() / "deployment" / "Config" / "PeerEndpoints.json", std::ios::trunc)
            << "{\"time\": [" << list << "]}";
    }
    // Frames until the condition holds, while the worker's exchange takes wall time.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 10) {
        // The limit is wall time, while each pass moves the engine on by 0.1 s and sleeps only
        // about a millisecond. Engine time therefore runs far ahead: a 60 s wait in frames can be
        // over after 600 passes, little more than half a second. The condition is asked again at
        // the end, so it must be free of side effects.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            RunFrames(1, Frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // The exchange with these servers on this thread; the error slots filled.
    std::optional<DateTime> Exchange(const std::vector<std::string>& servers, int budget = DateTimeAPI::TIMEOUT) {
        // One empty slot per server, in the same order. The results of the previous exchange are
        // lost here, so they have to be checked before the next call.
        errors.assign(servers.size(), std::string());
        return DateTimeAPI::GetNetworkTimeAsync(servers, errors, budget);
    }

    Spyglade::Tools::PeerServer peer;
    std::vector<std::string> errors;
};

TEST_F(DateTimeAPITest, TheExchangeReadsThePeersClockAndTellsEachRefusedAnswer) {
    const auto time = Exchange({PeerHost()});
    ASSERT_TRUE(time.has_value());
    // The peer's clock may move on between setting and answering, hence a range from the set time
    // to five seconds later.
    EXPECT_LT((*time - Utc(2027, 1, 1)).Ticks(), TimeSpan::FromSeconds(5).Ticks());
    EXPECT_GE(*time, Utc(2027, 1, 1));
    EXPECT_EQ(errors, std::vector<std::string>{""});
    EXPECT_EQ(peer.Time().RequestCount(), 1u);

    struct Case {
        const char* fault;
        const char* error;
    };
    // A fault stays set until the next one replaces it. Each answer breaks one rule: mode 3 is a
    // client's, stratum 0 is no usable source, and the last is too small to hold the fields.
    for (const Case& c : {Case{"client-mode", "Invalid mode in response: 3"}, Case{"stratum0", "Invalid server stratum: 0"},
                          Case{"short", "Invalid response size"}}) {
        peer.Set("time-fault", c.fault);
        EXPECT_FALSE(Exchange({PeerHost()}).has_value()) << c.fault;
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
    }

    peer.Set("time-fault", "after-2036");
    // This date is 1,963,904 s into the second era. Counted from 1900 the same seconds would give
    // 23 January 1900.
    EXPECT_EQ(Exchange({PeerHost()}), Utc(2036, 3, 1)) << "past the end of the first era, not 1900";
}

TEST_F(DateTimeAPITest, AFailingServerGivesWayToTheNextInOrder) {
    // Addresses, so that nothing asks a name server.
    const auto time = Exchange({"[::1]:9", "127.0.0.1:9", PeerHost()});
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(errors[0], "No IPv4 address found for server");
    // The wording of this error may differ between systems, so only its presence is checked.
    EXPECT_NE(errors[1], "") << "nothing listens there";
    EXPECT_EQ(errors[2], "");
    // Ports end at 65535, so this one is refused with a reason of its own.
    EXPECT_FALSE(Exchange({"127.0.0.1:99999"}).has_value());
    EXPECT_EQ(errors, std::vector<std::string>{"Invalid server port: 99999"});
}

TEST_F(DateTimeAPITest, ASilentServerIsLeftAfterItsShareOfTheBudgetAtLeastASecond) {
    peer.Set("time-fault", "silent");
    const auto start = std::chrono::steady_clock::now();
    // A budget of 600 ms for a single server would be a share of 600 ms; the floor of one second
    // must win. The lower bound of 0.99 leaves room for a timer that fires slightly early, the
    // upper one for a slow machine.
    EXPECT_FALSE(Exchange({PeerHost()}, 600).has_value());
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(errors, std::vector<std::string>{"Request timed out"});
    EXPECT_GE(waited, 0.99);
    EXPECT_LT(waited, 5.0);
}

TEST_F(DateTimeAPITest, InitAnchorsTheClockToThePeerAndTheShiftMovesOnlyThatClock) {
    // The shift is stored as text in milliseconds: 86,400,000 is 24 hours.
    PlayerPrefs::SetString(DateTimeAPI::TIME_TRAVEL_KEY, "86400000");
    DeployServers({PeerHost()});
    DateTimeAPI::Init();
    // Init only starts the request and returns, so the state before the answer can be seen here.
    // The shift is loaded already but not yet applied.
    EXPECT_TRUE(DateTimeAPI::IsRequesting());
    EXPECT_FALSE(DateTimeAPI::IsServerBased());
    EXPECT_EQ(DateTimeAPI::TimeTravelled(), TimeSpan::FromHours(24));
    const TimeSpan deviceDifference = DateTimeAPI::UtcNow() - DateTime::UtcNow();
    EXPECT_LT(std::abs(deviceDifference.Ticks()), TimeSpan::FromSeconds(1).Ticks()) << "the device's clock, no shift";

    ASSERT_TRUE(RunUntil([] { return !DateTimeAPI::IsRequesting(); }));
    ASSERT_TRUE(DateTimeAPI::IsServerBased());
    // The peer's 1 January plus the stored 24 hours gives 2 January. The 30 s allow for the engine
    // time that RunUntil's frames add.
    const TimeSpan ahead = DateTimeAPI::UtcNow() - Utc(2027, 1, 2);
    EXPECT_GE(ahead.Ticks(), 0);
    EXPECT_LT(ahead.Ticks(), TimeSpan::FromSeconds(30).Ticks());
    EXPECT_EQ(DateTimeAPI::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeAPI::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTimeAPI::Now().ToUniversalTime().Ticks() / TimeSpan::TicksPerSecond,
              DateTimeAPI::UtcNow().Ticks() / TimeSpan::TicksPerSecond);
    EXPECT_EQ(DateTimeAPI::Today(), DateTimeAPI::Now().Date());
    EXPECT_EQ(Lines("CLOUD").size(), 1u);
    // The log names the server's time without the shift: 1 January, although UtcNow already says
    // the 2nd.
    EXPECT_EQ(Lines("CLOUD").at(0).rfind("Server time (UTC) fetched successfully: 01/01/2027 00:00:", 0), 0u)
        << Lines("CLOUD").at(0);

    // The anchor runs on with the realtime clock.
    const DateTime before = DateTimeAPI::UtcNow();
    RunFrames(10, 1.0);
    EXPECT_EQ((DateTimeAPI::UtcNow() - before).Ticks() / TimeSpan::TicksPerSecond, 10);

    // A shift adds to the one in force: 24 h - 48 h = -24 h, which is stored at once as
    // -86,400,000. The clock then stands a day before the peer's, on 31 December.
    DateTimeAPI::TimeTravel(TimeSpan::FromHours(-48));
    EXPECT_EQ(PlayerPrefs::GetString(DateTimeAPI::TIME_TRAVEL_KEY), "-86400000");
    EXPECT_LT((DateTimeAPI::UtcNow() - Utc(2026, 12, 31)).Ticks(), TimeSpan::FromSeconds(60).Ticks());

    std::vector<int> heard;
    // The callback has to run before the call returns, since no frame follows in which it could be
    // heard.
    DateTimeAPI::RequestDateTimeInfoAsync([&] { heard.push_back(1); });
    EXPECT_EQ(heard.size(), 1u) << "server based already: at once";
    EXPECT_FALSE(DateTimeAPI::IsRequesting());
    EXPECT_EQ(peer.Time().RequestCount(), 1u);
}

TEST_F(DateTimeAPITest, AllServersFailingLeaveTheDeviceClockAndListEveryReason) {
    // The first server fails on its address alone and the second on its answer, so the log must
    // gather reasons of two different origins.
    DeployServers({"[::1]", PeerHost()});
    peer.Set("time-fault", "stratum0");
    PlayerPrefs::SetString(DateTimeAPI::TIME_TRAVEL_KEY, "86400000");
    DateTimeAPI::Init();
    ASSERT_TRUE(RunUntil([] { return !DateTimeAPI::IsRequesting(); }));
    EXPECT_FALSE(DateTimeAPI::IsServerBased());
    const TimeSpan difference = DateTimeAPI::Now() - DateTime::Now();
    EXPECT_LT(std::abs(difference.Ticks()), TimeSpan::FromSeconds(1).Ticks()) << "the shift moves only a server clock";
    const auto lines = console.Matching("Failed to get server time");
    ASSERT_EQ(lines.size(), 1u);
    const std::string& text = lines.at(0).text;
    EXPECT_NE(text.find("\n[::1]: No IPv4 address found for server"), std::string::npos) << text;
    EXPECT_NE(text.find("\n" + PeerHost() + ": Invalid server stratum: 0"), std::string::npos) << text;
    EXPECT_EQ(text.find("Main error"), std::string::npos);

    // Below Warning nothing is said.
    DateTimeAPI::ResetForTests();
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    DateTimeAPI::Init();
    ASSERT_TRUE(RunUntil([] { return !DateTimeAPI::IsRequesting(); }));
    // The console still holds the line of the first round, so a count of one means the second
    // round added none.
    EXPECT_EQ(console.Matching("Failed to get server time").size(), 1u);
}

TEST_F(DateTimeAPITest, AWaitingCallerHearsTheEndOfTheRequestOrItsTimeOut) {
    DeployServers({PeerHost()});
    // With no network the request stays open for as long as the test needs, which lets the
    // caller's time-out come first.
    Engine().SetReachable(false);
    int heard = 0;
    DateTimeAPI::RequestDateTimeInfoAsync([&] { ++heard; }, 1);
    EXPECT_TRUE(DateTimeAPI::IsRequesting()) << "waiting for the network";
    RunFrames(9, Frame);
    EXPECT_EQ(heard, 0);
    RunFrames(3, Frame);
    EXPECT_EQ(heard, 1) << "after a second of unscaled frames";
    // The time-out ends only that caller's wait; the request itself goes on and later callers join
    // it.
    EXPECT_TRUE(DateTimeAPI::IsRequesting());

    DateTimeAPI::RequestDateTimeInfoAsync();
    DateTimeAPI::RequestDateTimeInfoAsync([&] { ++heard; }, 60);
    Engine().SetReachable(true);
    ASSERT_TRUE(RunUntil([&] { return heard == 2; }));
    EXPECT_TRUE(DateTimeAPI::IsServerBased());
    EXPECT_EQ(peer.Time().RequestCount(), 1u) << "one request for every caller";
}

TEST_F(DateTimeAPITest, AStoredShiftThatIsNoNumberFailsTheStepAndAsksNothing) {
    DeployServers({PeerHost()});
    PlayerPrefs::SetString(DateTimeAPI::TIME_TRAVEL_KEY, "one day");
    // The servers are valid, so the missing request comes from the failed reading of the shift,
    // which has to happen before anything is asked. The shift is left at zero.
    EXPECT_ANY_THROW(DateTimeAPI::Init());
    EXPECT_FALSE(DateTimeAPI::IsRequesting());
    EXPECT_EQ(DateTimeAPI::TimeTravelled(), TimeSpan());
}

}  // namespace
}  // namespace SdkTests
