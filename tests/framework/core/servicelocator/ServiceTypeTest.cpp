/*
 * Pins the text form and the equality of the value that pairs a TypeId with an optional text id,
 * and checks that equal values hash alike. Two empty tag types stand in for registered services,
 * so no bus or locator is needed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/core/servicelocator/ServiceType.h"

namespace FrameworkTests::Keys {
// Declared outside the unnamed namespace, so the qualified name the text form is compared with has
// just these two namespaces.
struct Board {};
struct Piece {};
}  // namespace FrameworkTests::Keys

namespace FrameworkTests {
namespace {

using Velmo::Tamber::ServiceLocator::ServiceType;
using Velmo::Tamber::ServiceLocator::TypeId;

TEST(ServiceTypeTest, TextIsTheFullNameWithTheIdInParentheses) {
    EXPECT_EQ(ServiceType::Of<Keys::Board>().ToString(), "FrameworkTests.Keys.Board");
    EXPECT_EQ(ServiceType::Of<Keys::Board>("left").ToString(), "FrameworkTests.Keys.Board (left)");
    EXPECT_EQ(ServiceType::Of<Keys::Board>("").ToString(), "FrameworkTests.Keys.Board ()");
    // A default TypeId prints as (None), and the id still follows it.
    EXPECT_EQ(ServiceType(TypeId(), "left").ToString(), "(None) (left)");
    EXPECT_EQ(ServiceType().ToString(), "(None)");
}

TEST(ServiceTypeTest, TheDefaultIdEqualsOnlyTheDefaultId) {
    struct Case {
        ServiceType a, b;
        bool equal;
    };
    const Case cases[] = {
        {ServiceType::Of<Keys::Board>(), ServiceType::Of<Keys::Board>(), true},
        {ServiceType::Of<Keys::Board>("x"), ServiceType::Of<Keys::Board>("x"), true},
        {ServiceType::Of<Keys::Board>(), ServiceType::Of<Keys::Board>(""), false},
        {ServiceType::Of<Keys::Board>("x"), ServiceType::Of<Keys::Board>("X"), false},
        {ServiceType::Of<Keys::Board>(), ServiceType::Of<Keys::Piece>(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToString() << " / " << c.b.ToString();
        // Hashes are compared for equal pairs alone, since unequal values may collide
        // legitimately.
        if (c.equal) EXPECT_EQ(std::hash<ServiceType>()(c.a), std::hash<ServiceType>()(c.b));
    }
}

}  // namespace
}  // namespace FrameworkTests
