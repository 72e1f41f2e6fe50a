#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/SdkTest.h"
#include "sdk/core/Log.h"
#include "sdk/monetization/BottomArea.h"
#include "platform/object/Exceptions.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Monetization::BottomArea;

// While no bottom area exists.
class BottomAreaTest : public SdkTest {
protected:
    void TearDown() override {
        BottomArea::ResetForTests();
        SdkTest::TearDown();
    }

    BottomArea::AreaListener Hearing(const std::string& name) {
        return BottomArea::AreaListener(name, [this, name](float safe, float banner) {
            heard.push_back(name + " " + std::to_string(safe) + " " + std::to_string(banner));
        });
    }

    std::vector<std::string> heard;
};

TEST_F(BottomAreaTest, TriggeringVisibilityCallsThePlainListenersEachAloneWithNothing) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    BottomArea::AddListener(BottomArea::AreaListener("Fails", [](float, float) { throw std::runtime_error("no"); }));
    BottomArea::AddListener(Hearing("plain"));
    BottomArea::AddPersistentListener(Hearing("persistent"));
    BottomArea::AreaListener removed = Hearing("removed");
    BottomArea::AddListener(removed);
    BottomArea::RemoveListener(removed);
    BottomArea::TriggerVisibilityChanged();
    EXPECT_EQ(heard, (std::vector<std::string>{"plain 0.000000 0.000000"}));
    EXPECT_EQ(console.WithFirstLine("TriggerVisibilityChanged").size(), 1u);
    EXPECT_EQ(console.WithFirstLine("OSTREL/EXEC: Fails method is broken.").size(), 1u);
    EXPECT_EQ(BottomArea::RelativeSafeHeight(), 0);
}

TEST_F(BottomAreaTest, CloseButtonListenersNeedTheArea) {
    EXPECT_THROW(BottomArea::AddCloseButtonListener(Platform::Action("Close", [] {})), Platform::NullReferenceException);
    EXPECT_THROW(BottomArea::RemoveCloseButtonListener(Platform::Action("Close", [] {})),
                 Platform::NullReferenceException);
}

}  // namespace
}  // namespace SdkTests
