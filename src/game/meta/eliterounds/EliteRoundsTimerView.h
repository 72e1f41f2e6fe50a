#pragma once
// The arena's timer in the level: the gameplay screen activates it and starts it for the level
// while the arena and its weekly leaderboard run. Built so far: the play clock's whole minutes and
// seconds ("m:ss") shown while it runs; the arena's star thresholds come with the arena itself.
// It follows the clock only while that clock is the active session's, so a session ended before
// the screen is cleared is never read. Main thread.

#include <string>

#include "kivo/core/tools/CompositeRichText.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace ZuvodoRazidav::InGame::Session {
class SessionElapsedTimeTracker;
}

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsTimerView : public Platform::Component {
public:
    // The level's clock, the level data's name and its number of collectibles.
    void Initialize(const InGame::Session::SessionElapsedTimeTracker* elapsedTimeTracker, std::string levelName,
                    int collectibleCount);
    // Stops following the clock.
    void Dispose();

    bool IsRunning() const { return _tracker != nullptr; }
    const std::string& LevelName() const { return _levelName; }
    int CollectibleCount() const { return _collectibleCount; }

    void SetTimeText(Kivo::Core::Tools::CompositeRichText* text) { TimeText_ = text; }

protected:
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    void ShowSeconds(int seconds);

    Platform::Ref<Kivo::Core::Tools::CompositeRichText> TimeText_;
    const InGame::Session::SessionElapsedTimeTracker* _tracker = nullptr;
    std::string _levelName;
    int _collectibleCount = 0;
    int _shownSeconds = -1;
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
