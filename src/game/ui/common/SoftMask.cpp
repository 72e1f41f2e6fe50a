/*
 * Draws the mask image's sprite as a screen-space quad into a render texture it owns, and hands
 * that texture to the SoftMaskable components below. OnEnable makes the material and the buffer,
 * adds the maskables and subscribes RenderMask to the canvases' pre-render event; OnDisable
 * unsubscribes and frees the material and the buffer. RenderMask first brings the buffer to the
 * screen's size, then compares what it would draw with _drawnFrom and returns early when they are
 * equal. _activeInstanceCount is shared by all masks and drives the global shader flag, while
 * _counted records whether this one is in the count.
 */
#include "game/ui/common/SoftMask.h"

#include <vector>

#include "game/ui/common/SoftMaskable.h"
#include "platform/app/Debug.h"
#include "platform/render/GL.h"
#include "platform/render/Screen.h"
#include "platform/render/SoftMaskShader.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace ZuvodoRazidav::UI::Common {

namespace {

using Platform::RenderTexture;

// Makes the texture the active one until the scope ends, whatever ends it.
class ActiveTexture {
public:
    // The previous target is read in the initialiser, before the body sets the new one, so the
    // destructor can put it back.
    explicit ActiveTexture(RenderTexture* texture) : _previous(RenderTexture::Active()) {
        RenderTexture::SetActive(texture);
    }
    ~ActiveTexture() { RenderTexture::SetActive(_previous); }
    ActiveTexture(const ActiveTexture&) = delete;
    ActiveTexture& operator=(const ActiveTexture&) = delete;

private:
    RenderTexture* _previous;
};

// While it lives, one unit is one pixel with the origin at the lower left, so screen points serve
// directly as vertices. The destructor pops what the constructor pushed; a copy would pop a second
// time, hence the deleted copying.
class PixelMatrix {
public:
    PixelMatrix(float width, float height) {
        Platform::GL::PushMatrix();
        Platform::GL::LoadPixelMatrix(0, width, 0, height);
    }
    ~PixelMatrix() { Platform::GL::PopMatrix(); }
    PixelMatrix(const PixelMatrix&) = delete;
    PixelMatrix& operator=(const PixelMatrix&) = delete;
};

}  // namespace

int SoftMask::MainTexID() {
    static const int id = Platform::Shader::PropertyToID(Platform::SoftMaskShader::MainTex);
    return id;
}

int SoftMask::SoftMaskActiveID() {
    static const int id = Platform::Shader::PropertyToID(Platform::SoftMaskShader::SoftMaskActive);
    return id;
}

void SoftMask::OnEnable() {
    _image = GetGameObject()->GetComponent<Platform::UI::Image>();
    if (!_maskShader) _maskShader = Platform::Shader::Find(Platform::SoftMaskShader::Mask);
    if (!_maskShader) {
        Platform::Debug::LogError("SoftMask: Could not find shader Hidden/UI/SoftMask");
        // Nothing has been counted or subscribed yet, so an OnDisable after this finds _counted
        // false and returns at once.
        SetEnabled(false);
        return;
    }
    _maskMaterial = std::make_unique<Platform::Material>("SoftMask Material");
    _maskMaterial->SetShader(_maskShader);
    // The buffer comes before the maskables, so one that looks for its mask while being added can
    // already get it from MaskBuffer().
    UpdateBuffer();
    AddMaskables();
    _counted = true;
    // Only the step from 0 to 1 writes the flag here, and only the step back to 0 clears it in
    // OnDisable. Two masks enabled and disabled in turn count 1, 2, 1, 0, so the float is written
    // twice.
    if (++_activeInstanceCount == 1) Platform::Shader::SetGlobalFloat(SoftMaskActiveID(), 1);
    _renderSubscription = Platform::UI::Canvas::WillRenderCanvases.Add(this, &SoftMask::RenderMask);
}

void SoftMask::OnDisable() {
    if (!_counted) return;
    _counted = false;
    Platform::UI::Canvas::WillRenderCanvases.Remove(_renderSubscription);
    _renderSubscription = {};
    if (--_activeInstanceCount == 0) Platform::Shader::SetGlobalFloat(SoftMaskActiveID(), 0);
    _maskMaterial.reset();
    ReleaseBuffer();
}

void SoftMask::OnTransformChildrenChanged() {
    if (_counted) AddMaskables();
}

void SoftMask::AddMaskables() {
    std::vector<Platform::UI::Graphic*> graphics;
    GetGameObject()->GetComponentsInChildren<Platform::UI::Graphic>(true, graphics);
    const Platform::UI::Image* own = _image.GetOrNull();
    for (Platform::UI::Graphic* graphic : graphics) {
        Platform::GameObject* object = graphic->GetGameObject();
        // The mask's own image is the source of the fading, not a target of it. Graphics that
        // already have the component are passed over, which lets this run again after each change
        // of children.
        if (graphic == own || object->GetComponent<SoftMaskable>()) continue;
        object->AddComponent<SoftMaskable>();
    }
}

void SoftMask::UpdateBuffer() {
    const int width = Platform::Screen::Width(), height = Platform::Screen::Height();
    if (width <= 0 || height <= 0) return;
    if (_maskBuffer && _maskBuffer->Width() == width && _maskBuffer->Height() == height) return;
    ReleaseBuffer();
    _maskBuffer = std::make_unique<RenderTexture>(width, height, 0, Platform::RenderTextureFormat::R8);
    _maskBuffer->SetName("SoftMask Buffer");
    _maskBuffer->SetFilterMode(Platform::FilterMode::Bilinear);
    // The new buffer holds no drawing yet; forgetting the last inputs makes RenderMask draw even
    // if nothing has moved.
    _drawnFrom.reset();
    // The graphics below draw with the new buffer from this frame on.
    std::vector<SoftMaskable*> maskables;
    GetGameObject()->GetComponentsInChildren<SoftMaskable>(true, maskables);
    // A graphic under a nested mask belongs to that nearer mask, so only the maskables that point
    // to this one are fed.
    for (SoftMaskable* maskable : maskables)
        if (maskable->Mask() == this) maskable->FeedMaskBuffer();
}

void SoftMask::ReleaseBuffer() {
    if (!_maskBuffer) return;
    // A texture about to be freed must not stay the active render target.
    if (RenderTexture::Active() == _maskBuffer.get()) RenderTexture::SetActive(nullptr);
    // Materials that name it read none from now on.
    _maskBuffer->MarkDestroyed();
    _maskBuffer.reset();
    _drawnFrom.reset();
}

void SoftMask::RenderMask() {
    Platform::UI::Image* image = _image.GetOrNull();
    const Platform::Sprite* sprite = image ? image->GetSprite() : nullptr;
    if (!sprite || !_maskMaterial) return;
    // Resizing has to precede the comparison below: a new buffer clears _drawnFrom and is
    // therefore drawn in this same call.
    UpdateBuffer();
    Platform::Texture2D* texture = sprite->texture.get();
    Platform::UI::Canvas* canvas = image->GetCanvas();
    Platform::RectTransform* rect = image->GetRectTransform();
    if (!texture || !canvas || !rect || !_maskBuffer) return;
    const Platform::Camera* camera =
        canvas->GetRenderMode() == Platform::UI::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->EventCamera();
    _corners = rect->GetWorldCorners();
    // Two opposite corners are enough, as the quad below is built upright on the screen from them.
    const Platform::Vector2 lowerLeft = Platform::UI::RectTransformUtility::WorldToScreenPoint(camera, _corners[0]);
    const Platform::Vector2 upperRight = Platform::UI::RectTransformUtility::WorldToScreenPoint(camera, _corners[2]);
    const Platform::Vector4 uv = sprite->UvBounds();
    // The stamp catches a texture whose texels have changed while its pointer stayed the same.
    const DrawnFrom from{lowerLeft, upperRight, uv, texture, texture->TexelsStamp()};
    if (_drawnFrom == from) return;
    _drawnFrom = from;

    _maskMaterial->SetTexture(MainTexID(), texture);
    ActiveTexture active(_maskBuffer.get());
    // Everything outside the quad stays 0, since the clear covers the whole buffer and the quad
    // only the image's rectangle.
    Platform::GL::Clear(true, true, {0, 0, 0, 0});
    PixelMatrix matrix(float(_maskBuffer->Width()), float(_maskBuffer->Height()));
    Platform::GL::SetPass(*_maskMaterial);
    Platform::GL::Quad({{{{uv.x, uv.y}, {lowerLeft.x, lowerLeft.y}},
                         {{uv.x, uv.w}, {lowerLeft.x, upperRight.y}},
                         {{uv.z, uv.w}, {upperRight.x, upperRight.y}},
                         {{uv.z, uv.y}, {upperRight.x, lowerLeft.y}}}});
}

}  // namespace ZuvodoRazidav::UI::Common
