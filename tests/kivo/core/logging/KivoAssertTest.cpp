/*
 * Checks KivoAssert through what a check leaves behind: the returned result or thrown exception,
 * the recorded entries, and the console lines held by a capture. Expected texts carry the calling
 * line, so several tests take __LINE__ next to the checked call and compare whole strings built
 * from it. The recorded entries are reached through static calls and read back as JSON, newest
 * first. The last table tests how a single entry becomes text and needs no fixture.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LoggingTestSupport.h"
#include "kivo/core/exceptions/KivoAssertionException.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "platform/app/LogType.h"
#include "platform/object/Ref.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace {

using Kivo::Core::Exceptions::KivoAssertionException;
using Kivo::Core::Logging::KivoAssert;
using Kivo::Core::Types::Optional::OptionalValue;
using Platform::LogType;
using Testing::ConsoleCapture;

using AssertEntry = KivoAssert::AssertEntry;

// Has values 0 and 1 only, so a cast of 7 gives a well-defined value that matches no enumerator.
enum class Suit { Hearts = 0, Spades = 1 };

class KivoAssertTest : public Testing::LoggingTest {
protected:
    // Throws if the description is not a JSON array of strings, which fails the calling test.
    static std::vector<std::string> Entries() {
        return nlohmann::json::parse(KivoAssert::AssertionEntriesDescription()).get<std::vector<std::string>>();
    }
    // An empty list gives an empty string, so a missing entry shows up as a failed comparison
    // instead of a call to front() on an empty vector.
    static std::string Newest() {
        std::vector<std::string> entries = Entries();
        return entries.empty() ? std::string() : entries.front();
    }
    // TestBody is the member name because gtest puts the body of each TEST_F in a method of that
    // name.
    static std::string Caller(int line) { return fmt::format("KivoAssertTest->TestBody:{}", line); }
    static std::string ConsoleText(std::string_view message, int line) {
        return fmt::format("[KivoAssert] {} ({}) ", message, Caller(line));
    }
    // Unlike the console text, an entry keeps the file extension and spells out whether the
    // failure was fatal.
    static std::string EntryText(std::string_view message, int line, bool fatal = false) {
        return fmt::format("{}@KivoAssertTest.cpp->TestBody:{} (Fatal: {})", message, line, fatal ? "True" : "False");
    }

    ConsoleCapture console;
};

// The result converts to true when the check failed, so a passing check reads false while Passed()
// is true. Comparing the whole description with a snapshot works whatever the list held at the
// start.
TEST_F(KivoAssertTest, PassingAssertionReadsFalseAndLeavesNoTrace) {
    std::string before = KivoAssert::AssertionEntriesDescription();
    auto result = KivoAssert::IsTrue(true, "x");
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.Passed());
    EXPECT_EQ(KivoAssert::AssertionEntriesDescription(), before);
    EXPECT_EQ(console.Count(), 0u);
}

TEST_F(KivoAssertTest, FailedAssertionReadsTrueIsRecordedFirstAndLoggedOnce) {
    int calls = 0;
    // Names the line of the call just below. Nothing may be put between the two, or the expected
    // position no longer fits.
    const int line = __LINE__ + 1;
    auto result = KivoAssert::IsTrue(false, "x", true, nullptr, [&] { ++calls; });
    EXPECT_TRUE(result);
    EXPECT_FALSE(result.Passed());
    EXPECT_TRUE(result.IsFailed());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Newest(), EntryText("x", line));
    ASSERT_EQ(console.Count(), 1u);
    EXPECT_EQ(console.Messages()[0], (ConsoleCapture::Message{ConsoleText("x", line), "", LogType::Error}));
}

// Because a failed check reads true, "if (check) return" leaves the function on failure and
// carries on otherwise.
TEST_F(KivoAssertTest, ResultServesTheEarlyReturnPattern) {
    auto guarded = [](bool ok) {
        if (KivoAssert::IsTrue(ok, "guard")) return false;
        return true;
    };
    EXPECT_TRUE(guarded(true));
    EXPECT_FALSE(guarded(false));
}

// The third argument false makes the failure fatal. FAIL() returns from the test, so the checks
// after the catch block run only once the exception has been caught.
TEST_F(KivoAssertTest, FatalFailureIsRecordedThenThrownWithoutLogOrCallback) {
    bool called = false;
    const int line = __LINE__ + 2;
    try {
        KivoAssert::IsTrue(false, "x", false, nullptr, [&] { called = true; });
        FAIL() << "a fatal assertion must throw";
    } catch (const KivoAssertionException& e) {
        EXPECT_EQ(e.Type(), "fatal_assertion");
        EXPECT_STREQ(e.what(), "x");
        EXPECT_EQ(e.LineNumber(), line);
        EXPECT_EQ(e.MemberName(), "TestBody");
    }
    EXPECT_FALSE(called);
    // The entry is there although the call left by exception, so it has to be recorded before the
    // throw.
    EXPECT_EQ(Newest(), EntryText("x", line, true));
    EXPECT_EQ(console.Count(), 0u);
}

TEST_F(KivoAssertTest, CallbackFailureReachesTheCaller) {
    EXPECT_THROW(KivoAssert::Fail("x", true, nullptr, [] { throw std::runtime_error("cb"); }), std::runtime_error);
}

TEST_F(KivoAssertTest, FailAndAlwaysAlwaysFail) {
    // Always is called two lines below Fail, hence line + 2 further down. The spacing of these
    // lines is part of the test.
    const int line = __LINE__ + 1;
    KivoAssert::Fail("f");
    EXPECT_EQ(Newest(), EntryText("f", line));
    KivoAssert::Always("a");
    EXPECT_EQ(Newest(), EntryText("a", line + 2));
    KivoAssert::IsTrue_Dev(false, "dev");
    // Fail and Always account for both lines, so IsTrue_Dev(false) must add nothing to the console
    // here.
    EXPECT_EQ(console.Count(), 2u);
}

TEST_F(KivoAssertTest, EntriesListTheNewestFirst) {
    KivoAssert::Fail("A");
    KivoAssert::Fail("B");
    std::vector<std::string> entries = Entries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_TRUE(entries[0].starts_with("B@")) << entries[0];
    EXPECT_TRUE(entries[1].starts_with("A@")) << entries[1];
}

TEST_F(KivoAssertTest, EntryListKeepsOnlyTheNewest) {
    // Runs one time more than the list can hold, with messages 0 up to the limit. Entry 0 is
    // pushed out and 1 becomes the oldest; the "@" in the check keeps "10" from passing as "1".
    for (std::size_t i = 0; i <= KivoAssert::MAX_ASSERTION_ENTRIES; ++i) KivoAssert::Fail(std::to_string(i));
    std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), KivoAssert::MAX_ASSERTION_ENTRIES);
    EXPECT_TRUE(entries.front().starts_with(std::to_string(KivoAssert::MAX_ASSERTION_ENTRIES) + "@"));
    EXPECT_TRUE(entries.back().starts_with("1@")) << "the oldest entry is the one dropped";
}

// Holds only while MAX_ASSERTION_ENTRIES is at least 200, the 4 * 50 failures made here; with a
// smaller list the oldest would be dropped and the count would fall short.
TEST_F(KivoAssertTest, FailuresFromSeveralThreadsAreAllRecorded) {
    constexpr int threads = 4, perThread = 50;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) KivoAssert::Fail(fmt::format("thread{}", t));
        });
    for (std::thread& w : workers) w.join();
    int recorded = 0;
    // starts_with gives a bool, which adds 1 for a match and 0 otherwise. Entries left by other
    // tests are passed over this way.
    for (const std::string& entry : Entries()) recorded += entry.starts_with("thread");
    EXPECT_EQ(recorded, threads * perThread);
    EXPECT_EQ(console.Count(), static_cast<std::size_t>(threads * perThread));
}

// Valid indexes run from 0 to length - 1, so 2 passes and 3 fails for three elements. A null list
// counts as one of length 0, where even index 0 is out of bounds.
TEST_F(KivoAssertTest, ListIndexValid) {
    const std::vector<int> three{1, 2, 3};
    const std::vector<int>* missing = nullptr;
    struct Case {
        const std::vector<int>* list;
        std::ptrdiff_t index;
        std::optional<std::string> failure;
    };
    const Case cases[] = {
        {&three, 0, std::nullopt},
        {&three, 2, std::nullopt},
        {&three, 3, "List index 3 is out of bounds for array of length 3."},
        {&three, -1, "List index -1 is out of bounds for array of length 3."},
        {missing, 0, "List index 0 is out of bounds for array of length 0."},
    };
    for (const Case& c : cases) {
        // Earlier failing cases stay in the capture, so each case is measured against the count
        // before it.
        std::size_t before = console.Count();
        bool failed = static_cast<bool>(KivoAssert::ListIndexValid(c.list, c.index));
        EXPECT_EQ(failed, c.failure.has_value()) << c.index;
        if (c.failure) {
            ASSERT_EQ(console.Count(), before + 1);
            // Only the start is compared, as the text goes on with the caller's position.
            EXPECT_TRUE(console.Messages().back().text.starts_with("[KivoAssert] " + *c.failure))
                << console.Messages().back().text;
        }
    }
    // The list may also be given by reference or as a raw array, whose length of 2 makes index 2
    // fail.
    EXPECT_FALSE(KivoAssert::ListIndexValid(three, 1));
    int raw[2] = {0, 0};
    EXPECT_TRUE(KivoAssert::ListIndexValid(raw, 2));
}

// Presence counts, not the value: an optional holding 0 passes and an empty one fails.
TEST_F(KivoAssertTest, NotNullTestsPresenceAndLiveness) {
    auto shared = std::make_shared<int>(1);
    int value = 0;
    EXPECT_FALSE(KivoAssert::NotNull(&value, "m"));
    EXPECT_TRUE(KivoAssert::NotNull(static_cast<int*>(nullptr), "m"));
    EXPECT_FALSE(KivoAssert::NotNull(shared, "m"));
    EXPECT_TRUE(KivoAssert::NotNull(std::shared_ptr<int>(), "m"));
    EXPECT_FALSE(KivoAssert::NotNull(std::optional<int>(0), "m"));
    EXPECT_TRUE(KivoAssert::NotNull(std::optional<int>(), "m"));
    EXPECT_FALSE(KivoAssert::NotNull(OptionalValue<int>(0), "m"));
    EXPECT_TRUE(KivoAssert::NotNull(OptionalValue<int>::Null(), "m"));

    Platform::GameObject* object = Platform::GameObject::Create("o");
    Platform::Ref<Platform::GameObject> ref(object);
    EXPECT_FALSE(KivoAssert::NotNull(object, "m"));
    EXPECT_FALSE(KivoAssert::NotNull(ref, "m"));
    // The raw pointer keeps its non-null value after this, so the checks below pass only if
    // NotNull asks whether the object is still alive.
    Platform::DestroyImmediate(object);
    EXPECT_TRUE(KivoAssert::NotNull(object, "m")) << "a destroyed object counts as none";
    EXPECT_TRUE(KivoAssert::NotNull(ref, "m"));
}

// The message appears before the bracket and again inside it: "m" gives "m(m Returning default
// value of int.)". With no arguments the value is an empty string and only the bracket remains.
TEST_F(KivoAssertTest, ReturnYieldsTheDefaultAndRepeatsTheMessage) {
    // The second call stands two lines below the first, so its position is line + 2.
    const int line = __LINE__ + 1;
    EXPECT_EQ(KivoAssert::Return<int>(5, "m"), 5);
    EXPECT_EQ(console.Messages().back().text, ConsoleText("m(m Returning default value of int.)", line));
    EXPECT_EQ(KivoAssert::Return<std::string>(), "");
    EXPECT_EQ(console.Messages().back().text,
              ConsoleText(fmt::format("( Returning default value of {}.)", Platform::FullTypeName<std::string>()),
                          line + 2));
}

// The reported position lies inside KivoAssert itself, not in this test. The 277 is fixed in both
// expected texts and must follow when that reported line moves.
TEST_F(KivoAssertTest, ArgumentOutOfRangeReportsItsOwnPosition) {
    KivoAssert::ArgumentOutOfRangeException(static_cast<Suit>(7), "Suit");
    const std::string message = "ArgumentOutOfRangeException: 7 is not a valid Suit.";
    EXPECT_EQ(console.Messages().back().text,
              "[KivoAssert] " + message + " (KivoAssert->ArgumentOutOfRangeException:277) ");
    EXPECT_EQ(Newest(), message + "@KivoAssert.cpp->ArgumentOutOfRangeException:277 (Fatal: False)");

    // A string value is printed as it is, where the enum value above is printed as its number.
    KivoAssert::ArgumentOutOfRangeException(std::string("up"), "Direction");
    EXPECT_TRUE(console.Messages().back().text.starts_with("[KivoAssert] ArgumentOutOfRangeException: up is not"));
}

// The path is cut after its last "/" only, so one with backslashes stays whole. An empty path and
// an absent one both read "null", "a/" leaves an empty name, and an absent member leaves nothing
// after the arrow. Fatal is the opposite of the nonFatal flag.
TEST(AssertEntryTest, ToShortString) {
    struct Case {
        std::optional<std::string> path;
        std::optional<std::string> member;
        bool nonFatal;
        std::string expected;
    };
    const Case cases[] = {
        {"a/b/C.cs", "M", true, "(m)@C.cs->M:7 (Fatal: False)"},
        {"a/b/C.cs", "M", false, "(m)@C.cs->M:7 (Fatal: True)"},
        {"C.cs", "M", true, "(m)@C.cs->M:7 (Fatal: False)"},
        {"a\\b\\C.cs", "M", true, "(m)@a\\b\\C.cs->M:7 (Fatal: False)"},
        {"", "M", true, "(m)@null->M:7 (Fatal: False)"},
        {std::nullopt, "M", true, "(m)@null->M:7 (Fatal: False)"},
        {"a/", "M", true, "(m)@->M:7 (Fatal: False)"},
        {"a/C.cs", std::nullopt, true, "(m)@C.cs->:7 (Fatal: False)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssertEntry("(m)", c.member, c.path, 7, c.nonFatal).ToShortString(), c.expected)
            << c.path.value_or("(none)");
}

}  // namespace
