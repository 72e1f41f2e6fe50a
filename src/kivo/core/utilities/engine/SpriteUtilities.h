#pragma once

namespace Platform::UI {
class Image;
}

namespace Kivo::Core::Utilities::Engine {

class SpriteUtilities {
public:
    // Shows the image's sprite at its own aspect by shrinking one axis of the local scale; the
    // rectangle keeps its layout size. Without a sprite: the console error "Sprite is null", and
    // nothing changes.
    static void FitToNativeAspectWithScale(Platform::UI::Image& image);
};

}  // namespace Kivo::Core::Utilities::Engine
