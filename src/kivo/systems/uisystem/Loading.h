#pragma once
// The loading overlay: covers the whole UI at start-up (the splash view) and while a level loads
// (the level-loading view). A request fades its view in (or shows it at once), holds it, runs the
// caller's action under it and fades it out; a manual request stays up until HideManualLoading.
// The latest request or manual hide owns the overlay: starting one cancels the previous one's
// fades and marks it superseded.
//
// Main thread only. The running requests keep what they need (views, settings, token) themselves,
// so the overlay may be destroyed while one runs.

#include <functional>
#include <memory>

#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/uisystem/UIAdminConfig.h"
#include "platform/object/Ref.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"

namespace Kivo::Systems::UISystem {

class Loading {
public:
    using Action = std::function<Platform::Task<>()>;

    // Instantiates the views under the main canvas, inactive. Throws ArgumentNullException for no
    // config or no live canvas, and ArgumentException when the config has no LoadingTemplate or a
    // template's root carries no CanvasGroup. A splash template without a RawImage only fails a
    // non-fatal assertion.
    Loading(std::shared_ptr<const UIAdminConfig> config, Platform::UI::Canvas* mainCanvas);

    // One request. Completes when the fade-out has started, or right after the fade-in when
    // manual. Fails with the tween system's cancellation error when a newer request cancels its
    // fade-in. An action that fails still fades the overlay out (unless a newer request owns it)
    // and then fails the request with the action's error, after an error line.
    Platform::Task<> ShowLoading(Action action, bool skipIn, bool asSplash, bool manual);
    // Fades the splash view out, then invokes the callback (may be empty). Not awaited: a failure
    // is logged, a cancellation by a newer request skips the callback.
    void HideManualLoading(std::function<void()> callback);

private:
    // What a running request uses after its first wait.
    struct Request {
        Platform::Ref<Platform::UI::CanvasGroup> view;
        TweenSystem::TweenSettings settings;
        float holdSeconds = 0;
        Platform::CancellationToken token;
    };

    // The steps that touch the overlay's own state run before the first wait; the Run... parts
    // use only what the request holds.
    Platform::Task<> HideManual(std::function<void()> callback);
    Request BeginRequest(bool asSplash);
    static Platform::Task<> RunRequest(Request request, Action action, bool skipIn, bool manual);
    static Platform::Task<> RunManualHide(Request request, std::function<void()> callback);
    // The default handle when the view snaps to 1 at once.
    static TweenSystem::Main::TweenHandle FadeIn(const Request& request, bool skipIn);
    // Deactivates the view when it completes; the default handle when the view is gone.
    static TweenSystem::Main::TweenHandle FadeOut(const Request& request);

    Platform::Ref<Platform::UI::CanvasGroup> _loadingView;
    Platform::Ref<Platform::UI::CanvasGroup> _levelLoadingView;
    Platform::Ref<Platform::UI::RawImage> _loadingRawImage;
    std::shared_ptr<const UIAdminConfig> _config;
    Core::Utilities::AsyncUtilities::Source _loadingTweenCts;
};

}  // namespace Kivo::Systems::UISystem
