// The debug-only variants as a Development build compiles them.
#define KIVO_ENV_DEVELOPMENT 1

#include <gtest/gtest.h>

#include <stdexcept>

#include "LoggingTestSupport.h"
#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/logging/KivoLogger.h"

namespace {

using Kivo::Core::Logging::DomainLogger;
using Kivo::Core::Logging::KivoLogger;

class DebugVariantsTest : public Testing::LoggingTest {};

TEST_F(DebugVariantsTest, LogInADevelopmentBuild) {
    Testing::ConsoleCapture console;
    KivoLogger::DebugInfo("info", nullptr, std::nullopt, "A");
    KivoLogger::DebugMethod(3, nullptr, std::nullopt, "A");
    KivoLogger::DebugError("broken", nullptr, "A");
    DomainLogger logger("Dom", Platform::Color{});
    logger.DebugInfo("domain info");
    // Leaves no entry: the expected list below ends with the domain logger's info line.
    logger.DebugMethod("editor only");

    std::vector<std::string> messages;
    for (const auto& entry : SavedEntries()) messages.push_back(entry.message);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"[Kivo] [A] info", "[Kivo] [A] KivoLoggerDebugVariantsTest->TestBody \u2022 3",
                                        "[Kivo] [Dom] domain info"}));
    // The error is looked for on the console, as it is not among the saved entries. The text stops
    // before the line number, so the call may move.
    auto errors = console.Matching("[Kivo] [A] broken (KivoLoggerDebugVariantsTest->TestBody:");
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
