// The engine's network time: SNTP replies, the signed offset record and the clock verdicts, against
// the peer server's time route.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <thread>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "kivo/core/networking/LocalTimeVerifier.h"
#include "kivo/core/networking/SignedTimeOffsetStore.h"
#include "kivo/core/networking/SntpClient.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "platform/io/Base64.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ConsoleCapture.h"
#include "support/PeerServer.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Networking::LocalTimeVerifier;
using Kivo::Core::Networking::SignedTimeOffsetStore;
using Kivo::Core::Networking::SntpClient;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::PlayerPrefs;
using Status = LocalTimeVerifier::VerificationStatus;

// SNTP counts seconds from 1 January 1900, so this is the wire value of 2024-01-01 00:00:00 UTC:
// the Unix time 1,704,067,200 plus the 2,208,988,800 seconds between 1900 and 1970.
constexpr std::uint32_t Seconds2024 = 3'913'056'000u;

// A server's reply: leap, version, mode in byte 0, the stratum, the transmit time.
std::array<std::uint8_t, 48> Reply(std::uint32_t seconds, std::uint32_t fraction, std::uint8_t first = 0x1C,
                                   std::uint8_t stratum = 2) {
    // Zero-filled, so a byte that isn't set below reads as zero. The default first byte 0x1C is 00
    // 011 100 in bits: no leap warning, version 3, mode 4 for a server.
    std::array<std::uint8_t, 48> reply{};
    reply[0] = first;
    reply[1] = stratum;
    // The transmit timestamp takes bytes 40 to 47, seconds first and then the fraction. The shifts
    // 24, 16, 8 and 0 put the highest byte first, whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i) {
        reply[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        reply[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    return reply;
}

// Turns the outcome into text, so that one table can hold refusals and an accepted reply alike.
// The received count is passed apart from the buffer, which lets a full 48-byte array stand for a
// datagram that was cut short.
std::string Failure(std::span<const std::uint8_t> reply, std::size_t received) {
    try {
        SntpClient::ReadReply(reply, received);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "accepted";
}

// The fraction counts units of 1/2^32 second: 0x80000000 is a half, hence .500, and 0x40000000 a
// quarter, hence .250. The largest fraction is the edge case: it lies just under a whole second,
// and rounding instead of truncating would carry it into 00:00:01.000.
TEST(SntpReplyTest, TheTransmitTimeIsReadBigEndianWithTruncatedMilliseconds) {
    const struct {
        std::uint32_t seconds, fraction;
        const char* time;
    } cases[] = {
        {Seconds2024, 0x8000'0000u, "2024-01-01 00:00:00.500"},
        {Seconds2024, 0, "2024-01-01 00:00:00.000"},
        {Seconds2024, 0xFFFF'FFFFu, "2024-01-01 00:00:00.999"},
        {Seconds2024 + 61, 0x4000'0000u, "2024-01-01 00:01:01.250"},
    };
    for (const auto& c : cases) {
        const auto reply = Reply(c.seconds, c.fraction);
        EXPECT_EQ(SntpClient::ReadReply(reply, 48).UtcDateTime().ToString("yyyy-MM-dd HH:mm:ss.fff"), c.time)
            << c.seconds << " " << c.fraction;
    }
    // 0x1B is 00 011 011 in bits: version 3 as in the replies above, but mode 3, which marks a
    // client.
    EXPECT_EQ(SntpClient::Request()[0], 0x1B);
}

// Each refused row spoils one property of a good reply, so the message shows which check caught
// it. In bits, 0x1B has mode 3, 0x14 is 00 010 100 with version 2, and 0xDC is 11 011 100, whose
// leap value 3 means an unsynchronised clock. Strata 0 and 16 lie just outside the usable 1 to 15.
TEST(SntpReplyTest, OnlyAWholeSynchronisedServersReplyWithATimeCounts) {
    const struct {
        std::array<std::uint8_t, 48> reply;
        std::size_t received;
        const char* failure;
    } cases[] = {
        {Reply(Seconds2024, 0), 40, "Incomplete SNTP packet (40/48 bytes)"},
        {Reply(Seconds2024, 0, 0x1B), 48, "Not a server's SNTP reply (mode 3)"},
        {Reply(Seconds2024, 0, 0x14), 48, "Unsupported SNTP version 2"},
        {Reply(Seconds2024, 0, 0xDC), 48, "The SNTP server is not synchronised"},
        {Reply(Seconds2024, 0, 0x1C, 0), 48, "Unusable SNTP stratum 0"},
        {Reply(Seconds2024, 0, 0x1C, 16), 48, "Unusable SNTP stratum 16"},
        {Reply(0, 0), 48, "The SNTP reply has no transmit time"},
        {Reply(Seconds2024, 0, 0x24), 48, "accepted"},  // version 4
    };
    for (const auto& c : cases) EXPECT_EQ(Failure(c.reply, c.received), c.failure) << c.failure;
}

class NetworkTimeTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so a peer that couldn't open
        // its time route is reported here and not as a puzzling clock verdict later.
        ASSERT_EQ(peer.Time().Problem(), "");
        // The device clock starts at midnight on the same day that PeerAhead uses, so the peer's
        // time of day in seconds is the offset a query should measure.
        Platform::WallClock::SetManualStart(DateTime(2027, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    }
    std::string PeerAddress() const { return "127.0.0.1"; }
    // The port comes from the running peer, so queries go to the local test server and not to the
    // standard SNTP port.
    SntpClient Client(std::vector<std::string> servers) const {
        return SntpClient(std::move(servers), static_cast<std::uint16_t>(peer.Port()));
    }
    // The peer's clock that many seconds ahead of the device's.
    void PeerAhead(int seconds) {
        // 71 seconds become 1 minute and 11 seconds, sent as 00:01:11, and 3600 become 01:00:00.
        // The date is fixed, so the argument must be at least 0 and less than 86,400.
        const int minutes = seconds / 60, rest = seconds % 60;
        peer.Set("time", fmt::format("2027-01-01T{:02}:{:02}:{:02}Z", minutes / 60, minutes % 60, rest));
    }
    void StoreRecord(std::int64_t offset, std::int64_t deviceTime) { SignedTimeOffsetStore::Save(offset, deviceTime); }
    // Reads through the same signature check as the engine, so a returned offset also shows that
    // the record is intact. The expectations don't stop the test: after a failed load the caller
    // goes on with whatever TryLoad left in the offset.
    std::int64_t StoredOffset() {
        bool exists = false;
        std::int64_t offset = 0, time = 0;
        EXPECT_TRUE(SignedTimeOffsetStore::TryLoad(exists, offset, time).IsSuccess());
        EXPECT_TRUE(exists);
        return offset;
    }

    // gtest builds a new fixture for each test, so the peer's request count and the captured
    // console lines start afresh and can be compared with exact numbers.
    Spyglade::Tools::PeerServer peer;
    Testing::ConsoleCapture console;
};

TEST_F(NetworkTimeTest, AFailedLookupGivesWayToAWorkingAddress) {
    PeerAhead(0);
    // The first name can't be looked up, so the client has to log that and go on to the second
    // entry instead of giving up.
    const SntpClient client = Client({"", PeerAddress()});
    const Platform::DateTimeOffset time = client.TryGetNetworkTime();
    EXPECT_EQ(time.ToUnixTimeSeconds(), Platform::DateTimeOffset(DateTime(2027, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)).ToUnixTimeSeconds());
    EXPECT_EQ(console.Matching("SNTP query failed for server '': DNS lookup failed for ''. Retrying").size(), 1u);
    // The pattern stops after the address, so it would catch a failure of the working server for
    // any reason.
    EXPECT_EQ(console.Matching("SNTP query failed for server '" + PeerAddress()).size(), 0u);
}

TEST_F(NetworkTimeTest, EveryFailingServerEndsInTheEmptyTime) {
    const struct {
        const char* fault;
        const char* error;
    } cases[] = {
        {"short", "Incomplete SNTP packet (40/48 bytes)"},
        {"zero", "The SNTP reply has no transmit time"},
        {"client-mode", "Not a server's SNTP reply (mode 3)"},
        {"stratum0", "Unusable SNTP stratum 0"},
    };
    for (const auto& c : cases) {
        peer.Set("time-fault", c.fault);
        // Cleared for each fault, because the captured lines would otherwise add up and the count
        // of one would no longer belong to this row.
        console.Clear();
        EXPECT_TRUE(SntpClient::IsEmpty(Client({PeerAddress()}).TryGetNetworkTime())) << c.fault;
        EXPECT_EQ(console.Matching(std::string(c.error) + ". Retrying").size(), 1u) << c.fault;
    }
    console.Clear();
    // With no server to ask, the result is the same empty time but the message differs, so the log
    // still tells a missing configuration from a failed query.
    EXPECT_TRUE(SntpClient::IsEmpty(Client({}).TryGetNetworkTime()));
    EXPECT_EQ(console.Matching("No SNTP servers provided.").size(), 1u);
}

TEST_F(NetworkTimeTest, TheAsyncQueryAnswersOnTheMainThread) {
    PeerAhead(5);
    // The client is a temporary that is destroyed at the end of this statement, while the query
    // may still be running, so the pending work can't depend on that object.
    Platform::Task<Platform::DateTimeOffset> query = Client({PeerAddress()}).TryGetNetworkTimeAsync();
    // Frames have to be run for the answer to arrive on the main thread, and the short sleep gives
    // the network real time to reply. The limit of 2000 rounds ends the wait if no answer comes,
    // and the assertion below then fails instead of the test hanging.
    for (int i = 0; i < 2000 && !query.IsCompleted(); ++i) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(query.IsCompleted());
    EXPECT_FALSE(SntpClient::IsEmpty(query.GetResult()));
}

TEST_F(NetworkTimeTest, TheRecordReadsBackAndAChangedOneIsDeleted) {
    StoreRecord(-42, 1'800'000'000);
    bool exists = false;
    std::int64_t offset = 0, time = 0;
    ASSERT_TRUE(SignedTimeOffsetStore::TryLoad(exists, offset, time).IsSuccess());
    EXPECT_TRUE(exists);
    EXPECT_EQ(offset, -42);
    EXPECT_EQ(time, 1'800'000'000);
    struct stat key {};
    ASSERT_EQ(::stat(SignedTimeOffsetStore::KeyPath().c_str(), &key), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: read and write
    // for the owner, nothing for group or others.
    EXPECT_EQ(key.st_mode & 0777, 0600u) << "the key is the owner's alone";

    std::string signature = Platform::IO::Base64::Decode(PlayerPrefs::GetString(SignedTimeOffsetStore::SIG_KEY));
    // Flips a single bit in the decoded bytes. The signature keeps its length and is still valid
    // Base64, so only the comparison of contents can refuse it.
    signature[5] = static_cast<char>(signature[5] ^ 1);
    PlayerPrefs::SetString(SignedTimeOffsetStore::SIG_KEY, Platform::IO::Base64::Encode(signature));
    const Kivo::Core::Types::Result<> load = SignedTimeOffsetStore::TryLoad(exists, offset, time);
    ASSERT_FALSE(load.IsSuccess());
    // The outer message says only that loading failed, and the cause is nested inside it. Both
    // levels are checked, because the verifier logs the outer text.
    try {
        std::rethrow_exception(load.ExceptionOrNull());
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Failed to load or verify signed time offset data");
        try {
            // Returns normally when nothing is nested, and the line after it then records the
            // missing reason as a failure.
            std::rethrow_if_nested(e);
            ADD_FAILURE() << "no reason inside";
        } catch (const std::exception& reason) {
            EXPECT_STREQ(reason.what(), "HMAC mismatch");
        }
    }
    // Both entries must go: the next load then finds no record, which is a success with exists set
    // to false, rather than the same mismatch again.
    EXPECT_FALSE(PlayerPrefs::HasKey(SignedTimeOffsetStore::DATA_KEY));
    EXPECT_FALSE(PlayerPrefs::HasKey(SignedTimeOffsetStore::SIG_KEY));
}

TEST_F(NetworkTimeTest, AnIncompleteRecordIsMissingAndOneThatDoesNotParseIsDeleted) {
    // Only the data entry: no record, nothing deleted.
    StoreRecord(1, 2);
    PlayerPrefs::DeleteKey(SignedTimeOffsetStore::SIG_KEY);
    // Starts from true and 7 so that the checks below show TryLoad overwriting its outputs even
    // when it finds no record.
    bool exists = true;
    std::int64_t offset = 7, time = 7;
    EXPECT_TRUE(SignedTimeOffsetStore::TryLoad(exists, offset, time).IsSuccess());
    EXPECT_FALSE(exists);
    EXPECT_EQ(offset, 0);
    EXPECT_TRUE(PlayerPrefs::HasKey(SignedTimeOffsetStore::DATA_KEY));

    // Without this install's key no record can be trusted: it counts as missing.
    StoreRecord(1, 2);
    std::filesystem::remove(SignedTimeOffsetStore::KeyPath());
    EXPECT_TRUE(SignedTimeOffsetStore::TryLoad(exists, offset, time).IsSuccess());
    EXPECT_FALSE(exists);

    // Well signed payloads that are not "<offset>:<time>".
    StoreRecord(1, 2);
    // Read only after the save above, since the previous step removed the key file and saving has
    // to create one again. Signing with any other key would end in a mismatch before the payload
    // is parsed.
    std::ifstream keyFile(SignedTimeOffsetStore::KeyPath(), std::ios::binary);
    const std::string key((std::istreambuf_iterator<char>(keyFile)), std::istreambuf_iterator<char>());
    // The signatures are right, so it is the parser that refuses these: a missing or extra part, a
    // letter, a space, a part without digits, a double sign, and a number beyond the 64-bit range,
    // which ends near 9.22e18.
    for (const char* payload : {"1", "1:2:3", "a:2", "1: 2", "1:", "+-1:2", "99999999999999999999:1", ""}) {
        // Both entries are written anew in each round, because the refusal in the round before
        // deleted the record.
        PlayerPrefs::SetString(SignedTimeOffsetStore::DATA_KEY, Platform::IO::Base64::Encode(payload));
        PlayerPrefs::SetString(SignedTimeOffsetStore::SIG_KEY,
                               Platform::IO::Base64::Encode(SignedTimeOffsetStore::Sign(key, payload)));
        EXPECT_FALSE(SignedTimeOffsetStore::TryLoad(exists, offset, time).IsSuccess()) << payload;
        EXPECT_FALSE(PlayerPrefs::HasKey(SignedTimeOffsetStore::DATA_KEY)) << payload;
    }
    // One sign before each number is allowed: "+5:-6" gives the offset 5 and the time -6, whereas
    // "+-1:2" was refused above.
    PlayerPrefs::SetString(SignedTimeOffsetStore::DATA_KEY, Platform::IO::Base64::Encode("+5:-6"));
    PlayerPrefs::SetString(SignedTimeOffsetStore::SIG_KEY,
                           Platform::IO::Base64::Encode(SignedTimeOffsetStore::Sign(key, "+5:-6")));
    ASSERT_TRUE(SignedTimeOffsetStore::TryLoad(exists, offset, time).IsSuccess());
    EXPECT_EQ(offset, 5);
    EXPECT_EQ(time, -6);
}

// A difference in the first or last byte, or in length, makes the values unequal. A missing value
// equals nothing, not even another missing one, so two absent signatures can't pass as a match.
TEST(SignedTimeOffsetStoreTest, FixedTimeEqualsNeedsBothAndEveryByte) {
    using Bytes = std::optional<std::string_view>;
    const struct {
        Bytes a, b;
        bool equal;
    } cases[] = {
        {"abc", "abc", true}, {"abc", "abd", false}, {"xbc", "abc", false}, {"abc", "ab", false},
        {"", "", true},       {std::nullopt, "a", false}, {"a", std::nullopt, false}, {std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignedTimeOffsetStore::FixedTimeEquals(c.a, c.b), c.equal) << c.a.value_or("<none>") << c.b.value_or("<none>");
}

TEST_F(NetworkTimeTest, TheClockIsVerifiedWithinAMinuteOfTheStoredOffset) {
    const std::int64_t now = Kivo::Core::Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc();
    // The verdict compares the measured offset with the stored 10. A peer 70 seconds ahead differs
    // by 60, which still passes, and one 71 ahead differs by 61, which doesn't. The difference of
    // 100 is between the device times: now and the record's now - 100.
    StoreRecord(10, now - 100);
    PeerAhead(70);
    LocalTimeVerifier::VerificationResult result = LocalTimeVerifier::Verify(Client({PeerAddress()}), true);
    EXPECT_EQ(result.Status, Status::Verified);
    EXPECT_EQ(result.LocalTime, now);
    EXPECT_EQ(result.Difference(), 100);
    EXPECT_EQ(StoredOffset(), 10) << "the stored offset stays";

    PeerAhead(71);
    result = LocalTimeVerifier::Verify(Client({PeerAddress()}), true);
    EXPECT_EQ(result.Status, Status::Inconsistent);
    // An inconsistent check replaces the stored offset, unlike the verified one above, so later
    // checks are measured against 71.
    EXPECT_EQ(StoredOffset(), 71);
}

// Without a record there is nothing to compare with, so the first measurement counts as verified
// and becomes the reference. The second check then measures 3600 against 3600.
TEST_F(NetworkTimeTest, AFirstCheckStoresTheMeasuredOffset) {
    PeerAhead(3600);
    EXPECT_EQ(LocalTimeVerifier::Verify(Client({PeerAddress()}), true).Status, Status::Verified);
    EXPECT_EQ(StoredOffset(), 3600) << "so that the next check of a clock an hour off is not inconsistent";
    EXPECT_EQ(LocalTimeVerifier::Verify(Client({PeerAddress()}), true).Status, Status::Verified);
}

TEST_F(NetworkTimeTest, WithoutAnAnswerOrWithATamperedRecordTheClockIsNotVerified) {
    StoreRecord(10, 5);
    // With false no request goes out, as the count below shows, yet the result still carries the
    // device time 5 from the stored record.
    LocalTimeVerifier::VerificationResult result = LocalTimeVerifier::Verify(Client({PeerAddress()}), false);
    EXPECT_EQ(result.Status, Status::CantVerify);
    EXPECT_EQ(result.PreviousLocalTime, 5);
    EXPECT_EQ(peer.Time().RequestCount(), 0u);

    peer.Set("time-fault", "zero");
    EXPECT_EQ(LocalTimeVerifier::Verify(Client({PeerAddress()}), true).Status, Status::CantVerify);
    EXPECT_EQ(peer.Time().RequestCount(), 3u) << "asked three times";
    EXPECT_EQ(console.Matching("Failed to verify local time. SNTP query returned empty value.").size(), 1u);
    EXPECT_EQ(StoredOffset(), 10) << "a reply without a time stores nothing";

    // The peer answers properly again, so the verdict below can come only from the record.
    peer.Set("time-fault", "none");
    // Only the data changes while the signature still belongs to "10:5", so loading ends in a
    // mismatch. The previous time is then reported as 0, although the altered text holds a 5.
    PlayerPrefs::SetString(SignedTimeOffsetStore::DATA_KEY, Platform::IO::Base64::Encode("999:5"));
    result = LocalTimeVerifier::Verify(Client({PeerAddress()}), true);
    EXPECT_EQ(result.Status, Status::FraudDetection);
    EXPECT_EQ(result.PreviousLocalTime, 0);
    EXPECT_EQ(console.Matching("Failed to load current offset: Failed to load or verify signed time offset data").size(), 1u);
    EXPECT_FALSE(PlayerPrefs::HasKey(SignedTimeOffsetStore::DATA_KEY));
}

// The offset 25 is kept and only the record's time moves from 1 to now. No client is passed in, so
// the refresh works from the stored record alone.
TEST_F(NetworkTimeTest, RefreshStoresTheOffsetWithTheDeviceTimeNow) {
    StoreRecord(25, 1);
    LocalTimeVerifier::RefreshVerifiedData();
    bool exists = false;
    std::int64_t offset = 0, time = 0;
    ASSERT_TRUE(SignedTimeOffsetStore::TryLoad(exists, offset, time).IsSuccess());
    EXPECT_EQ(offset, 25);
    EXPECT_EQ(time, Kivo::Core::Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc());
}

}  // namespace
