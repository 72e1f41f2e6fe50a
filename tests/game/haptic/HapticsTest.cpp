/*
 * Plays haptic configs through HapticPatternConfigExtensions::TryPlay and compares the calls that
 * reach the haptics vendor, along with the errors logged on the way. A config carries either a
 * preset or a pattern text; the text is parsed at the first play and the result is kept in the
 * config for later ones. A text that cannot be parsed is replaced by a default emphasis, so a play
 * still gives a call. With haptics switched off, neither the parsing nor the call takes place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameTest.h"
#include "game/haptic/HapticPatternConfig.h"
#include "game/haptic/HapticPatternConfigExtensions.h"
#include "game/haptic/HapticPlayer.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "platform/vendors/VendorSettings.h"

namespace {

using namespace ZuvodoRazidav::Haptic;
using Platform::Vendors::HapticPresetType;
using ZuvodoRazidav::Main::Game;

class HapticsTest : public GameTests::GameTest {
protected:
    // Only stores the text. Nothing is checked here, so a bad text shows its error at the first
    // TryPlay().
    static std::shared_ptr<HapticPatternConfig> Pattern(std::string text) {
        auto config = std::make_shared<HapticPatternConfig>();
        config->PatternString_ = std::move(text);
        return config;
    }
    // Returns a null JSON value when nothing was played, so a comparison fails plainly where
    // back() on an empty vector would be undefined.
    nlohmann::json LastCall() {
        std::vector<nlohmann::json> calls = VendorCalls("haptics");
        return calls.empty() ? nlohmann::json() : calls.back();
    }
};

TEST_F(HapticsTest, PatternTextsPlayWithTheirNumbersClamped) {
    struct Case {
        const char* text;
        nlohmann::json call;
    };
    // Amplitude and frequency are held between 0 and 1, and a negative time or duration becomes 0:
    // "1.5,-2" plays as 1 and 0. The type's name is read in either case, and spaces around the
    // numbers are ignored.
    const std::vector<Case> cases{
        {"emphasis:1.5,-2", {{"call", "emphasis"}, {"amplitude", 1.0}, {"frequency", 0.0}}},
        {"Emphasis: 0.25 , 0.75 ", {{"call", "emphasis"}, {"amplitude", 0.25}, {"frequency", 0.75}}},
        {"constant:0.5,0.5,-1", {{"call", "constant"}, {"amplitude", 0.5}, {"frequency", 0.5}, {"duration", 0.0}}},
        {"pattern:-1,0.5;0.25,2", {{"call", "clip"}, {"points", {{0.0, 0.5}, {0.25, 1.0}}}, {"looping", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HapticPatternConfigExtensions::TryPlay(Pattern(c.text));
        EXPECT_EQ(LastCall(), c.call);
    }
    EXPECT_TRUE(console.ErrorTexts().empty());
}

TEST_F(HapticsTest, BadTextsFallBackToTheDefaultEmphasisParsedOnce) {
    struct Case {
        const char* text;
        const char* message;
    };
    const std::vector<Case> cases{
        {"", "Pattern string cannot be null or empty"},
        {"emphasis", "Pattern format should be 'type:parameters'"},
        {"buzz:1,1", "Unknown haptic type: buzz"},
        {"emphasis:1", "Emphasis format should be 'amplitude,frequency'"},
        {"constant:1,1", "Constant format should be 'amplitude,frequency,duration'"},
        {"pattern:0,1", "Custom pattern needs at least 2 time,amplitude pairs"},
        {"pattern:0,1;2", "Each pair should be 'time,amplitude'"},
        {"emphasis:x,1", "Failed to initialize haptic pattern 'emphasis:x,1'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Clears the earlier errors, so each case counts only its own.
        console.Clear();
        // One config is played twice: the fallback is kept like a parsed pattern, so the second
        // play does not parse again and the error count stays at one.
        auto config = Pattern(c.text);
        HapticPatternConfigExtensions::TryPlay(config);
        HapticPatternConfigExtensions::TryPlay(config);
        EXPECT_EQ(ErrorsContaining(c.message), 1u) << "logged once, at the first play";
        // The f suffixes matter: 0.3f widened to double is not equal to 0.3, so a plain 0.3 would
        // not match the recorded amplitude.
        EXPECT_EQ(LastCall(), (nlohmann::json{{"call", "emphasis"}, {"amplitude", 0.3f}, {"frequency", 0.5f}}));
    }
}

TEST_F(HapticsTest, PresetsPlayAndTheNoneValueAndAMissingConfigPlayNothing) {
    auto light = std::make_shared<HapticPatternConfig>();
    light->Preset_ = HapticPresetType::LightImpact;
    HapticPatternConfigExtensions::TryPlay(light);
    auto none = std::make_shared<HapticPatternConfig>();
    none->Preset_ = HapticPresetType::None;
    HapticPatternConfigExtensions::TryPlay(none);
    HapticPatternConfigExtensions::TryPlay(std::shared_ptr<HapticPatternConfig>());
    // Compares the whole list of calls: the single preset is there, and the None preset and the
    // null config added nothing.
    EXPECT_EQ(VendorCalls("haptics"), (std::vector<nlohmann::json>{{{"call", "preset"}, {"preset", "light-impact"}}}));
}

TEST_F(HapticsTest, NothingIsParsedOrPlayedWhileHapticsAreOff) {
    // The switch is stored in the persistent data handler, so a handler has to be set before
    // haptics can be turned off.
    Game::SetPersistentDataHandler(std::make_shared<ZuvodoRazidav::PersistentData::PersistentDataHandler>());
    Game::SetHapticEnabled(false);
    EXPECT_FALSE(Game::PersistentDataHandler()->HapticEnabled.Value());
    // A bad text is chosen on purpose: parsing it would log an error and set the runtime pattern,
    // so both would give away a parse made while haptics are off.
    auto config = Pattern("buzz:1");
    HapticPatternConfigExtensions::TryPlay(config);
    EXPECT_EQ(config->RuntimePattern(), nullptr);
    EXPECT_TRUE(VendorCalls("haptics").empty());
    Game::SetHapticEnabled(true);
    HapticPatternConfigExtensions::TryPlay(config);
    ASSERT_NE(config->RuntimePattern(), nullptr);
    EXPECT_EQ(ErrorsContaining("Unknown haptic type: buzz"), 1u);
}

TEST_F(HapticsTest, AClipTheDeviceCannotPlayIsLoggedPerPlay) {
    Platform::Vendors::VendorSettings::ChooseOutcome("haptics", "unavailable");
    auto config = Pattern("pattern:0,1;0.1,0");
    HapticPatternConfigExtensions::TryPlay(config);
    HapticPatternConfigExtensions::TryPlay(config);
    // Unlike a parse error this one comes from the device and is not remembered, so two plays log
    // it twice.
    EXPECT_EQ(ErrorsContaining("Failed to play haptic pattern 'pattern:0,1;0.1,0': Failed to play custom pattern: "), 2u);
    HapticPatternConfigExtensions::TryPlay(Pattern("emphasis:1,1"));
    EXPECT_EQ(LastCall()["played"], false);
}

}  // namespace
