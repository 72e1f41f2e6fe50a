#pragma once
// The arena's timer in the level: the gameplay screen activates it and initializes it for the level
// while the arena and its weekly leaderboard run. Its clock counts up from the session's elapsed
// time and stops and goes on with the elapsed-time tracker's pauses; it starts at Initialize once
// the in-level timer tutorial is done (the stored arena state's InGameEndOnboardingComplete), and
// until then when that tutorial starts it or the player taps the timer. The clock shows whole
// minutes and seconds ("m:ss"); beside it the round's star limits ("05:30", "07:30", "+07:30").
// A tap shows an info panel that hides itself after a while, or at the next click or refused
// press. It follows the clock only while the tracker is the active session's, so a session ended
// before the screen is cleared is never read. Main thread.

#include <optional>
#include <string>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::InGame::Session {
class SessionElapsedTimeTracker;
}

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsTimerView : public Platform::Component {
public:
    // The level's clock, the level data's name and its number of collectibles. The clock shows zero
    // and starts only when the timer tutorial is done.
    void Initialize(InGame::Session::SessionElapsedTimeTracker* elapsedTimeTracker, std::string levelName,
                    int collectibleCount);
    // With a tracker and a clock not yet started: counts up from the tracker's elapsed time, paused
    // now when the tracker is, and pauses and goes on with it. Otherwise nothing.
    void StartClockAndSubscribe();
    // Stops the clock, lets the tracker go and drops the button and input handlers.
    void Dispose();
    // Shows the info panel (and starts the clock); it hides itself after InfoPanelDisplayDuration.
    void ShowInfoPanel();
    void HideInfoPanel();
    // "mm:ss" of whole minutes and seconds.
    static std::string FormatStarTime(float seconds);

    // Following a session whose clock has started.
    bool IsRunning() const { return _tracker != nullptr && _clockStarted; }
    bool IsClockPaused() const { return _clockPaused; }
    // The seconds the clock shows.
    float ClockTime() const { return _clockTime; }
    const std::string& LevelName() const { return _levelName; }
    int CollectibleCount() const { return _collectibleCount; }
    // Pressed by the player; the timer tutorial's popup listens to it.
    Kivo::Core::EngineUIReplacements::SimpleButton* Button() const { return Button_.GetOrNull(); }

    void SetTimeText(Kivo::Core::Tools::CompositeRichText* text) { TimeText_ = text; }
    void SetButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { Button_ = button; }
    void SetStarTexts(Kivo::Core::Tools::CompositeRichText* one, Kivo::Core::Tools::CompositeRichText* two,
                      Kivo::Core::Tools::CompositeRichText* three) {
        OneStarTimeText_ = one;
        TwoStarTimeText_ = two;
        ThreeStarTimeText_ = three;
    }
    void SetInfoPanel(Platform::GameObject* panel) { InfoPanel_ = panel; }
    void SetInfoPanelDisplayDuration(float seconds) { InfoPanelDisplayDuration_ = seconds; }
    Platform::GameObject* InfoPanel() const { return InfoPanel_.GetOrNull(); }

protected:
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    // Whether the tracker is still the active session's (it is gone or disposed otherwise).
    bool TrackerIsLive() const;
    void ShowSeconds(float seconds);
    void WriteStarTimes();
    void Unsubscribe();
    Platform::Task<> AutoHide(Platform::CancellationToken token);

    Platform::Ref<Kivo::Core::Tools::CompositeRichText> TimeText_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> Button_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> OneStarTimeText_, TwoStarTimeText_, ThreeStarTimeText_;
    Platform::Ref<Platform::GameObject> InfoPanel_;
    float InfoPanelDisplayDuration_ = 3;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> _subscribedButton;
    Platform::SubscriptionToken _buttonToken;
    Platform::SubscriptionToken _clickToken;
    Platform::SubscriptionToken _refusedToken;
    std::optional<Platform::CancellationTokenSource> _autoHide;
    InGame::Session::SessionElapsedTimeTracker* _tracker = nullptr;
    Platform::SubscriptionToken _pausedToken;
    Platform::SubscriptionToken _resumedToken;
    std::string _levelName;
    int _collectibleCount = 0;
    bool _clockStarted = false;
    bool _clockPaused = false;
    float _clockTime = 0;
    int _shownSeconds = -1;
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
