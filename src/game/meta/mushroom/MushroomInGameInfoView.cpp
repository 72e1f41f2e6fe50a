/*
 * Keeps the in-level mushroom counter and slides its panel in and out. InitializeMushroom sets the
 * starting count from the session and has Initialize measure the two slide positions, which Show
 * and Hide then travel between. RefreshMushroomCount adds a find and plays its effects, but leaves
 * showing the panel to Show. The auto-hide wait runs as a separate task under one cancellation
 * source, which is replaced at each restart or pause.
 */
#include "game/meta/mushroom/MushroomInGameInfoView.h"

#include <fmt/format.h>

#include "game/config/AudioLibrary.h"
#include "game/config/GameConfig.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventHelpers.h"
#include "game/meta/mushroom/MushroomEventSeasonConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/utilities/engine/CanvasUtilities.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "kivo/systems/tweensystem/tweens/LocalPositionTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::Meta::Mushroom {

using Kivo::Core::Utilities::AsyncUtilities;
using Kivo::Systems::TweenSystem::Tweens::AxisMask;
using Kivo::Systems::TweenSystem::Tweens::LocalPositionTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenExtensions;

namespace {

// The panel is held by Ref because it can be destroyed during the wait; the parameters are taken
// by value, so the coroutine keeps its own copies.
Platform::Task<> HideAfter(double seconds, Platform::Ref<MushroomInGameInfoView> panel,
                           Platform::CancellationToken token) {
    try {
        co_await Platform::Delay(seconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
    } catch (const Platform::OperationCanceledException&) {
        // A cancelled wait must end without hiding, since a newer wait or a pause has taken over.
        co_return;  // paused or restarted
    }
    if (auto* live = panel.GetOrNull()) live->Hide();
}

}  // namespace

int MushroomInGameInfoView::CountCollectedMushrooms(const InGame::Session::GameSession* session) {
    if (!session) return 0;
    const auto& record = session->PersistentLevelSaveData().Value();
    const auto& level = session->LevelData();
    // A missing record or level is passed on as null, which the helper counts as 0.
    return MushroomEventHelpers::CountCollectedMushroomsInLevel(record ? &record->CollectedLevelItemIds : nullptr,
                                                                level ? &level->Items() : nullptr);
}

void MushroomInGameInfoView::InitializeMushroom(const InGame::Session::GameSession* session) {
    // Hidden first, so that the early returns below leave the panel inactive.
    GetGameObject()->SetActive(false);
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) return;
    const MushroomEventState& state = data->MushroomEventState.Value();
    if (!state.IsUnlocked || state.StartUnixTimestamp <= 0) return;
    // Set before the complete mark and ShowCount, which both read it. A resumed level with all its
    // mushrooms found therefore starts with the mark shown.
    _mushroomVisualCount = CountCollectedMushrooms(session);
    if (Platform::GameObject* mark = MushroomCompleteIcon_.GetOrNull())
        mark->SetActive(_mushroomVisualCount == MushroomEvent::IN_GAME_MUSHROOM_COUNT);
    const MushroomEventSeasonConfig* season = MushroomEvent::CurrentSeason();
    if (Platform::RectTransform* icon = MushroomIcon_.GetOrNull(); icon && season)
        if (auto* image = icon->GetGameObject()->GetComponent<Platform::UI::Image>())
            image->SetSprite(season->ProgressSprite().get());
    ShowCount();
    GetGameObject()->SetActive(true);
    Initialize();
}

// Leaves the panel at its out-position, ready for the first Show. Without a canvas the distance
// stays 0 and both positions are the same.
void MushroomInGameInfoView::Initialize() {
    Platform::RectTransform* rect = RectTransform_.GetOrNull();
    if (!rect) return;
    Platform::UI::Canvas* canvas = GetGameObject()->GetComponentInParent<Platform::UI::Canvas>();
    _rootCanvas = canvas ? canvas->RootCanvas() : nullptr;
    _inPosition = rect->LocalPosition();
    float distance = 0;
    if (Platform::UI::Canvas* root = _rootCanvas.GetOrNull()) {
        const std::array<Platform::Vector3, 4> corners = rect->GetWorldCorners();
        // The distance runs from the panel's left edge to the right edge of the screen, so the
        // whole panel ends up outside. With a root 1080 wide and the left edge at 900 it is 180,
        // which is then converted to canvas units because it is added to a local position.
        distance = root->PixelRect().width - corners[0].x;
        Kivo::Core::Utilities::Engine::CanvasUtilities::ConvertScreenToCanvasPos(distance, *root);
    }
    _outPosition = _inPosition + Platform::Vector3(distance, 0, 0);
    rect->SetLocalPosition(_outPosition);
}

MushroomInGameInfoView::UIParticle* MushroomInGameInfoView::MushroomParticle() const {
    if (MushroomParticles_.empty()) return nullptr;
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    const int season = data ? data->MushroomEventState.Value().SeasonIndex : 0;
    const std::size_t count = MushroomParticles_.size();
    // Negative seasons use the first effect and later ones wrap around: with two effects, season 3
    // plays index 1. The empty check above prevents a modulo by zero, and a slot whose effect is
    // gone gives null.
    return MushroomParticles_[static_cast<std::size_t>(season < 0 ? 0 : season) % count].GetOrNull();
}

// Raises the shown count by one without reading the stored record again, so it must be called once
// per find.
void MushroomInGameInfoView::RefreshMushroomCount() {
    ++_mushroomVisualCount;
    ShowCount();
    if (UIParticle* particle = MushroomParticle()) particle->Play();
    if (const auto& config = Main::Game::Config(); config && config->AudioLibrary())
        Kivo::Systems::AudioSystem::Extensions::TryPlayInSession(config->AudioLibrary()->LevelSuccess_SingStarAnimation(),
                                                                 Main::Game::AudioSession());
    // Ties the tweens to the panel's life, so they do not run on after it is destroyed.
    const Platform::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    if (Platform::RectTransform* icon = MushroomIcon_.GetOrNull())
        MultiPropertyTweenExtensions::TweenMulti(icon, nullptr, BounceTweenSettings_).AddCancellationToken(destroyed).Forget();
    // The test is for equality, so the completion effect plays on the find that reaches the total
    // and not on a further one.
    if (_mushroomVisualCount != MushroomEvent::IN_GAME_MUSHROOM_COUNT) return;
    if (Platform::GameObject* mark = MushroomCompleteIcon_.GetOrNull()) {
        mark->SetActive(true);
        // Shrunk to nothing before its tween starts, so the mark does not appear at full size
        // first.
        mark->GetTransform()->SetLocalScale(Platform::Vector3(0, 0, 0));
        if (UIParticle* particle = CompleteIconParticle_.GetOrNull()) particle->Play();
        MultiPropertyTweenExtensions::TweenMulti(mark->GetTransform(), nullptr, CompleteIconTweenSettings_)
            .AddCancellationToken(destroyed)
            .Forget();
    }
}

void MushroomInGameInfoView::Show() {
    // A panel already in must not slide again, as Slide would put it back at the out-position
    // first.
    if (_isVisible) {
        RestartHideDelay();
        return;
    }
    _isVisible = true;
    Slide(_outPosition, _inPosition);
    RestartHideDelay();
}

// Does nothing when already hidden, so a wait that ends after a direct Hide has no effect.
void MushroomInGameInfoView::Hide() {
    if (!_isVisible) return;
    _isVisible = false;
    Slide(_inPosition, _outPosition);
}

void MushroomInGameInfoView::Slide(const Platform::Vector3& from, const Platform::Vector3& to) {
    // The previous slide is stopped first, or two tweens would move the same panel.
    _slide.Cancel();
    Platform::RectTransform* rect = RectTransform_.GetOrNull();
    if (!rect) return;
    rect->SetLocalPosition(from);
    // The tween is limited to the x axis, the one in which the two positions differ.
    _slide = LocalPositionTweenExtensions::TweenPosition(rect, from, to, SlideDuration_, Ease_, 0, AxisMask::X);
}

// Replacing the source cancels the earlier wait, so the time counts from the last call. With 3
// seconds, shows at 0 and 2 hide the panel at 5.
void MushroomInGameInfoView::RestartHideDelay() {
    AsyncUtilities::CancelDisposeNew(_hideDelayCts);
    HideAfter(DisplayDuration_, this, AsyncUtilities::SafeToken(_hideDelayCts)).Forget();
}

// No wait is started on the new source, so the panel stays in until a restarted wait ends or Hide
// is called.
void MushroomInGameInfoView::PauseAutoHide() { AsyncUtilities::CancelDisposeNew(_hideDelayCts); }

// Stops the slide and the pending wait, both of which would otherwise outlive the panel.
void MushroomInGameInfoView::OnDestroy() {
    _slide.Cancel();
    AsyncUtilities::CancelDisposeNull(_hideDelayCts);
}

void MushroomInGameInfoView::ShowCount() {
    if (Kivo::Core::Tools::CompositeRichText* text = MushroomCountText_.GetOrNull())
        text->SetText(fmt::format("{0}/{1}", _mushroomVisualCount, MushroomEvent::IN_GAME_MUSHROOM_COUNT));
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
