/*
 * Forwards duration queries and tween building to a referenced description, which may itself hold
 * a field of this kind. Both operations mark the field as busy while they follow the reference, so
 * a chain that returns here is noticed on re-entry and ends with an error line. Loading from JSON
 * resolves the description by name.
 */
#include "kivo/systems/tweensystem/tweens/misc/DescriptionTweenField.h"

#include <nlohmann/json.hpp>

#include <string>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"

namespace Kivo::Systems::TweenSystem::Tweens::Misc {

namespace {

// Marks the field as resolving for the lifetime of the guard; false when it already was.
class ResolvingGuard {
public:
    // The old flag value is read before the body sets it. The first guard finds false and owns the
    // flag; a nested one finds true, reports not entered, and its destructor leaves the flag for
    // the owner to clear.
    explicit ResolvingGuard(bool& flag) : _flag(flag), _entered(!flag) { _flag = true; }
    ~ResolvingGuard() {
        if (_entered) _flag = false;
    }
    ResolvingGuard(const ResolvingGuard&) = delete;
    ResolvingGuard& operator=(const ResolvingGuard&) = delete;
    bool Entered() const { return _entered; }

private:
    bool& _flag;
    bool _entered;
};

constexpr const char* CycleMessage = "The DescriptionTweenField refers back to itself through its descriptions.";

}  // namespace

float DescriptionTweenField::Duration() const {
    ResolvingGuard guard(_resolving);
    // If this field leads to a second one that leads back here, the inner call returns 0, and that
    // 0 travels out as the duration of the whole chain.
    if (!guard.Entered()) {
        Core::Logging::KivoLogger::Error(CycleMessage);
        return 0;
    }
    return Description_ && Description_->Field() ? Description_->Field()->Duration() : 0;
}

std::shared_ptr<ITween> DescriptionTweenField::CreateTween(OptionalFloat, OptionalFloat, std::source_location) {
    throw Platform::InvalidOperationException("DescriptionTweenEditor does not support creating a tween without a target");
}

std::shared_ptr<ITween> DescriptionTweenField::CreateTweenWithTarget(Platform::Object* target,
                                                                     OptionalFloat overrideDuration,
                                                                     OptionalFloat overrideDelay,
                                                                     std::source_location caller) {
    // The destructor clears the mark on each way out, including an exception from the description,
    // so the field can build again afterwards.
    ResolvingGuard guard(_resolving);
    if (!guard.Entered() || !Description_) {
        Core::Logging::KivoLogger::Error(
            guard.Entered() ? "The DescriptionTweenField has no description; no tween is created." : CycleMessage,
            nullptr, std::nullopt, nullptr, caller);
        return nullptr;
    }
    return Description_->CreateTween(target, overrideDuration, overrideDelay, caller);
}

std::shared_ptr<DescriptionTweenField> DescriptionTweenField::FromJson(const nlohmann::json& json) {
    auto field = std::make_shared<DescriptionTweenField>();
    Helpers::TweenAssetJson::RequireObject(json);
    auto name = json.find("_Description");
    // A missing or null name is accepted and leaves the field without a description, which is
    // reported only when a tween is requested. A name that fails to load is rejected at once.
    if (name != json.end() && !name->is_null()) {
        field->Description_ = Platform::SettingsAssets::Load<Helpers::TweenDescription>(name->get<std::string>());
        if (!field->Description_) throw Platform::FormatException("the description it refers to did not load");
    }
    return field;
}

}  // namespace Kivo::Systems::TweenSystem::Tweens::Misc
