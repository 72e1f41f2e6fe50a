#pragma once
// The members of a remote JSON object in the object's order, each read into a T by the SDK's JSON
// library: the user-property settings and the sampling rates are walked in the order the publisher
// wrote them. Main thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/tools/OstrelJson.h"
#include "sdk/tools/UnsafeConverter.h"

namespace Velmo::Ostrel::GameData::Internal {

class RemoteJsonMembers {
public:
    RemoteJsonMembers() = delete;

    template <typename T>
    using Members = std::vector<std::pair<std::string, T>>;

    // None when the value is missing, is no JSON object or has a member that is no T.
    template <typename T>
    static std::optional<Members<T>> Read(std::string_view key) {
        std::optional<Tools::JsonDictionary> object = RemoteConfigManager::FindJsonDictionary(key);
        if (!object) return std::nullopt;
        Members<T> members;
        members.reserve(object->Count());
        try {
            Tools::UnsafeConverter converter(Tools::OstrelJson::BINDING_FLAGS);
            for (const auto& [name, value] : *object) members.emplace_back(name, converter.Execute<T>(value));
        } catch (...) {
            return std::nullopt;
        }
        return members;
    }
};

}  // namespace Velmo::Ostrel::GameData::Internal
