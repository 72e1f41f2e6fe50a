#include "kivo/systems/tweensystem/helpers/TweenDescription.h"

#include <nlohmann/json.hpp>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "kivo/systems/tweensystem/helpers/TweenFieldReader.h"

namespace Kivo::Systems::TweenSystem::Helpers {

std::shared_ptr<ITween> TweenDescription::CreateTween(Platform::Object* target, OptionalFloat duration,
                                                      OptionalFloat delay, std::source_location caller) const {
    if (!TweenField_) {
        Core::Logging::KivoLogger::Error("The TweenDescription has no tween field; no tween is created.", nullptr,
                                         std::nullopt, nullptr, caller);
        return nullptr;
    }
    return TweenField_->CreateTweenWithTarget(target, duration, delay, caller);
}

std::shared_ptr<TweenDescription> TweenDescription::FromJson(const nlohmann::json& json) {
    TweenAssetJson::RequireObject(json);
    auto field = json.find("_TweenField");
    if (field == json.end()) field = json.find("_Tween");
    auto description = std::make_shared<TweenDescription>();
    if (field != json.end()) description->TweenField_ = TweenFieldReader::Read(*field);
    return description;
}

}  // namespace Kivo::Systems::TweenSystem::Helpers
