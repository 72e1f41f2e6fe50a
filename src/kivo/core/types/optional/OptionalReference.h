#pragma once
// An optional shared reference that also counts as empty when the reference is null. Testing it
// writes the result back to the flag, so keep it in a field and test that field.

#include <memory>
#include <utility>

#include "kivo/core/types/optional/OptionalJson.h"

namespace Kivo::Core::Types::Optional {

template <typename T>
class OptionalReference {
public:
    OptionalReference() = default;
    OptionalReference(std::shared_ptr<T> value) : Value_(std::move(value)), HasValue_(Value_ != nullptr) {}

    std::shared_ptr<T> Value() const { return HasValue_ ? Value_ : nullptr; }

    bool HasValue() {
        HasValue_ = HasValue_ && Value_ != nullptr;
        return HasValue_;
    }

    std::shared_ptr<T> Or(std::shared_ptr<T> other) { return HasValue() ? Value_ : std::move(other); }

    template <typename Json>
    friend void to_json(Json& json, const OptionalReference& optional) {
        json = Json::object();
        json["_Value"] = optional.Value_ ? Json(*optional.Value_) : Json(nullptr);
        json["_HasValue"] = optional.HasValue_;
    }

    // Sets both fields as read; a flag stored as "_HadValue" counts when "_HasValue" is missing.
    template <typename Json>
    friend void from_json(const Json& json, OptionalReference& optional) {
        Detail::RequireJsonObject(json);
        OptionalReference read;
        if (auto value = json.find("_Value"); value != json.end() && !value->is_null())
            read.Value_ = std::make_shared<T>(value->template get<T>());
        if (!Detail::ReadMember(json, "_HasValue", read.HasValue_)) Detail::ReadMember(json, "_HadValue", read.HasValue_);
        optional = std::move(read);
    }

private:
    std::shared_ptr<T> Value_;
    bool HasValue_ = false;
};

}  // namespace Kivo::Core::Types::Optional
