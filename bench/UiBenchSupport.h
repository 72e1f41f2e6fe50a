#pragma once
// UI layouts for the benchmarks.

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace UiBench {

// A UI element under parent with its lower-left corner at (x, y) of the parent's lower left.
inline Platform::GameObject* Box(Platform::GameObject* parent, float x, float y, float width, float height,
                                 const char* name = "Box") {
    Platform::GameObject* object = Platform::GameObject::CreateUI(name);
    auto* rect = static_cast<Platform::RectTransform*>(object->GetTransform());
    rect->SetParent(parent->GetTransform(), false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({width, height});
    return object;
}

}  // namespace UiBench
