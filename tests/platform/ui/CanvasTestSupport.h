#pragma once
// Canvases and boxes placed in them for the UI tests. A box is laid out from its parent's
// lower-left corner: with a scale factor of 1 on an overlay canvas, its rect is its screen rect.

#include <string>

#include "platform/math/Rect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Image.h"

namespace UiTests {

inline Platform::RectTransform* RectOf(Platform::GameObject* object) {
    return static_cast<Platform::RectTransform*>(object->GetTransform());
}

inline Platform::UI::Canvas* MakeCanvas(const std::string& name, Platform::GameObject* parent = nullptr,
                                        bool withRaycaster = true) {
    Platform::GameObject* object = Platform::GameObject::CreateUI(name);
    if (parent) {
        Platform::RectTransform* rect = RectOf(object);
        rect->SetParent(parent->GetTransform(), false);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
    }
    auto* canvas = object->AddComponent<Platform::UI::Canvas>();
    if (withRaycaster) object->AddComponent<Platform::UI::GraphicRaycaster>();
    return canvas;
}

inline Platform::GameObject* MakeBox(const std::string& name, Platform::GameObject* parent, Platform::Rect area) {
    Platform::GameObject* object = Platform::GameObject::CreateUI(name);
    Platform::RectTransform* rect = RectOf(object);
    rect->SetParent(parent->GetTransform(), false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({area.x, area.y});
    rect->SetSizeDelta({area.width, area.height});
    return object;
}

inline Platform::UI::Image* MakeImage(const std::string& name, Platform::GameObject* parent, Platform::Rect area) {
    return MakeBox(name, parent, area)->AddComponent<Platform::UI::Image>();
}

// Counts the clicks it receives.
class ClickCounter : public Platform::Component, public Platform::UI::IPointerClickHandler {
public:
    void OnPointerClick(Platform::UI::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// An image over the area that counts its clicks.
inline ClickCounter* MakeCountingButton(Platform::GameObject* parent, Platform::Rect area) {
    return MakeImage("Button", parent, area)->GetGameObject()->AddComponent<ClickCounter>();
}

inline Platform::GameObject* ObjectOf(Platform::Component* component) { return component->GetGameObject(); }

}  // namespace UiTests
