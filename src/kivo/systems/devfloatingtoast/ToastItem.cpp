/*
 * Runs one toast from Show to OnDismissed as a coroutine driven by tweens and a delay. Show
 * prepares text and transform, replaces the cancellation source and starts Lifecycle with the new
 * token. The token separates an old lifecycle from a newer one on the same view: a cancelled one
 * leaves without hiding the view or raising the event.
 */
#include "kivo/systems/devfloatingtoast/ToastItem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenHandleAwaiter.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Font.h"
#include "platform/render/TextUnderlay.h"
#include "platform/scene/GameObject.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"

namespace Kivo::Systems::DevFloatingToast {

namespace {

// Show sets this scale and the scale tween starts from it, so the two agree on the first frame.
constexpr float ShownScale = 0.8f;
constexpr Platform::TextUnderlay Shadow{{0, 0, 0, 0.8f}, {1, -1}, 0.2f};

}  // namespace

ToastItem* ToastItem::Create(Platform::Transform* parent) {
    Platform::GameObject* object = Platform::GameObject::CreateUI("ToastItem");
    object->GetTransform()->SetParent(parent, false);
    auto* rect = static_cast<Platform::RectTransform*>(object->GetTransform());
    rect->SetSizeDelta(Size);
    auto* group = object->AddComponent<Platform::UI::CanvasGroup>();
    auto* text = object->AddComponent<Platform::UI::Text>();
    text->SetColor({1, 1, 1, 1});
    text->SetAlignment(Platform::TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Platform::HorizontalWrapMode::Wrap);
    text->SetFontStyle(Platform::FontStyle::Bold);
    // The engine's default font is what a new text is set in; with it comes the text's own copy
    // of the font's look, which here gets its shadow.
    if (!text->GetFont()) text->SetFont(&Platform::Font::Default());
    if (text->GetFont()) text->SetUnderlay(Shadow);
    auto* toast = object->AddComponent<ToastItem>();
    // Show and Lifecycle use these references without checking them, so a view has to be made
    // through Create before it can be shown.
    toast->_messageText = text;
    toast->_canvasGroup = group;
    toast->_rectTransform = rect;
    object->SetActive(false);
    return toast;
}

void ToastItem::Show(std::string message, Core::Logging::ToastType type, std::shared_ptr<const ToastConfig> config) {
    if (!config) throw Platform::ArgumentNullException("config");
    _config = std::move(config);
    Platform::UI::Text& text = *_messageText;
    text.SetText(std::move(message));
    text.SetColor(_config->GetColor(type));
    // Font sizes are whole numbers here; halves round away from zero, so 32.5 becomes 33.
    text.SetFontSize(static_cast<int>(std::lround(_config->FontSize())));
    // The setting adds to the font's own line height in hundredths of an em.
    text.SetLineSpacing(1 + _config->LineSpacing() / 100);
    if (_config->Font()) text.SetFont(_config->Font());
    // Must come before the view is set up again: the previous lifecycle then finds its token
    // cancelled and cannot hide the new message.
    Core::Utilities::AsyncUtilities::CancelDisposeNew(_cts);
    Platform::RectTransform& rect = *_rectTransform;
    // Undoes the rise of the last run. With the default distance of 50, a reused view would
    // otherwise start 50 units higher each time.
    rect.SetAnchoredPosition({0, 0});
    rect.SetLocalScale({ShownScale, ShownScale, ShownScale});
    GetGameObject()->SetActive(true);
    // A reused view still has its old place among the siblings; as the last one it is drawn over
    // the toasts that are still rising.
    rect.SetAsLastSibling();
    Lifecycle(_cts->Token()).Forget();
}

Platform::Task<> ToastItem::Lifecycle(Platform::CancellationToken token) {
    using TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions;
    // A later Show replaces the field; this lifecycle keeps the settings it began with.
    const std::shared_ptr<const ToastConfig> settings = _config;
    const ToastConfig& config = *settings;
    try {
        // A view dismissed halfway through a fade comes back with whatever alpha it had.
        _canvasGroup->SetAlpha(0);
        _alphaTween = CanvasGroupAlphaTweenEditorExtensions::AlphaTween(_canvasGroup, 0, 1, config.FadeInSettings());
        _scaleTween = TweenSystem::Tweens::ScaleTweenExtensions::TweenScale(
            Platform::Ref<Platform::Transform>(_rectTransform.Get()), {ShownScale, ShownScale, ShownScale}, {1, 1, 1},
            config.ScaleInSettings());
        co_await _alphaTween.AddCancellationToken(token);
        // Cancellation is handled both here and in the catch below, so the lifecycle ends whether
        // the awaited tween returns or throws.
        if (token.IsCancellationRequested()) co_return;
        co_await Platform::Delay(config.DisplayDuration(), Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                                 token);

        const float startY = _rectTransform->AnchoredPosition().y;
        const float endY = startY + config.MoveUpDistance();
        _alphaTween = CanvasGroupAlphaTweenEditorExtensions::AlphaTween(_canvasGroup, 0, config.FadeOutSettings());
        // The tween callback holds a Ref, not this, so a tick after the view's destruction finds
        // null and does nothing.
        Platform::Ref<Platform::RectTransform> rect = _rectTransform;
        TweenSystem::Tweens::Tween01 rise(config.FadeOutSettings(), [rect, startY, endY](float t) {
            Platform::RectTransform* live = rect.GetOrNull();
            if (!live) return;
            const float x = live->AnchoredPosition().x;
            // Halfway through a rise from 0 to 50 this gives 25. The clamp holds the view at the
            // end position should t go above 1.
            live->SetAnchoredPosition({x, startY + (endY - startY) * std::clamp(t, 0.0f, 1.0f)});
        });
        // The rise uses the same settings as the fade-out, so only the fade is awaited.
        _moveTween = TweenSystem::Main::TweenAdmin::AddTween(rise);
        co_await _alphaTween.AddCancellationToken(token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    // Hidden before the event is raised, because a subscriber may hand the view out again at once
    // and it must not be switched off afterwards.
    GetGameObject()->SetActive(false);
    OnDismissed.Invoke(this);
}

void ToastItem::Cancel() {
    // The source is cancelled before the tweens, so a lifecycle that resumes because its tween
    // stopped already sees the cancelled token and does not go on to OnDismissed.
    Core::Utilities::AsyncUtilities::CancelDisposeNull(_cts);
    _alphaTween.Cancel();
    _scaleTween.Cancel();
    _moveTween.Cancel();
}

void ToastItem::Dismiss() {
    // With the lifecycle cancelled first, the event below is raised once, from here.
    Cancel();
    GetGameObject()->SetActive(false);
    OnDismissed.Invoke(this);
}

}  // namespace Kivo::Systems::DevFloatingToast
