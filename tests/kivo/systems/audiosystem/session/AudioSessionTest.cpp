/*
 * Drives a session's music and effect switches and checks what becomes audible through the player.
 * The fixture hands its session to the player, which is where effect data finds it when no session
 * is passed. Music is recorded even while switched off, whereas an effect is heard or dropped
 * according to the switch when it is due. The pitch combo depends on game time, so those tests set
 * the time between plays exactly. The last test carries the switches through stored preferences
 * into a new engine.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../AudioTestSupport.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/audiosystem/session/SessionSfxData.h"
#include "platform/object/Exceptions.h"
#include "platform/storage/PlayerPrefs.h"

namespace AudioTests {
namespace {

using Kivo::Core::Tools::PersistentData::Persistent;
using Kivo::Systems::AudioSystem::Extensions;
using Kivo::Systems::AudioSystem::Session::SessionSfxData;
using State = AudioSession::AudioSessionState;
using Names = std::vector<std::string>;

class AudioSessionTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        StartSession(State(true, true));
    }

    // The first flag of a state is music, the second effects. Initializing the player again
    // replaces the session it held, and tests call this to begin with other switches or after an
    // engine restart.
    void StartSession(State state) {
        session = std::make_shared<AudioSession>(state);
        AudioPlayer::Initialize(session);
    }

    // Clips of 2 s outlast the few frames the tests run, so a clip that stops or changes does so
    // because of the session and not by ending.
    static std::shared_ptr<MusicAudioClipData> Playlist() {
        return Music({Tone("clip0", 2), Tone("clip1", 2), Tone("clip2", 2)});
    }

    // The clips playing now.
    static Names Heard() {
        Names names;
        for (Platform::AudioSource* source : Playing()) names.push_back(source->Clip()->Name());
        return names;
    }

    std::shared_ptr<AudioSession> session;
};

TEST_F(AudioSessionTest, MusicOffAtStartRecordsTheMusicAndPlaysItsFirstClipWhenSwitchedOn) {
    StartSession(State(false, true));
    // Recording must not use up a clip: no source is made, and the first clip is still the one
    // heard after switching on.
    session->NewMusic(Playlist(), true);
    EXPECT_TRUE(Sources().empty());
    session->SetMusicIsEnabled(true);
    EXPECT_EQ(Heard(), Names{"clip0"});
}

TEST_F(AudioSessionTest, APlaylistAdvancesWithEachNewMusicUnlessAskedToRepeat) {
    auto music = Playlist();
    // The flags give clip0, clip1, clip2, then clip2 again for false, then a wrap to clip0. Each
    // clip is replaced after 0.25 s, while it still plays, so one source is enough only if the old
    // music is stopped before the new one starts.
    for (bool advance : {true, true, true, false, true}) {
        session->NewMusic(music, advance);
        Frames(1);
    }
    EXPECT_EQ(Started(), (Names{"clip0", "clip1", "clip2", "clip2", "clip0"}));
    EXPECT_EQ(Sources().size(), 1u) << "each new music takes the old one's source";
    EXPECT_EQ(Heard(), Names{"clip0"});
}

TEST_F(AudioSessionTest, RepeatingTheLastClipStartsItAgainFromTheBeginning) {
    auto music = Playlist();
    session->NewMusic(music, true);
    // 0.75 s into the clip, so a time of 0 afterwards can only come from a new start.
    Frames(3);
    session->NewMusic(music, false);
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0]->Time(), 0.0f);
    EXPECT_EQ(Started(), (Names{"clip0", "clip0"}));
}

TEST_F(AudioSessionTest, SwitchingMusicOffAndOnMovesToTheNextClip) {
    session->NewMusic(Playlist(), true);
    session->SetMusicIsEnabled(false);
    EXPECT_TRUE(Playing().empty());
    // Switching on asks the playlist for its next clip; it does not resume clip0.
    session->SetMusicIsEnabled(true);
    EXPECT_EQ(Heard(), Names{"clip1"});
}

TEST_F(AudioSessionTest, AfterStopMusicSwitchingMusicOffAndOnPlaysNothing) {
    session->NewMusic(Playlist(), true);
    // Stopping also forgets the recorded music, which is why switching on later has nothing to
    // play.
    session->StopMusic();
    session->SetMusicIsEnabled(false);
    session->SetMusicIsEnabled(true);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Free().size(), 1u);
}

TEST_F(AudioSessionTest, OnlyARealMusicChangeRaisesTheEventWhileEveryEffectSwitchDoes) {
    struct Case {
        const char* name;
        void (AudioSession::*setter)(bool);
        bool value;
        std::vector<State> raised;
    };
    // Setting music to the value it already has is silent, but the effects setter raises the event
    // even then, with the unchanged state. Listeners must cope with such repeats.
    const Case cases[] = {
        {"music unchanged", &AudioSession::SetMusicIsEnabled, true, {}},
        {"music off", &AudioSession::SetMusicIsEnabled, false, {State(false, true)}},
        {"effects unchanged", &AudioSession::SetSfxIsEnabled, true, {State(true, true)}},
        {"effects off", &AudioSession::SetSfxIsEnabled, false, {State(true, false)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session per case leaves the previous handler behind, which refers to a list that
        // ended with its own iteration.
        StartSession(State(true, true));
        std::vector<State> raised;
        session->SessionStateDidChange.Add([&raised](State state) { raised.push_back(state); });
        (session.get()->*c.setter)(c.value);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(session->GetSessionState(), c.raised.empty() ? State(true, true) : c.raised.back());
    }
}

TEST_F(AudioSessionTest, EffectsObeyTheSwitchAtTheMomentOfThePlay) {
    auto beep = Sfx("beep", {Tone("beep", 2)});
    session->PlaySfx(beep);
    session->SetSfxIsEnabled(false);
    // The switch is read when the play is requested, so a muted play returns the empty handle and
    // starts nothing. The sound already running is not touched.
    AudioPlayHandle muted = session->PlaySfx(beep);
    EXPECT_FALSE(muted.CancellationToken().CanBeCanceled()) << "the empty handle";
    EXPECT_EQ(Heard(), Names{"beep"}) << "an effect already playing goes on";
}

TEST_F(AudioSessionTest, PitchComboRisesForQuickRepeatsAndRestartsAfterAGap) {
    auto sfx = Sfx("combo", {Tone("combo", 0.1)});
    sfx->EnablePitchCombo_ = true;
    struct Play {
        double at;
        float pitch;
    };
    // Plays 0.3 s apart raise the pitch by 0.1 up to the limit of 1.5, which the seventh play no
    // longer exceeds. The last gap, 12.5 - 11.8 = 0.7 s, is long enough to begin again at 1.
    const Play plays[] = {{10.0, 1.0f}, {10.3, 1.1f}, {10.6, 1.2f}, {10.9, 1.3f}, {11.2, 1.4f},
                          {11.5, 1.5f}, {11.8, 1.5f}, {12.5, 1.0f}};
    double now = 0;
    for (const Play& play : plays) {
        SCOPED_TRACE(play.at);
        // One frame of just the missing time puts the clock at the moment of the play: the first
        // is 10 s long, the second 0.3 s.
        RunFrames(1, play.at - now);
        now = play.at;
        EXPECT_NEAR(sfx->GetPitchForPlay(), play.pitch, 1e-4);
    }
}

TEST_F(AudioSessionTest, TheFirstComboPlayStartsAtOneEvenRightAfterStartUp) {
    auto sfx = Sfx("combo", {Tone("combo", 0.1)});
    sfx->EnablePitchCombo_ = true;
    // 0.25 s after start-up is shorter than the 0.3 s gap that continues a combo. A last play time
    // that merely begins at zero must not pass for an earlier play.
    Frames(1);
    EXPECT_EQ(sfx->GetPitchForPlay(), 1.0f);
}

TEST_F(AudioSessionTest, TryPlayInSessionSetsTheComboPitchAndAdvancesItWhileEffectsAreOff) {
    auto sfx = Sfx("combo", {Tone("combo", 1)});
    sfx->EnablePitchCombo_ = true;
    // 10 s pass, so the first play is far from start-up and begins its combo at 1.
    Frames(40);
    Extensions::TryPlayInSession(sfx, session);
    session->SetSfxIsEnabled(false);
    RunFrames(1, 0.2);
    // This play is silent, yet it takes the combo from 1.0 to 1.1, so the third one gets 1.2. Were
    // it not counted, the third would get 1.1 at most.
    Extensions::TryPlayInSession(sfx, session);
    EXPECT_EQ(Playing().size(), 1u) << "nothing more is heard while effects are off";
    session->SetSfxIsEnabled(true);
    RunFrames(1, 0.2);
    Extensions::TryPlayInSession(sfx, session);

    const auto playing = Playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing[0]->Pitch(), 1.0f);
    EXPECT_NEAR(playing[1]->Pitch(), 1.2f, 1e-4) << "the muted play counted in the combo";

    // A missing effect is ignored, a missing session is an error.
    Extensions::TryPlayInSession(nullptr, session);
    EXPECT_THROW(Extensions::TryPlayInSession(sfx, nullptr), Platform::ArgumentNullException);
}

TEST_F(AudioSessionTest, ADelayedEffectPlaysLaterAndOnlyIfEffectsAreStillOn) {
    struct Case {
        const char* name;
        bool switchOffMeanwhile;
        Names heard;
    };
    const Case cases[] = {{"effects on", false, {"later"}}, {"effects switched off", true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        StartSession(State(true, true));
        // The delay of 0.25 s is one frame. The effects switch counts when the delay is over, so
        // turning it off in between silences a play already requested.
        SessionSfxData data{Sfx("later", {Tone("later", 1)}), 0.25f};
        data.PlayInSession();
        EXPECT_TRUE(Playing().empty());
        if (c.switchOffMeanwhile) session->SetSfxIsEnabled(false);
        Frames(1);
        EXPECT_EQ(Heard(), c.heard);
    }
}

TEST_F(AudioSessionTest, SessionSfxDataPlaysInTheGivenSessionAtOnceWithoutADelay) {
    auto other = std::make_shared<AudioSession>(State(true, false));
    SessionSfxData data{Sfx("now", {Tone("now", 1)}), 0};
    // The session passed in takes precedence over the player's, which has effects on.
    data.PlayInSession(other);
    EXPECT_TRUE(Playing().empty()) << "the given session has effects off";
    // Without an argument the player's own session is used, and the sound starts with no frame in
    // between because the delay is 0.
    data.PlayInSession();
    EXPECT_EQ(Heard(), Names{"now"});

    SessionSfxData unset;
    EXPECT_FALSE(unset.Exists());
    // Unset data does nothing, so the count below is still the one "now" sound.
    unset.PlayInSession();
    EXPECT_EQ(Playing().size(), 1u);
}

TEST_F(AudioSessionTest, SessionSfxDataWithoutAnySessionIsRefused) {
    // Takes away the session the fixture installed. With none given and none in the player, the
    // play throws instead of being dropped quietly.
    AudioPlayer::Initialize(nullptr);
    SessionSfxData data{Sfx("now", {Tone("now", 1)}), 0};
    EXPECT_THROW(data.PlayInSession(), Platform::InvalidOperationException);
}

TEST_F(AudioSessionTest, TheSwitchesSurviveARestart) {
    const char* key = "audio_session_state";
    {
        Persistent<State> stored(key, State(true, true));
        StartSession(stored.Value());
        // The handler holds a reference to the stored value, so the switch must be set inside this
        // block, before that value goes away.
        session->SessionStateDidChange.Add([&stored](State state) { stored.SetValue(state); });
        session->SetMusicIsEnabled(false);
    }
    RestartEngine();
    nlohmann::json text = nlohmann::json::parse(Platform::PlayerPrefs::GetString(key));
    // Compared as JSON, so spacing and key order do not matter. The field names do: they are the
    // stored format, and switches saved earlier are found by them.
    EXPECT_EQ(text, (nlohmann::json{{"MusicEnabled", false}, {"SfxEnabled", true}}));

    // The default has music on, so reading it as off proves that the stored state wins over the
    // default.
    Persistent<State> stored(key, State(true, true));
    StartSession(stored.Value());
    EXPECT_EQ(session->GetSessionState(), State(false, true));
    session->NewMusic(Playlist(), true);
    EXPECT_TRUE(Playing().empty()) << "music stays off after the restart";
}

}  // namespace
}  // namespace AudioTests
