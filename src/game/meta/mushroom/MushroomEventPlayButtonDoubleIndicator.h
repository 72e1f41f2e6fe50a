#pragma once
// The seasonal collection's x2 mark on the home screen's play button: shown while double time
// runs (and the event's kill switch is off), with the time left, refreshed every second, and the
// mushroom of the season's look. It follows the stored state through its change event and hides
// itself once the double time has run out. The kill switch is read when the state changes. Main
// thread.

#include <memory>
#include <vector>

#include "game/meta/mushroom/MushroomEventState.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/task/Task.h"
#include "platform/ui/Image.h"

namespace Platform {
class GameObject;
}

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomEventPlayButtonDoubleIndicator : public Platform::Component {
public:
    // The mark of the default look as a child of the play button's object.
    static MushroomEventPlayButtonDoubleIndicator* Build(Platform::GameObject& playButton);

    // Starts following the stored state; the play button calls it once.
    void Initialize();
    void SetState(const MushroomEventState& state);

    Platform::Ref<Kivo::Core::Tools::CompositeRichText> TimeRemaining_;
    Platform::Ref<Platform::UI::Image> MushroomImage_;
    std::vector<std::shared_ptr<Platform::Sprite>> MushroomSpritesBySeason_;

protected:
    void OnDestroy() override;

private:
    void OnStateChanged(MushroomEventState oldState, MushroomEventState newState);
    Platform::Task<> CountdownLoop(Platform::CancellationToken token);

    Kivo::Core::Utilities::AsyncUtilities::Source _loopCts;
    Platform::SubscriptionToken _stateToken;
    bool _subscribed = false;
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
