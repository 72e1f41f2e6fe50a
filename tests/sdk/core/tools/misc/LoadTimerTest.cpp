/*
 * Checks the duration that LoadTimer reports by advancing the engine clock in frames and reading
 * the value back from the one load_time event the simulated analytics vendor recorded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sdk/SdkTest.h"
#include "sdk/core/tools/misc/LoadTimer.h"
#include "sdk/gamedata/Analytics.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Runtime::Tools::Misc::LoadTimer;

class LoadTimerTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Velmo::Ostrel::GameData::Analytics::Init();
    }
    double RecordedDuration() {
        RunFrames(1);  // the vendor becomes ready and the queued event goes out
        std::vector<nlohmann::json> loads;
        for (const nlohmann::json& call : VendorCalls("analytics"))
            if (call.value("name", "") == "load_time") loads.push_back(call);
        EXPECT_EQ(loads.size(), 1u);
        // EXPECT_EQ does not leave the helper, so this return guards loads[0].
        if (loads.size() != 1u) return -1;
        return loads[0]["parameters"]["dur"].get<double>();
    }
};

TEST_F(LoadTimerTest, SendsTheRealtimeFromStartToStop) {
    RunFrames(2, 0.5);
    LoadTimer::Start();
    // Only these frames count: 3 * 0.25 = 0.75; the 1.0 s before Start stays out.
    RunFrames(3, 0.25);
    LoadTimer::Stop();
    EXPECT_DOUBLE_EQ(RecordedDuration(), 0.75);
}

TEST_F(LoadTimerTest, WithoutAStartItSendsTheTimeSinceStartUp) {
    RunFrames(4, 0.5);
    LoadTimer::Stop();
    EXPECT_DOUBLE_EQ(RecordedDuration(), 2.0);
}

}  // namespace
}  // namespace SdkTests
