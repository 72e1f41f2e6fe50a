/*
 * Checks that StaticOrDynamic reads either a fixed value or the current answer of a provider
 * through the same Value call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kivo/core/types/StaticOrDynamic.h"

namespace {

using Kivo::Core::Types::StaticOrDynamic;

// The parameter type lets a plain int convert implicitly at the call, as in Read(5).
int Read(const StaticOrDynamic<int>& value) { return value.Value(); }

TEST(StaticOrDynamicTest, FixedValueReadsAsItself) {
    EXPECT_EQ(Read(5), 5);
    EXPECT_EQ(StaticOrDynamic<std::string>(std::string("pos")).Value(), "pos");
}

TEST(StaticOrDynamicTest, ProviderIsAskedOnEveryReadWithoutCaching) {
    int calls = 0;
    // The counter rises before the multiplication, so successive reads give 10, 20 and 30; a
    // cached answer would repeat 10.
    StaticOrDynamic<int> value([&calls]() { return ++calls * 10; });
    EXPECT_EQ(value.Value(), 10);
    EXPECT_EQ(value.Value(), 20);
    EXPECT_EQ(value.Value(), 30);
    EXPECT_EQ(calls, 3);
}

TEST(StaticOrDynamicTest, EmptyProviderReadsAsTheDefault) {
    StaticOrDynamic<int> value(StaticOrDynamic<int>::Provider{});
    EXPECT_EQ(value.Value(), 0);
}

TEST(StaticOrDynamicTest, CallableIsAProviderEvenWhereItWouldConvertToTheValueType) {
    bool answer = false;
    StaticOrDynamic<bool> value = [&answer]() { return answer; };
    EXPECT_FALSE(value.Value());
    answer = true;
    EXPECT_TRUE(value.Value());
    // A captureless lambda can become a function pointer, which converts to true as a bool.
    // Reading false shows the lambda was called instead.
    StaticOrDynamic<bool> captureless = []() { return false; };
    EXPECT_FALSE(captureless.Value());
}

}  // namespace
