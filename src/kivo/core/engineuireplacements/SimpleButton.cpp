/*
 * Turns pointer clicks and submits into one press step, and gives submits a timed pressed look.
 * Both paths go through Press, so its state checks, marker and log line hold for each; only a
 * submit goes on to start the routine that waits out the fade.
 */
#include "kivo/core/engineuireplacements/SimpleButton.h"

#include <fmt/format.h>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/object/Ref.h"
#include "platform/loop/Time.h"
#include "platform/profiling/Profiler.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Core::EngineUIReplacements {

using Logging::KivoLogger;

void SimpleButton::Press() {
    if (!IsActive() || !IsInteractable()) return;
    Platform::Profiler::AddMarker("SimpleButton.onClick");
    KivoLogger::Info(fmt::format("Button Click: {0}", GetGameObject()->Name()));
    // Comes last because a listener may destroy the button; nothing after it touches the object.
    Clicked.Invoke();
}

void SimpleButton::OnPointerClick(Platform::UI::PointerEventData& eventData) {
    if (eventData.button != Platform::UI::PointerEventData::InputButton::Left) return;
    Press();
}

void SimpleButton::OnSubmit(Platform::UI::BaseEventData&) {
    Platform::Ref<SimpleButton> self(this);  // a listener may destroy the button, or free it with its scene
    Press();
    // The reference is tested first, since the other two calls need a live button.
    if (!self || !IsActive() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, false);
    StartRoutine(OnFinishSubmit());
}

Platform::Routine SimpleButton::OnFinishSubmit() {
    const float fadeTime = Colors().fadeDuration;
    double elapsed = 0;
    // Compared at the duration's precision, as the fade itself is.
    while (static_cast<float>(elapsed) < fadeTime) {
        // With a fade of 0.1 s and frames of 0.04 s the sum runs 0.04, 0.08, 0.12, so the wait
        // ends after three frames; a fade of 0 skips the loop.
        co_yield nullptr;
        elapsed += Platform::Time::UnscaledDeltaTime();
    }
    DoStateTransition(currentSelectionState(), false);
}

void SimpleButton::Dispose() { Clicked.Clear(); }

void SimpleButton::OnDestroy() {
    Selectable::OnDestroy();
    Clicked.Clear();
}

}  // namespace Kivo::Core::EngineUIReplacements
