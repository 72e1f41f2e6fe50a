#pragma once
// The toast of the support popup: an icon and a message that fade in over FadeInDuration, stay,
// then rise by EndPositionOffset over MoveDuration while fading out over FadeOutDuration. Show on
// a toast already shown only changes its icon and text. A toast without any image or text below
// its target never shows and stays marked visible until FadeOut or Hide. Hide stops it at once.
// Every Task completes (never throws) also when a later call stops the running sequence. Main
// thread.

#include <memory>
#include <string>
#include <vector>

#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/Task.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

class ToastAnimation : public Platform::Component {
public:
    Platform::Task<> Show(const Platform::Sprite* sprite, std::string text);
    Platform::Task<> ShowAndFadeOut(const Platform::Sprite* sprite, std::string text);
    Platform::Task<> FadeOut();
    void Hide();
    void SetContents(const Platform::Sprite* sprite, const std::string& text);
    static Platform::Color ColorWithAlpha(Platform::Color color, float alpha);

    bool IsVisible() const { return _isVisible; }
    // What the editor's check collects: every image and text below the target object.
    void CollectChildren();

    // --- Designer settings ---
    Platform::Ref<Platform::GameObject> TargetObject_;
    Platform::Ref<Platform::RectTransform> RectTransform_;
    float FadeInDuration_ = 0.3f;
    float MoveDuration_ = 1;
    float FadeOutDuration_ = 0.5f;
    float StayDuration_ = 0.5f;
    Platform::Vector2 EndPositionOffset_{0, 200};
    Platform::Ref<Platform::UI::Image> IconImage_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> MessageText_;
    std::vector<Platform::Ref<Platform::UI::Image>> ChildImages_;
    std::vector<Platform::Ref<Platform::UI::Text>> ChildRichTexts_;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetChildAlphas(float alpha);
    // Waits for the tween; a cancelled one ends the wait too.
    static Platform::Task<> Await(Kivo::Systems::TweenSystem::Main::TweenHandle tween);

    bool _isVisible = false;
    Kivo::Systems::TweenSystem::Main::TweenHandle _sequence;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
