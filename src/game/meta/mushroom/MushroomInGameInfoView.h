#pragma once
// The mushroom event's panel in the level, on the gameplay screen. Built so far: the count of
// mushrooms found in this level, shown in its text, and the panel's shown state with its
// auto-hide: a show keeps it in until DisplayDuration seconds (scaled time) after the last show or
// restart, and the in-level tutorial pauses that wait while it points at the panel. The panel
// stays inactive and its slide is not built, because the event itself (when it runs, its goal and
// its effects) comes with the meta events. Main thread.

#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomInGameInfoView : public Platform::Component {
public:
    // Seconds the panel stays in after the last event that showed it.
    float DisplayDuration_ = 3;

    // For the session's level: nothing found yet; the panel shows only while the event runs.
    void InitializeMushroom(const InGame::Session::GameSession* session);
    // One more mushroom found.
    void RefreshMushroomCount();

    // Shown, with the auto-hide wait started again (only the wait when already shown).
    void Show();
    void Hide();
    bool IsShown() const { return _isVisible; }
    // Starts the auto-hide wait again: Hide once it ends while the panel exists.
    void RestartHideDelay();
    // Drops a pending auto-hide (a new cancellation source replaces the old one).
    void PauseAutoHide();

    int FoundCount() const { return _foundCount; }
    void SetCountText(Kivo::Core::Tools::CompositeRichText* text) { CountText_ = text; }

protected:
    void OnDestroy() override;

private:
    void ShowCount();

    Platform::Ref<Kivo::Core::Tools::CompositeRichText> CountText_;
    Kivo::Core::Utilities::AsyncUtilities::Source _hideDelayCts;
    int _foundCount = 0;
    bool _isVisible = false;
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
