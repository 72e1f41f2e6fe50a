/*
 * Runs the loading overlay as a series of requests in which the newest takes over from the one
 * before. The constructor instantiates the views, inactive. ShowLoading and HideManualLoading then
 * first replace the shared cancellation source and pack the view, tween settings and new token
 * into a Request. The static coroutines work from that Request alone: fade in, hold, run the
 * action, fade out. Replacing the source cancels the older token, which stops the older fades and
 * tells a request still in its hold not to run its action.
 */
#include "kivo/systems/uisystem/Loading.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/DelayAwaiter.h"

namespace Kivo::Systems::UISystem {

using Core::Logging::KivoAssert;
using Core::Logging::KivoLogger;
using Core::Utilities::AsyncUtilities;
using Platform::Ref;
using Platform::UI::CanvasGroup;
using Platform::UI::RawImage;
using TweenSystem::Main::TweenHandle;
using TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions;

namespace {

// The engine's approximate equality, against 1.
bool IsApproximatelyOne(float alpha) {
    // The tolerance has a floor of 0.000001, reached for any alpha from 0 to 1. An alpha of
    // 0.9999999 therefore counts as one, while 0.999 is off by 0.001 and does not.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(alpha), 1.0f),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(1 - alpha) < tolerance;
}

// The view's root, inactive. A root without a CanvasGroup is taken down again before the error.
CanvasGroup* InstantiateView(const Platform::Prefab& prefab, Platform::Transform* parent) {
    Platform::GameObject* root = Platform::Instantiate(&prefab, parent);
    auto* view = root->GetComponent<CanvasGroup>();
    if (view == nullptr) {
        Platform::DestroyImmediate(root);
        throw Platform::ArgumentException(
            fmt::format("The loading template '{0}' has no CanvasGroup on its root.", prefab.Name()));
    }
    root->SetActive(false);
    return view;
}

// Does nothing for a view that has been destroyed, so late fade callbacks may call it without
// checking first.
void SetActive(const Ref<CanvasGroup>& view, bool active) {
    if (CanvasGroup* group = view.GetOrNull()) group->GetGameObject()->SetActive(active);
}

void LogActionFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        KivoLogger::Error("Loading action failed", nullptr, std::nullopt, &error);
    } catch (...) {
        KivoLogger::Error("Loading action failed with an unknown error");
    }
}

}  // namespace

Loading::Loading(std::shared_ptr<const UIAdminConfig> config, Platform::UI::Canvas* mainCanvas) {
    if (!config) throw Platform::ArgumentNullException("config");
    if (!Platform::Object::IsValid(mainCanvas)) throw Platform::ArgumentNullException("mainCanvas");
    if (!config->LoadingTemplate) throw Platform::ArgumentException("The UIAdminConfig has no LoadingTemplate.");
    Platform::Transform* parent = mainCanvas->GetTransform();
    _loadingView = InstantiateView(*config->LoadingTemplate, parent);
    try {
        // Without a level template both references point to the same view, so splash and level
        // requests then fade one and the same object.
        _levelLoadingView =
            config->LevelLoadingTemplate ? InstantiateView(*config->LevelLoadingTemplate, parent) : _loadingView.Get();
    } catch (...) {
        // A constructor that throws leaves no Loading behind that could hide or remove the first
        // view, so it is destroyed here before the error goes on.
        Platform::DestroyImmediate(_loadingView->GetGameObject());
        throw;
    }
    _config = std::move(config);
    // The view was just deactivated: only a search that includes inactive objects can find it.
    _loadingRawImage = _loadingView->GetGameObject()->GetComponentInChildren<RawImage>(true);
    KivoAssert::NotNull(_loadingRawImage, "The loading template must have a RawImage child.");
}

Platform::Task<> Loading::ShowLoading(Action action, bool skipIn, bool asSplash, bool manual) {
    KivoLogger::Method();
    // BeginRequest is all that touches the overlay; the rest may resume after it is gone.
    co_await RunRequest(BeginRequest(asSplash), std::move(action), skipIn, manual);
}

void Loading::HideManualLoading(std::function<void()> callback) {
    KivoLogger::Method();
    HideManual(std::move(callback)).Forget();
}

// Replacing the source also ends a fade-in that still runs. The hold time of 0 is a filler,
// because RunManualHide does not read it.
Platform::Task<> Loading::HideManual(std::function<void()> callback) {
    AsyncUtilities::CancelDisposeNew(_loadingTweenCts);
    Request request{_loadingView, _config->LoadingTweenSettings, 0, _loadingTweenCts->Token()};
    co_await RunManualHide(std::move(request), std::move(callback));
}

Loading::Request Loading::BeginRequest(bool asSplash) {
    const Ref<CanvasGroup>& view = asSplash ? _loadingView : _levelLoadingView;
    Platform::GameObject* viewObject = view->GetGameObject();
    // The start picture is set only while the splash view is inactive, so a second splash request
    // does not swap the texture of a view already on screen.
    if (asSplash && !viewObject->ActiveSelf() && _loadingRawImage)
        _loadingRawImage->SetTexture(_config->InitialLoadingTexture.get());
    // Must come before the view is activated: an older fade-out that kept running would deactivate
    // the view again when it completed.
    AsyncUtilities::CancelDisposeNew(_loadingTweenCts);
    viewObject->SetActive(true);
    const UIAdminConfig& config = *_config;
    if (asSplash) return Request{view, config.LoadingTweenSettings, config.LoadingDuration, _loadingTweenCts->Token()};
    return Request{view, config.LevelLoadingTweenSettings, config.LevelLoadingDuration, _loadingTweenCts->Token()};
}

// The request and the action are taken by value, so they live in the coroutine's own frame across
// its waits. The reference passed to the fades stays valid for the same reason.
Platform::Task<> Loading::RunRequest(Request request, Action action, bool skipIn, bool manual) {
    co_await FadeIn(request, skipIn);
    if (manual) co_return;
    co_await Platform::Delay(request.holdSeconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update);
    // The delay is given no token and runs to its end even when a newer request has taken over.
    // This check is what keeps the superseded action from running.
    if (request.token.IsCancellationRequested()) {
        KivoLogger::Error("Loading action was cancelled, this could cause race conditions");
        co_return;
    }
    std::exception_ptr failure;
    if (action) {
        try {
            co_await action();
        } catch (...) {
            // The error is kept rather than passed on at once, so that the fade-out starts first
            // and the rethrow comes last.
            failure = std::current_exception();
        }
    }
    // Also after a failed action, or the overlay would stay over the whole UI.
    FadeOut(request).Forget();
    if (failure) {
        LogActionFailure(failure);
        std::rethrow_exception(failure);
    }
}

// A cancelled fade leaves through the await. Neither the callback nor the deactivation below is
// reached then, and a view that a newer request has just activated stays active.
Platform::Task<> Loading::RunManualHide(Request request, std::function<void()> callback) {
    co_await FadeOut(request);
    if (callback) callback();
    SetActive(request.view, false);
}

TweenHandle Loading::FadeIn(const Request& request, bool skipIn) {
    CanvasGroup& view = *request.view;
    // Only a view that is not yet opaque snaps: with skipIn, an alpha of 0 is set to 1 and there
    // is nothing to wait for. A view already at 1 takes the tween below instead.
    if (skipIn && !IsApproximatelyOne(view.Alpha())) {
        view.SetAlpha(1);
        return {};
    }
    return CanvasGroupAlphaTweenEditorExtensions::AlphaTween(request.view, 1, request.settings)
        .AddCancellationToken(request.token);
}

TweenHandle Loading::FadeOut(const Request& request) {
    if (!request.view) return {};
    // The completion callback captures a copy of its own, because RunRequest does not wait for the
    // fade-out and its request may be gone when the tween ends.
    Ref<CanvasGroup> view = request.view;
    // The completion callback first: added to a tween the token has already cancelled, it would
    // run at once and deactivate a view that a newer request owns.
    return CanvasGroupAlphaTweenEditorExtensions::AlphaTween(view, 0, request.settings)
        .AddOnComplete([view] { SetActive(view, false); })
        .AddCancellationToken(request.token);
}

}  // namespace Kivo::Systems::UISystem
