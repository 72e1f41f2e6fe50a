/*
 * Holds one undo action and settles who runs it. Each constructor fills one of the two references
 * and registers with the anchor, if any. Dispose acts just for data without an anchor, while an
 * anchor calls Internal_Dispose on the copies it keeps.
 */
#include "kivo/core/utilities/engine/InContextData.h"

#include "platform/scene/SceneManager.h"

namespace Kivo::Core::Utilities::Engine {

InContextData::InContextData(Platform::GameObject* deactivateSceneObject, Anchor anchor)
    : _deactivateSceneObject(deactivateSceneObject), _anchor(std::move(anchor)) {
    // Must come after the members are set, because the anchor copies this object during the call.
    RegisterWithAnchor();
}

InContextData::InContextData(Platform::Object* destroyObj, Anchor anchor)
    : _destroyObj(destroyObj), _anchor(std::move(anchor)) {
    RegisterWithAnchor();
}

void InContextData::RegisterWithAnchor() const {
    if (_anchor.HasValue()) _anchor.Value().Add(*this);
}

InContextData InContextData::Unanchored() const {
    InContextData copy = *this;
    copy._anchor = Anchor();
    return copy;
}

void InContextData::Dispose() const {
    if (!_anchor.HasValue()) Internal_Dispose();
}

void InContextData::Internal_Dispose() const {
    // The constructors leave the other reference unset, so when the object to deactivate is gone,
    // the else branch finds nothing to destroy.
    if (Platform::GameObject* object = _deactivateSceneObject.GetOrNull()) object->SetActive(false);
    else if (Platform::Object* object = _destroyObj.GetOrNull()) Platform::Destroy(object);
}

}  // namespace Kivo::Core::Utilities::Engine
