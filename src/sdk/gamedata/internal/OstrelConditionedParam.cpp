/*
 * Turns the JSON text of a conditioned value into an object and picks the text that applies to
 * this player. Read handles failures itself, so callers get either a usable object or none, and
 * GetConditionedVariant then tests the variants at the moment it is called.
 */
#include "sdk/gamedata/internal/OstrelConditionedParam.h"

#include <exception>

#include "platform/app/Debug.h"
#include "sdk/gamedata/internal/RemoteConfigText.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::GameData::Internal {

namespace {
void WarnIgnored(std::string_view key, std::string_view why) {
    RemoteConfigText::Warn(
        [&] { return "The conditioned value of " + std::string(key) + " is ignored: " + std::string(why); });
}
}  // namespace

std::optional<OstrelConditionedParam> OstrelConditionedParam::Read(std::string_view key, std::string_view text) {
    try {
        const Tools::JsonObject tree = Tools::OstrelJson::Deserialize(text);
        if (tree.Kind() != Tools::JsonKind::Object) {
            WarnIgnored(key, "it is not a JSON object");
            return std::nullopt;
        }
        return Tools::UnsafeConverter(Tools::OstrelJson::BINDING_FLAGS).Execute<OstrelConditionedParam>(tree);
    } catch (...) {
        // Parsing and conversion share this handler, so an exception in either drops the whole
        // value, its default included.
        WarnIgnored(key, Platform::DescribeException(std::current_exception()));
        return std::nullopt;
    }
}

std::optional<std::string> OstrelConditionedParam::GetConditionedVariant() const {
    for (const VariantParam& variant : variants)
        if (variant.CheckConditions()) return variant.value.StringValue();
    // An empty default gives none, so the caller can tell it from a default that is an empty text.
    if (defaultValue.IsEmpty()) return std::nullopt;
    return defaultValue.StringValue();
}

}  // namespace Velmo::Ostrel::GameData::Internal
