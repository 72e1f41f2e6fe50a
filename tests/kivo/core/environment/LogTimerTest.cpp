/*
 * Checks the line a timer logs when it is disposed or destroyed, using a clock the test moves by
 * hand. Since no real time is involved, the expected milliseconds are exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../logging/LoggingTestSupport.h"
#include "kivo/core/environment/LogTimer.h"

namespace {

using Kivo::Core::Environment::LogTimer;
using Testing::ConsoleCapture;

class LogTimerTest : public Testing::PlatformTest {
protected:
    // Moves the engine's manual clock without running a frame.
    void Advance(double seconds) { Engine().Manual()->Advance(seconds); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& message : console.Messages()) lines.push_back(message.text);
        return lines;
    }
    ConsoleCapture console;
};

TEST_F(LogTimerTest, DisposingLogsTheWholeMillisecondsAndTheSecondsWithTwoDecimals) {
    struct Case {
        double seconds;
        const char* expected;
    };
    // Milliseconds are cut off while seconds are rounded: 59.9996 s is 59999.6 ms and prints as
    // 59999 ms, yet as 60.00 s.
    const Case cases[] = {
        {1.234, "load - 1234 ms (1.23 s)"},
        {0.0004, "load - 0 ms (0.00 s)"},
        {2.0, "load - 2000 ms (2.00 s)"},
        {59.9996, "load - 59999 ms (60.00 s)"},
    };
    for (const Case& c : cases) {
        RunFrames(3);  // the timer starts at whatever the clock reads
        LogTimer timer("load");
        Advance(c.seconds);
        timer.Dispose();
        // The console collects lines over all rows, so only the newest belongs to this one.
        EXPECT_EQ(Lines().back(), c.expected);
    }
}

TEST_F(LogTimerTest, WithoutAMessageItSaysOperationTook) {
    LogTimer timer;
    Advance(0.5);
    timer.Dispose();
    EXPECT_EQ(Lines(), std::vector<std::string>{"Operation took 500 ms (0.50 s)"});
}

// The first timer logs 0 ms because it is disposed before the clock moves, and its second disposal
// adds nothing. The other starts after that second has passed, so its destructor reports just 250
// ms.
TEST_F(LogTimerTest, ItLogsOnceWhetherDisposedTwiceOrLeftToGoAway) {
    {
        LogTimer disposedTwice("twice");
        disposedTwice.Dispose();
        Advance(1);
        disposedTwice.Dispose();
        LogTimer leftAlone("scope");
        Advance(0.25);
    }
    EXPECT_EQ(Lines(), (std::vector<std::string>{"twice - 0 ms (0.00 s)", "scope - 250 ms (0.25 s)"}));
}

}  // namespace
