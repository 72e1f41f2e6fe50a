#include <gtest/gtest.h>

#include <string>

#include "kivo/core/tools/OwnedValue.h"
#include "platform/object/Exceptions.h"

namespace {

using Kivo::Core::Tools::OwnedValue;

// Base 0; A sets 5, B sets 7, A sets 9.
class OwnedValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        value.SetValue(&a, 5);
        EXPECT_EQ(value.Value(), 5);
        value.SetValue(&b, 7);
        EXPECT_EQ(value.Value(), 7);
        value.SetValue(&a, 9);
        EXPECT_EQ(value.Value(), 9) << "the newest SetValue is in force whatever the owner's position";
    }
    int a = 0, b = 0, c = 0;
    OwnedValue<int> value{0};
};

TEST_F(OwnedValueTest, WithdrawingTheLaterOwnerLeavesTheEarlierOwnersNewValue) {
    value.UnsetValue(&b);
    EXPECT_EQ(value.Value(), 9);
    value.UnsetValue(&a);
    EXPECT_EQ(value.Value(), 0);
}

TEST_F(OwnedValueTest, OwnersKeepThePositionOfTheirFirstSet) {
    value.UnsetValue(&a);
    EXPECT_EQ(value.Value(), 7);
}

TEST_F(OwnedValueTest, WithdrawingAnOwnerWithoutAValueRecomputesFromTheLastOwner) {
    value.UnsetValue(&c);
    EXPECT_EQ(value.Value(), 7);
}

TEST_F(OwnedValueTest, AnOwnerThatReturnsGoesToTheEnd) {
    value.UnsetValue(&a);
    value.SetValue(&a, 1);
    value.UnsetValue(&c);
    EXPECT_EQ(value.Value(), 1);
}

TEST_F(OwnedValueTest, CopiesShareTheOwnersButKeepTheirOwnValueInForce) {
    OwnedValue<int> copy = value;
    copy.SetValue(&c, 3);
    EXPECT_EQ(value.Value(), 9);
    value.UnsetValue(&a);
    EXPECT_EQ(value.Value(), 3) << "the copy's owner is in the shared dictionary";
}

TEST(OwnedValueDefaultTest, ADefaultValueHasNoOwnersAndRefusesChanges) {
    OwnedValue<std::string> value;
    int owner = 0;
    EXPECT_EQ(value.Value(), "");
    EXPECT_THROW(value.SetValue(&owner, "x"), Platform::NullReferenceException);
    EXPECT_THROW(value.UnsetValue(&owner), Platform::NullReferenceException);
}

// Owners compared by their own equality rather than identity.
TEST(OwnedValueOwnerEqualityTest, EqualOwnersShareOneEntry) {
    OwnedValue<int, std::string> value(0);
    value.SetValue(std::string("menu"), 1);
    value.SetValue(std::string("popup"), 2);
    value.SetValue(std::string("menu"), 3);
    value.UnsetValue(std::string("menu"));
    EXPECT_EQ(value.Value(), 2);
}

}  // namespace
