#pragma once
// How urgently a change of a tracked value is uploaded: a changed Primary value may go after the
// short cooldown.

#include <cstdint>

namespace Velmo::Ostrel::Tools::Cloud {

enum class UpdatePriority : std::int32_t {
    Secondary = 0,
    Primary = 1,
};

}  // namespace Velmo::Ostrel::Tools::Cloud
