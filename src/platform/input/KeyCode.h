#pragma once
// The keys of the simulated device, numbered as the engine numbers them. Escape is the Android back
// key. Only the keys listed in TrackedKeys are kept; a key gets its place there when a caller needs it.

#include <array>
#include <string_view>

namespace Platform {

enum class KeyCode { None = 0, Return = 13, Escape = 27, Space = 32, C = 99, D = 100, P = 112, S = 115, X = 120 };

inline constexpr std::array<KeyCode, 8> TrackedKeys{KeyCode::Escape, KeyCode::Return, KeyCode::Space, KeyCode::C,
                                                    KeyCode::D,      KeyCode::P,      KeyCode::S,     KeyCode::X};

const char* KeyCodeName(KeyCode key);
// The tracked key of that name (KeyCodeName), or None.
KeyCode KeyCodeFromName(std::string_view name);

}  // namespace Platform
