/*
 * Reads and rewrites the layout of rect transforms through their anchors, offsets and corners. The
 * stretch methods write layout values directly, while the relative anchors are derived from world
 * corners measured against the parent. Screen corners build on the oriented world corners, which
 * put the corners in order before the camera projects them. No state is kept between calls; the
 * corner methods pass a pooled array on to the caller.
 */
#include "kivo/core/utilities/engine/RectTransformUtilities.h"

#include <array>

#include <fmt/format.h>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/lang/FloatText.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace Kivo::Core::Utilities::Engine {

namespace {

const Platform::RectTransform* ParentRect(const Platform::RectTransform& rectTransform) {
    // The cast gives nullptr both for a root, whose parent is null, and for a parent that is a
    // plain transform, so callers need one check for the two cases.
    return dynamic_cast<const Platform::RectTransform*>(rectTransform.Parent());
}

}  // namespace

void RectTransformUtilities::Stretch(Platform::RectTransform& rectTransform) {
    rectTransform.SetAnchorMin({0, 0});
    rectTransform.SetAnchorMax({1, 1});
    // With the anchors on the parent's corners, the offsets are the distances from its edges; any
    // left over would inset the rectangle or make it overhang.
    rectTransform.SetOffsetMin({0, 0});
    rectTransform.SetOffsetMax({0, 0});
}

void RectTransformUtilities::StretchHorizontally(Platform::RectTransform& rectTransform) {
    // Each setter takes both axes at once, so the current y is read back and passed along to keep
    // it.
    rectTransform.SetAnchorMin({0, rectTransform.AnchorMin().y});
    rectTransform.SetAnchorMax({1, rectTransform.AnchorMax().y});
    rectTransform.SetOffsetMin({0, rectTransform.OffsetMin().y});
    rectTransform.SetOffsetMax({0, rectTransform.OffsetMax().y});
}

void RectTransformUtilities::SetRelativeAnchors(Platform::RectTransform& rectTransform) {
    // The corners must be read before any setter runs, since changing the anchors moves the
    // rectangle.
    const std::array<Platform::Vector3, 4> corners = rectTransform.GetWorldCorners();
    const Platform::RectTransform* parent = ParentRect(rectTransform);
    if (!parent) return;
    const Platform::UI::Canvas* canvas = rectTransform.GetGameObject()->GetComponentInParent<Platform::UI::Canvas>(true);
    // World corners include the canvas scale but the parent's rect does not; k bridges the two.
    // The x scale serves both axes, so the canvas is taken to be scaled uniformly.
    const float k = canvas ? canvas->GetTransform()->LocalScale().x : 1;
    const std::array<Platform::Vector3, 4> parentCorners = parent->GetWorldCorners();
    const Platform::Rect parentRect = parent->GetRect();
    const float width = parentRect.width, height = parentRect.height;
    // Nothing divides by zero into anchors that are not numbers.
    if (width == 0 || height == 0 || k == 0) return;
    const Platform::Vector3& p0 = parentCorners[0];
    // Corners 0 and 2 are opposite, so they fix both anchors. With the parent's corner at x 100,
    // its width 400 and k 2, a corner at x 300 gives (300 - 100) / 400 / 2 = 0.25.
    rectTransform.SetAnchorMin({(corners[0].x - p0.x) / width / k, (corners[0].y - p0.y) / height / k});
    rectTransform.SetAnchorMax({(corners[2].x - p0.x) / width / k, (corners[2].y - p0.y) / height / k});
    rectTransform.SetOffsetMin({0, 0});
    rectTransform.SetOffsetMax({0, 0});
}

Tools::PooledArray<Platform::Vector3> RectTransformUtilities::GetOrientedWorldCorners(
    const Platform::RectTransform& rectTransform) {
    // This is the rotation relative to the parent; a turn further up the hierarchy is not noticed
    // here.
    const float z = rectTransform.LocalEulerAngles().z;
    Tools::PooledArray<Platform::Vector3> corners(6);
    const std::array<Platform::Vector3, 4> world = rectTransform.GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = world[static_cast<std::size_t>(i)];
    if (Platform::Mathf::Approximately(z, 180)) {
        // Two steps round, through the scratch entries.
        corners[4] = corners[0];
        corners[5] = corners[1];
        // After a half turn the rectangle's own upper right corner appears at the lower left, so
        // entry 0 takes corner 2 and entry 1 takes corner 3. Entries 2 and 3 then need the old 0
        // and 1, which these lines overwrite, hence the copies.
        corners[0] = corners[2];
        corners[1] = corners[3];
        corners[2] = corners[4];
        corners[3] = corners[5];
    } else if (!Platform::Mathf::Approximately(z, 0)) {
        Logging::KivoLogger::Error(
            fmt::format("Unhandled rotation value: {0}. EnterScreenViewController only handles 0 and 180 degree z "
                        "rotations.",
                        Platform::FloatText::ToString(z)));
    }
    return corners;
}

Tools::PooledArray<Platform::Vector3> RectTransformUtilities::GetOrientedScreenCorners(
    const Platform::RectTransform& rectTransform, const Platform::Camera* camera) {
    // The same pooled array is rewritten in place and returned, so the caller has one array to
    // dispose.
    Tools::PooledArray<Platform::Vector3> corners = GetOrientedWorldCorners(rectTransform);
    if (Platform::Object::IsValid(camera))
        for (int i = 0; i < 4; ++i) corners[i] = camera->WorldToScreenPoint(corners[i]);
    return corners;
}

Platform::Rect RectTransformUtilities::GetRelativeRectIgnoreScale(const Platform::RectTransform& rectTransform) {
    const Platform::RectTransform* parent = ParentRect(rectTransform);
    if (!parent) return rectTransform.GetRect();
    const Platform::Rect p = parent->GetRect();
    if (p.width <= 0 || p.height <= 0) return {0, 0, 0, 0};
    const Platform::Vector2 a = rectTransform.AnchorMin(), b = rectTransform.AnchorMax();
    const Platform::Vector2 q = rectTransform.AnchoredPosition(), d = rectTransform.SizeDelta();
    const Platform::Vector2 v = rectTransform.Pivot();
    // The size delta is what the rectangle has beyond the span of its anchors: a parent 200 wide,
    // anchors at 0.25 and 0.75 and a delta of -20 give 100 - 20 = 80.
    const float w = d.x + p.width * (b.x - a.x);
    const float h = d.y + p.height * (b.y - a.y);
    const float x = q.x + p.width * (a.x + b.x) / 2 - v.x * w;
    const float y = q.y + p.height * (a.y + b.y) / 2 - v.y * h;
    return {x, y, w, h};
}

}  // namespace Kivo::Core::Utilities::Engine
