/*
 * Gives the parser one signature in GCC's form and one in Clang's, and expects dotted full names
 * without the trailing alias and with template arguments kept.
 */
#include <gtest/gtest.h>

#include "platform/object/TypeName.h"

namespace {

TEST(TypeNameTest, FullNamesFromEitherCompilersSignature) {
    using Platform::Detail::FullTypeNameFromSignature;
    EXPECT_EQ(FullTypeNameFromSignature(
                  "std::string_view Platform::Detail::RawSignature() [with T = A::B::C; std::string_view = "
                  "std::basic_string_view<char>]"),
              "A.B.C");
    EXPECT_EQ(FullTypeNameFromSignature("std::string_view Platform::Detail::RawSignature() [T = A::B::E<int>]"),
              "A.B.E<int>");
}

}  // namespace
