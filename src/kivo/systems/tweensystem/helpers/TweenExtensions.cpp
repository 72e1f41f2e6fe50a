#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"

#include <fmt/format.h>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/PositionTween.h"
#include "kivo/systems/tweensystem/tweens/ReactiveTween.h"
#include "kivo/systems/tweensystem/tweens/RotationTween.h"
#include "kivo/systems/tweensystem/tweens/ScaleTween.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTween.h"

namespace Kivo::Systems::TweenSystem {

namespace {

// Every kind is final, so a cast that succeeds names the exact kind.
template <typename Kind, typename... Rest>
bool TryRunCopy(ITween& tween, Main::TweenHandle& handle) {
    if (auto* kind = dynamic_cast<Kind*>(&tween)) {
        handle = TweenExtensions::RunCopied(*kind);
        return true;
    }
    if constexpr (sizeof...(Rest) > 0) return TryRunCopy<Rest...>(tween, handle);
    return false;
}

}  // namespace

Main::TweenHandle TweenExtensions::RunTyped(const std::shared_ptr<ITween>& tween, std::source_location caller) {
    if (!tween) return NoTweenGiven("RunTyped", caller);
    Main::TweenHandle handle;
    if (TryRunCopy<Tweens::CanvasGroupAlphaTween, Tweens::PositionTween, Tweens::RotationTween, Tweens::ScaleTween,
                   Tweens::Tween01, Tweens::Custom::MultiPropertyTween, Tweens::ReactiveTween>(*tween, handle))
        return handle;
    return Main::TweenAdmin::AddTween(tween);
}

Main::TweenHandle TweenExtensions::NoTweenGiven(const char* operation, const std::source_location& caller) {
    Core::Logging::KivoLogger::Error(fmt::format("{0} was given no tween; nothing runs.", operation), nullptr,
                                     std::nullopt, nullptr, caller);
    return {};
}

}  // namespace Kivo::Systems::TweenSystem
