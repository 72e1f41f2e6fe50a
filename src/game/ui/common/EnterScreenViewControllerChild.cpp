/*
 * Works out an element's resting and off-screen local positions once, then moves it between them.
 * InitializeStartPos measures the element's corners against the root canvas and picks the single
 * axis of travel; AnimateIn and AnimateOut hand the two positions to Slide in opposite order.
 * Slide keeps the one tween handle, so a new move replaces the one before. InitializeStartPos has
 * to run first, since neither animation checks that the positions have been computed.
 */
#include "game/ui/common/EnterScreenViewControllerChild.h"

#include <fmt/format.h>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/engine/GetComponentUtilities.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/tweensystem/tweens/LocalPositionTweenExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RenderMode.h"

namespace ZuvodoRazidav::UI::Common {

namespace {
using Kivo::Systems::TweenSystem::Tweens::AxisMask;
}  // namespace

Platform::RectTransform& EnterScreenViewControllerChild::Element() const { return *RectTransform_; }

// An assigned canvas wins; otherwise the parents are searched again on each call.
Platform::UI::Canvas& EnterScreenViewControllerChild::Canvas() const {
    if (RootCanvas_.IsSet()) return *RootCanvas_;
    auto* outermost =
        Kivo::Core::Utilities::Engine::GetComponentUtilities::GetOutermostParent<Platform::UI::Canvas>(*Element().GetGameObject());
    if (!outermost)
        throw Platform::InvalidOperationException(GetGameObject()->Name() + " has no canvas above its element.");
    return *outermost;
}

void EnterScreenViewControllerChild::InitializeStartPos() {
    if (_isInitialized) {
        Kivo::Core::Logging::KivoLogger::Error(GetGameObject()->Name() + " already initialized", GetGameObject());
        return;
    }
    Platform::RectTransform& element = Element();
    Platform::UI::Canvas& canvas = Canvas();
    const Platform::Rect pixels = canvas.PixelRect();
    const float scale = canvas.ScaleFactor();
    auto corners = Kivo::Core::Utilities::Engine::RectTransformUtilities::GetOrientedWorldCorners(element);
    const Platform::Vector3 bottomLeft = corners[0];
    const Platform::Vector3 topLeft = corners[1];
    const Platform::Vector3 topRight = corners[2];
    corners.Dispose();

    const Platform::Vector3 in = element.LocalPosition();
    // Starts as a copy of the resting place, so each case below changes one coordinate and leaves
    // the others alone.
    Platform::Vector3 out = in;
    AxisMask axis = AxisMask::X;
    switch (Direction_) {
        case Direction::Left:
            // Moves the element left until its right edge lies on x 0. Dividing by the scale turns
            // pixels into canvas units: a right edge at 300 pixels with scale 2 gives a shift of
            // 150.
            out.x = in.x - topRight.x / scale;
            break;
        case Direction::Right:
            // Here the left edge has to reach the right border: at 800 pixels on a canvas 1000
            // wide with scale 2, the shift is 100.
            out.x = in.x + (pixels.width - bottomLeft.x) / scale;
            break;
        case Direction::Top:
            out.y = in.y + (pixels.height - bottomLeft.y) / scale;
            axis = AxisMask::Y;
            break;
        case Direction::Bottom: {
            float v = topLeft.y;
            if (canvas.GetRenderMode() == Platform::UI::RenderMode::ScreenSpaceCamera) {
                Platform::UI::Canvas* overlay = Kivo::Systems::UISystem::UIAdmin::OverlayCanvas();
                if (!overlay)
                    throw Platform::InvalidOperationException(
                        "A bottom slide on a camera canvas needs the UI system's overlay canvas.");
                v = -overlay->GetTransform()->InverseTransformPoint(topLeft).y;
            }
            out.y = in.y - v / scale;
            axis = AxisMask::Y;
            break;
        }
        // An enum can hold a number outside its named values, for instance through a cast, so this
        // case can be reached.
        default:
            throw Platform::ArgumentOutOfRangeException(
                fmt::format("Direction {0} is not a screen edge.", static_cast<int>(Direction_)));
    }
    // The fields are written only after everything that can throw, so a failed call leaves the
    // component uninitialized and free to try again.
    _inPositionY = in;
    _outPosition = out;
    _bitmask = axis;
    _isInitialized = true;
}

void EnterScreenViewControllerChild::AnimateIn(bool isAnimated, std::optional<float> customDelay) {
    Slide(_outPosition, _inPositionY, isAnimated, customDelay);
}

void EnterScreenViewControllerChild::AnimateOut(bool isAnimated, std::optional<float> customDelay) {
    Slide(_inPositionY, _outPosition, isAnimated, customDelay);
}

void EnterScreenViewControllerChild::Slide(const Platform::Vector3& from, const Platform::Vector3& to, bool isAnimated,
                                           std::optional<float> customDelay) {
    // Needed for the instant move as well: a slide still running would overwrite the position set
    // below.
    _tweenPosition.Cancel();
    Platform::RectTransform& element = Element();
    if (!isAnimated) {
        element.SetLocalPosition(to);
        return;
    }
    // The start is forced even when a slide was cut off midway, so AnimateOut during an entrance
    // first puts the element at its resting place.
    element.SetLocalPosition(from);
    // A customDelay of 0 counts as given and overrides Delay_; only an empty optional falls back
    // to it.
    _tweenPosition = Kivo::Systems::TweenSystem::Tweens::LocalPositionTweenExtensions::TweenPosition(
        Platform::Ref<Platform::Transform>(&element), to, Duration_, Ease_, customDelay.value_or(Delay_), _bitmask);
}

void EnterScreenViewControllerChild::OnDestroy() { _tweenPosition.Cancel(); }

}  // namespace ZuvodoRazidav::UI::Common
