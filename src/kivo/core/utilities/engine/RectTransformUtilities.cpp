#include "kivo/core/utilities/engine/RectTransformUtilities.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"

namespace Kivo::Core::Utilities::Engine {
namespace {

bool IsUpsideDown(const Platform::RectTransform& rectTransform) {
    float z = rectTransform.EulerAngles().z;
    return std::abs(std::remainder(z - 180.0f, 360.0f)) < 1.0f;
}

}  // namespace

void RectTransformUtilities::Stretch(Platform::RectTransform& rectTransform) {
    rectTransform.SetAnchorMin({0, 0});
    rectTransform.SetAnchorMax({1, 1});
    rectTransform.SetOffsetMin({0, 0});
    rectTransform.SetOffsetMax({0, 0});
}

Tools::PooledArray<Platform::Vector3> RectTransformUtilities::GetOrientedScreenCorners(
    const Platform::RectTransform& rectTransform, const Platform::Camera* camera) {
    std::array<Platform::Vector3, 4> corners = rectTransform.GetWorldCorners();
    if (IsUpsideDown(rectTransform)) std::rotate(corners.begin(), corners.begin() + 2, corners.end());
    Tools::PooledArray<Platform::Vector3> result(4);
    for (int i = 0; i < 4; ++i) {
        const Platform::Vector3& corner = corners[static_cast<std::size_t>(i)];
        result[i] = camera ? camera->WorldToScreenPoint(corner) : corner;
    }
    return result;
}

}  // namespace Kivo::Core::Utilities::Engine
