/*
 * Describes a group of tweens, loaded from JSON, and builds the SequenceTween that plays them.
 * Both creation methods end in CreateSequence, which differs for them only in the target. An entry
 * may hold a null field, so code that walks the entries has to check for it.
 */
#include "kivo/systems/tweensystem/tweens/SequenceTweenField.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "kivo/systems/tweensystem/helpers/TweenFieldReader.h"
#include "kivo/systems/tweensystem/tweens/SequenceTween.h"

namespace Kivo::Systems::TweenSystem::Tweens {

using Helpers::TweenAssetJson;

float SequenceTweenField::Duration() const {
    float longest = 0;
    for (const TweenDataField& entry : Tweens_)
        if (entry.TweenField_) longest = std::max(longest, entry.TweenField_->Duration());
    return longest;
}

std::shared_ptr<ITween> SequenceTweenField::CreateTween(OptionalFloat, OptionalFloat, std::source_location caller) {
    // A null target makes the SequenceTween constructor call CreateTween on each entry instead of
    // CreateTweenWithTarget.
    return CreateSequence(nullptr, caller);
}

std::shared_ptr<ITween> SequenceTweenField::CreateTweenWithTarget(Platform::Object* target, OptionalFloat,
                                                                  OptionalFloat, std::source_location caller) {
    return CreateSequence(target, caller);
}

std::shared_ptr<ITween> SequenceTweenField::CreateSequence(Platform::Object* target,
                                                           const std::source_location& caller) const {
    // Only the presence of a field is tested, not whether it yields a tween. If every entry's
    // field returns null, the result is still a sequence, but an empty one that reports finished
    // at its first update.
    bool anyField = std::ranges::any_of(Tweens_, [](const TweenDataField& entry) { return entry.TweenField_ != nullptr; });
    if (!anyField) {
        Core::Logging::KivoLogger::Error("The SequenceTweenField holds no tween field; no tween is created.", nullptr,
                                         std::nullopt, nullptr, caller);
        return nullptr;
    }
    return std::make_shared<SequenceTween>(*this, target, caller);
}

std::shared_ptr<SequenceTweenField> SequenceTweenField::FromJson(const nlohmann::json& json) {
    auto field = std::make_shared<SequenceTweenField>();
    TweenAssetJson::RequireObject(json);
    TweenAssetJson::ReadMember(json, "SetToStart", field->SetToStart);
    auto entries = json.find("_Tweens");
    // A missing or null list loads as a field without entries; the error line comes only when a
    // tween is requested.
    if (entries == json.end() || entries->is_null()) return field;
    if (!entries->is_array())
        throw nlohmann::json::type_error::create(302, "\"_Tweens\" must be an array", &*entries);
    for (const nlohmann::json& entry : *entries) {
        TweenAssetJson::RequireObject(entry);
        auto entryField = entry.find("_TweenField");
        // An entry without "_TweenField" is kept with a null field, so positions in Tweens_ match
        // those in the JSON array.
        field->Tweens_.push_back(
            {entryField == entry.end() ? nullptr : Helpers::TweenFieldReader::Read(*entryField)});
    }
    return field;
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
