#pragma once
// Constants of the engine layer.

namespace Kivo::Core::Utilities {

class KivoConstants {
public:
    static constexpr float LARGE_EPSILON = 0.0000001f;
};

}  // namespace Kivo::Core::Utilities
