#pragma once
// One variant of a conditioned remote value: its value and the conditions under which it is the
// key's value. Each condition names an analytics user property (the value set in this run) and
// lists its accepted values separated by "||", each trimmed and compared exactly; the name
// "ostrel_version" tests the SDK's own version instead, each accepted value V or V/E (the lowest
// version, and with it the lowest edition, of ResourceData). Every condition must hold; none holds
// trivially. An accepted version that is no pair of whole numbers, or an SDK version that cannot
// be read, does not hold and is warned about under "DATA".

#include <string_view>
#include <vector>

#include "sdk/tools/JsonDictionary.h"
#include "sdk/tools/JsonObject.h"
#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::GameData::Internal {

class VariantParam {
public:
    static constexpr std::string_view OSTREL_VERSION_CONDITION = "ostrel_version";

    // The result when this variant is chosen: a text as it is, any other value as its compact
    // JSON text.
    Tools::JsonObject value;
    // User-property name to its accepted values, in the text's order.
    Tools::JsonDictionary conditions;

    bool CheckConditions() const;

    bool operator==(const VariantParam&) const = default;

    // The accepted values: the text split at every "||", empty pieces kept, untrimmed.
    static std::vector<std::string_view> TokenizeOrConditions(std::string_view condition);
    // V or V/E against ResourceData's OstrelVersion and OstrelEdition. Throws FormatException for
    // a part that is not a whole number.
    static bool CheckOstrelVersionCondition(std::string_view ostrelVersion);

    OSTREL_JSON_RECORD(VariantParam) {
        record.Name("Velmo.Ostrel.GameData.Internal.VariantParam");
        record.Field("value", &VariantParam::value);
        record.Field("conditions", &VariantParam::conditions);
    }

private:
    static bool AnyVersionHolds(std::string_view accepted);
    static bool AnyValueEquals(std::string_view accepted, std::string_view value);
};

}  // namespace Velmo::Ostrel::GameData::Internal
