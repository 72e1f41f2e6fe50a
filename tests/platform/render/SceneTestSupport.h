#pragma once
// A small screen (200 x 100 pixels) with a camera that shows ten pixels per world unit: world
// (0, 0) is pixel (100, 50). Sprites of one colour, overlay canvases and their images, and what
// the renderer draws of them.

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "RenderTestSupport.h"
#include "support/PlatformTest.h"

namespace RenderTests {

inline Color32 Byte(const Platform::Color& color) { return Color32::FromColor(color); }

class SceneTest : public Testing::PlatformTest {
protected:
    static constexpr int Width = 200;
    static constexpr int Height = 100;
    static constexpr Platform::Color Backdrop{0.2f, 0.2f, 0.2f, 1};

    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.screen.width = Width;
        options.screen.height = Height;
        return options;
    }

    void SetUp() override {
        PlatformTest::SetUp();
        camera = MakeCamera("Main Camera", Backdrop);
    }

    void TearDown() override {
        Platform::SortingLayer::SetLayers({{"Default", 0}});
        PlatformTest::TearDown();
    }

    // Orthographic size 5: ten pixels per unit on the 100-pixel-high screen, looking along +z.
    static Platform::Camera* MakeCamera(const std::string& name, const Platform::Color& background) {
        Platform::GameObject* object = Platform::GameObject::Create(name);
        object->GetTransform()->SetPosition({0, 0, -10});
        auto* made = object->AddComponent<Platform::Camera>();
        made->SetBackgroundColor(background);
        return made;
    }

    // A square of one colour, `units` world units on a side, centred on its object.
    std::shared_ptr<Platform::Sprite> SolidSprite(const Platform::Color& color, float units = 4) {
        auto texture = std::make_shared<Platform::Texture2D>(1, 1);
        texture->SetPixel(0, 0, color);
        auto sprite = std::make_shared<Platform::Sprite>();
        sprite->texture = texture;
        sprite->rect = {0, 0, 1, 1};
        sprite->pixelsPerUnit = 1 / units;
        return sprite;
    }

    Platform::SpriteRenderer* MakeSprite(const std::string& name, const Platform::Color& color,
                                         Platform::Vector3 position, int order = 0,
                                         const std::string& layer = "Default") {
        auto* renderer = Platform::GameObject::Create(name)->AddComponent<Platform::SpriteRenderer>();
        renderer->GetTransform()->SetPosition(position);
        renderer->SetSprite(SolidSprite(color));
        renderer->SetSortingOrder(order);
        renderer->SetSortingLayerName(layer);
        return renderer;
    }

    static Platform::UI::Canvas* MakeOverlayCanvas(const std::string& name = "Canvas") {
        Platform::GameObject* object = Platform::GameObject::CreateUI(name);
        object->AddComponent<Platform::UI::GraphicRaycaster>();
        return object->AddComponent<Platform::UI::Canvas>();
    }

    // A UI element laid out from its parent's lower-left corner: on an overlay canvas at scale 1,
    // area is its rectangle in screen pixels.
    static Platform::GameObject* MakeBox(const std::string& name, Platform::GameObject* parent, Platform::Rect area) {
        Platform::GameObject* object = Platform::GameObject::CreateUI(name);
        auto* rect = static_cast<Platform::RectTransform*>(object->GetTransform());
        rect->SetParent(parent->GetTransform(), false);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({area.x, area.y});
        rect->SetSizeDelta({area.width, area.height});
        return object;
    }

    static Platform::UI::Image* MakeImage(const std::string& name, Platform::GameObject* parent, Platform::Rect area,
                                          const Platform::Color& color) {
        auto* image = MakeBox(name, parent, area)->AddComponent<Platform::UI::Image>();
        image->SetColor(color);
        return image;
    }

    // What the renderer draws of the scene now.
    const Platform::RenderTarget& Render() {
        Platform::SceneRenderer::Current().Render(target);
        return target;
    }

    Platform::Camera* camera = nullptr;
    Platform::RenderTarget target{Width, Height};
};

}  // namespace RenderTests
