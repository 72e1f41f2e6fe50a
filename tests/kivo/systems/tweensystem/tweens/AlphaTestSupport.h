#pragma once
// The two faded components side by side, so that one typed test covers both fade kinds.

#include <string>

#include "platform/render/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace TweenTesting {

struct CanvasGroupAlpha {
    using Component = Platform::UI::CanvasGroup;
    static constexpr const char* Name = "CanvasGroupAlphaTween";

    static Component* AddTo(Platform::GameObject& object) { return object.AddComponent<Component>(); }
    static float AlphaOf(const Component& group) { return group.Alpha(); }
    static void SetAlpha(Component& group, float alpha) { group.SetAlpha(alpha); }
};

struct ImageAlpha {
    using Component = Platform::UI::Image;
    static constexpr const char* Name = "GraphicAlphaTween";

    static Component* AddTo(Platform::GameObject& object) { return object.AddComponent<Component>(); }
    static float AlphaOf(const Component& image) { return image.GetColor().a; }
    static void SetAlpha(Component& image, float alpha) {
        Platform::Color color = image.GetColor();
        color.a = alpha;
        image.SetColor(color);
    }
};

// A UI object carrying one T component at the given alpha.
template <typename Traits>
typename Traits::Component* MakeFaded(const std::string& name, float alpha) {
    auto* component = Traits::AddTo(*Platform::GameObject::CreateUI(name));
    Traits::SetAlpha(*component, alpha);
    return component;
}

}  // namespace TweenTesting
