/*
 * Holds a graphic's own material, the material its modifiers make of it and the tint that fades
 * animate, and answers where the graphic is drawn and whether a point hits it. The material
 * setters mark it dirty and note a render change; the modifiers run again when
 * MaterialForRendering is next asked. Fades run as a routine, kept in _fade, that writes the tint
 * through RenderChanges::Set. Canvas and group lookups walk up the parents on each call and cache
 * nothing.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <utility>

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasHierarchy.h"
#include "platform/ui/IMaterialModifier.h"
#include "platform/ui/RectTransformUtility.h"

namespace Platform::UI {

namespace {
float Lerp(float from, float to, float t) { return from + (to - from) * t; }

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
}  // namespace

float Graphic::EffectiveAlpha() const {
    const GameObject* object = GetGameObject();
    return _color.a * _tint.a * (object ? CanvasGroup::InheritedAlpha(*object) : 1.0f);
}

void Graphic::SetMaterial(Material material) {
    if (material == _material) return;
    _material = std::move(material);
    SetMaterialDirty();
}

void Graphic::SetMaterialDirty() {
    _materialDirty = true;
    RenderChanges::Note();
}

const Material& Graphic::MaterialForRendering() const {
    // An owner that is not set means no modifier replaced the material, so the cached pointer is
    // to _material itself. Once a set owner is dead its material may be gone too, so the chain
    // runs again.
    if (!_materialDirty && _renderMaterial && (!_renderMaterialOwner.IsSet() || _renderMaterialOwner.IsAlive()))
        return *_renderMaterial;
    const Material* material = &_material;
    _renderMaterialOwner.Reset();
    if (const GameObject* object = GetGameObject()) {
        for (const auto& component : object->Components()) {
            auto* modifier = dynamic_cast<IMaterialModifier*>(component.get());
            if (!modifier || !component->IsAlive()) continue;
            const Material* modified = modifier->GetModifiedMaterial(material);
            // Passing the material through leaves the owner as it was: if one modifier swaps the
            // material and the next returns what it was given, the first stays the owner.
            if (!modified || modified == material) continue;
            material = modified;
            _renderMaterialOwner = component.get();
        }
    }
    _renderMaterial = material;
    _materialDirty = false;
    return *material;
}

void Graphic::SetMaterialColor(std::string_view property, const Color& value) {
    // A property the material lacks is always written; only one present with an equal value is
    // skipped, which keeps the modifiers from running for nothing.
    if (_material.HasColor(property) && _material.GetColor(property) == value) return;
    _material.SetColor(property, value);
    SetMaterialDirty();
}

void Graphic::SetMaterialVector(std::string_view property, const Vector4& value) {
    if (_material.HasVector(property) && _material.GetVector(property) == value) return;
    _material.SetVector(property, value);
    SetMaterialDirty();
}

void Graphic::SetMaterialFloat(std::string_view property, float value) {
    if (_material.HasFloat(property) && _material.GetFloat(property) == value) return;
    _material.SetFloat(property, value);
    SetMaterialDirty();
}

void Graphic::CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color target = targetColor;
    if (!useAlpha) target.a = _tint.a;
    // Stopped before the equality test, or a running fade would go on moving a tint that already
    // matches the new target.
    StopRoutine(_fade);
    _fade = {};
    if (_tint == target) return;
    GameObject* object = GetGameObject();
    if (duration <= 0 || !object || !object->ActiveInHierarchy()) {
        RenderChanges::Set(_tint, target);
        return;
    }
    _fade = StartRoutine(Fade(_tint, target, duration, ignoreTimeScale));
}

// Takes its colours by value, since the routine outlives the call that starts it and _tint changes
// while it runs. CrossFadeColor starts it with no duration of 0 or less, so the division holds.
Routine Graphic::Fade(Color from, Color to, float duration, bool ignoreTimeScale) {
    double elapsed = 0;
    // Compared at the duration's precision, so 6 frames of 1/60 s make 0.1 s.
    while (static_cast<float>(elapsed) < duration) {
        co_yield nullptr;
        elapsed += ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // With a duration of 0.5 and frames of 0.2 s the blend factors are 0.4, 0.8 and then 1,
        // capped from 1.2.
        RenderChanges::Set(_tint, Lerp(from, to, static_cast<float>(std::min(elapsed / duration, 1.0))));
    }
    // Sets the exact target, as the last blend can miss it by rounding.
    RenderChanges::Set(_tint, to);
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const {
    for (const Transform* t = GetTransform(); t; t = t->Parent())
        if (auto* canvas = t->GetGameObject()->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

int Graphic::Depth() const {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsDrawn() || !IsActiveAndEnabled()) return -1;
    int found = -1;
    // Walks from the sorting canvas, not the nearest one, so graphics of nested canvases share one
    // numbering. If the walk does not reach this graphic, found stays -1.
    Detail::ForEachDrawnGraphic(*canvas->SortingCanvas(), [&](const Graphic& graphic, int depth, const Canvas&) {
        if (&graphic != this) return false;
        found = depth;
        return true;
    });
    return found;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActiveAndEnabled()) return false;
    const RectTransform* rect = GetRectTransform();
    if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera, _raycastPadding))
        return false;
    return GroupsAllowRaycasts();
}

bool Graphic::GroupsAllowRaycasts() const {
    for (const Transform* t = GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (const auto& component : t->GetGameObject()->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->Enabled() || !group->IsAlive()) continue;
            if (!group->BlocksRaycasts()) return false;
            stop = stop || group->IgnoreParentGroups();
        }
        // Tested after all components of the object, so another enabled group on the same object
        // can still refuse the hit.
        if (stop) break;
    }
    return true;
}

}  // namespace Platform::UI
