#pragma once
// The mushroom event's panel in the level, on the gameplay screen. Built so far: the count of
// mushrooms found in this level, shown in its text; the panel stays hidden because the event
// itself (when it runs, its goal and its effects) comes with the meta events. Main thread.

#include "kivo/core/tools/CompositeRichText.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomInGameInfoView : public Platform::Component {
public:
    // For the session's level: nothing found yet; the panel shows only while the event runs.
    void InitializeMushroom(const InGame::Session::GameSession* session);
    // One more mushroom found.
    void RefreshMushroomCount();

    int FoundCount() const { return _foundCount; }
    void SetCountText(Kivo::Core::Tools::CompositeRichText* text) { CountText_ = text; }

private:
    void ShowCount();

    Platform::Ref<Kivo::Core::Tools::CompositeRichText> CountText_;
    int _foundCount = 0;
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
