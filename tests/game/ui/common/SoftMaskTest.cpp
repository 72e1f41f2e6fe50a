/*
 * Tests a mask that fades the graphics below it by the alpha of its own sprite, by rendering small
 * scenes and reading pixels back. MaskWithRow sets up the usual scene: a full-screen mask with a
 * red row under it, where red 255 means fully shown and values near 0 mean hidden. The mask draws
 * its sprite into a buffer, and a SoftMaskable on each child graphic makes that child's material
 * sample it. A global shader switch is on while at least one mask is enabled. The tests cover the
 * buffer's lifetime, texts, a missing shader, reparenting and changes to the mask's shape.
 */
#include <gtest/gtest.h>

#include "ExpectErrors.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "game/ui/common/SoftMask.h"
#include "game/ui/common/SoftMaskable.h"
#include "platform/render/Font.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Shader.h"
#include "platform/render/SoftMaskShader.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/ConsoleCapture.h"
#include "support/PlatformTest.h"

namespace SoftMaskTests {
namespace {

using Platform::GameObject;
using Platform::RenderTexture;
using Platform::Shader;
using ZuvodoRazidav::UI::Common::SoftMask;
using ZuvodoRazidav::UI::Common::SoftMaskable;
namespace Names = Platform::SoftMaskShader;

constexpr int Width = 100;
constexpr int Height = 80;

class SoftMaskTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        // The screen has the size of the fixture's render target, so screen, buffer and picture
        // share pixel coordinates.
        options.screen.width = Width;
        options.screen.height = Height;
        return options;
    }

    void SetUp() override {
        PlatformTest::SetUp();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        edges = EdgeSprite();
    }

    // White, clear in its top and bottom rows and opaque in the middle ones.
    static std::shared_ptr<Platform::Sprite> EdgeSprite() {
        auto texture = std::make_shared<Platform::Texture2D>(1, 8);
        // Stretched over the 80-pixel screen, each of the 8 texels covers 10 rows: rows 0 to 9 and
        // 70 to 79 are clear, the rest opaque.
        for (int y = 0; y < 8; ++y) texture->SetPixel(0, y, {1, 1, 1, y == 0 || y == 7 ? 0.0f : 1.0f});
        texture->Apply();
        auto sprite = std::make_shared<Platform::Sprite>();
        sprite->texture = texture;
        sprite->rect = {0, 0, 1, 8};
        return sprite;
    }

    static GameObject* Box(const std::string& name, GameObject* parent, Platform::Rect area) {
        GameObject* object = GameObject::CreateUI(name);
        auto* rect = static_cast<Platform::RectTransform*>(object->GetTransform());
        // Passing false keeps the local values instead of the world position; the anchors, pivot
        // and position are then set relative to the new parent.
        rect->SetParent(parent->GetTransform(), false);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({area.x, area.y});
        rect->SetSizeDelta({area.width, area.height});
        return object;
    }

    // A mask over the whole screen whose image draws nothing itself, and a red row under it.
    SoftMask* MaskWithRow(GameObject* parent, Platform::UI::Image** row = nullptr) {
        GameObject* object = Box("Mask", parent, {0, 0, Width, Height});
        auto* image = object->AddComponent<Platform::UI::Image>();
        // The image gets a bare pointer, so the fixture's shared pointer has to keep the sprite
        // alive for as long as the image uses it.
        image->SetSprite(edges.get());
        // The colour's alpha hides the image itself but does not weaken the mask, which still lets
        // the middle through at full strength.
        image->SetColor({1, 1, 1, 0});
        auto* made = object->AddComponent<SoftMask>();
        // Made whole before it goes under the mask, which takes in the graphics of a new child.
        auto* red = Box("Row", canvas, {0, 0, Width, Height})->AddComponent<Platform::UI::Image>();
        red->SetColor({1, 0, 0, 1});
        red->GetTransform()->SetParent(object->GetTransform(), false);
        if (row) *row = red;
        return made;
    }

    // Returns the fixture's one target, so the next call overwrites what an earlier reference
    // shows. Read the pixels needed before rendering again.
    const Platform::RenderTarget& Render() {
        Platform::SceneRenderer::Current().Render(target);
        return target;
    }

    static float Active() { return Shader::GetGlobalFloat(Names::SoftMaskActive); }

    GameObject* canvas = nullptr;
    std::shared_ptr<Platform::Sprite> edges;
    Platform::RenderTarget target{Width, Height};
    Testing::ConsoleCapture console;
};

TEST_F(SoftMaskTest, AListUnderTheMaskFadesWhereTheSpriteIsClearAndShowsInTheMiddle) {
    Platform::UI::Image* row = nullptr;
    SoftMask* mask = MaskWithRow(canvas, &row);
    RunFrames(1);
    ASSERT_NE(row->GetGameObject()->GetComponent<SoftMaskable>(), nullptr);
    // The mask marks its child graphics, not its own image.
    EXPECT_EQ(mask->GetGameObject()->GetComponent<SoftMaskable>(), nullptr);
    ASSERT_NE(mask->MaskBuffer(), nullptr);
    EXPECT_EQ(mask->MaskBuffer()->Width(), Width);
    EXPECT_EQ(mask->MaskBuffer()->Height(), Height);
    const Platform::RenderTarget& drawn = Render();
    // Row 40 lies in sprite row 4, which is opaque.
    EXPECT_EQ(drawn.GetPixel(50, 40).r, 255);
    // Each sprite row covers ten screen rows; the outer ones ease from nothing.
    EXPECT_LT(drawn.GetPixel(50, 0).r, 40);
    EXPECT_LT(drawn.GetPixel(50, Height - 1).r, 40);
    EXPECT_GT(drawn.GetPixel(50, 12).r, drawn.GetPixel(50, 2).r);
    // Without masks the row is drawn whole.
    mask->SetEnabled(false);
    EXPECT_EQ(Render().GetPixel(50, 0).r, 255);
}

TEST_F(SoftMaskTest, TheGlobalSwitchIsOnExactlyWhileAMaskIsEnabled) {
    SoftMask* first = MaskWithRow(canvas);
    SoftMask* second = MaskWithRow(canvas);
    EXPECT_EQ(Active(), 1);
    first->SetEnabled(false);
    // The second mask is still enabled, so turning off the first must not clear the shared switch.
    EXPECT_EQ(Active(), 1);
    second->SetEnabled(false);
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(second->MaskBuffer(), nullptr);
    second->SetEnabled(true);
    EXPECT_EQ(Active(), 1);
    // Destroy takes effect when the frame runs, hence RunFrames before the switch is checked.
    Platform::Destroy(second->GetGameObject());
    RunFrames(1);
    EXPECT_EQ(Active(), 0);
}

TEST_F(SoftMaskTest, ANewScreenSizeRemakesTheBufferAndTheGraphicsDrawWithItInThatFrame) {
    Platform::UI::Image* row = nullptr;
    SoftMask* mask = MaskWithRow(canvas, &row);
    // A frame and a render at the old size make sure that a 100 by 80 buffer exists to be
    // replaced.
    RunFrames(1);
    Render();
    Platform::Screen::SetResolution(60, 40);
    Platform::RenderTarget smaller(60, 40);
    // No frame runs after the resize, so the render itself has to remake the buffer and hand it to
    // the row's material.
    Platform::SceneRenderer::Current().Render(smaller);
    RenderTexture* buffer = mask->MaskBuffer();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->Width(), 60);
    EXPECT_EQ(buffer->Height(), 40);
    EXPECT_EQ(row->MaterialForRendering().GetTexture(Names::SoftMaskTex), buffer);
    EXPECT_LT(smaller.GetPixel(30, 0).r, 60);
    EXPECT_EQ(smaller.GetPixel(30, 20).r, 255);
}

TEST_F(SoftMaskTest, TextsFadeThroughTheirFontShadersVariantOrWarnAndStayWhole) {
    SoftMask* mask = MaskWithRow(canvas);
    auto* text = Box("Label", canvas, {0, 0, Width, 20})->AddComponent<Platform::UI::Text>();
    text->SetFont(&Platform::Font::Default());
    text->SetText("Soft");
    // Directly under the canvas the text has no mask above it and so gets no SoftMaskable.
    EXPECT_EQ(text->GetGameObject()->GetComponent<SoftMaskable>(), nullptr);
    text->GetTransform()->SetParent(mask->GetTransform(), false);
    // The added child is picked up by the mask.
    ASSERT_NE(text->GetGameObject()->GetComponent<SoftMaskable>(), nullptr);
    ASSERT_NE(text->FontMaterial(), nullptr);
    EXPECT_EQ(text->FontMaterial()->GetShader()->Name(), "Hidden/UI/Default Font (SoftMaskable)");
    EXPECT_EQ(text->FontMaterial()->GetTexture(Names::SoftMaskTex), mask->MaskBuffer());
    text->GetGameObject()->GetComponent<SoftMaskable>()->SetEnabled(false);
    // The text was given no font material of its own, so undoing the swap leaves null again.
    EXPECT_EQ(text->FontMaterial(), nullptr);

    // A font whose shader has no variant.
    auto plain = std::make_shared<Platform::Material>("Plain Font");
    plain->SetShader(Shader::Find(Names::Default));
    // Swapped while the SoftMaskable is off, so that enabling it meets the new material afresh.
    text->SetFontMaterial(plain);
    text->GetGameObject()->GetComponent<SoftMaskable>()->SetEnabled(true);
    EXPECT_EQ(text->FontMaterial(), plain.get());
    // Exactly one warning is expected, and the text keeps the material it was given.
    EXPECT_EQ(console.Matching("[SoftMaskable] No shader variant found for 'UI/Default'. "
                               "Expected: Hidden/UI/Default (SoftMaskable)")
                  .size(),
              1u);
}

TEST_F(SoftMaskTest, AMissingMaskShaderIsAnErrorAndTheMaskTurnsItselfOff) {
    // Must come before the mask is made, because the mask looks for its shader as it is enabled.
    Shader::SetShipped(Names::Mask, false);
    SoftMask* mask = MaskWithRow(canvas);
    EXPECT_FALSE(mask->Enabled());
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(mask->MaskBuffer(), nullptr);
    WidgetTesting::ExpectErrors(console.ErrorTexts(), {"SoftMask: Could not find shader Hidden/UI/SoftMask"});
    // The flag is static and would carry over into later tests. The checks above are non-fatal, so
    // this line is reached even if one of them fails.
    Shader::SetShipped(Names::Mask, true);
}

TEST_F(SoftMaskTest, AGraphicMovedUnderAnotherMaskTakesItsBufferFromTheNextFrame) {
    Platform::UI::Image* row = nullptr;
    SoftMask* first = MaskWithRow(canvas, &row);
    SoftMask* second = MaskWithRow(canvas);
    RunFrames(1);
    EXPECT_EQ(row->MaterialForRendering().GetTexture(Names::SoftMaskTex), first->MaskBuffer());
    row->GetTransform()->SetParent(second->GetTransform(), false);
    // The SoftMaskable looks up its mask again as the frame runs, so the new buffer is in use only
    // after this.
    RunFrames(1);
    EXPECT_EQ(row->GetGameObject()->GetComponent<SoftMaskable>()->Mask(), second);
    EXPECT_EQ(row->MaterialForRendering().GetTexture(Names::SoftMaskTex), second->MaskBuffer());
    // Out of any mask it draws with its own material again.
    row->GetTransform()->SetParent(canvas->GetTransform(), false);
    RunFrames(1);
    EXPECT_EQ(row->GetGameObject()->GetComponent<SoftMaskable>()->Mask(), nullptr);
    RunFrames(1);
    // Both masks are still enabled and the global switch is on, so full red at the edge shows that
    // the row no longer samples a buffer.
    EXPECT_EQ(Render().GetPixel(50, 0).r, 255);
}

// Each change to what the buffer is drawn from shows in the next frame's buffer and picture, and
// a frame without one leaves the buffer as it was.
struct MaskChange {
    const char* what;
    // A plain function pointer, so the lambdas in the table may not capture; whatever they change
    // comes in as an argument.
    void (*apply)(SoftMask& mask, Platform::Sprite& edges, const Platform::Sprite& clear);
};

Platform::RectTransform& RectOf(SoftMask& mask) {
    return *static_cast<Platform::RectTransform*>(mask.GetTransform());
}

const MaskChange MaskChanges[] = {
    {"moved up past the middle", [](SoftMask& mask, Platform::Sprite&, const Platform::Sprite&) {
         // The mask's lower edge moves to row 50, which leaves the probed row 40 outside it.
         RectOf(mask).SetAnchoredPosition({0, 50});
     }},
    {"resized below the middle", [](SoftMask& mask, Platform::Sprite&, const Platform::Sprite&) {
         // The mask now ends at row 30, below the probed row 40.
         RectOf(mask).SetSizeDelta({Width, 30});
     }},
    {"texels cleared in the middle", [](SoftMask&, Platform::Sprite& edges, const Platform::Sprite&) {
         // Rows 30 to 49 come from texels 3 and 4, and row 40 sits at their seam. Clearing just
         // one would leave a blend of the two. No Apply follows, so SetPixel alone must be
         // noticed.
         edges.texture->SetPixel(0, 3, {1, 1, 1, 0});
         edges.texture->SetPixel(0, 4, {1, 1, 1, 0});
     }},
    {"texels written through the view", [](SoftMask&, Platform::Sprite& edges, const Platform::Sprite&) {
         // Writes straight into the texels without SetPixel or Apply. The texture is one texel
         // wide, so the index equals the sprite row.
         std::span<Platform::Color32> pixels = edges.texture->PixelData();
         pixels[3].a = 0;
         pixels[4].a = 0;
     }},
    {"sprite swapped", [](SoftMask& mask, Platform::Sprite&, const Platform::Sprite& clear) {
         mask.GetGameObject()->GetComponent<Platform::UI::Image>()->SetSprite(&clear);
     }},
    {"sprite box narrowed to a clear texel", [](SoftMask& mask, Platform::Sprite& edges, const Platform::Sprite&) {
         // The box shrinks to texel 0, which is clear, and that one texel is stretched over the
         // whole mask. The sprite pointer stays the same; only its contents differ.
         edges.rect = {0, 0, 1, 1};
         mask.GetGameObject()->GetComponent<Platform::UI::Image>()->SetSprite(&edges);
     }},
};

TEST_F(SoftMaskTest, TheFadeFollowsEachChangeToTheMaskInTheSameFrame) {
    for (const MaskChange& change : MaskChanges) {
        SCOPED_TRACE(change.what);
        // Each case starts from a fresh sprite, since some changes alter its texels or box. The
        // previous mask is already gone, so no image still points at the old one.
        edges = EdgeSprite();
        Platform::Sprite clear;
        // This texture is never written; the swap case relies on a new texture being transparent.
        clear.texture = std::make_shared<Platform::Texture2D>(1, 1);
        clear.rect = {0, 0, 1, 1};
        Platform::UI::Image* row = nullptr;
        SoftMask* mask = MaskWithRow(canvas, &row);
        RunFrames(1);
        ASSERT_EQ(Render().GetPixel(50, 40).r, 255);
        const std::span<const std::uint8_t> buffer = std::as_const(*mask->MaskBuffer()).Channel();
        // One byte per pixel, row by row: 40 * 100 + 50 = 4050.
        const auto middle = static_cast<std::size_t>(40 * Width + 50);
        ASSERT_EQ(buffer[middle], 255);
        // A frame with nothing changed keeps the drawing.
        EXPECT_EQ(Render().GetPixel(50, 40).r, 255);
        change.apply(*mask, *edges, clear);
        // Rendered without running a frame, so the change has to be picked up during drawing. The
        // buffer is checked as well as the picture.
        EXPECT_LT(Render().GetPixel(50, 40).r, 40);
        EXPECT_LT(buffer[middle], 40);
        // Removes the mask and its row before the local clear sprite goes out of scope, and keeps
        // them out of the next case's picture.
        Platform::Destroy(mask->GetGameObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace SoftMaskTests
