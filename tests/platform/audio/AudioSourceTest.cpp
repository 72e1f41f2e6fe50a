/*
 * Drives audio sources frame by frame and compares what the audio timeline recorded with the
 * frames expected. A test plays, pauses or stops a source, RunFrames moves time on by a fixed
 * step, and Marks turns the timeline into values that can be compared. Play times follow unscaled
 * time and pitch, and a clip's natural end and its being stopped are separate kinds of entry. Of
 * the two outputs, one keeps the voices it is given and the other counts them. Tests that loop
 * over cases restart the engine, which empties the timeline.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTimeline.h"
#include "platform/audio/IAudioOutput.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/AllocationCounter.h"
#include "support/PlatformTest.h"

namespace AudioTests {
namespace {

using Platform::AudioClip;
using Platform::AudioSource;
using Platform::AudioTimeline;
using Kind = AudioTimeline::Kind;

constexpr double Step = 0.25;  // exact in binary, so play times are exact too

// The timeline as (what, frame, clip, one-shot) for comparing.
struct Mark {
    Kind kind;
    int frame;
    std::string clip;
    bool oneShot = false;
    bool operator==(const Mark&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Mark& mark) {
    // Indexed by the value of Kind, so the order has to follow the enumeration.
    static const char* const kinds[] = {"Started", "Ended", "Stopped", "Paused", "UnPaused"};
    return out << kinds[static_cast<int>(mark.kind)] << "@" << mark.frame << " " << mark.clip
               << (mark.oneShot ? " (one-shot)" : "");
}

std::vector<Mark> Marks() {
    std::vector<Mark> marks;
    for (const auto& entry : AudioTimeline::Entries())
        marks.push_back({entry.kind, entry.frame, entry.clip, entry.oneShot});
    return marks;
}

class AudioSourceTest : public Testing::PlatformTest {
protected:
    // A silent clip of the given length at 100 samples per second.
    static std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
        // One second gives 100 samples, half a second 50; the cast would drop any fraction of a
        // sample.
        return AudioClip::Create(name, std::vector<float>(static_cast<std::size_t>(seconds * 100), 0.0f), 1, 100);
    }

    // The component comes to life before it has a clip, so its play on awake finds nothing and the
    // clip stays silent until the test starts it. The default clip lasts one second, four frames
    // of Step.
    AudioSource* Source(std::shared_ptr<AudioClip> clip = Clip("beep", 1)) {
        AudioSource* source = Platform::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }

    void Frames(int count) { RunFrames(count, Step); }
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOfUnscaledTime) {
    Frames(1);
    AudioSource* source = Source();
    SetTimeScale(0);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f) << "time moves from the next frame on";
    Frames(3);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
    // Started at frame 1, four steps of 0.25 s fill the second, so the end falls on frame 5.
    EXPECT_EQ(Marks(), (std::vector<Mark>{{Kind::Started, 1, "beep"}, {Kind::Ended, 5, "beep"}}));
    const auto& started = AudioTimeline::Entries().front();
    EXPECT_EQ(started.source, "Speaker");
    EXPECT_DOUBLE_EQ(started.time, 0.25);
    EXPECT_EQ(started.volume, 1.0f);
}

TEST_F(AudioSourceTest, ThePitchScalesHowLongAClipPlays) {
    struct Case {
        float pitch;
        int frames;  // of 0.25 s until the one-second clip ends
    };
    // At pitch 3 a frame covers 0.75 s of the clip: one frame is not enough, and the second passes
    // the end at 1.5, so the count rounds up to 2. At 0.5 a frame covers 0.125 s, which makes 8.
    for (const Case c : {Case{1, 4}, Case{2, 2}, Case{0.5f, 8}, Case{3, 2}}) {
        SCOPED_TRACE(c.pitch);
        RestartEngine();
        AudioSource* source = Source();
        source->SetPitch(c.pitch);
        source->Play();
        Frames(c.frames - 1);
        EXPECT_TRUE(source->IsPlaying());
        Frames(1);
        EXPECT_FALSE(source->IsPlaying());
        ASSERT_EQ(AudioTimeline::Entries().size(), 2u);
        EXPECT_EQ(AudioTimeline::Entries().back().frame, c.frames);
        EXPECT_EQ(AudioTimeline::Entries().back().pitch, c.pitch);
    }
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndGoesOn) {
    AudioSource* source = Source();
    source->SetLoop(true);
    source->Play();
    // Three steps of 0.375 s make 1.125 s, so the clip has wrapped once and carries the 0.125 s
    // over instead of starting again from 0.
    RunFrames(3, 0.375);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.125f);
    RunFrames(100, 0.375);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Marks(), (std::vector<Mark>{{Kind::Started, 0, "beep"}})) << "wrapping is not an end";
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOnFromIt) {
    AudioSource* source = Source();
    source->Play();
    Frames(1);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Frames(4);
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // 0.25 s was played before the pause; the four paused frames add nothing, and three more
    // frames complete the second at frame 8.
    Frames(3);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Marks(), (std::vector<Mark>{{Kind::Started, 0, "beep"},
                                          {Kind::Paused, 1, "beep"},
                                          {Kind::UnPaused, 5, "beep"},
                                          {Kind::Ended, 8, "beep"}}));
}

TEST_F(AudioSourceTest, PlayDelayedStartsOnceTheDelayHasPassed) {
    AudioSource* source = Source();
    // This is 1.5 frames, so the delay ends inside the second frame: 0.125 s of it is still
    // waiting and 0.125 s already plays.
    source->PlayDelayed(0.375f);
    EXPECT_TRUE(source->IsPlaying()) << "a source counts as playing while it waits";
    Frames(1);
    EXPECT_TRUE(Marks().empty());
    EXPECT_EQ(source->Time(), 0.0f);
    Frames(1);
    EXPECT_EQ(Marks(), (std::vector<Mark>{{Kind::Started, 2, "beep"}}));
    EXPECT_FLOAT_EQ(source->Time(), 0.125f) << "the rest of the frame after the delay counts";
    Frames(4);
    EXPECT_EQ(Marks().back(), (Mark{Kind::Ended, 6, "beep"}));
}

TEST_F(AudioSourceTest, AOneShotPlaysBesideTheClipAndIsRecordedAsOne) {
    AudioSource* source = Source(Clip("music", 10));
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(Clip("click", 0.5), 0.5f);
    Frames(2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.5f) << "the one-shot leaves the clip's time alone";
    source->Stop();
    EXPECT_EQ(Marks(), (std::vector<Mark>{{Kind::Started, 0, "music"},
                                          {Kind::Started, 0, "click", true},
                                          {Kind::Ended, 2, "click", true},
                                          {Kind::Stopped, 2, "music"}}));
    // The recorded volume is the source's times the one given to the one-shot: 0.8 * 0.5.
    EXPECT_FLOAT_EQ(AudioTimeline::Entries()[1].volume, 0.4f);
}

TEST_F(AudioSourceTest, EveryWayOfStoppingASourceIsRecorded) {
    struct Case {
        std::string name;
        std::function<void(AudioSource*)> stop;
    };
    const std::vector<Case> cases = {
        {"Stop", [](AudioSource* s) { s->Stop(); }},
        {"disabled", [](AudioSource* s) { s->SetEnabled(false); }},
        {"object deactivated", [](AudioSource* s) { s->GetGameObject()->SetActive(false); }},
        {"object destroyed", [](AudioSource* s) { Platform::DestroyImmediate(s->GetGameObject()); }},
        {"another clip set", [](AudioSource* s) { s->SetClip(Clip("other", 1)); }},
        {"played again", [](AudioSource* s) { s->Play(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        AudioSource* source = Source();
        source->Play();
        Frames(1);
        // In one case this destroys the object, so source must not be used after it; the checks go
        // by the timeline alone.
        c.stop(source);
        EXPECT_EQ(Marks().at(1), (Mark{Kind::Stopped, 1, "beep"}));
        Frames(10);
        // Playing again stops the first run and starts a second, which ends within the ten frames:
        // Started, Stopped, Started, Ended. In the other cases nothing may follow the stop, and a
        // newly set clip does not start by itself.
        EXPECT_EQ(Marks().size(), c.name == "played again" ? 4u : 2u) << "a stopped clip never ends";
    }
}

TEST_F(AudioSourceTest, OnlyAnActiveAndEnabledSourcePlays) {
    AudioSource* source = Source();
    source->SetEnabled(false);
    // Calls on a disabled source are dropped, not kept for later: the list at the end has no click
    // and one start, that of the enabling.
    source->Play();
    source->PlayOneShot(Clip("click", 1));
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);  // plays its clip on enable, as playOnAwake asks
    EXPECT_TRUE(source->IsPlaying());
    source->SetPlayOnAwake(false);
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Marks(), (std::vector<Mark>{{Kind::Started, 0, "beep"}, {Kind::Stopped, 0, "beep"}}));
}

TEST_F(AudioSourceTest, NothingToPlayLeavesTheSourceSilent) {
    AudioSource* source = Source(nullptr);
    source->Play();
    source->PlayOneShot(nullptr);
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Marks().empty());
}

TEST_F(AudioSourceTest, VolumeAndPitchStayInRangeAndRefuseNonNumbers) {
    AudioSource* source = Source();
    source->SetVolume(1.5f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1);
    EXPECT_EQ(source->Volume(), 0.0f);
    source->SetPitch(7);
    EXPECT_EQ(source->Pitch(), 3.0f);
    // Finite values are clamped, the volume to 0..1 and the pitch to 0..3, so no clip plays
    // backwards.
    source->SetPitch(-1);
    EXPECT_EQ(source->Pitch(), 0.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(source->SetVolume(nan), Platform::ArgumentException);
    EXPECT_THROW(source->SetPitch(inf), Platform::ArgumentException);
    EXPECT_THROW(source->PlayOneShot(Clip("click", 1), nan), Platform::ArgumentException);
    EXPECT_EQ(source->Pitch(), 0.0f);
}

TEST_F(AudioSourceTest, ClipsRefuseShapesTheyCannotHave) {
    // Three samples do not fill whole stereo frames. The next shape would divide evenly, so it is
    // the three channels that are refused, and the last has no sample rate.
    EXPECT_THROW(AudioClip::Create("c", {0, 0, 0}, 2, 100), Platform::ArgumentException);
    EXPECT_THROW(AudioClip::Create("c", {0, 0, 0}, 3, 100), Platform::ArgumentException);
    EXPECT_THROW(AudioClip::Create("c", {0}, 1, 0), Platform::ArgumentException);
}

class ListeningOutput : public Platform::IAudioOutput {
public:
    std::vector<std::vector<Platform::AudioVoice>> frames;
    void Present(std::span<const Platform::AudioVoice> voices) override {
        // The span does not own the voices, so they are copied to be read after later frames.
        frames.emplace_back(voices.begin(), voices.end());
    }
};

TEST_F(AudioSourceTest, TheOutputHearsWhatIsAudibleEachFrame) {
    ListeningOutput output;
    Platform::AudioDevice::Current().SetOutput(&output);
    auto mixer = Platform::AudioMixer::Create("Game");
    auto sfx = mixer->AddGroup("Sfx");
    AudioSource* source = Source(Clip("music", 10));
    source->SetOutputAudioMixerGroup(sfx);
    source->SetMute(true);
    source->Play();
    Frames(1);
    source->Pause();
    Frames(1);
    source->UnPause();
    Frames(1);
    source->Play();
    Frames(1);
    // The output is a local variable the device points to, so it is detached before an ASSERT can
    // leave the test.
    Platform::AudioDevice::Current().SetOutput(nullptr);
    // Present is called in the paused frame too, with an empty span, which is why four frames give
    // four entries.
    ASSERT_EQ(output.frames.size(), 4u);
    ASSERT_EQ(output.frames[0].size(), 1u);
    const Platform::AudioVoice& first = output.frames[0][0];
    EXPECT_EQ(first.clip->Name(), "music");
    EXPECT_DOUBLE_EQ(first.time, 0.25);
    // A muted voice is still handed over, with the flag set; honouring it is left to the output.
    EXPECT_TRUE(first.mute);
    EXPECT_EQ(first.group, sfx);
    EXPECT_TRUE(output.frames[1].empty()) << "a paused voice is not heard";
    ASSERT_EQ(output.frames[2].size(), 1u);
    EXPECT_EQ(output.frames[2][0].id, first.id) << "resumed, the same voice";
    EXPECT_DOUBLE_EQ(output.frames[2][0].time, 0.5);
    ASSERT_EQ(output.frames[3].size(), 1u);
    EXPECT_NE(output.frames[3][0].id, first.id) << "played again, a new voice";
}

TEST_F(AudioSourceTest, TheTimelineKeepsTheLatestEntriesAndANewEngineStartsItEmpty) {
    // Runs to MaxEntries inclusive, one entry more than fits, so the entry of frame 0 falls out
    // and frame 1 is first.
    for (std::size_t i = 0; i <= AudioTimeline::MaxEntries; ++i)
        AudioTimeline::Record({Kind::Started, static_cast<int>(i), 0.0, "speaker", "clip", 1, 1, false});
    ASSERT_EQ(AudioTimeline::Entries().size(), AudioTimeline::MaxEntries);
    EXPECT_EQ(AudioTimeline::Entries().front().frame, 1) << "the oldest went";
    RestartEngine();
    EXPECT_TRUE(AudioTimeline::Entries().empty());
}

// Counts what it hears without keeping it.
class CountingOutput : public Platform::IAudioOutput {
public:
    long voices = 0;
    // A copy as in ListeningOutput would allocate and be counted against the device.
    void Present(std::span<const Platform::AudioVoice> heard) override { voices += static_cast<long>(heard.size()); }
};

TEST_F(AudioSourceTest, PlayingSourcesAllocateNothingPerFrame) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    CountingOutput output;
    Platform::AudioDevice::Current().SetOutput(&output);
    AudioSource* music = Source(Clip("music", 1));
    music->SetLoop(true);
    music->Play();
    AudioSource* effect = Source(Clip("effect", 100));
    effect->Play();
    effect->PlayOneShot(Clip("click", 100));
    Frames(10);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    // Music wraps every four frames, so looping falls under the count as well; effect and click
    // last 400 frames and do not end in it.
    Frames(200);
    const long allocations = Testing::AllocationCounter::Stop();
    Platform::AudioDevice::Current().SetOutput(nullptr);
    EXPECT_TRUE(music->IsPlaying());
    // Music, effect and click are heard in each of the 10 + 200 frames.
    EXPECT_EQ(output.voices, 3 * 210);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace AudioTests
