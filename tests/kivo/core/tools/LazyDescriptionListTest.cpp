#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kivo/core/tools/LazyDescriptionList.h"
#include "platform/object/Exceptions.h"

namespace {

using Kivo::Core::Tools::LazyDescriptionList;

// Counts how often the list asks for an item's text.
struct CountingDescription {
    int* calls;
    std::optional<std::string> operator()(const std::string& item) const {
        ++*calls;
        return item;
    }
};

TEST(LazyDescriptionListTest, FrontInsertionsListNewestFirstAndBuildOncePerChange) {
    int calls = 0;
    LazyDescriptionList<std::string> list(CountingDescription{&calls});
    list.Insert(0, "x");
    list.Insert(0, "y");
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.Description(), R"(["y","x"])");
    EXPECT_EQ(list.Description(), R"(["y","x"])");
    EXPECT_EQ(calls, 2) << "a second read must use the cached text";

    list.Insert(2, "z");
    EXPECT_EQ(list.Description(), R"(["y","x","z"])");
    EXPECT_EQ(calls, 5) << "an insertion drops the cached text";

    list.RemoveLast();
    EXPECT_EQ(list.Description(), R"(["y","x"])");
}

TEST(LazyDescriptionListTest, WithoutATextAnItemStandsAsItsOwnJsonText) {
    LazyDescriptionList<int> noFunction;
    noFunction.Insert(0, 5);
    EXPECT_EQ(noFunction.Description(), R"(["5"])");

    LazyDescriptionList<std::string> nullText([](const std::string&) { return std::optional<std::string>(); });
    nullText.Insert(0, "a\"b");
    EXPECT_EQ(nullText.Description(), R"(["\"a\\\"b\""])");
}

TEST(LazyDescriptionListTest, EmptyListIsAnEmptyArray) {
    LazyDescriptionList<std::string> list;
    EXPECT_EQ(list.Description(), "[]");
    list.RemoveLast();
    EXPECT_EQ(list.Count(), 0u);
}

TEST(LazyDescriptionListTest, IndexPastTheEndIsRefused) {
    LazyDescriptionList<std::string> list;
    EXPECT_THROW(list.Insert(1, "x"), Platform::ArgumentException);
    EXPECT_EQ(list.Count(), 0u);
}

TEST(LazyDescriptionListTest, InvalidUtf8DoesNotBreakTheDescription) {
    LazyDescriptionList<std::string> list([](const std::string& item) { return std::optional<std::string>(item); });
    list.Insert(0, std::string("a\xff"));
    EXPECT_EQ(list.Description(), "[\"a\xef\xbf\xbd\"]");
}

}  // namespace
