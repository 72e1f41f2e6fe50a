#pragma once
// A coloured outline drawn around one sprite renderer, just behind it: the sprite's silhouette
// (its texels' alpha, as a coverage mask of the sprite's source rectangle) painted in the colour
// at offsets on two rings around it, Width pixels out at full strength and Width + Blur pixels
// out at half, so the edge shows as a solid band fading outwards. Whoever sets it on a renderer
// owns it and the mask's bytes, and takes it off before they go.

#include "platform/render/AlphaMask.h"
#include "platform/render/Color.h"

namespace Platform {

struct SpriteOutline {
    Color color{1, 1, 1, 1};
    float width = 0;  // screen pixels
    float blur = 0;   // screen pixels
    AlphaMask mask;
};

}  // namespace Platform
