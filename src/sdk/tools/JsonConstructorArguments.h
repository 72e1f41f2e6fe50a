#pragma once
// The arguments the converter hands to a JsonCustomConstruction constructor: one per name of the
// mark, in its order, each the member's value converted from the text, or empty when the text
// does not name it.

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/Exceptions.h"
#include "sdk/tools/AnyValue.h"

namespace Velmo::Ostrel::Tools {

class JsonConstructorArguments {
public:
    explicit JsonConstructorArguments(std::vector<AnyValue> values) : _values(std::move(values)) {}

    std::size_t Count() const { return _values.size(); }
    // Whether the text named the member of this argument.
    bool Has(std::size_t index) const { return !At(index).IsEmpty(); }

    // The argument as the member's type; its default when the text did not name the member.
    template <typename T>
    T Get(std::size_t index) const {
        if constexpr (std::is_same_v<T, AnyValue>) {
            return At(index);  // an untyped member's value is its own
        } else {
            const T* value = At(index).template TryGet<T>();
            return value != nullptr ? *value : T{};
        }
    }

private:
    const AnyValue& At(std::size_t index) const {
        if (index >= _values.size()) throw Platform::ArgumentException("No constructor argument at this index.");
        return _values[index];
    }

    std::vector<AnyValue> _values;
};

}  // namespace Velmo::Ostrel::Tools
