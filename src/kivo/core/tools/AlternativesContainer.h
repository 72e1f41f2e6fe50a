#pragma once
// A designer-set holder of one main value, stored as {"_Main": value}.

#include <utility>

#include "kivo/core/types/optional/OptionalJson.h"

namespace Kivo::Core::Tools {

template <typename T>
struct AlternativesContainer {
    T Main_{};

    const T& Value() const { return Main_; }

    template <typename Json>
    friend void to_json(Json& json, const AlternativesContainer& container) {
        json = Json::object();
        json["_Main"] = container.Main_;
    }

    // A missing "_Main" leaves the default value.
    template <typename Json>
    friend void from_json(const Json& json, AlternativesContainer& container) {
        Types::Optional::Detail::RequireJsonObject(json);
        AlternativesContainer read;
        Types::Optional::Detail::ReadMember(json, "_Main", read.Main_);
        container = std::move(read);
    }
};

}  // namespace Kivo::Core::Tools
