/*
 * Plays silent clips through the static player and checks which platform sources it makes, keeps
 * busy and hands back. Game time moves only when a test runs frames of 0.25 s, so each expected
 * end falls on an exact frame count. Playing, Free and Started read the results back from the
 * sources, the player's free list and the platform's timeline. The player keeps its state in
 * statics, so a test that restarts the engine has to initialize the player again before it can
 * play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "kivo/core/logging/LoggingTestSupport.h"
#include "kivo/systems/audiosystem/AudioPlayer.h"
#include "platform/audio/AudioMixer.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/SceneManager.h"

namespace AudioTests {
namespace {

using Kivo::Core::Types::Optional::OptionalValue;

class AudioPlayerTest : public AudioTest {
protected:
    // The base fixture initializes the player first. The mixer is then cleared, so a test gets a
    // mixer only by setting one itself.
    void SetUp() override {
        AudioTest::SetUp();
        AudioPlayer::SetAudioMixer(nullptr);
    }

    // Each variation lasts one second, so a loop over them makes one start per second, and the
    // clip names show which variation was picked.
    std::shared_ptr<SfxAudioClipData> ThreeVariations() {
        return Sfx("three", {Tone("a", 1), Tone("b", 1), Tone("c", 1)});
    }
};

TEST_F(AudioPlayerTest, OneShotsShareThePoolAndTheSourceReturnedLastIsTakenFirst) {
    AudioPlayer::PlayOneTime(Tone("long", 1));
    AudioPlayer::PlayOneTime(Tone("short", 0.5));
    const auto sources = Sources();
    ASSERT_EQ(sources.size(), 2u) << "two sounds at once need two sources";
    EXPECT_EQ(Playing().size(), 2u);

    // 2 × 0.25 s = 0.5 s, the whole length of "short" and half of "long".
    Frames(2);
    EXPECT_EQ(Free(), (std::vector{sources[1]})) << "the short one is back after its length";
    // At 1.0 s "long" ends too. Its source joins the list behind the earlier one, so the free list
    // stands in order of return.
    Frames(2);
    EXPECT_EQ(Free(), (std::vector{sources[1], sources[0]}));

    // Sources are taken from the back of the free list: with sources[1] and then sources[0] in it,
    // "next" gets sources[0] and sources[1] stays free.
    AudioPlayer::PlayOneTime(Tone("next", 1));
    EXPECT_EQ(Sources().size(), 2u) << "no source is made while one is free";
    EXPECT_EQ(sources[0]->Clip()->Name(), "next");
    EXPECT_EQ(Free(), (std::vector{sources[1]}));
}

TEST_F(AudioPlayerTest, StoppingAOneShotReturnsItsSourceAtOnceAndThePendingReturnNeverRuns) {
    AudioPlayHandle oneShot = AudioPlayer::PlayOneTime(Tone("shot", 1));
    Frames(1);
    oneShot.Stop();
    ASSERT_EQ(Free().size(), 1u);
    EXPECT_TRUE(Playing().empty());

    // The same source now plays music; the one-shot's end time must not take it away.
    AudioPlayer::PlayLooped(Tone("music", 1));
    // 2 s pass here, well beyond the moment at 1 s when the stopped one-shot would have returned
    // its source. If that wait were still alive, it would cut off the music and put a busy source
    // on the free list.
    Frames(8);
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0]->Clip()->Name(), "music");
    EXPECT_TRUE(Free().empty());
}

// However a handle finished, a later call through it must not touch the sound that reuses its
// source.
TEST_F(AudioPlayerTest, AFinishedHandleNeverTouchesTheSourceAgain) {
    struct Case {
        const char* name;
        std::function<AudioPlayHandle()> playAndFinish;
    };
    // Each case ends a handle in a different way and returns it with its sources already free. The
    // tone names "old" and "new" tell the two sounds apart later.
    const Case cases[] = {
        {"one-shot that ended",
         [this] {
             AudioPlayHandle handle = AudioPlayer::PlayOneTime(Tone("old", 0.5));
             Frames(2);
             return handle;
         }},
        {"one-shot stopped",
         [] {
             AudioPlayHandle handle = AudioPlayer::PlayOneTime(Tone("old", 1));
             handle.Stop();
             return handle;
         }},
        {"looped stopped",
         [] {
             AudioPlayHandle handle = AudioPlayer::PlayLooped(Tone("old", 1));
             handle.Stop();
             return handle;
         }},
        {"timed one-variation loop stopped before its time",
         [] {
             AudioPlayHandle handle =
                 AudioPlayer::PlaySfxLooped(Sfx("one", {Tone("old", 1)}), {}, OptionalValue<float>(2.0f));
             handle.Stop();
             return handle;
         }},
        {"several-variation loop stopped",
         [this] {
             AudioPlayHandle handle = AudioPlayer::PlaySfxLooped(ThreeVariations());
             handle.Stop();
             return handle;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The restart drops the sources and free list of the previous case, so the source counts
        // below belong to this case alone. The player's object goes with it, hence the new
        // Initialize.
        RestartEngine();
        AudioPlayer::Initialize(nullptr);
        AudioPlayHandle old = c.playAndFinish();
        // One source for the single sounds, three for the loop with three variations. An unchanged
        // count after the next play proves reuse, without which the calls on the old handle would
        // prove nothing.
        const std::size_t made = Sources().size();

        AudioPlayHandle current = AudioPlayer::PlayLooped(Tone("new", 1));
        ASSERT_EQ(Sources().size(), made) << "the new sound reuses a source of the old one";
        old.Stop();
        old.SetVolume(0.2f);
        old.SetPitch(2);
        old.Dispose();
        // 3 s is longer than any wait the old sounds could have left behind, the longest being the
        // 2 s loop.
        Frames(12);

        const auto playing = Playing();
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(playing[0]->Clip()->Name(), "new");
        EXPECT_EQ(playing[0]->Volume(), 1.0f);
        EXPECT_EQ(playing[0]->Pitch(), 1.0f);
        current.Stop();
        EXPECT_TRUE(Playing().empty());
        EXPECT_EQ(Free().size(), made);
    }
}

TEST_F(AudioPlayerTest, VariationsLoopBackToBackInShuffledCyclesUntilTheDuration) {
    // 3.5 s is 14 frames, with starts at 0, 1, 2 and 3 s. The fourth variation is cut off halfway
    // by the duration.
    AudioPlayer::PlaySfxLooped(ThreeVariations(), {}, OptionalValue<float>(3.5f));
    ASSERT_EQ(Started().size(), 1u) << "the first variation starts at once";
    // Thirteen frames lead to 3.25 s, one frame before the end. The check comes before each frame,
    // so it also covers the moment of the first start.
    for (int frame = 0; frame < 13; ++frame) {
        EXPECT_LE(Playing().size(), 1u) << "two variations at once after frame " << frame;
        Frames(1);
    }
    EXPECT_EQ(Playing().size(), 1u);
    // The loop holds a source for each of its three variations until it ends, although just one of
    // them sounds at a time.
    EXPECT_TRUE(Free().empty());

    Frames(1);
    EXPECT_TRUE(Playing().empty()) << "3.5 s have passed";
    EXPECT_EQ(Free().size(), 3u);

    std::vector<std::string> started = Started();
    ASSERT_EQ(started.size(), 4u) << "one start per second of game time";
    // The order within a cycle is shuffled, so the names are sorted before comparing. The fourth
    // start opens the next cycle and may be any of the three.
    std::vector<std::string> firstCycle(started.begin(), started.begin() + 3);
    std::ranges::sort(firstCycle);
    EXPECT_EQ(firstCycle, (std::vector<std::string>{"a", "b", "c"}));

    // Two more seconds would show a start from a loop that had outlived its duration.
    Frames(8);
    EXPECT_EQ(Started().size(), 4u);
}

TEST_F(AudioPlayerTest, OneVariationLoopsOnOneSourceForTheDuration) {
    AudioPlayer::PlaySfxLooped(Sfx("one", {Tone("only", 1)}), {}, OptionalValue<float>(2.5f));
    // 9 frames are 2.25 s, still within the 2.5 s; the tenth frame ends the loop.
    Frames(9);
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_EQ(Playing().size(), 1u);
    EXPECT_TRUE(Sources()[0]->Loop());
    Frames(1);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Free().size(), 1u);
    // A single variation is repeated by the source's own loop flag, so the timeline has one start,
    // where a restart per round would give three.
    EXPECT_EQ(Started(), (std::vector<std::string>{"only"}));
}

TEST_F(AudioPlayerTest, MixerGroupPathsResolveOrFallBackToTheDefaultOutput) {
    struct Case {
        const char* name;
        bool withMixer;
        const char* path;
        const char* error;  // empty: none
        bool grouped;
    };
    // An unresolved path costs a log entry and the group, never the sound. A blank path asks for
    // no group, so it logs nothing even without a mixer.
    const Case cases[] = {
        {"no mixer", false, "Sfx", "No audio mixer set in AudioPlayer while setting Sfx", false},
        {"known group", true, "Sfx", "", true},
        {"unknown group", true, "Music", "No audio mixer group found for path Music in Mixer", false},
        {"blank path", false, "  ", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        AudioPlayer::Initialize(nullptr);
        auto mixer = Platform::AudioMixer::Create("Mixer");
        auto group = mixer->AddGroup("Sfx");
        AudioPlayer::SetAudioMixer(c.withMixer ? mixer : nullptr);
        Testing::ConsoleCapture console;

        AudioPlayer::PlayOneTime(Tone("beep", 1), c.path);

        ASSERT_EQ(Playing().size(), 1u) << "the sound plays either way";
        EXPECT_EQ(Playing()[0]->OutputAudioMixerGroup(), c.grouped ? group : nullptr);
        const std::string error = c.error;
        // Both error texts begin with these words, so this counts either of them: a case with an
        // error must log one and not the other as well.
        EXPECT_EQ(console.Matching("No audio mixer").size(), error.empty() ? 0u : 1u);
        if (!error.empty()) {
            EXPECT_EQ(console.Matching(error).size(), 1u);
        }
    }
}

TEST_F(AudioPlayerTest, VolumeAndPitchReachEverySourceOfALiveHandle) {
    AudioPlayHandle oneShot = AudioPlayer::PlayOneTime(Tone("shot", 2));
    AudioPlayHandle loop = AudioPlayer::PlaySfxLooped(ThreeVariations());
    oneShot.SetVolume(0.5f);
    loop.SetVolume(0.25f);
    loop.SetPitch(1.5f);
    // Sources are listed in the order they were made: index 0 is the one-shot's, 1 to 3 belong to
    // the loop's variations. The silent ones must change too, or the volume would jump when the
    // next variation starts.
    const auto sources = Sources();
    ASSERT_EQ(sources.size(), 4u);
    EXPECT_EQ(sources[0]->Volume(), 0.5f);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(sources[i]->Volume(), 0.25f);
        EXPECT_EQ(sources[i]->Pitch(), 1.5f);
    }
    EXPECT_TRUE(loop.IsMultiVariation());
    EXPECT_FALSE(oneShot.IsMultiVariation());

    loop.Stop();
    for (int i = 1; i < 4; ++i) EXPECT_EQ(sources[i]->Volume(), 1.0f) << "a free source is reset";
}

TEST_F(AudioPlayerTest, TheEmptyHandleIgnoresEveryCall) {
    Testing::ConsoleCapture console;
    AudioPlayHandle none = AudioPlayer::PlaySfxLooped(Sfx("silent", {}));
    EXPECT_EQ(console.Matching("SfxAudioClipData silent has no sound variations").size(), 1u);
    // The handle from a refused play and a default-made one must behave alike, so callers can use
    // a result without checking it first.
    for (const AudioPlayHandle& handle : {none, AudioPlayHandle()}) {
        handle.Stop();
        handle.SetVolume(0.5f);
        handle.SetPitch(2);
        handle.Dispose();
        EXPECT_FALSE(handle.IsMultiVariation());
        EXPECT_FALSE(handle.CancellationToken().CanBeCanceled());
    }
    EXPECT_TRUE(Sources().empty());
}

TEST_F(AudioPlayerTest, AMissingClipPlaysNothingAndReturnsItsSource) {
    Testing::ConsoleCapture console;
    // Unlike the looped play of an empty asset, which makes no source, the one-shot takes its
    // source before it finds the clip missing. The source must therefore come back, or each such
    // play would lose one.
    AudioPlayHandle handle = AudioPlayer::PlayOneTime(Sfx("hollow", {}));
    EXPECT_EQ(console.Matching("AudioClipData hollow has no clip").size(), 1u);
    EXPECT_FALSE(handle.CancellationToken().CanBeCanceled());
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Free().size(), 1u);
}

TEST_F(AudioPlayerTest, WaitsStandStillWhileTimeIsStopped) {
    AudioPlayer::PlayOneTime(Tone("shot", 1));
    AudioPlayer::PlaySfxLooped(Sfx("one", {Tone("loop", 1)}), {}, OptionalValue<float>(1.0f));
    SetTimeScale(0);
    // 12 frames would be 3 s at normal speed, three times what either sound needs.
    Frames(12);
    EXPECT_TRUE(Free().empty()) << "no wait moves on at time scale 0";
    SetTimeScale(1);
    // 4 × 0.25 s = 1 s, the full length of both waits, so nothing was counted while time stood
    // still.
    Frames(4);
    EXPECT_EQ(Free().size(), 2u);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioPlayerTest, ASourceDestroyedWhileFreeIsNotTakenAgain) {
    AudioPlayer::PlayOneTime(Tone("first", 0.25));
    Frames(1);
    ASSERT_EQ(Free().size(), 1u);
    // The free list is not told of this, so the next play has to notice the dead entry and go on
    // to a live source.
    Platform::DestroyImmediate(Sources()[0]);

    AudioPlayer::PlayOneTime(Tone("second", 1));
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0]->Clip()->Name(), "second");
}

TEST_F(AudioPlayerTest, APlayWithoutALivePlayerObjectIsRefused) {
    RestartEngine();  // the player's object went with the old engine
    EXPECT_THROW(AudioPlayer::PlayOneTime(Tone("shot", 1)), Platform::InvalidOperationException);
    // The null argument is reported even with no player object alive, so that check comes first.
    EXPECT_THROW(AudioPlayer::PlaySfxLooped(nullptr), Platform::ArgumentNullException);
    AudioPlayer::Initialize(nullptr);
    AudioPlayer::PlayOneTime(Tone("shot", 1));
    EXPECT_EQ(Playing().size(), 1u);
}

}  // namespace
}  // namespace AudioTests
