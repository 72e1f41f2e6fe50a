/*
 * Checks that markers are counted by the text of their names: a literal and a string built at run
 * time raise the same count, and a name nobody added reads zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/profiling/Profiler.h"

namespace {

TEST(Profiler, CountsEachMarkerByName) {
    const long before = Platform::Profiler::MarkerCount("Test.a");
    Platform::Profiler::AddMarker("Test.a");
    Platform::Profiler::AddMarker(std::string("Test.") + "a");
    Platform::Profiler::AddMarker("Test.b");
    EXPECT_EQ(Platform::Profiler::MarkerCount("Test.a"), before + 2);
    EXPECT_EQ(Platform::Profiler::MarkerCount("Test.b"), 1);
    EXPECT_EQ(Platform::Profiler::MarkerCount("Test.never"), 0);
}

}  // namespace
