#pragma once
// The kind of a tracked value, which chooses the accessor that reads, compares and writes it.

#include <cstdint>

namespace Velmo::Ostrel::Tools::Cloud {

enum class DataType : std::int32_t {
    String = 0,
    // A 32-bit integer.
    Int = 1,
    // A 32-bit float.
    Float = 2,
};

}  // namespace Velmo::Ostrel::Tools::Cloud
