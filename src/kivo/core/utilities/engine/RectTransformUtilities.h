#pragma once
// Layout helpers over rect transforms.

namespace Platform {
class RectTransform;
}

namespace Kivo::Core::Utilities::Engine {

class RectTransformUtilities {
public:
    // Anchors at (0, 0) and (1, 1), both offsets zero: the rectangle fills its parent's.
    static void Stretch(Platform::RectTransform& rectTransform);
};

}  // namespace Kivo::Core::Utilities::Engine
