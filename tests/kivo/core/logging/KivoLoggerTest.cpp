/*
 * Checks which text each KivoLogger and DomainLogger call sends to the log file and to the
 * console. Plain tests first cover the tag and caller texts and the config that switches domains
 * on or off. The routing fixture then takes tables of cases: it runs a call, reads the saved log,
 * and compares only the entries added since the case before, plus all that a fresh console capture
 * saw. A call whose text names its own line reports that line back, and it is filled in for
 * "{caller}" before the comparison.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "LoggingTestSupport.h"
#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/logging/KivoLoggerConfig.h"

namespace {

using Kivo::Core::Logging::DomainLogger;
using Kivo::Core::Logging::KivoLogger;
using Kivo::Core::Logging::KivoLoggerConfig;
using Platform::LogType;
using Testing::ConsoleCapture;
using Testing::LogEntry;

std::string Caller(int line) { return fmt::format("KivoLoggerTest->TestBody:{}", line); }

TEST(KivoLoggerBuildingBlocks, AddTagToMessage) {
    EXPECT_EQ(KivoLogger::AddTagToMessage(std::nullopt, "m"), "m");
    EXPECT_EQ(KivoLogger::AddTagToMessage("A", "m"), "[A] m");
}

TEST(KivoLoggerBuildingBlocks, FormatCallerInfo) {
    struct Case {
        std::optional<std::string_view> member, path;
        std::optional<int> line;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {std::nullopt, "x.cs", 3, std::nullopt},
        {"M", "dir/x.y.cs", std::nullopt, "x.y->M"},
        {"Initialize", "Core/Logging/LogListener.cs", std::nullopt, "LogListener->Initialize"},
        {"Initialize", "Core/Logging/LogListener.cs", 176, "LogListener->Initialize:176"},
        {"M", "/src/Foo.cs", 0, "Foo->M:0"},
        {"M", "C:\\src\\Foo.cs", 2, "Foo->M:2"},
        {"M", "Makefile", 1, "Makefile->M:1"},
        {"M", std::nullopt, 1, "->M:1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KivoLogger::FormatCallerInfo(c.member, c.path, c.line), c.expected)
            << c.member.value_or("(none)") << " " << c.path.value_or("(none)");
    }
    // Leaving out the line here means 0, not "no line", so ":0" is part of the text.
    EXPECT_EQ(KivoLogger::GetCallerInfo("M", "/src/Foo.cs"), "Foo->M:0");
    EXPECT_EQ(KivoLogger::GetCallerInfo(std::nullopt, "/src/Foo.cs", 4), std::nullopt);
}

TEST(KivoLoggerBuildingBlocks, GetTypeAndMethodKnowsOnlyTheDirectCaller) {
    ConsoleCapture console;
    EXPECT_EQ(KivoLogger::GetTypeAndMethod(), "KivoLoggerTest->TestBody");
    // Must stay directly above the call whose line it names.
    const int line = __LINE__ + 1;
    EXPECT_EQ(KivoLogger::GetTypeAndMethod(0, true), Caller(line));
    // Checked before the failing lookup below, which adds an error to the same capture.
    EXPECT_TRUE(console.Messages().empty());

    // Two levels further up no caller can be named. The lookup then returns a fixed text and
    // reports an error on the console instead of throwing.
    EXPECT_EQ(KivoLogger::GetTypeAndMethod(2), "[Unknown method]");
    auto errors = console.Matching("Failed to get method info from stack trace. ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, LogType::Error);
}

// "A" is listed as off and later as on, and the earlier entry wins. A domain that matches no entry
// is enabled, which is why "a" and "C" are on; a config without options leaves "A" on as well.
TEST(KivoLoggerConfigTest, FirstMatchingOptionDecides) {
    EXPECT_TRUE(KivoLoggerConfig().IsEnabled("A"));
    KivoLoggerConfig config({{{"A", false}, {"B", true}, {"A", true}}});
    EXPECT_FALSE(config.IsEnabled("A"));
    EXPECT_TRUE(config.IsEnabled("B"));
    EXPECT_TRUE(config.IsEnabled("a"));  // ordinal comparison
    EXPECT_TRUE(config.IsEnabled("C"));
}

TEST(KivoLoggerConfigTest, ItsSettingsAssetGivesTheDomainOptions) {
    const auto config = KivoLoggerConfig::FromJson(nlohmann::json::parse(
        R"({"_DomainOptions": [{"Domain": "DEV", "IsEnabled": false}, {"Domain": "UI", "IsEnabled": true}]})"));
    ASSERT_TRUE(config->DomainOptions().has_value());
    EXPECT_EQ(config->DomainOptions()->size(), 2u);
    EXPECT_FALSE(config->IsEnabled("DEV"));
    EXPECT_TRUE(config->IsEnabled("UI"));
    // A missing key and an explicit null both mean that no options are set, which is kept apart
    // from a list.
    for (const char* text : {R"({})", R"({"_DomainOptions": null})"})
        EXPECT_FALSE(KivoLoggerConfig::FromJson(nlohmann::json::parse(text))->DomainOptions().has_value()) << text;
    // An entry without a domain name is refused with an exception rather than skipped.
    EXPECT_ANY_THROW(KivoLoggerConfig::FromJson(nlohmann::json::parse(R"({"_DomainOptions": [{"IsEnabled": false}]})")));
}

class KivoLoggerRoutingTest : public Testing::LoggingTest {
protected:
    // Both expected lists must match exactly and in order, so an empty list states that nothing
    // may arrive there.
    struct Case {
        std::string name;
        // Sets its argument to the line of a call whose caller text is expected as "{caller}".
        std::function<void(int&)> act;
        std::vector<LogEntry> file;  // time stamps left empty
        std::vector<ConsoleCapture::Message> console;
    };

    // The error cases expect their console text in the file too, so the console has to be routed
    // before a case runs. DebugVariantsTest does not route it and finds its error on the console
    // alone.
    void SetUp() override {
        LoggingTest::SetUp();
        RouteConsole();
    }

    // Runs each case on its own and compares what reached the file and the console.
    void Check(const std::vector<Case>& cases) {
        // Lines written before the first case, such as the handler's start-up lines, are not
        // counted against it.
        std::size_t seen = SavedEntries().size();
        // Taken by value, because the placeholders in the expected texts are overwritten below.
        for (Case c : cases) {
            ConsoleCapture console;
            int line = 0;
            c.act(line);
            for (LogEntry& e : c.file) e.message = WithCaller(e.message, line);
            for (auto& m : c.console) m.text = WithCaller(m.text, line);
            std::vector<LogEntry> entries = SavedEntries();
            // With 3 entries seen and 5 now in the file, entries 3 and 4 belong to this case. The
            // log must not be trimmed between cases, since begin() + seen has to stay inside the
            // list.
            std::vector<LogEntry> added(entries.begin() + static_cast<std::ptrdiff_t>(seen), entries.end());
            seen = entries.size();
            // Times differ from run to run, so they are blanked to equal the empty ones in the
            // tables.
            for (LogEntry& e : added) e.time.clear();
            EXPECT_EQ(added, c.file) << c.name;
            EXPECT_EQ(console.Messages(), c.console) << c.name;
        }
    }

    static LogEntry Line(const char* category, std::string message) {
        return LogEntry{"", category, std::move(message)};
    }
    static ConsoleCapture::Message Console(LogType type, std::string text) { return {std::move(text), "", type}; }
    // Expects the heading with nothing after it, so the trace itself must be empty in these tests.
    static std::string Traced(std::string text) { return text + " - StackTrace:\n"; }
    // Replaces the first "{caller}", whose length is the 8 below. Text without it comes back
    // unchanged, so cases that leave the line at 0 are unaffected.
    static std::string WithCaller(std::string text, int line) {
        std::size_t at = text.find("{caller}");
        return at == std::string::npos ? text : text.replace(at, 8, Caller(line));
    }
};

// The calls are made in lambdas, yet the expected member is TestBody, so the caller lookup has to
// name the enclosing function. A warning reaches the file twice, as a Log line with the [Kivo]
// prefix and as its console text under Warning, while an error gives one entry.
TEST_F(KivoLoggerRoutingTest, FacadeEntryPoints) {
    // The cases use this by reference and pass its address, so it must live until Check returns.
    const std::runtime_error boom("boom");
    // ToastError is expected to name its own position in KivoLogger, not the caller's. Its 61 is
    // fixed here and has to follow that code.
    std::vector<Case> cases = {
        {"Info", [](int&) { KivoLogger::Info("x"); }, {Line("Log", "[Kivo] x")}, {}},
        {"Info with domain",
         [](int&) { KivoLogger::Info("x", nullptr, std::nullopt, "A"); },
         {Line("Log", "[Kivo] [A] x")},
         {}},
        {"Info of none",
         [](int&) { KivoLogger::Info(std::nullopt, nullptr, std::nullopt, "A"); },
         {Line("Log", "[Kivo] [A] ")},
         {}},
        {"Info of values",
         [](int&) {
             // A bool is written as "True" with a capital, and an optional that holds a value is
             // written as that value.
             KivoLogger::Info(true);
             KivoLogger::Info(1.5);
             KivoLogger::Info(std::optional<int>(3));
         },
         {Line("Log", "[Kivo] True"), Line("Log", "[Kivo] 1.5"), Line("Log", "[Kivo] 3")},
         {}},
        {"ToastInfo",
         [](int&) { KivoLogger::ToastInfo("t", nullptr, std::nullopt, "A"); },
         {Line("Log", "[Kivo] [A] t")},
         {}},
        {"Attention", [](int&) { KivoLogger::Attention("a", "A"); }, {Line("Log", "[Kivo] [A] a")}, {}},
        {"Warning",
         [](int&) { KivoLogger::Warning("w", nullptr, "A"); },
         {Line("Log", "[Kivo] [A] w"), Line("Warning", Traced("[A] w"))},
         {Console(LogType::Warning, "[A] w")}},
        {"Error",
         [](int& at) {
             at = __LINE__ + 1;
             KivoLogger::Error("e", nullptr, "A");
         },
         {Line("Error", Traced("[Kivo] [A] e ({caller})"))},
         {Console(LogType::Error, "[Kivo] [A] e ({caller})")}},
        {"Error with exception",
         [&boom](int& at) {
             // The exception's text follows on a line of its own and ends with a line break: "e
             // (...)", then "boom".
             at = __LINE__ + 1;
             KivoLogger::Error("e", nullptr, "A", &boom);
         },
         {Line("Error", Traced("[Kivo] [A] e ({caller})\nboom\n"))},
         {Console(LogType::Error, "[Kivo] [A] e ({caller})\nboom\n")}},
        {"ToastError",
         [](int&) { KivoLogger::ToastError("t"); },
         {Line("Error", Traced("[Kivo] t (KivoLogger->ToastError:61)"))},
         {Console(LogType::Error, "[Kivo] t (KivoLogger->ToastError:61)")}},
        {"Exception",
         [&boom](int& at) {
             // The exception's own text is the message. This text has no [Kivo] prefix and ends
             // with a space after the bracket.
             at = __LINE__ + 1;
             KivoLogger::Exception(boom, nullptr, "A");
         },
         {Line("Error", Traced("[A] boom ({caller}) "))},
         {Console(LogType::Error, "[A] boom ({caller}) ")}},
        {"Method",
         [](int&) {
             KivoLogger::Method();
             KivoLogger::Method(nullptr, std::nullopt, "A");
         },
         {Line("Log", "[Kivo] KivoLoggerTest->TestBody"), Line("Log", "[Kivo] [A] KivoLoggerTest->TestBody")},
         {}},
        {"Method with value",
         [](int&) { KivoLogger::Method(5, nullptr, std::nullopt, "A"); },
         {Line("Log", "[Kivo] [A] KivoLoggerTest->TestBody \u2022 5")},
         {}},
        {"Method with none",
         [](int&) {
             // A bare nullopt and an empty optional both drop the bullet along with the value,
             // giving the same line as a call without one.
             KivoLogger::Method(std::nullopt, nullptr, std::nullopt, "A");
             KivoLogger::Method(std::optional<std::string>());
         },
         {Line("Log", "[Kivo] [A] KivoLoggerTest->TestBody"), Line("Log", "[Kivo] KivoLoggerTest->TestBody")},
         {}},
        {"MethodSlow",
         [](int&) { KivoLogger::MethodSlow("s", nullptr, std::nullopt, "A", 3, true); },
         {Line("Log", "[Kivo] [A] (MethodSlow) s")},
         {}},
        {"LogAndReturn", [](int&) { EXPECT_EQ(KivoLogger::LogAndReturn(42), 42); }, {Line("Log", "[Kivo] 42")}, {}},
        {"debug variants are empty here",
         [](int&) {
             // These must compile and yet write to neither place, as this file does not define
             // KIVO_ENV_DEVELOPMENT.
             KivoLogger::DebugInfo("d");
             KivoLogger::DebugError("d");
             KivoLogger::DebugMethod("d");
         },
         {},
         {}},
    };
    Check(cases);
}

// The domain given once to the constructor appears as the tag in each line, with no domain passed
// in the calls.
TEST_F(KivoLoggerRoutingTest, DomainLoggerForwardsWithItsDomain) {
    const DomainLogger logger("Dom", Platform::Color{1, 0, 0, 1});
    const std::logic_error failure("bad");
    std::vector<Case> cases = {
        {"Info", [&](int&) { logger.Info("i"); }, {Line("Log", "[Kivo] [Dom] i")}, {}},
        {"Attention", [&](int&) { logger.Attention("a"); }, {Line("Log", "[Kivo] [Dom] a")}, {}},
        {"Warning",
         [&](int&) { logger.Warning("w"); },
         {Line("Log", "[Kivo] [Dom] w"), Line("Warning", Traced("[Dom] w"))},
         {Console(LogType::Warning, "[Dom] w")}},
        {"Error",
         [&](int& at) {
             // The position must be that of this call, so DomainLogger has to pass its caller on
             // instead of reporting its own line.
             at = __LINE__ + 1;
             logger.Error("e", &failure);
         },
         {Line("Error", Traced("[Kivo] [Dom] e ({caller})\nbad\n"))},
         {Console(LogType::Error, "[Kivo] [Dom] e ({caller})\nbad\n")}},
        {"Method",
         [&](int&) {
             logger.Method();
             logger.Method(7);
         },
         {Line("Log", "[Kivo] [Dom] KivoLoggerTest->TestBody"),
          Line("Log", "[Kivo] [Dom] KivoLoggerTest->TestBody \u2022 7")},
         {}},
        {"debug variants are empty here",
         [&](int&) {
             logger.DebugInfo("d");
             logger.DebugMethod();
             logger.DebugMethod("d");
         },
         {},
         {}},
    };
    Check(cases);
}

TEST_F(KivoLoggerRoutingTest, ColourDoesNotChangeTheText) {
    auto logBoth = [](const DomainLogger& logger) {
        logger.Info("same");
        logger.Method(1);
    };
    logBoth(DomainLogger("Dom", Platform::Color{1, 0, 0, 1}));
    logBoth(DomainLogger("Dom", Platform::Color{0, 0, 1, 0.5f}));
    std::vector<LogEntry> entries = SavedEntries();
    ASSERT_GE(entries.size(), 4u);
    // The last four entries are Info and Method from the first logger, then the same pair from the
    // second. That is why 0 is compared with 2 and 1 with 3; the size check above keeps end() - 4
    // valid.
    std::vector<LogEntry> last(entries.end() - 4, entries.end());
    for (LogEntry& e : last) e.time.clear();
    EXPECT_EQ(last[0], last[2]);
    EXPECT_EQ(last[1], last[3]);
}

TEST(DomainLoggerTest, KeepsItsNameAfterTheTextIsGone) {
    std::string name = "Temporary";
    DomainLogger logger(name, Platform::Color{});
    // A logger that held only a view of the name would now read changed or released text, so it
    // has to own a copy.
    name.assign("Overwritten and much longer than before");
    EXPECT_EQ(logger.Domain(), "Temporary");
}

}  // namespace
