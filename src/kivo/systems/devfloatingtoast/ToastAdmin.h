#pragma once
// The developer toast: short messages that float up from the bottom of the screen, over
// everything, in builds that are not production builds. Messages queue; at most one toast appears
// per MinInterval, none before InitialDelay after the service started, and several may be seen at
// once, each rising from the same spot. The service starts at the first message: it loads
// "ToastConfig.json" (the defaults without one) and makes its own canvas, kept across scene loads, on
// the last sorting layer at order 9998, scaled from 1080 × 1920 (width and height matched half and
// half), with a "Container" BottomMargin units above the bottom centre. Toast views are pooled.
//
// Production is decided by the build's environment unless a caller names one. Main thread.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "kivo/core/environment/KivoEnvironment.h"
#include "kivo/core/logging/ToastType.h"
#include "kivo/systems/devfloatingtoast/ToastConfig.h"
#include "platform/task/Task.h"

namespace Platform {
class RectTransform;
}
namespace Platform::UI {
class Canvas;
}

namespace Kivo::Systems::DevFloatingToast {

class ToastItem;

class ToastAdmin {
public:
    using Environment = Core::Environment::KivoEnvironment::Environment;
    static constexpr Environment BuildEnvironment = Core::Environment::KivoEnvironment::Current();
    static constexpr int SortingOrder = 9998;

    // Production: nothing, not even the start of the service.
    template <Environment Env = BuildEnvironment>
    static void Show(std::string_view message, Core::Logging::ToastType type) {
        if constexpr (Env != Environment::Production) Enqueue(message, type);
    }

    static void Initialize();
    // The "ToastConfig" settings asset, or the defaults when the resources hold none.
    static std::shared_ptr<const ToastConfig> LoadConfig();
    static void CreateCanvas();
    // The canvas draws on the last sorting layer, at order 9998.
    static void ConfigureCanvasToBeOnTop(Platform::UI::Canvas& canvas);
    // The oldest idle view, else a new one under the container.
    static ToastItem* GetOrCreateToast();
    static void ReturnToPool(ToastItem* toast);
    static Platform::Task<> ProcessQueueAsync();

    // --- Reads ---
    static bool IsInitialized();
    static Platform::UI::Canvas* Canvas();
    static Platform::RectTransform* Container();
    static std::shared_ptr<const ToastConfig> Config();
    static std::size_t PendingCount();
    static std::size_t PoolCount();

    // Everything back to before the first message, the canvas destroyed (tests).
    static void ResetForTests();

private:
    static void Enqueue(std::string_view message, Core::Logging::ToastType type);
};

}  // namespace Kivo::Systems::DevFloatingToast
