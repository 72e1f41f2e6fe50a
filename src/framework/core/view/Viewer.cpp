/*
 * Sets up the canvas that views are drawn on, opens their operators and moves their animations.
 * Initialize needs the context from SetContext, since the properties and the camera are resolved
 * there. An opening is either started directly or given to the stream as a turn, which ends when
 * the operator's reset actions run. Operators that animate add themselves through Animate, and
 * Update steps them until they finish.
 */
#include "framework/core/view/Viewer.h"

#include <algorithm>

#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "framework/core/view/ViewOperator.h"
#include "framework/core/view/ViewerProperties.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"

namespace Velmo::Tamber::View {

namespace {
const Platform::TypeId ViewerType = Platform::TypeId::Of<Viewer>();
}

// Reserves room for four animations, so the list does not allocate until a fifth joins.
Viewer::Viewer() : _stream(std::make_shared<ViewStream>()) { _animations.reserve(4); }

ServiceLocator::TypeDescriptor Viewer::Descriptor() {
    return ServiceLocator::TypeDescriptor::For<Viewer>(std::string(ServiceLocator::TypeInfoExtensions::CORE_MODULE))
        .Interface<ServiceLocator::IInitializable>();
}

void Viewer::SetContext(ServiceLocator::Context* context) { _context = Platform::Ref<Platform::Component>(context); }

ServiceLocator::Context& Viewer::OwnContext() const {
    // The cast holds because SetContext, the only writer of _context, accepts nothing but a
    // Context.
    auto* context = static_cast<ServiceLocator::Context*>(_context.GetOrNull());
    if (!context) throw Platform::InvalidOperationException("The viewer has no context.");
    return *context;
}

void Viewer::Initialize() {
    const ViewerProperties& properties = *OwnContext().Resolve<ViewerProperties>(ViewerType);
    SetUpCanvas(properties);
    SetUpScaler(properties);
    // Adds a raycaster only if the object has none, so one placed beforehand is kept.
    if (properties.hasRaycaster && !GetGameObject()->GetComponent<Platform::UI::GraphicRaycaster>())
        GetGameObject()->AddComponent<Platform::UI::GraphicRaycaster>();
    _rect = Platform::Ref<Platform::RectTransform>(dynamic_cast<Platform::RectTransform*>(GetTransform()));
}

void Viewer::SetUpCanvas(const ViewerProperties& properties) {
    auto* canvas = GetGameObject()->GetComponent<Platform::UI::Canvas>();
    if (!canvas) throw Platform::MissingReferenceException("The viewer object has no canvas.");
    _canvas = Platform::Ref<Platform::UI::Canvas>(canvas);
    // The platform draws no world-space canvas: world space is drawn through the camera too.
    const bool overlay = properties.renderSpace == RenderSpace::Overlay;
    canvas->SetRenderMode(overlay ? Platform::UI::RenderMode::ScreenSpaceOverlay : Platform::UI::RenderMode::ScreenSpaceCamera);
    if (!overlay) {
        // Only a canvas that is not an overlay resolves a camera, so an overlay context can do
        // without one.
        canvas->SetWorldCamera(OwnContext().Resolve<Platform::Camera>(ViewerType));
        if (properties.overridePlaneDistance) canvas->SetPlaneDistance(properties.planeDistance);
    }
    // A non-zero layer id wins over the name; with neither given, the canvas keeps the layer it
    // has.
    if (properties.sortingLayerId != 0)
        canvas->SetSortingLayerID(properties.sortingLayerId);
    else if (!properties.sortingLayerName.empty())
        canvas->SetSortingLayerName(properties.sortingLayerName);
    canvas->SetOverrideSorting(properties.overrideSorting);
    canvas->SetSortingOrder(properties.sortingOrder);
    canvas->SetPixelPerfect(properties.pixelPerfect);
    canvas->SetVertexColorAlwaysGammaSpace(properties.forceGammaColorSpace);
}

void Viewer::SetUpScaler(const ViewerProperties& properties) {
    // Unlike the raycaster, the scaler is not added here: it must already be on the object.
    auto* scaler = GetGameObject()->GetComponent<Platform::UI::CanvasScaler>();
    if (!scaler) throw Platform::MissingReferenceException("The viewer object has no canvas scaler.");
    scaler->SetUiScaleMode(Platform::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(Platform::UI::CanvasScaler::ScreenMatchMode::Expand);
    const Platform::Vector2Int reference = properties.ReferenceResolution();
    scaler->SetReferenceResolution(Platform::Vector2(static_cast<float>(reference.x), static_cast<float>(reference.y)));
}

void Viewer::Open(const std::shared_ptr<ViewOperator>& viewOperator, bool forceOpen, int queuePriority) {
    ServiceLocator::Context& context = OwnContext();
    if (forceOpen) {
        viewOperator->Open(*this);
    } else {
        // The turn may wait a long time, so it holds the operator weakly and does not keep it
        // alive after its controller lets go.
        Platform::Listener<> turn("Viewer.Open", [viewer = Platform::Ref<Viewer>(this),
                                                  weak = std::weak_ptr<ViewOperator>(viewOperator)] {
            std::shared_ptr<ViewOperator> waiting = weak.lock();
            Viewer* live = viewer.GetOrNull();
            if (!waiting || !live) return;
            waiting->Open(*live);
            // Ends the turn only after the close completes, which is what holds back the next
            // queued view. It joins the list after the controller's own Reset, which was added
            // before Viewer::Open was called.
            waiting->ResetViewAction.Add(Platform::Listener<>(
                "ViewStream.End", [stream = std::weak_ptr<ViewStream>(live->_stream)] {
                    if (std::shared_ptr<ViewStream> current = stream.lock()) current->End();
                }));
        });
        context.FollowStream<ViewStream>(turn, ViewerType, queuePriority);
    }
    // Forced openings reach this check too. A stream in any other state is left as it is, so a
    // later opening does not play it a second time.
    const auto state = _stream->State;
    if (state == ServiceLocator::StreamState::PendingPlay || state == ServiceLocator::StreamState::Finished)
        context.PlayStream<ViewStream>(_stream, ViewerType);
}

void Viewer::Animate(const std::shared_ptr<ViewOperator>& viewOperator) {
    // An operator whose animation ended and restarted within one Update is still in the list; a
    // second entry would step it twice a frame.
    const bool listed = std::any_of(_animations.begin(), _animations.end(),
                                    [&](const auto& entry) { return entry.first.lock() == viewOperator; });
    if (!listed) _animations.emplace_back(viewOperator, Platform::Time::FrameCount());
}

void Viewer::Update() {
    const auto deltaTime = static_cast<float>(Platform::Time::DeltaTime());
    const int frame = Platform::Time::FrameCount();
    // A step may start another animation, which joins the list and waits for the next frame.
    for (std::size_t index = 0; index < _animations.size(); ++index) {
        // An animation started in frame 100 has already reported its progress there, so its first
        // step comes in frame 101.
        if (_animations[index].second == frame) continue;
        // The locked pointer keeps the operator alive through its step, even if a listener makes
        // the controller drop it.
        if (std::shared_ptr<ViewOperator> running = _animations[index].first.lock()) running->Step(deltaTime);
    }
    // Removal waits until the loop is over, so the indices stay valid; it drops finished
    // animations and operators that no longer exist.
    std::erase_if(_animations, [](const auto& entry) {
        std::shared_ptr<ViewOperator> running = entry.first.lock();
        return !running || !running->IsAnimating();
    });
}

}  // namespace Velmo::Tamber::View
