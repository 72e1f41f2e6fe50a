/*
 * Checks the text DebugUtilities gives for values of many kinds. Ranges appear in square brackets
 * and maps in braces, with optional parentheses around items and a delimiter of choice, while
 * strings, pointers, optionals and describable objects each have their own form. A missing value
 * reads as "null" when passed directly but as empty text as an item of a range. The last test
 * covers the caller line, which is put together from a member, a path and a line number.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kivo/core/logging/IDebugDescription.h"
#include "kivo/core/tools/OrderedDictionary.h"
#include "kivo/core/utilities/DebugUtilities.h"

namespace {

using Kivo::Core::Utilities::DebugUtilities;

// Supplies its own text, and is passed by reference, by pointer and as a range item to show that
// it is used in each case.
struct Described : Kivo::Core::Logging::IDebugDescription {
    std::string GetDebugDescription() const override { return "described"; }
};

// Has no text form of its own, so its description has to fall back on the type name.
struct Opaque {};

TEST(DebugUtilitiesTest, RangesAreBracketed) {
    EXPECT_EQ(DebugUtilities::DebugDescription(std::vector<int>{1, 2, 3}), "[1, 2, 3]");
    EXPECT_EQ(DebugUtilities::DebugDescription(std::vector<int>{}), "[]");
    // std::vector<bool> yields proxy objects instead of bool references; they must still read as
    // True and False.
    EXPECT_EQ(DebugUtilities::DebugDescription(std::vector<bool>{true, false}), "[True, False]");
    EXPECT_EQ(DebugUtilities::DebugDescription(std::vector<std::string>{"a", "b"}, true), "[(a), (b)]");
    EXPECT_EQ(DebugUtilities::DebugDescription(std::vector<int>{1, 2}, false, " | "), "[1 | 2]");
}

// The trailing delimiter is cut only from texts longer than 2 characters, counted in UTF-16 code
// units rather than bytes.
TEST(DebugUtilitiesTest, TheTrailingDelimiterStaysOnShortTexts) {
    // The empty item plus ", " is 2 characters long, which is not more than 2, so the delimiter
    // stays.
    EXPECT_EQ(DebugUtilities::DebugDescription(std::vector<std::string>{""}), "[, ]");
    EXPECT_EQ(DebugUtilities::DebugDescription(std::vector<std::string>{""}, false, "\u2014"), "[\u2014]");
    // Two em dashes are 2 UTF-16 units but 6 bytes in UTF-8; counting bytes would cut the last
    // one. Likewise the accented letter with its semicolon below is 2 units but 3 bytes.
    EXPECT_EQ(DebugUtilities::DebugDescription(std::vector<std::string>{"", ""}, false, "\u2014"), "[\u2014\u2014]");
    EXPECT_EQ(DebugUtilities::DebugDescription(std::vector<std::string>{"\u00e9"}, false, ";"), "[\u00e9;]");
}

TEST(DebugUtilitiesTest, MapsAreBraced) {
    const std::map<std::string, int> map{{"a", 1}};
    EXPECT_EQ(DebugUtilities::DebugDescription(map), "{a: 1}");
    EXPECT_EQ(DebugUtilities::DebugDescription(map, true), "{(a): (1)}");
    EXPECT_EQ(DebugUtilities::DebugDescription(std::map<int, int>{{1, 2}, {3, 4}}), "{1: 2, 3: 4}");
    EXPECT_EQ(DebugUtilities::DebugDescription(std::map<int, int>{}), "{}");
    Kivo::Core::Tools::OrderedDictionary<std::string, std::string> ordered;
    // Added against alphabetical order on purpose, since a sorted map would put alpha first.
    ordered.Add("zeta", "1");
    ordered.Add("alpha", "2");
    EXPECT_EQ(DebugUtilities::DebugDescription(ordered, false, ", "), "{zeta: 1, alpha: 2}") << "in the order added";
}

TEST(DebugUtilitiesTest, TextsDescriptionsAndMissingValues) {
    const Described described;
    const Described* none = nullptr;
    const char* noText = nullptr;
    // A string is also a range of characters, but it must come back unchanged and not bracketed
    // letter by letter.
    EXPECT_EQ(DebugUtilities::DebugDescription(std::string("[x]")), "[x]");
    EXPECT_EQ(DebugUtilities::DebugDescription("literal"), "literal");
    // A null C string must be caught before its text is read.
    EXPECT_EQ(DebugUtilities::DebugDescription(noText), "null");
    EXPECT_EQ(DebugUtilities::DebugDescription(described), "described");
    EXPECT_EQ(DebugUtilities::DebugDescription(&described), "described");
    EXPECT_EQ(DebugUtilities::DebugDescription(none), "null");
    EXPECT_EQ(DebugUtilities::DebugDescription(std::optional<int>()), "null");
    EXPECT_EQ(DebugUtilities::DebugDescription(std::optional<int>(4)), "4");
    EXPECT_EQ(DebugUtilities::DebugDescription(std::make_shared<int>(5)), "5");
    EXPECT_EQ(DebugUtilities::DebugDescription(nullptr), "null");
    EXPECT_EQ(DebugUtilities::DebugDescription(2.5), "2.5");
    EXPECT_EQ(DebugUtilities::DebugDescription(true), "True");
}

TEST(DebugUtilitiesTest, ItemsReadAsTheirOwnTextForm) {
    std::vector<const Described*> items{nullptr, nullptr};
    // Two empty items give ", , ", which is 4 characters long, so the last delimiter is cut and ",
    // " remains. With parentheses on, a null item is spelt out as null.
    EXPECT_EQ(DebugUtilities::DebugDescription(items), "[, ]");
    EXPECT_EQ(DebugUtilities::DebugDescription(items, true), "[(null), (null)]");
    EXPECT_EQ(DebugUtilities::DebugDescription(std::vector<Described>(2)), "[described, described]");
    // The text before cutting is "1, , "; dropping the last delimiter leaves "1, " inside the
    // brackets.
    EXPECT_EQ(DebugUtilities::DebugDescription(std::vector<std::optional<int>>{1, std::nullopt}), "[1, ]");
    EXPECT_NE(DebugUtilities::DebugDescription(std::vector<Opaque>(1)).find("Opaque"), std::string::npos);
}

TEST(DebugUtilitiesTest, FormatCallerInfo) {
    EXPECT_EQ(DebugUtilities::FormatCallerInfo("Initialize", "Core/Logging/LogListener.cs", 176),
              "Initialize @ Core/Logging/LogListener.cs:176");
    // Without arguments the texts are empty and the number is 0, leaving just the separators.
    EXPECT_EQ(DebugUtilities::FormatCallerInfo(), " @ :0");
}

}  // namespace
