/*
 * Sets and reads a file's last write time, compares a fresh write with the system clock, and
 * checks the error for a missing file. A separate test pins down which characters a file name may
 * not contain on this platform. The time tests share one small file that is created anew for each
 * of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/io/File.h"
#include "platform/io/Path.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/object/Exceptions.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::IO::File;

class FileTimesTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        file = TempDir() / "picture.png";
        std::ofstream(file) << "x";
    }
    fs::path file;
};

TEST_F(FileTimesTest, ASetLastWriteTimeReadsBackAsUtcToTheTick) {
    // Before and after 1970, and one with a fraction of a second.
    for (const DateTime& time : {DateTime(2026, 12, 27, 10, 30, 15, 0, DateTimeKind::Utc),
                                 DateTime(1969, 7, 20, 20, 17, 40, 0, DateTimeKind::Utc),
                                 DateTime(DateTime(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).Ticks() + 1'234'567,
                                          DateTimeKind::Utc)}) {
        // Ticks are compared because a formatted or rounded time would hide a loss. The last value
        // adds 1'234'567 ticks, whose final digits vanish if a step on the way rounds to something
        // coarser. The 1969 value is negative when counted from 1970.
        File::SetLastWriteTimeUtc(file, time);
        const DateTime read = File::GetLastWriteTimeUtc(file);
        EXPECT_EQ(read.Ticks(), time.Ticks()) << time.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
        EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
    }
}

TEST_F(FileTimesTest, AFreshWriteIsDatedNowByTheSystemsClock) {
    File::WriteAllBytes(file, "new");
    // The cast makes the division keep fractions. The difference may have either sign, since a
    // file system's time stamps can lag a little behind the clock, hence the absolute value and
    // the wide margin.
    const double seconds = static_cast<double>(File::GetLastWriteTimeUtc(file).Ticks() -
                                               Platform::WallClock::SystemUtcTicks()) / DateTime::TicksPerSecond;
    EXPECT_LT(std::abs(seconds), 60.0);
}

TEST_F(FileTimesTest, AMissingFileThrowsAnIOExceptionNamingIt) {
    try {
        File::GetLastWriteTimeUtc(TempDir() / "missing.png");
        // Without this the test would pass when nothing is thrown, as the check sits in the
        // handler.
        FAIL() << "no exception";
    } catch (const Platform::IOException& e) {
        EXPECT_NE(std::string(e.what()).find("missing.png"), std::string::npos);
    }
    EXPECT_THROW(File::SetLastWriteTimeUtc(TempDir() / "missing.png", DateTime::UtcNow()), Platform::IOException);
}

TEST(PathTest, TheDevicesInvalidFileNameCharactersAreTheSeparatorAndNul) {
    const std::string_view invalid = Platform::IO::Path::GetInvalidFileNameChars();
    // The view has to carry its length, because one character is NUL and would end a C string. Two
    // characters with both found leaves no room for others.
    EXPECT_EQ(invalid.size(), 2u);
    EXPECT_NE(invalid.find('/'), std::string_view::npos);
    EXPECT_NE(invalid.find('\0'), std::string_view::npos);
}

}  // namespace
