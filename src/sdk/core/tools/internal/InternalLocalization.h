#pragma once
// The SDK's own interface texts: one table per language (a settings asset: {"TextDict": {key:
// text}}), held by the resource settings by language. The table of the device's language is
// chosen at the first lookup (English when the device's language has none) and kept for the run;
// a key the table lacks, or no table at all, gives "%@".
//
// Built so far: the tables and GetText; the components that put the texts into fields come with
// the SDK's localization.

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/gamedata/Language.h"

namespace Velmo::Ostrel::Tools::Internal {

class InternalLocalization {
public:
    static constexpr std::string_view MissingText = "%@";

    std::map<std::string, std::string, std::less<>> TextDict;

    static std::shared_ptr<InternalLocalization> FromJson(const nlohmann::json& json);

    // The chosen table, or none when neither the device's language nor English has one.
    static std::shared_ptr<const InternalLocalization> Instance();
    static std::string GetText(std::string_view key);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static inline std::shared_ptr<const InternalLocalization> _Instance;
    static inline bool _Chosen = false;
};

using InternalLocalizationData = std::map<GameData::Language, std::shared_ptr<const InternalLocalization>>;

}  // namespace Velmo::Ostrel::Tools::Internal
