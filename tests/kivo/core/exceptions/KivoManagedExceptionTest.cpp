/*
 * Builds exceptions of the base kind and the derived kinds and checks their text, type and caller
 * position. All of them are plain objects here except in the last test, which throws one and
 * catches it by its standard base.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kivo/core/exceptions/KivoAssertionException.h"
#include "kivo/core/exceptions/KivoErrorException.h"
#include "kivo/core/exceptions/KivoManagedException.h"

namespace {

using namespace Kivo::Core::Exceptions;

TEST(KivoManagedExceptionTest, TextNamesTheCallerOnlyWhenThereIsOne) {
    // The caller's class name comes from the file name: "/src/Foo.cs" becomes Foo, followed by the
    // member and the line. The trace part is empty for this exception.
    KivoManagedException withCaller("m", "M", "/src/Foo.cs", 3, "t");
    EXPECT_EQ(withCaller.ToString(), "m@Foo->M:3 StackTrace: ");
    EXPECT_STREQ(withCaller.what(), "m");

    // Path and line are given, but without a member the caller is left out of the text entirely.
    KivoManagedException withoutMember("m", std::nullopt, "/src/Foo.cs", 3, "t");
    EXPECT_EQ(withoutMember.ToString(), "m StackTrace: ");
}

TEST(KivoManagedExceptionTest, EachKindCarriesItsType) {
    struct Case {
        // Held by value, so the derived exceptions are sliced to the base when a row is made.
        // Their type therefore has to be data stored in the base; an overridden method would be
        // lost.
        KivoManagedException exception;
        std::string type;
    };
    const Case cases[] = {
        {KivoManagedException("m", "M", "p", 1, "custom"), "custom"},
        {KivoAssertionException("m", "M", "p", 1, true), "fatal_assertion"},
        {KivoAssertionException("m", "M", "p", 1, false), "assertion"},
        {KivoErrorException("m"), "error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.exception.Type(), c.type);
        EXPECT_EQ(c.exception.ErrorType(), c.type);
    }
}

TEST(KivoManagedExceptionTest, ErrorDefaultsToNoPosition) {
    KivoErrorException error("boom");
    EXPECT_EQ(error.MemberName(), std::nullopt);
    EXPECT_EQ(error.Path(), std::nullopt);
    EXPECT_EQ(error.LineNumber(), 0);
    EXPECT_EQ(error.ToString(), "boom StackTrace: ");
}

TEST(KivoManagedExceptionTest, IsCaughtAsAStandardException) {
    try {
        throw KivoAssertionException("m", "M", "a/B.cs", 2, true);
    } catch (const std::exception& caught) {
        EXPECT_STREQ(caught.what(), "m");
        // The cast back from the standard base shows that the thrown object kept its details,
        // which a copy into std::exception would have dropped.
        auto* managed = dynamic_cast<const KivoManagedException*>(&caught);
        ASSERT_NE(managed, nullptr);
        EXPECT_EQ(managed->MemberName(), "M");
        EXPECT_EQ(managed->Path(), "a/B.cs");
        EXPECT_EQ(managed->LineNumber(), 2);
    }
}

}  // namespace
