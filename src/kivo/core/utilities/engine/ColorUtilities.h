/*
 * Copies a colour with its alpha replaced, not multiplied, by the given one.
 */
#pragma once

#include "platform/render/Color.h"

namespace Kivo::Core::Utilities::Engine {

class ColorUtilities {
public:
    static Platform::Color WithAlpha(const Platform::Color& color, float alpha) {
        return {color.r, color.g, color.b, alpha};
    }
};

}  // namespace Kivo::Core::Utilities::Engine
