#include "sdk/privacy/PreATTContentSizeFitter.h"

#include <algorithm>

namespace Velmo::Ostrel::Privacy {

float PreATTContentSizeFitter::Spacing(float width, float height, int childCount) {
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const int extra = h - w * 1920 / 1080;
    if (extra < 0) return DEFAULT_SPACING;
    const float scale = std::min(h / 1920.0f, w / 1080.0f);
    return extra * 0.53f / static_cast<float>(std::max(childCount, 1)) / scale + DEFAULT_SPACING;
}

}  // namespace Velmo::Ostrel::Privacy
