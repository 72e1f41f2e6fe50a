#pragma once
// A soft (alpha-graded) mask: the image on this object has its sprite drawn before the canvases
// into a screen-sized one-channel buffer (again only once its place on screen, its sprite's box or
// texels, or the buffer change), and every UI graphic below it
// fades where that sprite is clear (SoftMaskable does the fading). Enabling one adds a
// SoftMaskable to every graphic below it, inactive ones too, and again whenever its children
// change. While any mask is enabled the global shader float "_SoftMaskActive" is 1.
//
// The image's colour, fill or slice mode and a rotated sprite packing are not taken into
// account: its whole rectangle shows the sprite's texture-coordinate box stretched. Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Platform {
class Texture2D;
}

namespace ZuvodoRazidav::UI::Common {

class SoftMask : public Platform::Component {
public:
    static int MainTexID();
    static int SoftMaskActiveID();
    // Masks enabled in the process.
    static int ActiveInstanceCount() { return _activeInstanceCount; }

    // The current buffer, or none while disabled.
    Platform::RenderTexture* MaskBuffer() const { return _maskBuffer.get(); }

    // Designer-set; none: the shader named "Hidden/UI/SoftMask".
    void SetMaskShader(const Platform::Shader* shader) { _maskShader = shader; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;

private:
    void AddMaskables();
    // Brings the buffer to the screen's size; a size of 0 keeps the one there is.
    void UpdateBuffer();
    void ReleaseBuffer();
    // Draws the image's sprite into the buffer; raised before the canvases render.
    void RenderMask();

    // What the buffer was last drawn from: the same again draws the same bytes.
    struct DrawnFrom {
        Platform::Vector2 lowerLeft;
        Platform::Vector2 upperRight;
        Platform::Vector4 uv;
        const Platform::Texture2D* texture = nullptr;
        std::uint64_t texelsStamp = 0;
        bool operator==(const DrawnFrom&) const = default;
    };

    static inline int _activeInstanceCount = 0;

    const Platform::Shader* _maskShader = nullptr;
    Platform::Ref<Platform::UI::Image> _image;
    std::unique_ptr<Platform::RenderTexture> _maskBuffer;
    std::unique_ptr<Platform::Material> _maskMaterial;
    std::array<Platform::Vector3, 4> _corners{};
    // Unset while the buffer holds no drawing (none yet, or a new one).
    std::optional<DrawnFrom> _drawnFrom;
    Platform::SubscriptionToken _renderSubscription;
    bool _counted = false;
};

}  // namespace ZuvodoRazidav::UI::Common
