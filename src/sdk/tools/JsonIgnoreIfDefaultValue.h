#pragma once
// A record field's mark: when writing, the member is left out if its value equals DefaultValue
// (same type and value), or, with no default given, when the member has no value (an empty
// text, pointer, JsonObject or AnyValue).

#include <utility>

#include "sdk/tools/AnyValue.h"

namespace Velmo::Ostrel::Tools {

class JsonIgnoreIfDefaultValue {
public:
    JsonIgnoreIfDefaultValue() = default;
    template <typename T>
    explicit JsonIgnoreIfDefaultValue(T value) : DefaultValue(std::move(value)) {}

    AnyValue DefaultValue;
};

}  // namespace Velmo::Ostrel::Tools
