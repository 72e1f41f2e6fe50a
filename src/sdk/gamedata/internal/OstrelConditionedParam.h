#pragma once
// A conditioned remote value (the value of a key + "_adv"): a default and variants tried in
// order; the first variant whose conditions all hold gives the key's value (VariantParam.h).
// Read anew at every lookup: nothing is kept between them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/gamedata/internal/VariantParam.h"
#include "sdk/tools/JsonObject.h"
#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::GameData::Internal {

class OstrelConditionedParam {
public:
    // The value when no variant holds ("default"); none when the text has none or null.
    Tools::JsonObject defaultValue;
    std::vector<VariantParam> variants;

    // The text read as a conditioned value. None, with a warning under "DATA" naming the key, when
    // it is not a JSON object (empty text, other JSON, text that does not read): such a value
    // counts as absent.
    static std::optional<OstrelConditionedParam> Read(std::string_view key, std::string_view text);

    // The value of the first variant that holds, else the default; none when neither gives one.
    std::optional<std::string> GetConditionedVariant() const;

    OSTREL_JSON_RECORD(OstrelConditionedParam) {
        record.Name("Velmo.Ostrel.GameData.Internal.OstrelConditionedParam");
        record.Field("defaultValue", &OstrelConditionedParam::defaultValue, Tools::JsonAlias("default"));
        record.Field("variants", &OstrelConditionedParam::variants);
    }
};

}  // namespace Velmo::Ostrel::GameData::Internal
