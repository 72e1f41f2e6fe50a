#pragma once
// The floating admin button: a tap (a press of at most 1 s of realtime, or a drag that ends where
// it began) shows or hides the admin panel; a longer press without a drag switches between the
// visible 120 by 120 button in the middle of the screen and a transparent 40-unit strip along the
// top edge, which a tap still toggles. It can be dragged while visible. Its anchored position is
// stored at each release under "OST.SuperUser.ButtonPosition" as "x,y" (invariant floats) and
// read back when it starts; a text that does not read leaves it where its template puts it.

#include <optional>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Image.h"

namespace Velmo::Ostrel::Admin {

class AdminPanelButton : public Platform::Component,
                         public Platform::UI::IPointerDownHandler,
                         public Platform::UI::IPointerUpHandler,
                         public Platform::UI::IBeginDragHandler,
                         public Platform::UI::IDragHandler {
public:
    static constexpr std::string_view POSITION_KEY = "OST.SuperUser.ButtonPosition";

    // Template settings.
    Platform::Ref<Platform::UI::Image> _image;
    const Platform::Sprite* _draggableSprite = nullptr;

    // The stored position; none when it does not read as two invariant floats.
    static std::optional<Platform::Vector2> LoadPosition();
    static void SavePosition(Platform::Vector2 position);
    void MakeDraggable();
    void MakeInvisible();
    bool IsInvisible() const { return _invisible; }

    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::UI::PointerEventData& eventData) override;
    void OnDrag(Platform::UI::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    Platform::Vector2 WorldPoint() const;

    Platform::Vector2 _holdingPointDiff{};
    Platform::Vector2 _startingPoint{};
    double _downInitTime = 0;
    bool _dragLock = false;
    bool _invisible = false;
    bool _isDragging = false;
};

}  // namespace Velmo::Ostrel::Admin
