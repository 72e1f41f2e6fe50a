/*
 * Checks what a Result returns and logs when it is read correctly and when it is misread. The
 * fixture captures the console for the whole test, and a test either expects no message or exactly
 * one per misreading. Reading the value of a failure, or the exception of a valueless success,
 * yields a default and one error, which is also recorded in KivoAssert's entries. The remaining
 * tests cover the factories, default-constructed results and the extension helpers.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "../logging/LoggingTestSupport.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/types/Result.h"
#include "kivo/core/types/ResultExtensions.h"
#include "platform/app/LogType.h"
#include "platform/object/Exceptions.h"
#include "platform/object/TypeName.h"

namespace {

using Kivo::Core::Logging::KivoAssert;
using Kivo::Core::Types::Result;
using Kivo::Core::Types::ResultExtensions;
using Testing::ConsoleCapture;

// Rethrows the exception to reach its text, as an exception_ptr can't be inspected directly. The
// pointer must be non-null, and anything not derived from std::exception passes through to the
// caller.
std::string MessageOf(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    }
}

class ResultTest : public Testing::LoggingTest {
protected:
    // The one console line a misreading logs, and the entry it records, both at Result.h.
    void ExpectOneMisreading(std::string_view message, std::string_view member, const std::string& typeName) {
        // The count is asserted first because the next line indexes the first message. A failed
        // ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(console.Count(), 1u);
        const ConsoleCapture::Message logged = console.Messages()[0];
        EXPECT_EQ(logged.type, Platform::LogType::Error);
        // The message appears twice, through {0}. For an int value the line starts "[KivoAssert]
        // Value is accessed when result is not successful(Value is accessed when result is not
        // successful Returning default value of int.) (Result->Value:". What follows the colon is
        // not pinned, apart from the closing bracket and space.
        std::string text = fmt::format("[KivoAssert] {0}({0} Returning default value of {1}.) (Result->{2}:", message,
                                       typeName, member);
        EXPECT_TRUE(logged.text.starts_with(text)) << logged.text;
        EXPECT_TRUE(logged.text.ends_with(") ")) << logged.text;
        // The entries are described as a JSON array with the newest first, so index 0 is the
        // misreading just made.
        std::string newest = nlohmann::json::parse(KivoAssert::AssertionEntriesDescription())[0];
        EXPECT_TRUE(newest.find(fmt::format("@Result.h->{}:", member)) != std::string::npos) << newest;
    }

    ConsoleCapture console;
};

TEST_F(ResultTest, ExceptionOfASuccessIsReportedOnceAndNull) {
    Result<> success = Result<>::Success();
    EXPECT_TRUE(success.IsSuccess());
    EXPECT_EQ(success.ExceptionOrNull(), nullptr);
    // ExceptionOrNull asks the same question without logging; the count must still be 0 here, so
    // that the one message found below belongs to Exception.
    EXPECT_EQ(console.Count(), 0u);
    EXPECT_EQ(success.Exception(), nullptr);
    ExpectOneMisreading("Exception is accessed when result is successful", "Exception",
                        Platform::FullTypeName<std::exception_ptr>());
}

TEST_F(ResultTest, FailuresGiveTheirExceptionWithoutReport) {
    Result<> text = Result<>::Failure("went wrong");
    EXPECT_FALSE(text.IsSuccess());
    std::exception_ptr exception = text.Exception();
    EXPECT_THROW(std::rethrow_exception(exception), Platform::InvalidOperationException);
    EXPECT_EQ(MessageOf(exception), "went wrong");
    EXPECT_EQ(text.ExceptionOrNull(), exception);

    Result<> typed = Result<>::Failure(Platform::ArgumentException("bad"));
    EXPECT_THROW(std::rethrow_exception(typed.Exception()), Platform::ArgumentException);

    // A default-constructed result is a failure that carries no exception. A null from Exception
    // is therefore no proof of success, and reading it here logs nothing.
    Result<> none;
    EXPECT_FALSE(none.IsSuccess());
    EXPECT_EQ(none.Exception(), nullptr);
    EXPECT_EQ(Result<>(true, nullptr).IsSuccess(), true);
    EXPECT_EQ(console.Count(), 0u);
}

TEST_F(ResultTest, ValueOfAFailureIsReportedOnceAndDefault) {
    Result<int> failed = Result<int>::Failure("no");
    EXPECT_EQ(failed.Value(), 0);
    ExpectOneMisreading("Value is accessed when result is not successful", "Value", "int");
}

TEST_F(ResultTest, ValueOfAFailedReferenceIsNull) {
    auto failed = Result<std::shared_ptr<int>>::Failure(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(failed.Value(), nullptr);
    EXPECT_EQ(console.Count(), 1u);
    EXPECT_EQ(MessageOf(failed.Exception()), "x");
}

TEST_F(ResultTest, SuccessHoldsItsValueAndNoException) {
    Result<std::string> success = Result<std::string>::Success("v");
    EXPECT_TRUE(success.IsSuccess());
    EXPECT_EQ(success.Value(), "v");
    // With a value type, Exception on a success is a quiet null, whereas the same call on Result<>
    // logs an error.
    EXPECT_EQ(success.Exception(), nullptr);
    EXPECT_EQ(console.Count(), 0u);

    Result<int> none;
    EXPECT_FALSE(none.IsSuccess());
    EXPECT_EQ(none.Exception(), nullptr);
}

TEST_F(ResultTest, ExtensionsMatchTheFactories) {
    Result<int> value = ResultExtensions::ToResult(4);
    EXPECT_TRUE(value.IsSuccess());
    EXPECT_EQ(value.Value(), 4);

    std::exception_ptr exception = std::make_exception_ptr(std::runtime_error("e"));
    Result<int> failure = ResultExtensions::ToFailure<int>(exception);
    EXPECT_FALSE(failure.IsSuccess());
    // Two exception_ptr values are equal only when they refer to the same exception object, so
    // this shows the helper passes the given one on unwrapped.
    EXPECT_EQ(failure.Exception(), exception);
    EXPECT_EQ(console.Count(), 0u);
}

}  // namespace
