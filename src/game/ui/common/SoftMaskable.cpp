/*
 * Gives a graphic its own copy of its material that reads the mask's buffer, by one of two routes
 * chosen in OnEnable. An ordinary graphic is marked dirty and gets its copy from
 * GetModifiedMaterial; a text has a copied font material set on it by ApplyRichTextMaterial.
 * FindMask starts either route, and LateUpdate calls it again after a parent change has cleared
 * the search flag. FeedMaskBuffer keeps whichever copy is in use pointed at the mask's current
 * buffer.
 */
#include "game/ui/common/SoftMaskable.h"

#include <utility>
#include <vector>

#include "game/ui/common/SoftMask.h"
#include "platform/app/Debug.h"
#include "platform/render/RenderChanges.h"
#include "platform/render/SoftMaskShader.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::Common {

namespace {

using Platform::Material;
using Platform::Shader;

std::vector<std::pair<std::string, const Shader*>>& ShaderCache() {
    static std::vector<std::pair<std::string, const Shader*>> cache;
    return cache;
}

}  // namespace

int SoftMaskable::SoftMaskTexID() {
    static const int id = Shader::PropertyToID(Platform::SoftMaskShader::SoftMaskTex);
    return id;
}

const Shader* SoftMaskable::VariantOf(std::string_view fontShader) {
    auto& cache = ShaderCache();
    for (const auto& [name, shader] : cache)
        if (name == fontShader) return shader;
    const Shader* variant = Shader::Find("Hidden/" + std::string(fontShader) + " (SoftMaskable)");
    // Only shaders that were found are stored, so a missing variant is looked up again at the next
    // call.
    if (variant) cache.emplace_back(std::string(fontShader), variant);
    return variant;
}

void SoftMaskable::FeedBuffer(Material& copy, Platform::Object* buffer) {
    // LateUpdate comes through here every frame; leaving early on the same buffer keeps an
    // unchanged picture from being noted as a change.
    if (copy.GetTexture(Platform::SoftMaskShader::SoftMaskTex) == buffer) return;
    copy.SetTexture(SoftMaskTexID(), buffer);
    Platform::RenderChanges::Note();
}

void SoftMaskable::OnEnable() {
    if (!_softMaskableShader) _softMaskableShader = Shader::Find(Platform::SoftMaskShader::Maskable);
    _graphic = GetGameObject()->GetComponent<Platform::UI::Graphic>();
    _richText = GetGameObject()->GetComponent<Platform::UI::Text>();
    _isRichText = _richText.IsAlive();
    FindMask();
}

void SoftMaskable::FindMask() {
    _softMask = GetGameObject()->GetComponentInParent<SoftMask>();
    // Set even when no mask was found, so that a graphic without one does not search its parents
    // every frame.
    _softMaskSearched = true;
    if (_isRichText) {
        ApplyRichTextMaterial();
    } else if (Platform::UI::Graphic* graphic = _graphic.GetOrNull()) {
        graphic->SetMaterialDirty();
    }
}

const Material* SoftMaskable::GetModifiedMaterial(const Material* baseMaterial) {
    // A text passes through unchanged because its masking sits in the font material instead.
    if (!baseMaterial || !_softMask || _isRichText || !_softMaskableShader) return baseMaterial;
    if (!_modifiedMaterial) {
        _modifiedMaterial = std::make_unique<Material>(*baseMaterial);
    } else {
        // Later calls refresh the one copy from the base, so the returned pointer stays the same.
        // The shader and the buffer are set after the copying, since the base brings its own.
        _modifiedMaterial->CopyPropertiesFromMaterial(*baseMaterial);
    }
    _modifiedMaterial->SetShader(_softMaskableShader);
    if (Platform::RenderTexture* buffer = _softMask->MaskBuffer()) _modifiedMaterial->SetTexture(SoftMaskTexID(), buffer);
    return _modifiedMaterial.get();
}

void SoftMaskable::ApplyRichTextMaterial() {
    Platform::UI::Text* text = _richText.GetOrNull();
    SoftMask* mask = _softMask.GetOrNull();
    if (!text || !mask) return;
    // The text's font material as it stands, unless that is the copy made here before.
    const Material* own = text->FontMaterial();
    // Starting from the copy made here would look for a variant of a variant: the font shader "A"
    // would lead to "Hidden/A (SoftMaskable)" and then to "Hidden/Hidden/A (SoftMaskable)
    // (SoftMaskable)". The shared font material is the way back to the plain shader.
    const Material& shared = own && own != _richTextFontMaterial.get() ? *own : text->SharedFontMaterial();
    const Shader* fontShader = shared.GetShader();
    if (!fontShader) return;
    const Shader* variant = VariantOf(fontShader->Name());
    if (!variant) {
        Platform::Debug::LogWarning("[SoftMaskable] No shader variant found for '" + fontShader->Name() +
                                    "'. Expected: Hidden/" + fontShader->Name() + " (SoftMaskable)");
        return;
    }
    // The variant shader goes on a copy, so other texts that use the same font material keep their
    // look.
    _richTextFontMaterial = std::make_shared<Material>(shared);
    _richTextFontMaterial->SetShader(variant);
    if (Platform::RenderTexture* buffer = mask->MaskBuffer()) _richTextFontMaterial->SetTexture(SoftMaskTexID(), buffer);
    text->SetFontMaterial(_richTextFontMaterial);
}

void SoftMaskable::LateUpdate() {
    if (!_softMask && !_softMaskSearched) FindMask();
    FeedMaskBuffer();
}

void SoftMaskable::FeedMaskBuffer() {
    SoftMask* mask = _softMask.GetOrNull();
    Platform::RenderTexture* buffer = mask ? mask->MaskBuffer() : nullptr;
    if (!buffer) return;
    // Either copy may still be missing, for instance before the graphic has first asked for its
    // modified material.
    Material* copy = _isRichText ? _richTextFontMaterial.get() : _modifiedMaterial.get();
    if (copy) FeedBuffer(*copy, buffer);
}

void SoftMaskable::OnDisable() {
    if (_isRichText) {
        Platform::UI::Text* text = _richText.GetOrNull();
        // The font material is cleared only while it is still this component's copy; one set by
        // other code since then stays in place.
        if (text && _richTextFontMaterial && text->FontMaterial() == _richTextFontMaterial.get())
            text->SetFontMaterial(nullptr);
        _richTextFontMaterial.reset();
    } else if (Platform::UI::Graphic* graphic = _graphic.GetOrNull()) {
        graphic->SetMaterialDirty();
    }
}

void SoftMaskable::OnDestroy() {
    // The graphic asks its modifiers again, without this one.
    if (Platform::UI::Graphic* graphic = _graphic.GetOrNull()) graphic->SetMaterialDirty();
}

void SoftMaskable::OnTransformParentChanged() {
    // This only drops the mask and clears the flag; the search waits for LateUpdate, so several
    // parent changes before it cost one search.
    _softMask.Reset();
    _softMaskSearched = false;
}

}  // namespace ZuvodoRazidav::UI::Common
