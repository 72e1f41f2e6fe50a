/*
 * Keeps one clamped ratio and pushes it into the image's material under a property id looked up
 * once. Awake and SetRatio both end in UpdateShader, so a ratio set before Awake is written again,
 * this time to the ring's own material.
 */
#include "game/ui/common/CircularProgressComponent.h"

#include <algorithm>

#include "platform/object/Exceptions.h"
#include "platform/render/RadialFillShader.h"
#include "platform/render/Shader.h"

namespace ZuvodoRazidav::UI::Common {

int CircularProgressComponent::FillAmountProperty() {
    static const int id = Platform::Shader::PropertyToID(Platform::RadialFillShader::FillAmount);
    return id;
}

void CircularProgressComponent::Awake() {
    if (Platform::UI::Image* image = Image_.GetOrNull()) {
        // A graphic holds its material by value: this copy is the ring's own.
        image->SetMaterial(Platform::Material(image->GetMaterial()));
    }
    UpdateShader();
}

void CircularProgressComponent::SetRatio(float ratio) {
    // NaN fails the comparison and becomes 0, so it never reaches std::min; 1.7 gives 1 and -0.2
    // gives 0.
    Ratio_ = ratio > 0 ? std::min(ratio, 1.0f) : 0.0f;
    UpdateShader();
}

const Platform::Material& CircularProgressComponent::Material() const {
    Platform::UI::Image* image = Image_.GetOrNull();
    if (!image) throw Platform::NullReferenceException("The progress ring has no image.");
    return image->GetMaterial();
}

void CircularProgressComponent::UpdateShader() {
    if (Platform::UI::Image* image = Image_.GetOrNull())
        image->SetMaterialFloat(Platform::Shader::PropertyName(FillAmountProperty()), Ratio_);
}

}  // namespace ZuvodoRazidav::UI::Common
