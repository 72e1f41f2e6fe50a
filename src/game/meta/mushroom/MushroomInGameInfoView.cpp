#include "game/meta/mushroom/MushroomInGameInfoView.h"

#include <string>

#include "kivo/core/tools/CompositeRichText.h"
#include "platform/scene/GameObject.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::Meta::Mushroom {

using Kivo::Core::Utilities::AsyncUtilities;

namespace {

Platform::Task<> HideAfter(double seconds, Platform::Ref<MushroomInGameInfoView> panel,
                           Platform::CancellationToken token) {
    try {
        co_await Platform::Delay(seconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;  // paused or restarted
    }
    if (auto* live = panel.GetOrNull()) live->Hide();
}

}  // namespace

void MushroomInGameInfoView::InitializeMushroom(const InGame::Session::GameSession* /*session*/) {
    _foundCount = 0;
    ShowCount();
    // The event does not run yet.
    GetGameObject()->SetActive(false);
}

void MushroomInGameInfoView::RefreshMushroomCount() {
    ++_foundCount;
    ShowCount();
}

void MushroomInGameInfoView::Show() {
    _isVisible = true;
    RestartHideDelay();
}

void MushroomInGameInfoView::Hide() { _isVisible = false; }

void MushroomInGameInfoView::RestartHideDelay() {
    AsyncUtilities::CancelDisposeNew(_hideDelayCts);
    HideAfter(DisplayDuration_, this, AsyncUtilities::SafeToken(_hideDelayCts)).Forget();
}

void MushroomInGameInfoView::PauseAutoHide() { AsyncUtilities::CancelDisposeNew(_hideDelayCts); }

void MushroomInGameInfoView::OnDestroy() { AsyncUtilities::CancelDisposeNull(_hideDelayCts); }

void MushroomInGameInfoView::ShowCount() {
    if (Kivo::Core::Tools::CompositeRichText* text = CountText_.GetOrNull()) text->SetText(std::to_string(_foundCount));
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
