/*
 * Takes a container through JSON and back, checking that its main value sits under the key
 * "_Main".
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "kivo/core/tools/AlternativesContainer.h"

namespace {

using Kivo::Core::Tools::AlternativesContainer;

TEST(AlternativesContainerTest, StoresTheMainValueUnderItsDesignerName) {
    AlternativesContainer<std::string> container{"main"};
    EXPECT_EQ(container.Value(), "main");
    nlohmann::json json = container;
    EXPECT_EQ(json.dump(), R"({"_Main":"main"})");
    EXPECT_EQ(json.get<AlternativesContainer<std::string>>().Value(), "main");
    // A missing key leaves the value-initialised default, 0 for an int, whereas JSON that isn't an
    // object throws.
    EXPECT_EQ(nlohmann::json::parse("{}").get<AlternativesContainer<int>>().Value(), 0);
    EXPECT_THROW(nlohmann::json::parse("[1]").get<AlternativesContainer<int>>(), nlohmann::json::type_error);
}

}  // namespace
