// Admin mode: the gesture that spells the remote key, activation and its stored code, the
// key-change handler and the block, the stored choices and the log level.

#include <gtest/gtest.h>

#include "sdk/admin/AdminTest.h"
#include "platform/vendors/debugconsole/DebugConsoleVendor.h"
#include "sdk/admin/AdminGesture.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Admin::AdminGesture;
using Velmo::Ostrel::Core::Log;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::Core::Internal::UIElements;

// Build turns the remote key into a flat list of conditions and ends it with the four of the
// cross, so the empty key still gives 4. A digit adds 2, one for the press and one for the
// release, which makes "12" 2 + 2 + 4 = 8. A minus adds 2 as well, while an equals sign and the
// letter a add 4 each, so "a1" gives 4 + 2 + 4 = 10.
TEST(AdminGestureTest, EachCharacterAsksForItsConditionsAndTheCrossEndsTheList) {
    const struct {
        const char* key;
        std::size_t count;
    } keys[] = {{"12", 8}, {"-", 6}, {"=", 8}, {"a1", 10}, {"", 4}};
    for (const auto& k : keys) EXPECT_EQ(AdminGesture::Build(k.key)->size(), k.count) << k.key;

    // Upper-case X asks for a plus, lower-case x for a cross.
    const auto plus = AdminGesture::Pattern(U'X');
    // The first condition of a plus accepts a point high on the vertical centre line, with y
    // growing upwards, and refuses a corner.
    EXPECT_TRUE(plus[0].Test({0.5f, 0.9f}));
    EXPECT_FALSE(plus[0].Test({0.1f, 0.1f}));
    const auto cross = AdminGesture::Pattern(U'x');
    EXPECT_TRUE(cross[0].Test({0.1f, 0.9f}));
    EXPECT_FALSE(cross[0].Test({0.5f, 0.9f})) << "a point on the centre line lies in neither half";
}

// The sum is over character codes: 55 is '7', the column runs from 0 to 2 and the row counts up
// from the bottom. The point (0.9, 0.9) has column 2 and row 2, so 55 + 2 - 6 = 51, which is '3'.
// At y = 1.0 the row becomes 3 and the same column gives 55 + 2 - 9 = 48, which is '0'.
TEST(AdminGestureTest, TheKeypadCellOfAPointIsTheDigitOf55PlusColumnMinusThreeRows) {
    const struct {
        char32_t digit;
        float x, y;
        bool matches;
    } cases[] = {
        {U'1', 0.1f, 0.9f, true}, {U'3', 0.9f, 0.9f, true},  {U'5', 0.5f, 0.5f, true}, {U'7', 0.1f, 0.1f, true},
        {U'9', 0.9f, 0.1f, true}, {U'9', 0.9f, 0.9f, false}, {U'0', 0.5f, 0.1f, false},
        // 0 only at the very top of the right third, which a touch never reaches.
        {U'0', 0.9f, 1.0f, true},
        // A digit of another script never matches.
        {U'\u0665', 0.5f, 0.5f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdminGesture::DigitTap(c.digit)[0].Test({c.x, c.y}), c.matches)
            << static_cast<int>(c.digit) << " at " << c.x << "," << c.y;
    // 6 is one tap plus the cross: the character takes two conditions like an ASCII digit although
    // its tap can never match, so a key holding it cannot be drawn to the end.
    EXPECT_EQ(AdminGesture::Build("\u0665")->size(), 6u) << "it still counts as a digit";
}

// The key and the cross are one list worked through in order. Activation happens as soon as the
// last digit is released, and the listener routine stays on for the four conditions of the cross.
TEST_F(AdminTest, DrawingTheKeyActivatesAndTheCrossAfterItSetsVerboseAndEndsTheListener) {
    int activations = 0;
    SuperUser::AddAdminActivatedListener(Platform::Action("count", [&] { ++activations; }));
    UseKey("159");
    ASSERT_FALSE(SuperUser::IsActive());
    // The state is checked with two of three digits drawn, which shows that a correct beginning of
    // the key is not enough.
    TapDigits("15");
    EXPECT_FALSE(SuperUser::IsActive());
    TapDigits("9");
    EXPECT_TRUE(SuperUser::IsActive());
    EXPECT_EQ(Stored(SuperUser::CODE_KEY), "159");
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(UIElements::AdminPanelButton().ActiveSelf());
    EXPECT_TRUE(UIElements::HeaderArea().ActiveSelf());
    EXPECT_FALSE(UIElements::ScreenShotButton().ActiveSelf());
    EXPECT_EQ(Log::Level(), LogLevel::Info);
    RunFrames(5);
    EXPECT_EQ(Count("admin_activated"), 1);
    EXPECT_TRUE(SuperUser::AdminPatternRoutine().IsSet()) << "the cross is still to come";

    DrawCross();
    EXPECT_EQ(Log::Level(), LogLevel::Verbose);
    EXPECT_TRUE(PersistentData::Get(SuperUser::VERBOSE_MODE_KEY, false, SuperUser::PD_DOMAIN));
    EXPECT_FALSE(SuperUser::AdminPatternRoutine().IsSet());
    SuperUser::Activate();
    EXPECT_EQ(activations, 1) << "a second activation while on changes nothing";
}

// Both mistakes here would go unnoticed if progress were kept: 1, 4, 5 contains the key 1, 5 in
// order, and so does a stroke begun in 1 that is followed by a tap on 5.
TEST_F(AdminTest, AWrongPressOrReleaseStartsOverAndThatPressIsNotTheFirstTap) {
    UseKey("15");
    Tap(Cell(1));
    Tap(Cell(4));
    Tap(Cell(5));
    EXPECT_FALSE(SuperUser::IsActive()) << "the wrong tap restarted the key";
    // Pressed in 1 and released in 2: the release is wrong.
    Stroke(Cell(1), Cell(2));
    // Had the press in cell 1 counted by itself, this tap would have completed the key.
    Tap(Cell(5));
    EXPECT_FALSE(SuperUser::IsActive());
    TapDigits("15");
    EXPECT_TRUE(SuperUser::IsActive());
}

TEST_F(AdminTest, NoStoredCodeAndNoRemoteKeyEverMatch) {
    const struct {
        const char* stored;  // nullptr: absent
        const char* key;
    } cases[] = {{nullptr, "zelkan"}, {"", ""}, {nullptr, ""}, {"", "zelkan"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each round sets up the stored code anew. The delete is needed because the second row
        // leaves an entry behind, and the third row has to start with none.
        if (c.stored)
            PersistentData::Set<std::string>(SuperUser::CODE_KEY, c.stored, SuperUser::PD_DOMAIN);
        else
            PersistentData::Delete(SuperUser::CODE_KEY, SuperUser::PD_DOMAIN);
        UseKey(c.key);
        EXPECT_FALSE(SuperUser::IsActive());
    }
    UseKey("");
    EXPECT_FALSE(SuperUser::AdminPatternRoutine().IsSet()) << "an empty key runs no listener";
    UseKey(SuperUser::ReservedKey);
    EXPECT_FALSE(SuperUser::AdminPatternRoutine().IsSet()) << "nor does the reserved one";
}

// Deactivating removes the stored code and sets the block, but leaves the tester's other choices
// alone.
TEST_F(AdminTest, DeactivationBlocksUntilTheRemoteKeyChanges) {
    UseKey("15");
    TapDigits("15");
    ASSERT_TRUE(SuperUser::IsActive());
    // Both choices are made before the deactivation, so that the checks below can tell whether
    // they survive it.
    PersistentData::Set(SuperUser::SCREENSHOT_ACTIVE_KEY, true, SuperUser::PD_DOMAIN);
    SuperUser::ForceAds(false);
    SuperUser::Deactivate();
    EXPECT_FALSE(SuperUser::IsActive());
    EXPECT_EQ(Stored(SuperUser::CODE_KEY), "<none>");
    EXPECT_EQ(Stored(SuperUser::FULLY_BLOCKED_KEY), "true");
    EXPECT_EQ(Stored(SuperUser::MODIFIED_REMOTE_CONFIG_KEY), "");
    EXPECT_FALSE(UIElements::AdminPanelButton().ActiveSelf());
    EXPECT_TRUE(SuperUser::GetScreenshotActive()) << "the screenshot choice stays";
    EXPECT_TRUE(SuperUser::HasForcedAdsStatus()) << "the forced ads status stays";
    // These are the taps that activated admin mode at the top of the test, and the remote key is
    // still 15, so the block is what stops them now.
    TapDigits("15");
    EXPECT_FALSE(SuperUser::IsActive()) << "blocked: the gesture activates nothing";
}

// Active at start, before the first fetch (the stored code is the key); the fetch brings newKey.
class KeyChangeTest : public AdminTest {
protected:
    // gtest runs the constructor before SetUp, so the flag is already in place when the fixture
    // starts.
    KeyChangeTest() { settle = false; }
    // The order matters: the code is stored before UseKey so that admin mode is on from the start,
    // and the new key is put in the panel's dictionary before the frames in which the fetch
    // finishes. A failing ASSERT leaves only this helper, and the calling test carries on after
    // it.
    void ChangeKeyTo(const char* newKey) {
        PersistentData::Set<std::string>(SuperUser::CODE_KEY, "42", SuperUser::PD_DOMAIN);
        UseKey("42");
        ASSERT_TRUE(SuperUser::IsActive());
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[SuperUser::ADMIN_KEY_RC] = newKey;
        RunFrames(240);
        ASSERT_EQ(Velmo::Ostrel::GameData::RemoteConfigManager::FetchStatus(), true);
        EXPECT_FALSE(SuperUser::IsActive());
        EXPECT_EQ(Stored(SuperUser::CODE_KEY), "<none>");
        EXPECT_EQ(SuperUser::TargetCode(), newKey);
    }
};

// An ordinary new key deletes the block entry and starts a listener in the same run, so the new
// digits work without a restart.
TEST_F(KeyChangeTest, ANewKeyDeactivatesLiftsTheBlockAndListensForIt) {
    ChangeKeyTo("777");
    EXPECT_EQ(Stored(SuperUser::FULLY_BLOCKED_KEY), "<none>");
    EXPECT_TRUE(SuperUser::AdminPatternRoutine().IsSet());
    TapDigits("777");
    EXPECT_TRUE(SuperUser::IsActive());
}

// The switch to the reserved key also ends admin mode, but here the block is left set, so no
// gesture can bring the mode back.
TEST_F(KeyChangeTest, TheReservedKeyDeactivatesAndKeepsTheBlockWithNoListener) {
    ChangeKeyTo("vantisel");
    EXPECT_EQ(Stored(SuperUser::FULLY_BLOCKED_KEY), "true");
    EXPECT_FALSE(SuperUser::AdminPatternRoutine().IsSet());
}

TEST_F(AdminTest, StoredChoicesKeepTheirFormsAndTheLogLevelFollowsAdminMode) {
    SuperUser::SetModifiedRemoteConfigString("");
    EXPECT_TRUE(PersistentData::Has(SuperUser::MODIFIED_REMOTE_CONFIG_KEY, SuperUser::PD_DOMAIN));
    SuperUser::SetForcedMediation("max");
    EXPECT_TRUE(SuperUser::HasForcedMediation());
    SuperUser::SetForcedMediation("");
    EXPECT_FALSE(SuperUser::HasForcedMediation());
    EXPECT_FALSE(PersistentData::Has(SuperUser::FORCE_MEDIATION_KEY, SuperUser::PD_DOMAIN));

    SuperUser::SetLogLevel(LogLevel::Error);
    EXPECT_EQ(Log::Level(), LogLevel::Suppress) << "not active: suppressed";
    UseKey("3");
    TapDigits("3");
    // Verbose goes first so that there is a stored flag for the next call to remove; without it
    // the last check would hold even if SetLogLevel never deleted anything.
    SuperUser::SetLogLevel(LogLevel::Verbose);
    SuperUser::SetLogLevel(LogLevel::Error);
    EXPECT_EQ(Log::Level(), LogLevel::Info) << "any other level is Info while active";
    EXPECT_FALSE(PersistentData::Has(SuperUser::VERBOSE_MODE_KEY, SuperUser::PD_DOMAIN));
}

TEST_F(AdminTest, TheDebugConsoleStartsOncePerProcess) {
    UseKey("3");
    TapDigits("3");
    SuperUser::InitDebugConsole();
    int starts = 0;
    // Each comparison adds 0 or 1, so other calls recorded for the same vendor do not disturb the
    // count.
    for (const auto& record : Testing::OrderedVendorCalls("debug-console")) starts += record.value("call", "") == "start";
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace SdkTests
