#pragma once
// A progress ring: an image drawn with the radial-fill material, showing the wedge of its ratio
// (0..1, clockwise from the top). When first awake it takes its own copy of the image's material,
// so rings never share a fill, and writes its ratio. Without an image it keeps its ratio and
// draws nothing. Main thread.

#include "platform/object/Ref.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::Common {

class CircularProgressComponent : public Platform::Component {
public:
    explicit CircularProgressComponent(Platform::UI::Image* image = nullptr) : Image_(image) {}

    // The id of "_FillAmount", resolved once for the process.
    static int FillAmountProperty();

    float Ratio() const { return Ratio_; }
    // Clamped to 0..1 (no number reads as 0), then written to the material.
    void SetRatio(float ratio);
    // The image's material as it stands; NullReferenceException without an image.
    const Platform::Material& Material() const;
    // Writes the ratio into the material's "_FillAmount".
    void UpdateShader();

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::UI::Image> Image_;
    float Ratio_ = 0;
};

}  // namespace ZuvodoRazidav::UI::Common
