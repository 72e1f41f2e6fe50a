/*
 * Builds the x2 mark and keeps its visibility, picture and remaining time in step with the stored
 * event state. Initialize subscribes to state changes and applies the present state; later changes
 * reach SetState through OnStateChanged. SetState picks the season's sprite, shows or hides the
 * object and starts a countdown loop while the mark is active. The loop's cancellation source is
 * shared by SetState and OnDestroy, so a new state or the component's end stops the old loop.
 */
#include "game/meta/mushroom/MushroomEventPlayButtonDoubleIndicator.h"

#include <exception>
#include <memory>

#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "game/utilities/MiscUtilities.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/task/DelayAwaiter.h"

namespace ZuvodoRazidav::Meta::Mushroom {

using Kivo::Core::Utilities::AsyncUtilities;

MushroomEventPlayButtonDoubleIndicator* MushroomEventPlayButtonDoubleIndicator::Build(Platform::GameObject& playButton) {
    using UI::Common::TemplateParts;
    Platform::GameObject* mark =
        TemplateParts::AnchoredChild(playButton, "MushroomDoubleIndicator", {1, 1}, {220, 90}, {-20, -20});
    auto* indicator = mark->AddComponent<MushroomEventPlayButtonDoubleIndicator>();
    Platform::GameObject* mushroom = TemplateParts::AnchoredChild(*mark, "Mushroom", {0, 0.5f}, {80, 80});
    indicator->MushroomImage_ = mushroom->AddComponent<Platform::UI::Image>();
    // One mushroom per season look, in the seasons' order; a missing picture leaves its slot plain.
    for (const char* look : {"UI/Mushroom/Spring/Progress.png", "UI/Mushroom/Autumn/Progress.png"}) {
        std::shared_ptr<Platform::Sprite> sprite;
        // A failed load is swallowed and the null sprite is still pushed, which keeps the list
        // index equal to the season look; skipping it would shift the later looks.
        try {
            sprite = Kivo::Core::Tools::PersistentData::RecordReader::LoadSprite(look);
        } catch (const std::exception&) {
        }
        indicator->MushroomSpritesBySeason_.push_back(std::move(sprite));
    }
    Platform::GameObject* x2 = TemplateParts::AnchoredChild(*mark, "Double", {0.5f, 1}, {120, 50});
    // The play button's own text runs under the mark: the plate keeps "x2" readable over it.
    auto* plate = x2->AddComponent<Platform::UI::Image>();
    plate->SetColor(TemplateParts::LabelPlate);
    // The plate is decoration over the button, so it must not catch the taps meant for it.
    plate->SetRaycastTarget(false);
    TemplateParts::Label(*x2, "Text", "x2", 44);
    Platform::GameObject* time = TemplateParts::AnchoredChild(*mark, "TimeRemaining", {0.5f, 0}, {160, 40});
    TemplateParts::Label(*time, "Text", "", 32);
    auto* text = time->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    text->OnValidate();
    indicator->TimeRemaining_ = text;
    return indicator;
}

// Without stored values the mark hides and does not subscribe, so a later call can still do so.
// The flag keeps a repeated call from adding a second handler. The closing SetState is needed
// because the event reports only changes, not the present state.
void MushroomEventPlayButtonDoubleIndicator::Initialize() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (!_subscribed) {
        _stateToken = data->MushroomEventState.OldValueChanged.Add(this, &MushroomEventPlayButtonDoubleIndicator::OnStateChanged);
        _subscribed = true;
    }
    SetState(data->MushroomEventState.Value());
}

void MushroomEventPlayButtonDoubleIndicator::SetState(const MushroomEventState& state) {
    if (Platform::UI::Image* image = MushroomImage_.GetOrNull(); image && !MushroomSpritesBySeason_.empty()) {
        const int count = static_cast<int>(MushroomSpritesBySeason_.size());
        // Wraps the season into the list, also for negative values, where % alone would give a
        // negative index. With two sprites, season 3 gives 1 and season -1 gives (-1 + 2) % 2 = 1.
        const int index = ((state.SeasonIndex % count) + count) % count;
        image->SetSprite(MushroomSpritesBySeason_[static_cast<std::size_t>(index)].get());
    }
    const bool active = !MushroomEvent::IsDisabled() && state.IsDoubleTimeActive();
    // The object must be active before the loop starts, because CountdownLoop ends as soon as it
    // finds the object inactive.
    GetGameObject()->SetActive(active);
    // The old loop is stopped on both paths, so two loops never write the same text.
    AsyncUtilities::CancelDisposeNull(_loopCts);
    if (!active) return;
    AsyncUtilities::CancelDisposeNew(_loopCts);
    CountdownLoop(_loopCts->Token()).Forget();
}

void MushroomEventPlayButtonDoubleIndicator::OnStateChanged(MushroomEventState oldState, MushroomEventState newState) {
    // Both records are tested against the present clock. Extending double time that is still
    // running changes neither value and returns here; the running loop picks up the new end, as it
    // asks for the time left on each pass.
    if (oldState.IsDoubleTimeActive() == newState.IsDoubleTimeActive() && oldState.SeasonIndex == newState.SeasonIndex)
        return;
    SetState(newState);
}

Platform::Task<> MushroomEventPlayButtonDoubleIndicator::CountdownLoop(Platform::CancellationToken token) {
    const Platform::Ref<MushroomEventPlayButtonDoubleIndicator> self(this);
    // The component may be destroyed during the delay, so self is tested before any member is
    // touched.
    while (self.IsAlive() && GetGameObject()->ActiveSelf()) {
        MushroomEvent* event = MetaEventAdmin::MushroomEvent();
        // A missing event counts as no time left and hides the mark.
        const std::int64_t left = event ? event->DoubleTimeLeft() : 0;
        if (left <= 0) {
            GetGameObject()->SetActive(false);
            co_return;
        }
        if (auto* text = TimeRemaining_.GetOrNull()) text->SetText(Utilities::MiscUtilities::FormatAsDuration(left));
        co_await Platform::Delay(1, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
    }
}

// The handler is fetched again since it may already be gone, in which case there is nothing to
// unsubscribe from. Otherwise the handler must be removed, or a later state change would call into
// a destroyed component.
void MushroomEventPlayButtonDoubleIndicator::OnDestroy() {
    if (_subscribed)
        if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler())
            data->MushroomEventState.OldValueChanged.Remove(_stateToken);
    _subscribed = false;
    AsyncUtilities::CancelDisposeNull(_loopCts);
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
