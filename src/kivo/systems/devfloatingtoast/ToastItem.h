#pragma once
// One toast view: a text on its own object under the toast container, 800 × 60 canvas units,
// white, centred, bold, with a soft black drop shadow. Show fades it in while it scales from 0.8
// to 1, holds it, then lets it rise by MoveUpDistance while it fades out; at the end the view goes
// inactive and OnDismissed tells its owner it is free again. A new Show, Dismiss, or the view's
// destruction cancels the lifecycle where it is; only a lifecycle that ran to its end (or
// Dismiss) raises OnDismissed. Main thread.

#include <memory>
#include <optional>
#include <string>

#include "kivo/core/logging/ToastType.h"
#include "kivo/systems/devfloatingtoast/ToastConfig.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Kivo::Systems::DevFloatingToast {

class ToastItem : public Platform::Component {
public:
    static constexpr Platform::Vector2 Size{800, 60};

    Platform::Event<ToastItem*> OnDismissed;

    // An inactive view under the parent (local placement).
    static ToastItem* Create(Platform::Transform* parent);

    // Begins a lifecycle with the message; a running one is cancelled first. No config throws
    // ArgumentNullException.
    void Show(std::string message, Core::Logging::ToastType type, std::shared_ptr<const ToastConfig> config);
    // Cancels the lifecycle, deactivates the view and raises OnDismissed.
    void Dismiss();

    Platform::UI::Text* MessageText() const { return _messageText.GetOrNull(); }
    Platform::UI::CanvasGroup* Group() const { return _canvasGroup.GetOrNull(); }
    Platform::RectTransform* Rect() const { return _rectTransform.GetOrNull(); }

protected:
    void OnDestroy() override { Cancel(); }

private:
    void Cancel();
    Platform::Task<> Lifecycle(Platform::CancellationToken token);

    Platform::Ref<Platform::UI::Text> _messageText;
    Platform::Ref<Platform::UI::CanvasGroup> _canvasGroup;
    Platform::Ref<Platform::RectTransform> _rectTransform;
    std::shared_ptr<const ToastConfig> _config;
    std::optional<Platform::CancellationTokenSource> _cts;
    TweenSystem::Main::TweenHandle _alphaTween;
    TweenSystem::Main::TweenHandle _scaleTween;
    TweenSystem::Main::TweenHandle _moveTween;
};

}  // namespace Kivo::Systems::DevFloatingToast
