/*
 * Checks OptionalReference, an optional around a shared pointer, in memory and through JSON.
 * Presence is stored as a flag beside the reference, and both are written out. On reading, the
 * flag decides, but it can't make a null reference count as present.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "kivo/core/types/optional/OptionalReference.h"

namespace {

using Kivo::Core::Types::Optional::OptionalReference;
using Json = nlohmann::ordered_json;
using Text = std::shared_ptr<std::string>;

OptionalReference<std::string> Read(std::string_view text) {
    return Json::parse(text).get<OptionalReference<std::string>>();
}

TEST(OptionalReferenceTest, NullIsEmpty) {
    OptionalReference<std::string> empty(nullptr);
    Text other = std::make_shared<std::string>("x");
    EXPECT_FALSE(empty.HasValue());
    EXPECT_EQ(empty.Value(), nullptr);
    // Shared pointers compare by address, so this expects the very fallback object and not an
    // equal copy.
    EXPECT_EQ(empty.Or(other), other);

    OptionalReference<std::string> present(std::make_shared<std::string>("a"));
    EXPECT_TRUE(present.HasValue());
    EXPECT_EQ(*present.Or(other), "a");
}

TEST(OptionalReferenceTest, JsonMembersAreWrittenValueFirst) {
    // ordered_json keeps members in the order they were written, so the dumped text pins that
    // order; plain nlohmann::json would sort them by name.
    EXPECT_EQ(Json(OptionalReference<std::string>(std::make_shared<std::string>("a"))).dump(),
              R"({"_Value":"a","_HasValue":true})");
    EXPECT_EQ(Json(OptionalReference<std::string>()).dump(), R"({"_Value":null,"_HasValue":false})");
}

TEST(OptionalReferenceTest, ReadingTakesTheFlagAsStored) {
    OptionalReference<std::string> roundTrip = Read(R"({"_Value":"a","_HasValue":true})");
    EXPECT_TRUE(roundTrip.HasValue());
    EXPECT_EQ(*roundTrip.Value(), "a");

    OptionalReference<std::string> flagFalse = Read(R"({"_Value":"a","_HasValue":false})");
    EXPECT_FALSE(flagFalse.HasValue());
    // A false flag hides the stored text from Value as well, unlike OptionalValue, which still
    // hands out what it holds.
    EXPECT_EQ(flagFalse.Value(), nullptr);

    EXPECT_TRUE(Read(R"({"_Value":"a","_HadValue":true})").HasValue()) << "the earlier flag name";
    // When both names are present, _HasValue wins over _HadValue. With neither, the result is
    // empty even though a value was given.
    EXPECT_FALSE(Read(R"({"_Value":"a","_HadValue":true,"_HasValue":false})").HasValue());
    EXPECT_FALSE(Read(R"({"_Value":"a"})").HasValue());
}

TEST(OptionalReferenceTest, AFlagWithoutAReferenceClearsForGood) {
    OptionalReference<std::string> optional = Read(R"({"_Value":null,"_HasValue":true})");
    EXPECT_FALSE(optional.HasValue());
    // Writing it back gives a false flag, so the contradiction is settled in the stored state and
    // not just hidden by HasValue.
    EXPECT_EQ(Json(optional).dump(), R"({"_Value":null,"_HasValue":false})");
}

TEST(OptionalReferenceTest, MalformedJsonIsACatchableError) {
    EXPECT_THROW(Read("[]"), nlohmann::json::type_error);
    EXPECT_THROW(Read(R"({"_Value":3,"_HasValue":true})"), nlohmann::json::type_error);
}

}  // namespace
