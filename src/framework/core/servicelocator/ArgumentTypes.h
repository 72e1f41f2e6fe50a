#pragma once
// The argument types a creation failure names: the full name of each argument's type in order (the
// run-time type of an object of a class with virtual members), "null" for a null argument.

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/object/TypeName.h"

namespace Velmo::Tamber::ServiceLocator {

template <typename A>
std::string ArgumentTypeName(const A& argument) {
    if constexpr (std::is_null_pointer_v<A>) {
        return "null";
    } else if constexpr (std::is_pointer_v<A>) {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<A>>;
        if (!argument) return "null";
        if constexpr (std::is_polymorphic_v<Pointee>)
            return Platform::RuntimeFullTypeName(typeid(*argument));
        else
            return Platform::FullTypeName<Pointee>();
    } else if constexpr (std::is_polymorphic_v<A>) {
        return Platform::RuntimeFullTypeName(typeid(argument));
    } else {
        return Platform::FullTypeName<A>();
    }
}

template <typename... A>
std::vector<std::string> ArgumentTypeNames(const A&... arguments) {
    return {ArgumentTypeName(arguments)...};
}

}  // namespace Velmo::Tamber::ServiceLocator
