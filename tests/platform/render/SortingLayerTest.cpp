/*
 * Checks the static list of sorting layers, which SetLayers replaces as a whole. A layer's id is a
 * fixed label, while its value is its place in the list counted from Default, so reordering
 * changes values and not ids. SetUp installs four layers before each test, and TearDown puts the
 * lone Default back because the list outlives the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/render/SortingLayer.h"

namespace {

using Platform::SortingLayer;

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const SortingLayer& layer : SortingLayer::Layers()) names.push_back(layer.Name());
    return names;
}

class SortingLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SortingLayer::SetLayers({{"Background", 7}, {"Default", 0}, {"Level_Map", 11}, {"Level_Item", 3}});
    }
    void TearDown() override { SortingLayer::SetLayers({{"Default", 0}}); }
};

// Default is second in the list, so Background gets 0 - 1 = -1 and Level_Item, fourth, gets 3 - 1
// = 2.
TEST_F(SortingLayerTest, LooksLayersUpByNameAndByIdWithValuesCountedFromDefault) {
    struct Case {
        const char* name;
        int id;
        int value;
    };
    const std::vector<Case> cases{
        {"Background", 7, -1},
        {"Default", 0, 0},
        {"Level_Map", 11, 1},
        {"Level_Item", 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SortingLayer::NameToID(c.name), c.id);
        EXPECT_EQ(SortingLayer::IDToName(c.id), c.name);
        EXPECT_TRUE(SortingLayer::IsValid(c.id));
        EXPECT_EQ(SortingLayer::GetLayerValueFromID(c.id), c.value);
        EXPECT_EQ(SortingLayer::GetLayerValueFromName(c.name), c.value);
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"Background", "Default", "Level_Map", "Level_Item"}));
    EXPECT_EQ(SortingLayer::Layers().back().Value(), 2);
}

TEST_F(SortingLayerTest, UnknownNamesAndIdsReadAsTheDefaultLayer) {
    EXPECT_EQ(SortingLayer::NameToID("Level_Shadow"), 0);
    EXPECT_EQ(SortingLayer::NameToID("level_map"), 0) << "names are matched exactly";
    EXPECT_EQ(SortingLayer::IDToName(99), "");
    // An unknown id reads as value 0, just as Default does, so IsValid is what tells them apart.
    EXPECT_FALSE(SortingLayer::IsValid(99));
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(99), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Level_Shadow"), 0);
}

TEST_F(SortingLayerTest, AnIdStaysWithItsLayerWhenTheListIsReordered) {
    SortingLayer::SetLayers({{"Level_Item", 3}, {"Default", 0}, {"Background", 7}});
    EXPECT_EQ(SortingLayer::NameToID("Level_Item"), 3);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(3), -1);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(7), 1);
    EXPECT_FALSE(SortingLayer::IsValid(11)) << "a layer left out of the new list is gone";
}

TEST_F(SortingLayerTest, RefusesAListItCouldNotLookUpAndKeepsTheOldOne) {
    // Among the faults are a missing Default, a Default whose id is not 0, one id or name used
    // twice, and an empty list.
    const std::vector<std::vector<SortingLayer>> refused{
        {{"Level_Map", 11}},
        {{"Default", 4}},
        {{"Default", 0}, {"Main", 0}},
        {{"Default", 0}, {"Level_Map", 1}, {"Level_Map", 2}},
        {{"Default", 0}, {"", 5}},
        {},
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_THROW(SortingLayer::SetLayers(refused[i]), Platform::ArgumentException) << "list " << i;
        // Read after each refusal, so a list that was partly taken over would be caught at once.
        EXPECT_EQ(Names(), (std::vector<std::string>{"Background", "Default", "Level_Map", "Level_Item"}));
    }
}

}  // namespace
