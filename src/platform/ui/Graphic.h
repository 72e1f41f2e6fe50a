#pragma once
// A visible UI element with a colour. What is shown is its colour times its tint; the tint is the
// renderer-side colour that cross-fades animate (a button's state colours), so they never change
// the colour a designer or the code set.
//
// CrossFadeColor(target, duration, ignoreTimeScale, useAlpha) moves the tint to target (only its
// red, green and blue when useAlpha is false) over duration seconds of unscaled time
// (ignoreTimeScale) or scaled time. It runs as a routine on the graphic: the tint keeps its value
// at the call, then after Update of each following frame it is the linear blend by the time passed
// over duration, and it is target once duration has passed. A new fade replaces a running one. A
// tint already at target stops any fade and changes nothing; a duration of 0 or less, or a graphic
// whose object is not active, sets the tint at once. Deactivating the object stops a fade where
// it is.
//
// Raycasting: a graphic that is a raycast target is found by its canvas's graphic raycaster where
// Raycast holds. Its canvas is the nearest canvas on its object or above; its depth is its place
// in the draw order of that canvas's sorting canvas (Canvas.h, CanvasHierarchy.h).

#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/render/Color.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/RenderChanges.h"
#include "platform/scene/Component.h"
#include "platform/task/RoutineHandle.h"

namespace Platform {
class Camera;
class Painter;
class RectTransform;
class Texture2D;
}  // namespace Platform

namespace Platform::UI {

class Canvas;

class Graphic : public Component {
public:
    static constexpr Color White{1, 1, 1, 1};

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { RenderChanges::Set(_color, color); }

    // What it draws with (a mask's shape, say); each graphic holds its own.
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(Material material);
    // One property of its own material, changed in place (no copy of the material): what a
    // shader's inputs animated every frame go through.
    void SetMaterialColor(std::string_view property, const Color& value);
    void SetMaterialVector(std::string_view property, const Vector4& value);
    void SetMaterialFloat(std::string_view property, float value);
    // What it is drawn with: its material as the material modifiers on its object make it
    // (IMaterialModifier.h), asked again once the material is dirty.
    const Material& MaterialForRendering() const;
    void SetMaterialDirty();

    const Color& TintColor() const { return _tint; }
    // The opacity it is shown with: its colour's alpha times its tint's, times what the canvas
    // groups above it give (CanvasGroup::InheritedAlpha).
    float EffectiveAlpha() const;

    void CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha);

    // Whether raycasts find it (an invisible graphic still does: an alpha of 0 is no exception).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // Shrinks the area raycasts hit: x left, y bottom, z right, w top, in its rectangle's units;
    // negative values grow it.
    const Vector4& RaycastPadding() const { return _raycastPadding; }
    void SetRaycastPadding(const Vector4& padding) { _raycastPadding = padding; }

    RectTransform* GetRectTransform() const;
    // The nearest canvas on its object or above; none outside a canvas.
    Canvas* GetCanvas() const;
    // Its place in its sorting canvas's draw order, from 0; -1 when it is not drawn (disabled,
    // inactive, under a disabled canvas or outside a canvas). Walks the canvas's hierarchy.
    int Depth() const;

    // Whether a pointer at the screen point hits it, seen through eventCamera (none for an
    // overlay): active and enabled, the point inside its rectangle less the padding, and no
    // enabled canvas group on its object or above (up to one that ignores its parent groups)
    // blocking raycasts. Whether it is a raycast target is the raycaster's test.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // What a package's own graphic draws (its particles, say), in the graphic's place in the draw
    // order: the canvas drawer calls it with the graphic's colour times its tint, alpha included,
    // and the camera the canvas is seen through (none for an overlay). The built-in graphics are
    // drawn by the canvas drawer itself and draw nothing here.
    virtual void DrawSelf(Painter& /*painter*/, const Camera* /*camera*/, const Color& /*color*/) const {}

    // The texture a mesh given to its object's canvas renderer is drawn with (CanvasRenderer.h);
    // none: white.
    virtual const Texture2D* MainTexture() const { return nullptr; }

private:
    Routine Fade(Color from, Color to, float duration, bool ignoreTimeScale);
    bool GroupsAllowRaycasts() const;

    Color _color = White;
    Material _material;
    mutable const Material* _renderMaterial = nullptr;
    mutable Ref<Component> _renderMaterialOwner;
    mutable bool _materialDirty = true;
    Color _tint = White;
    RoutineHandle _fade;
    bool _raycastTarget = true;
    Vector4 _raycastPadding;
};

}  // namespace Platform::UI
