#pragma once
// A context's view canvas: the component on the context's "Viewer" object, beside its canvas and
// canvas scaler. Initialize sets them up from the context's ViewerProperties (and its camera,
// unless the canvas is an overlay). The viewer runs the operators' animations, one step a frame on
// scaled time, and queues the non-forced openings on its ViewStream, one view at a time, lowest
// queue priority first: the next waits until the one before has finished closing.

#include <memory>
#include <vector>

#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "framework/core/view/ViewStream.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace Velmo::Tamber::ServiceLocator {
class Context;
}

namespace Velmo::Tamber::View {

class ViewOperator;

class Viewer : public Platform::Component, public ServiceLocator::IInitializable {
public:
    Viewer();

    static ServiceLocator::TypeDescriptor Descriptor();

    // The context whose services and stream bus the viewer uses; set by the context's viewer step.
    void SetContext(ServiceLocator::Context* context);

    void Initialize() override;

    Platform::RectTransform* Rect() const { return _rect.GetOrNull(); }
    Platform::UI::Canvas* Canvas() const { return _canvas.GetOrNull(); }
    const std::shared_ptr<ViewStream>& Stream() const { return _stream; }

    // Forced: opens at once; otherwise waits its turn on the stream.
    void Open(const std::shared_ptr<ViewOperator>& viewOperator, bool forceOpen, int queuePriority = 0);

    // Runs the operator's animation from the next frame on.
    void Animate(const std::shared_ptr<ViewOperator>& viewOperator);

protected:
    void Update() override;

private:
    ServiceLocator::Context& OwnContext() const;
    void SetUpCanvas(const struct ViewerProperties& properties);
    void SetUpScaler(const ViewerProperties& properties);

    std::shared_ptr<ViewStream> _stream;
    Platform::Ref<Platform::Component> _context;
    Platform::Ref<Platform::RectTransform> _rect;
    Platform::Ref<Platform::UI::Canvas> _canvas;
    // Each with the frame it started in: a step waits for the next frame.
    std::vector<std::pair<std::weak_ptr<ViewOperator>, int>> _animations;
};

}  // namespace Velmo::Tamber::View
