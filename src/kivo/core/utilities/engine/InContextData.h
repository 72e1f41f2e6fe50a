#pragma once
// One undo action tied to a context: deactivate a scene object, or destroy an engine object. Data
// made with an anchor registers itself with it and is undone by the anchor; disposing such data
// by itself does nothing. Data without an anchor is undone when its holder disposes it.
//
// The constructor taken follows the argument's static type, as overloads do: a GameObject* is
// deactivated, any other Object* (a GameObject* passed as Object* too) destroyed.

#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/core/utilities/engine/InContextAnchor.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Core::Utilities::Engine {

class InContextData {
public:
    using Anchor = Types::Optional::OptionalValue<InContextAnchor>;

    explicit InContextData(Platform::GameObject* deactivateSceneObject, Anchor anchor = {});
    explicit InContextData(Platform::Object* destroyObj, Anchor anchor = {});

    // Undoes the action, unless an anchor does that.
    void Dispose() const;
    // The undo action: deactivate the scene object while it lives, else destroy the object while
    // it lives (at the end of the frame).
    void Internal_Dispose() const;

private:
    friend class InContextAnchor;
    void RegisterWithAnchor() const;
    // The copy an anchor keeps: without the anchor, which would otherwise keep itself alive.
    InContextData Unanchored() const;

    Platform::Ref<Platform::Object> _destroyObj;
    Platform::Ref<Platform::GameObject> _deactivateSceneObject;
    Anchor _anchor;
};

}  // namespace Kivo::Core::Utilities::Engine
