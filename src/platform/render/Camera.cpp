/*
 * Converts points between world, viewport and screen space for an orthographic camera, and keeps
 * the list of enabled cameras. OnEnable and OnDisable maintain that list, which the static lookups
 * read in order. Conversions between world and screen are chained through the viewport. PixelRect,
 * cut to the screen, is the base of the screen steps and, through Aspect, of the width of the
 * view.
 */
#include "platform/render/Camera.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {

// Enabled cameras in enabling order. Cameras leave it when disabled, which destruction does first.
std::vector<Camera*>& EnabledCameras() {
    // Never destroyed: an engine kept in a static ends at exit, after the statics made since it,
    // and its objects leave this list then.
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Where a coordinate lies across a span; a span without length maps everything to its start.
float FractionAcross(float value, float start, float length) { return length > 0 ? (value - start) / length : 0; }

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : EnabledCameras())
        if (camera->GetGameObject()->Tag() == MainCameraTag) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() { return EnabledCameras(); }

int Camera::AllCamerasCount() { return static_cast<int>(EnabledCameras().size()); }

int Camera::GetAllCameras(std::span<Camera*> cameras) {
    const auto& enabled = EnabledCameras();
    // The smaller size bounds the copy: a span of 2 with 3 cameras enabled gets the first 2, and
    // an empty span gives 0.
    std::size_t count = std::min(cameras.size(), enabled.size());
    std::copy_n(enabled.begin(), count, cameras.begin());
    return static_cast<int>(count);
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

// std::erase keeps the order of the cameras that stay, on which main() and the lists rely.
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

void Camera::SetOrthographicSize(float size) {
    // NaN would slip past size <= 0, so the finite test is needed too. A size of 0 would make
    // WorldToViewportPoint divide by zero.
    if (!std::isfinite(size) || size <= 0)
        throw ArgumentException(fmt::format("An orthographic size of {0} is not possible.", size));
    RenderChanges::Set(_orthographicSize, size);
}

float Camera::Aspect() const {
    Rect pixels = PixelRect();
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Rect Camera::PixelRect() const {
    // The edges are clamped, not the width, so a rect hanging off the screen loses just its
    // outside part: x -0.25 with width 0.5 gives edges 0 and 0.25.
    float left = Clamp01(_rect.x), right = Clamp01(_rect.x + _rect.width);
    float bottom = Clamp01(_rect.y), top = Clamp01(_rect.y + _rect.height);
    auto width = static_cast<float>(Screen::Width());
    auto height = static_cast<float>(Screen::Height());
    // A negative width puts right below left; the max turns that into an empty rect.
    return {left * width, bottom * height, std::max(right - left, 0.0f) * width, std::max(top - bottom, 0.0f) * height};
}

void Camera::SetPixelRect(const Rect& pixels) {
    auto width = static_cast<float>(Screen::Width());
    auto height = static_cast<float>(Screen::Height());
    SetRect({pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height});
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }

int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* transform = GetTransform();
    Vector3 local = Quaternion::Inverse(transform->Rotation()) * (world - transform->Position());
    // With size 5 and aspect 2 the view is 20 by 10 units, so a local point (5, 0) lands at (0.75,
    // 0.5).
    return {local.x / ViewWidth() + 0.5f, local.y / ViewHeight() + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform* transform = GetTransform();
    Vector3 local{(viewport.x - 0.5f) * ViewWidth(), (viewport.y - 0.5f) * ViewHeight(), viewport.z};
    return transform->Position() + transform->Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect pixels = PixelRect();
    return {FractionAcross(screen.x, pixels.x, pixels.width), FractionAcross(screen.y, pixels.y, pixels.height),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace Platform
