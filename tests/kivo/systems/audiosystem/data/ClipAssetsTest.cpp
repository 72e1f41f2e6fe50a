/*
 * Checks how sound and music assets are read from JSON and how they choose the clip for each play.
 * Loading turns resource paths into clips; a path that yields no clip leaves a null slot and a log
 * entry, while a value of the wrong type throws. After loading, GetClip hands out sound variations
 * in shuffled blocks and playlist clips in turn. The tests compare clip names and count log
 * entries, so the wording of the messages is part of what they fix.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "../AudioTestSupport.h"
#include "kivo/core/logging/LoggingTestSupport.h"
#include "kivo/systems/audiosystem/data/MusicAudioClipData.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"

namespace AudioTests {
namespace {

using Platform::SettingsAssets;
using Names = std::vector<std::string>;

class ClipAssetsTest : public AudioTest {
protected:
    // A null clip becomes a placeholder name instead of being skipped, so a comparison also fixes
    // the position and number of the empty slots.
    static Names ClipNames(const Clips& clips) {
        Names names;
        for (const auto& clip : clips) names.push_back(clip ? clip->Name() : "<none>");
        return names;
    }
};

TEST_F(ClipAssetsTest, TheShippedAssetsLoadWithTheirClips) {
    struct Case {
        const char* asset;
        Names clips;
        float volume;
        bool combo;
    };
    const Case sfx[] = {
        {"Audio/ItemCollectSfx.json", {"collect_1", "collect_2", "collect_3"}, 0.9f, true},
        {"Audio/MissTapSfx.json", {"miss_tap"}, 0.7f, false},
        {"Audio/CoinImpactSfx.json", {"coin_impact"}, 1.0f, true},
    };
    // Capturing starts before the first load, so a warning from any of the four assets fails the
    // check at the end.
    Testing::ConsoleCapture console;
    for (const Case& c : sfx) {
        SCOPED_TRACE(c.asset);
        auto asset = SettingsAssets::Load<SfxAudioClipData>(c.asset);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(ClipNames(asset->SoundVariations()), c.clips);
        EXPECT_EQ(asset->Volume(), c.volume);
        EXPECT_EQ(asset->EnablePitchCombo(), c.combo);
    }
    auto music = SettingsAssets::Load<MusicAudioClipData>("Audio/MainMenuMusic.json");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(ClipNames(music->AudioClips_), (Names{"music_menu_a", "music_menu_b"}));
    EXPECT_FLOAT_EQ(music->AudioClips_[0]->Length(), 1.0f);
    // The text after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(console.Messages().empty()) << console.Messages().front().text;
}

TEST_F(ClipAssetsTest, BadClipEntriesAreReportedAndLeaveTheRestPlayable) {
    // Six entries: a good clip, an explicit null, a missing file, a path that climbs out of the
    // resources, an absolute path, and a file that exists but holds no sound.
    const nlohmann::json json = {
        {"name", "mixed"},
        {"_SoundVariations",
         {"Audio/Clips/collect_1.wav", nullptr, "Audio/Clips/none.wav", "../Resources/Audio/Clips/collect_2.wav",
          "/etc/passwd", "Audio/ItemCollectSfx.json"}},
    };
    Testing::ConsoleCapture console;
    auto asset = SfxAudioClipData::FromJson(json);
    // Bad entries keep their slot as null, so the list still has six.
    EXPECT_EQ(ClipNames(asset->SoundVariations()),
              (Names{"collect_1", "<none>", "<none>", "<none>", "<none>", "<none>"}));
    EXPECT_EQ(console.Matching("could not be loaded").size(), 2u) << "the missing file and the one that is no WAV";
    EXPECT_EQ(console.Matching("is not a resource name").size(), 2u) << "paths that leave the resources";
    // One report per null slot, whatever emptied it: 2 not loaded + 2 refused names + 1 explicit
    // null = 5.
    EXPECT_EQ(console.Matching("SfxAudioClipData mixed has a null sound variation!").size(), 5u);
}

TEST_F(ClipAssetsTest, AssetsThatCannotBeUsedAreRefused) {
    struct Case {
        const char* name;
        const char* json;
    };
    // Each text must be well-formed JSON. The parse runs inside the check, so a typing error here
    // would throw by itself and the case would pass without FromJson being reached.
    const Case cases[] = {
        {"not an object", R"(["Audio/Clips/collect_1.wav"])"},
        {"volume is text", R"({"_Volume": "loud"})"},
        {"clip entry is a number", R"({"_SoundVariations": [3]})"},
        {"combo flag is text", R"({"_EnablePitchCombo": "yes"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_ANY_THROW(SfxAudioClipData::FromJson(nlohmann::json::parse(c.json)));
    }
}

TEST_F(ClipAssetsTest, AMusicAssetSavedUnderTheFormerFieldNameKeepsItsPlaylist) {
    struct Case {
        const char* name;
        nlohmann::json json;
        Names clips;
    };
    // The former field held a single path or a list, and both forms must load. When both names are
    // present, the former one is ignored rather than merged.
    const Case cases[] = {
        {"one former clip", {{"_AudioClip", "Audio/Clips/music_menu_b.wav"}}, {"music_menu_b"}},
        {"former list",
         {{"_AudioClip", {"Audio/Clips/music_menu_a.wav", "Audio/Clips/music_menu_b.wav"}}},
         {"music_menu_a", "music_menu_b"}},
        {"current name wins",
         {{"_AudioClips", {"Audio/Clips/music_menu_a.wav"}}, {"_AudioClip", "Audio/Clips/music_menu_b.wav"}},
         {"music_menu_a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClipNames(MusicAudioClipData::FromJson(c.json)->AudioClips_), c.clips);
    }
}

TEST_F(ClipAssetsTest, EmptyAssetsReportThemselvesAndHandOutNoClip) {
    Testing::ConsoleCapture console;
    // Loading already reports the empty list once. GetClip then adds a message of its own and
    // returns null, which callers must expect.
    auto music = MusicAudioClipData::FromJson({{"name", "quiet"}});
    EXPECT_EQ(console.Matching("MusicAudioClipData quiet has no audio clips!").size(), 1u);
    EXPECT_EQ(music->GetClip(), nullptr);
    EXPECT_EQ(console.Matching("MusicAudioClipData _AudioClips is null or empty").size(), 1u);

    auto sfx = Sfx("hush", {});
    EXPECT_EQ(sfx->GetClip(), nullptr);
    EXPECT_EQ(console.Matching("SfxAudioClipData hush has no sound variations set!").size(), 1u);
}

TEST_F(ClipAssetsTest, EachBlockOfPlaysHandsOutEveryVariationOnce) {
    auto sfx = Sfx("three", {Tone("a", 1), Tone("b", 1), Tone("c", 1)});
    // Draws are counted in threes from the first call, since a shuffled cycle ends only after each
    // variation has gone out. Sorting removes the random order within a block.
    for (int block = 0; block < 5; ++block) {
        SCOPED_TRACE(block);
        Names names;
        for (int i = 0; i < 3; ++i) names.push_back(sfx->GetClip()->Name());
        std::ranges::sort(names);
        EXPECT_EQ(names, (Names{"a", "b", "c"}));
    }
    // With one variation there is nothing to shuffle, and the same clip comes out.
    auto single = Sfx("one", {Tone("only", 1)});
    EXPECT_EQ(single->GetClip()->Name(), "only");
}

TEST_F(ClipAssetsTest, APlaylistHandsOutItsClipsInTurnAndRepeatsTheLastWhenAsked) {
    auto music = Music({Tone("c0", 1), Tone("c1", 1)});
    // Asking for a repeat before any clip went out must not look for a previous one; the first
    // clip is used.
    music->SetChangeOnNextCall(false);
    Names names;
    names.push_back(music->GetClip()->Name());  // none handed out yet: the first
    names.push_back(music->GetClip()->Name());
    names.push_back(music->GetClip()->Name());
    // The request holds for a single call. The trace is c0, then c1, then c0 by wrapping round,
    // then c0 again because of this line; the next call moves on to c1.
    music->SetChangeOnNextCall(false);
    names.push_back(music->GetClip()->Name());
    EXPECT_EQ(names, (Names{"c0", "c1", "c0", "c0"}));

    EXPECT_EQ(music->GetClip()->Name(), "c1");
    // A playlist shortened after its last clip went out repeats from the start, not past the end.
    music->AudioClips_ = {Tone("solo", 1)};
    // The last clip handed out had index 1, but the list now has one entry. A repeat that used the
    // old index would read past the end.
    music->SetChangeOnNextCall(false);
    EXPECT_EQ(music->GetClip()->Name(), "solo");
}

}  // namespace
}  // namespace AudioTests
