#include "kivo/systems/tweensystem/tweens/custom/CrossFadeImage.h"

#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/tweensystem/tweens/UIGraphicAlphaTweenEditorExtensions.h"
#include "platform/render/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

using Platform::UI::Image;

std::unordered_map<int, CrossFadeData>& CrossFadeImage::CrossFadeDatas() {
    static auto* datas = new std::unordered_map<int, CrossFadeData>();
    return *datas;
}

Helpers::TweensAwaiter CrossFadeImage::CreateAndRun(const Platform::Ref<Image>& image,
                                                    const Platform::Sprite* toSprite,
                                                    const TweenSettings& tweenSettings) {
    Image& source = *image;
    CrossFadeData& data = CrossFadeDatas()[source.InstanceId()];
    Image* fadeOut = &source;
    Image* fadeIn = nullptr;
    if (data.Exists()) {
        bool firstWasShown = data.IsFirstImageActive;
        data.IsFirstImageActive = !firstWasShown;
        fadeOut = firstWasShown ? data.Image1.Get() : data.Image2.Get();
        fadeIn = firstWasShown ? data.Image2.Get() : data.Image1.Get();
    } else {
        fadeIn = MakeChild(source);
        data = CrossFadeData{image, fadeIn, false};
    }
    fadeIn->SetSprite(toSprite);

    Helpers::TweensAwaiter awaiter;
    awaiter.Add(UIGraphicAlphaTweenEditorExtensions::AlphaTween(fadeOut, 0.0f, tweenSettings));
    awaiter.Add(UIGraphicAlphaTweenEditorExtensions::AlphaTween(fadeIn, 1.0f, tweenSettings));
    awaiter.FinishAddingAndGetHandle();
    return awaiter;
}

Image* CrossFadeImage::MakeChild(const Image& source) {
    Platform::GameObject* object = Platform::GameObject::CreateUI("CrossFadeChild");
    auto& rectTransform = dynamic_cast<Platform::RectTransform&>(*object->GetTransform());
    rectTransform.SetParent(source.GetTransform(), false);
    Core::Utilities::Engine::RectTransformUtilities::Stretch(rectTransform);
    auto* child = object->AddComponent<Image>();
    child->SetType(source.GetType());
    Platform::Color color = source.GetColor();
    color.a = 0;
    child->SetColor(color);
    return child;
}

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
