/*
 * Wraps a sequence of tween fields and changes whom it plays on. CreateTweenWithTarget swaps the
 * given object for the main view of its view controller, while CreateTween names no target. Either
 * constructor leaves Sequence_ non-null or throws, so the methods use it unchecked.
 */
#include "kivo/systems/uisystem/ViewControllerTweenField.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"
#include "kivo/systems/uisystem/ViewControllerBase.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Systems::UISystem {

ViewControllerTweenField::ViewControllerTweenField()
    : Sequence_(std::make_shared<TweenSystem::Tweens::SequenceTweenField>()) {}

ViewControllerTweenField::ViewControllerTweenField(std::shared_ptr<TweenSystem::Tweens::SequenceTweenField> sequence)
    : Sequence_(std::move(sequence)) {
    // Tests the member, not the parameter, which has been moved from and is null by now.
    if (!Sequence_) throw Platform::ArgumentNullException("sequence");
}

float ViewControllerTweenField::Duration() const { return Sequence_->Duration(); }

std::shared_ptr<TweenSystem::ITween> ViewControllerTweenField::CreateTween(OptionalFloat, OptionalFloat,
                                                                           std::source_location) {
    return Sequence_->CreateTween({}, {}, std::source_location::current());
}

std::shared_ptr<TweenSystem::ITween> ViewControllerTweenField::CreateTweenWithTarget(Platform::Object* target,
                                                                                     OptionalFloat overrideDuration,
                                                                                     OptionalFloat overrideDelay,
                                                                                     std::source_location caller) {
    auto* controller = TweenSystem::TweenUtilities::GetTarget<ViewControllerBase>(target);
    // This failure is logged and not thrown, so callers must be ready for a null tween.
    if (!controller) {
        Core::Logging::KivoLogger::Error("Could not find ViewControllerBase on target object");
        return nullptr;
    }
    return Sequence_->CreateTweenWithTarget(controller->MainView(), overrideDuration, overrideDelay, caller);
}

std::shared_ptr<ViewControllerTweenField> ViewControllerTweenField::FromJson(const nlohmann::json& json) {
    // Comes first because find on a JSON array or number just returns end(), which the test below
    // would take for a missing key.
    TweenSystem::Helpers::TweenAssetJson::RequireObject(json);
    auto sequence = json.find("_Sequence");
    if (sequence == json.end() || sequence->is_null()) return std::make_shared<ViewControllerTweenField>();
    // A null sequence from the reader would end in the constructor's ArgumentNullException.
    return std::make_shared<ViewControllerTweenField>(TweenSystem::Tweens::SequenceTweenField::FromJson(*sequence));
}

}  // namespace Kivo::Systems::UISystem
