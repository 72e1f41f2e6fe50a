#pragma once
// The masked side of a soft mask (SoftMask.h): on a UI graphic below a mask it swaps the graphic's
// material for a copy with the soft-maskable shader (through the material-modifier hook) and
// feeds that copy the mask's buffer every frame, so a buffer made anew at a new screen size
// reaches it in the same frame. A text gets its font material copied with its font shader's
// soft-maskable variant, "Hidden/" + the font shader's name + " (SoftMaskable)"; without one it
// warns and stays unmasked. The mask is the nearest on its object or above, searched again the
// frame after its object's parent changes. Main thread.

#include <memory>
#include <string>
#include <string_view>

#include "game/ui/common/SoftMask.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IMaterialModifier.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::Common {

class SoftMaskable : public Platform::Component, public Platform::UI::IMaterialModifier {
public:
    static int SoftMaskTexID();

    // Designer-set; none: the shader named "UI/SoftMaskable".
    void SetSoftMaskableShader(const Platform::Shader* shader) { _softMaskableShader = shader; }
    // The mask it fades by, or none.
    SoftMask* Mask() const { return _softMask.GetOrNull(); }

    const Platform::Material* GetModifiedMaterial(const Platform::Material* baseMaterial) override;
    // Gives its material copy the mask's current buffer now (a mask that made a new one calls it).
    void FeedMaskBuffer();

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;

private:
    void FindMask();
    // Gives the text a copy of its font material with the variant shader, when there is one.
    void ApplyRichTextMaterial();
    // The variant of a font shader, found once and kept for the process; none when missing.
    static const Platform::Shader* VariantOf(std::string_view fontShader);
    // Sets the copy's buffer to the mask's, noting a change of picture when it is another.
    static void FeedBuffer(Platform::Material& copy, Platform::Object* buffer);

    const Platform::Shader* _softMaskableShader = nullptr;
    Platform::Ref<SoftMask> _softMask;
    std::unique_ptr<Platform::Material> _modifiedMaterial;
    Platform::Ref<Platform::UI::Graphic> _graphic;
    Platform::Ref<Platform::UI::Text> _richText;
    std::shared_ptr<Platform::Material> _richTextFontMaterial;
    bool _isRichText = false;
    bool _softMaskSearched = false;
};

}  // namespace ZuvodoRazidav::UI::Common
