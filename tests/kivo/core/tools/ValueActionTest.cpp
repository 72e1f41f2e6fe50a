/*
 * Covers a value bound to a callback: executing it, comparing it and hashing it. A callback can
 * come from a free function, an object with a member function, a lambda or a std::function, and
 * its equality rests on the function and target it calls. ValueAction adds the value to that
 * comparison, which is how the events find the entry to remove.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kivo/core/tools/ValueAction.h"
#include "platform/object/Exceptions.h"

namespace {

using Kivo::Core::Tools::ValueAction;
using Kivo::Core::Tools::ValueCallback;

// Shared by the free functions, which have no object to record into; a test that reads it clears
// it first.
std::vector<int> freeCalls;
void First(int v) { freeCalls.push_back(v); }
// The negated value tells a call of this function from one of First.
void Second(int v) { freeCalls.push_back(-v); }

struct Owner {
    std::vector<int> calls;
    void On(int v) { calls.push_back(v); }
    void Other(int v) { calls.push_back(-v); }
};

TEST(ValueActionTest, ExecuteCallsTheCallbackWithTheValue) {
    freeCalls.clear();
    ValueAction<int>(3, &First).Execute();
    Owner owner;
    ValueAction<int>(4, {&owner, &Owner::On}).Execute();
    std::vector<std::string> seen;
    ValueAction<std::string>("x", [&seen](std::string v) { seen.push_back(v); }).Execute();
    ValueAction<int>(5, nullptr).Execute();  // an absent callback does nothing
    EXPECT_EQ(freeCalls, std::vector<int>{3});
    EXPECT_EQ(owner.calls, std::vector<int>{4});
    EXPECT_EQ(seen, std::vector<std::string>{"x"});
}

TEST(ValueActionTest, CallbacksAreEqualWhenTheyCallTheSameFunctionOnTheSameTarget) {
    Owner a, b;
    auto lambda = [&a](int v) { a.On(v); };
    // Copies of this callback keep one target and are equal, whereas converting the lambda twice
    // gives two targets that are not. A lambda without captures can turn into a plain function
    // pointer, so two conversions of it do compare equal.
    ValueCallback<int> kept(lambda);
    auto plain = [](int) {};
    struct Case {
        const char* name;
        ValueCallback<int> left, right;
        bool equal;
    } cases[] = {
        {"SameFunction", &First, &First, true},
        {"OtherFunction", &First, &Second, false},
        {"SameOwnerAndMember", {&a, &Owner::On}, {&a, &Owner::On}, true},
        {"OtherOwner", {&a, &Owner::On}, {&b, &Owner::On}, false},
        {"OtherMember", {&a, &Owner::On}, {&a, &Owner::Other}, false},
        {"CopiesOfOneCallable", kept, kept, true},
        {"TwoCallablesFromOneLambda", lambda, lambda, false},
        {"LambdaWithoutCapturesIsItsFunction", plain, plain, true},
        {"BothAbsent", nullptr, ValueCallback<int>(), true},
        {"EmptyStdFunctionIsAbsent", std::function<void(int)>(), nullptr, true},
        {"AbsentAndPresent", nullptr, &First, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
        // Hashes are compared for equal pairs alone, since unequal ones may share a hash.
        if (c.equal) {
            EXPECT_EQ(c.left.GetHashCode(), c.right.GetHashCode()) << c.name;
        }
    }
}

TEST(ValueActionTest, ValueActionsAreEqualByValueAndCallback) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    auto onFloat = [](float) {};
    EXPECT_TRUE(ValueAction<int>(1, &First).Equals(ValueAction<int>(1, &First)));
    EXPECT_FALSE(ValueAction<int>(1, &First).Equals(ValueAction<int>(2, &First)));
    EXPECT_FALSE(ValueAction<int>(1, &First).Equals(ValueAction<int>(1, &Second)));
    // NaN equals itself here, unlike with ==; otherwise an action holding NaN could not be found
    // again.
    EXPECT_TRUE(ValueAction<float>(NaN, onFloat).Equals(ValueAction<float>(NaN, onFloat)));
    // 0.0f and -0.0f compare equal, so their hashes have to agree even though their bits differ.
    EXPECT_EQ(ValueAction<float>(0.0f, onFloat).GetHashCode(), ValueAction<float>(-0.0f, onFloat).GetHashCode());
    EXPECT_FALSE(ValueAction<int>(1, &First).Equals(std::string("1")));
    EXPECT_EQ(ValueAction<int>(1, &First).GetHashCode(), ValueAction<int>(1, &First).GetHashCode());
}

TEST(ValueActionTest, MisuseOfCallbacksIsACatchableError) {
    Owner* none = nullptr;
    EXPECT_THROW(ValueCallback<int>(none, &Owner::On), Platform::ArgumentException);
    // Calling an absent callback directly throws, whereas Execute skips it.
    EXPECT_THROW(ValueCallback<int>()(1), Platform::NullReferenceException);
}

}  // namespace
