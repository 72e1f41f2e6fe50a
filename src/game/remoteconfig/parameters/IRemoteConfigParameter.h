#pragma once
// The contract of the game's remote parameters: one plain class per remote key, read from the
// key's JSON object with its class defaults for members the object leaves out, then validated.
// A parameter that is blank, unreadable or invalid is absent (nullptr); the game then runs on
// the embedded values of its settings assets.

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/remoteconfig/RemoteConfigUtilities.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "platform/object/TypeName.h"

namespace ZuvodoRazidav::RemoteConfig::Parameters {

template <typename T>
class IRemoteConfigParameter {
public:
    virtual ~IRemoteConfigParameter() = default;

    // Whether the values read can be used; the first failure is logged as an error.
    virtual bool Validate() = 0;

    // The parameter read from json and validated, or defaultValue: silently for a missing or
    // blank text, with an error line for the JSON literal null, a failed validation or any
    // exception on the way (malformed JSON, a value of the wrong type, a throwing Validate).
    static std::shared_ptr<T> Deserialize(const std::optional<std::string>& json, std::shared_ptr<T> defaultValue) {
        const std::string& name = Platform::TypeNameOf<T>();
        const std::string_view text = json ? std::string_view(*json) : std::string_view();
        RemoteConfigUtilities::LogDeserializing(name, text);
        if (RemoteConfigUtilities::IsBlank(text)) return defaultValue;
        try {
            const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, true, true);
            if (parsed.is_null()) {
                RemoteConfigUtilities::LogNullValue(name, text);
                return defaultValue;
            }
            auto value = std::make_shared<T>();
            Kivo::Core::Tools::PersistentData::RecordReader::ReadValue(parsed, *value);
            if (!value->Validate()) {
                RemoteConfigUtilities::LogValidationFailed(name, text);
                return defaultValue;
            }
            return value;
        } catch (const std::exception& e) {
            RemoteConfigUtilities::LogDeserializeFailed(name, text, e);
            return defaultValue;
        }
    }
};

}  // namespace ZuvodoRazidav::RemoteConfig::Parameters
