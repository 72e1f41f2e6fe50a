#pragma once
// A stored tracked value as the JSON value that cloud save compares and uploads. A float becomes
// the double of its shortest text, so the SDK's JSON writer sends 0.012 and not the float's full
// binary expansion, and reading it back as a float gives the same float.

#include <cstdint>
#include <string>

#include "sdk/tools/JsonObject.h"

namespace Velmo::Ostrel::Tools::Cloud::TrackedValue {

inline JsonObject ToJson(std::int32_t value) { return JsonObject(value); }
JsonObject ToJson(float value);
inline JsonObject ToJson(const std::string& value) { return JsonObject(value); }

}  // namespace Velmo::Ostrel::Tools::Cloud::TrackedValue
