#pragma once
// A level frame built like the game's, for the renderer's benchmarks: on a 1080 x 1920 screen,
// the level's background filling it at a non-integer zoom, 100 item sprites (a quarter of them
// turned, some flipped) each over its shadow, the gameplay canvas (an item bar of 8 cards with
// their items and counts, counters, buttons and texts) and a popup over a translucent dimmer that
// covers the screen. The pictures are made here, deterministically. Build it in a running engine
// and keep it while the frames are drawn.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "UiBenchSupport.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace LevelFrame {

using namespace Platform;

constexpr int ScreenWidth = 1080, ScreenHeight = 1920;
constexpr int ItemCount = 100, ItemKinds = 8, CardCount = 8;
// The background's texels and the zoom that makes it fill the screen's width: not a whole number.
constexpr int BackgroundWidth = 1024, BackgroundHeight = 1821;
constexpr float PixelsPerUnit = 100;

inline std::shared_ptr<Sprite> MakeSprite(std::shared_ptr<Texture2D> texture, Sprite::Border border = {}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, float(texture->Width()), float(texture->Height())};
    sprite->pixelsPerUnit = PixelsPerUnit;
    sprite->border = border;
    sprite->texture = std::move(texture);
    return sprite;
}

// An opaque painting: soft bands of colour with some grain.
inline std::shared_ptr<Texture2D> MakeBackground() {
    auto texture = std::make_shared<Texture2D>(BackgroundWidth, BackgroundHeight);
    std::vector<Color32> pixels(static_cast<std::size_t>(BackgroundWidth) * BackgroundHeight);
    for (int y = 0; y < BackgroundHeight; ++y)
        for (int x = 0; x < BackgroundWidth; ++x) {
            const int grain = (x * 7 + y * 13) % 23;
            pixels[static_cast<std::size_t>(y) * BackgroundWidth + x] = {
                static_cast<std::uint8_t>(60 + (y / 7) % 90 + grain), static_cast<std::uint8_t>(90 + (x / 9) % 70),
                static_cast<std::uint8_t>(70 + ((x + y) / 11) % 80), 255};
        }
    texture->SetPixels32(pixels);
    return texture;
}

// An item: a shape of its own on a transparent ground, with a soft edge.
inline std::shared_ptr<Texture2D> MakeItem(int kind) {
    const int side = 96 + kind * 8;
    auto texture = std::make_shared<Texture2D>(side, side);
    std::vector<Color32> pixels(static_cast<std::size_t>(side) * side);
    const float half = side / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
            const float shape =
                kind % 2 ? std::max(std::abs(dx), std::abs(dy)) : std::hypot(dx, dy * (1 + kind * 0.05f));
            const float alpha = std::clamp((0.9f - shape) * 12, 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(y) * side + x] = {
                static_cast<std::uint8_t>(40 + kind * 25), static_cast<std::uint8_t>(200 - x),
                static_cast<std::uint8_t>(80 + y), static_cast<std::uint8_t>(alpha * 255)};
        }
    texture->SetPixels32(pixels);
    return texture;
}

// A 48 x 48 panel with a rounded 12-texel frame, for sliced images.
inline std::shared_ptr<Texture2D> MakePanel(Color32 inside, Color32 frame) {
    auto texture = std::make_shared<Texture2D>(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const int cx = std::min(x, 47 - x), cy = std::min(y, 47 - y);
            const bool corner = cx < 6 && cy < 6 && (6 - cx) * (6 - cx) + (6 - cy) * (6 - cy) > 36;
            Color32 pixel = cx < 12 || cy < 12 ? frame : inside;
            if (corner) pixel.a = 0;
            texture->SetPixel32(x, y, pixel);
        }
    return texture;
}

class Scene {
public:
    Scene() {
        SortingLayer::SetLayers({{"Background", 1}, {"Default", 0}});
        Random::InitState(16);
        AddCamera();
        AddBackground();
        AddItems();
        AddGameplayCanvas();
        AddPopup();
    }
    ~Scene() { SortingLayer::SetLayers({{"Default", 0}}); }

    Camera& MainCamera() const { return *_camera; }

    // Moves the camera along a slow loop: every frame a new, sub-pixel placement.
    void Glide(int frame) {
        const float t = float(frame) / 60.0f;
        _camera->GetTransform()->SetPosition({0.3f * std::sin(t), 0.2f * std::cos(0.7f * t), -10});
    }

private:
    void AddCamera() {
        GameObject* object = GameObject::Create("Main Camera");
        object->GetTransform()->SetPosition({0, 0, -10});
        _camera = object->AddComponent<Camera>();
        _camera->SetOrthographicSize(ScreenHeight / PixelsPerUnit / 2);
        _camera->SetBackgroundColor({0.1f, 0.1f, 0.1f, 1});
    }

    void AddBackground() {
        _background = MakeSprite(MakeBackground());
        auto* renderer = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(_background);
        renderer->SetSortingLayerName("Background");
        // A little more than the screen, so the gliding camera never sees past it.
        const float zoom = 1.08f * ScreenWidth / BackgroundWidth;
        renderer->GetTransform()->SetLocalScale({zoom, zoom, 1});
    }

    void AddItems() {
        for (int kind = 0; kind < ItemKinds; ++kind) _items.push_back(MakeSprite(MakeItem(kind)));
        const float halfWidth = ScreenWidth / PixelsPerUnit / 2, halfHeight = ScreenHeight / PixelsPerUnit / 2;
        for (int i = 0; i < ItemCount; ++i) {
            const std::shared_ptr<Sprite>& sprite = _items[static_cast<std::size_t>(i % ItemKinds)];
            const Vector3 position{Random::Range(-halfWidth + 0.6f, halfWidth - 0.6f),
                                   Random::Range(-halfHeight + 3.2f, halfHeight - 1.4f), 0};
            const float scale = Random::Range(0.85f, 1.25f);
            const Quaternion turn = i % 4 == 0 ? Quaternion::Euler({0, 0, Random::Range(10.0f, 350.0f)}) : Quaternion();
            auto place = [&](SpriteRenderer* renderer, Vector3 at) {
                renderer->SetSprite(sprite);
                renderer->SetSortingOrder(i * 2 + (renderer->GetColor().a < 1 ? 0 : 1));
                renderer->SetFlipX(i % 5 == 1);
                renderer->SetFlipY(i % 11 == 3);
                Transform* transform = renderer->GetTransform();
                transform->SetPosition(at);
                transform->SetRotation(turn);
                transform->SetLocalScale({scale, scale, 1});
            };
            auto* shadow = GameObject::Create(fmt::format("Shadow {0}", i))->AddComponent<SpriteRenderer>();
            shadow->SetColor({0, 0, 0, 0.35f});
            place(shadow, position + Vector3{0.06f, -0.08f, 0});
            place(GameObject::Create(fmt::format("Item {0}", i))->AddComponent<SpriteRenderer>(), position);
        }
    }

    UI::Image* Panel(GameObject* parent, float x, float y, float width, float height, const Sprite* sprite) {
        auto* image = UiBench::Box(parent, x, y, width, height)->AddComponent<UI::Image>();
        image->SetSprite(sprite);
        image->SetType(UI::Image::Type::Sliced);
        return image;
    }

    UI::Text* Label(GameObject* parent, float x, float y, float width, float height, const std::string& text, int size,
                    TextAnchor anchor = TextAnchor::MiddleCenter) {
        auto* label = UiBench::Box(parent, x, y, width, height)->AddComponent<UI::Text>();
        label->SetFont(&Font::Default());
        label->SetFontSize(size);
        label->SetAlignment(anchor);
        label->SetText(text);
        return label;
    }

    void AddGameplayCanvas() {
        _bar = MakeSprite(MakePanel({40, 50, 90, 235}, {230, 200, 120, 255}), {12, 12, 12, 12});
        _card = MakeSprite(MakePanel({250, 245, 235, 255}, {120, 90, 60, 255}), {12, 12, 12, 12});
        _button = MakeSprite(MakePanel({90, 180, 90, 255}, {30, 90, 30, 255}), {12, 12, 12, 12});
        GameObject* canvas = GameObject::CreateUI("Gameplay");
        canvas->AddComponent<UI::Canvas>();
        // The item bar: a panel across the bottom with eight cards, each an item and its count.
        Panel(canvas, 0, 0, ScreenWidth, 280, _bar.get());
        for (int i = 0; i < CardCount; ++i) {
            const float x = 24 + float(i) * 130;
            Panel(canvas, x, 40, 120, 200, _card.get());
            auto* item = UiBench::Box(canvas, x + 14, 90, 92, 92)->AddComponent<UI::Image>();
            item->SetSprite(_items[static_cast<std::size_t>(i)].get());
            Label(canvas, x, 46, 120, 40, fmt::format("{0}/{1}", i % 3, 3), 30);
        }
        // The counters along the top, and buttons at its corners.
        Panel(canvas, 330, 1780, 420, 110, _bar.get());
        Label(canvas, 330, 1780, 420, 110, "02:47", 64);
        Label(canvas, 40, 1700, 400, 60, "Level 12", 40, TextAnchor::MiddleLeft);
        Label(canvas, 640, 1700, 400, 60, "<b>Found</b> 37 of 100", 36, TextAnchor::MiddleRight);
        for (int side = 0; side < 2; ++side) {
            const float x = side ? ScreenWidth - 170.0f : 20.0f;
            Panel(canvas, x, 1760, 150, 130, _button.get());
            Label(canvas, x, 1760, 150, 130, side ? "II" : "Hint", 40);
        }
    }

    void AddPopup() {
        _popup = MakeSprite(MakePanel({245, 240, 225, 255}, {140, 100, 60, 255}), {12, 12, 12, 12});
        GameObject* object = GameObject::CreateUI("Popup");
        auto* canvas = object->AddComponent<UI::Canvas>();
        canvas->SetSortingOrder(10);
        auto* dimmer = UiBench::Box(object, 0, 0, ScreenWidth, ScreenHeight)->AddComponent<UI::Image>();
        dimmer->SetColor({0, 0, 0, 0.6f});
        Panel(object, 90, 460, 900, 1000, _popup.get());
        Label(object, 140, 1260, 800, 120, "<b>Level complete!</b>", 64);
        Label(object, 140, 900, 800, 300, "You found every hidden item\nin 2 minutes and 47 seconds.", 40);
        for (int i = 0; i < 2; ++i) {
            const float x = 160 + float(i) * 400;
            Panel(object, x, 560, 360, 140, _button.get());
            Label(object, x, 560, 360, 140, i ? "Next" : "Replay", 48);
        }
    }

    Camera* _camera = nullptr;
    std::shared_ptr<Sprite> _background, _bar, _card, _button, _popup;
    std::vector<std::shared_ptr<Sprite>> _items;
};

}  // namespace LevelFrame
