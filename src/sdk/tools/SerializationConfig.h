#pragma once
// What the place a value is written in tells the writer: the type it declares (a class record of
// another actual type is then written with its type tag) and a date format from a JsonDate mark.

#include <string_view>
#include <typeinfo>

namespace Velmo::Ostrel::Tools {

struct SerializationConfig {
    // The declared record type, or AnyValue for the untyped object; none at the top of a text.
    const std::type_info* DeclaredType = nullptr;
    // A JsonDate format; empty for the date's 64-bit number.
    std::string_view Format;
};

}  // namespace Velmo::Ostrel::Tools
