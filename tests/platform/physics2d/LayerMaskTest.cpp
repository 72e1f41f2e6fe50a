/*
 * Checks the translation between layer names, layer numbers and bit masks, including unknown names
 * and numbers outside 0 to 31. Layer names are static state shared by the tests of the process, so
 * the fixture names two layers before each test and takes the names back afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/physics2d/LayerMask.h"

namespace {

using Platform::LayerMask;

class LayerMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        LayerMask::SetLayerName(8, "Item");
        LayerMask::SetLayerName(31, "Top");
    }
    void TearDown() override {
        LayerMask::SetLayerName(8, "");
        LayerMask::SetLayerName(31, "");
    }
};

TEST_F(LayerMaskTest, NamesMapToLayersAndMasksAndBack) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Item"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("item"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    EXPECT_EQ(LayerMask::LayerToName(8), "Item");
    EXPECT_EQ(LayerMask::LayerToName(9), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");

    EXPECT_EQ(LayerMask::GetMask({"Item"}), 1 << 8);
    // Layer 0 gives bit 1 and layer 8 gives 256, together 257. The unknown name adds no bit and
    // raises no error.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Item", "Missing"}), 1 | 1 << 8);
    EXPECT_EQ(LayerMask::GetMask({"Top"}), static_cast<int>(0x80000000u)) << "the last layer is the sign bit";
    EXPECT_EQ(LayerMask::GetMask({}), 0);
}

TEST_F(LayerMaskTest, AMaskHoldsOnlyLayersZeroToThirtyOne) {
    LayerMask mask = LayerMask::GetMask({"Item", "Top"});
    EXPECT_TRUE(mask.Contains(8));
    EXPECT_TRUE(mask.Contains(31));
    EXPECT_FALSE(mask.Contains(0));
    // A mask of -1 has its 32 bits set, yet numbers outside the range must still be refused.
    // Shifting an int by 32 or by -1 is undefined in C++, so the range has to be tested first.
    EXPECT_FALSE(LayerMask(-1).Contains(32));
    EXPECT_FALSE(LayerMask(-1).Contains(-1));
    EXPECT_THROW(LayerMask::SetLayerName(32, "Nope"), Platform::ArgumentException);
    EXPECT_THROW(LayerMask::SetLayerName(-1, "Nope"), Platform::ArgumentException);
}

}  // namespace
