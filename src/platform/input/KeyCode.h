#pragma once
// The keys of the simulated device, numbered as the engine numbers them. Escape is the Android back
// key. Only the keys listed in TrackedKeys are kept; a key gets its place there when a caller needs it.

#include <array>

namespace Platform {

enum class KeyCode { None = 0, Escape = 27 };

inline constexpr std::array<KeyCode, 1> TrackedKeys{KeyCode::Escape};

const char* KeyCodeName(KeyCode key);

}  // namespace Platform
