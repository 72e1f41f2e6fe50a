/*
 * Shows one reward card and plays its activation. MakeTemplate builds the card and wires its
 * parts, Initialize fills it and puts it straight into the active or inactive state, and Activate
 * animates the change from inactive to active. Initialize has to run first, because it records the
 * mask height that the tween started by Activate grows towards.
 */
#include "game/ui/viewcontrollers/journey/JourneyRewardItemView.h"

#include <algorithm>
#include <string>

#include "game/config/AudioLibrary.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

using Common::TemplateParts;
using Kivo::Systems::TweenSystem::TweenSettings;

namespace {

constexpr Platform::Vector2 CardSize{640, 260};

}  // namespace

void JourneyRewardItemView::Initialize(const Meta::Journey::JourneyRewardItem& item, bool isActive) {
    // LevelIndex counts from zero and players see levels from one, so index 9 is shown as "10".
    if (Kivo::Core::Tools::CompositeRichText* text = LevelText_.GetOrNull()) text->SetText(std::to_string(item.LevelIndex + 1));
    if (JourneyRewardIconGroup* group = IconGroup_.GetOrNull()) group->Set(item.Rewards, isActive);
    if (Platform::RectTransform* mask = ActivationMask_.GetOrNull()) {
        // Read while the mask still has its full height, since OnMaskStep overwrites the size on
        // each step. If this were skipped, the stored height would stay 0 and the mask would grow
        // to nothing.
        _activationMaskHeight = mask->SizeDelta().y;
        mask->GetGameObject()->SetActive(isActive);
    }
}

void JourneyRewardItemView::Activate() {
    Config::AudioLibrary::PlayInSession(&Config::AudioLibrary::JourneyRewardItemActivation);
    if (JourneyRewardIconGroup* group = IconGroup_.GetOrNull()) group->SetDone();
    if (Platform::RectTransform* mask = ActivationMask_.GetOrNull()) {
        mask->GetGameObject()->SetActive(true);
        // The tween gets its own reference and height instead of the view, so a step never has to
        // touch this component.
        Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions::Tween01Value(
            MaskGrowth{Platform::Ref<Platform::RectTransform>(mask), _activationMaskHeight}, ActivationMaskTweenSettings_,
            &JourneyRewardItemView::OnMaskStep);
    }
    // One factor on all three axes, so the card keeps its proportions; this tween starts right
    // after the mask's and does not wait for it.
    const float scale = RewardItemActivationScale_;
    Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions::TweenScale(GetTransform(), {scale, scale, scale},
                                                                          RewardItemActivationScaleSettings_);
}

// Does nothing once the mask has been destroyed, so a tween that is still running may outlive the
// card.
void JourneyRewardItemView::OnMaskStep(float t, const MaskGrowth& growth) {
    if (Platform::RectTransform* mask = growth.mask.GetOrNull()) {
        const Platform::Vector2 size = mask->SizeDelta();
        // Only the height changes. For a full height of 260, t = 0.5 gives 130, and the clamp
        // keeps a t of 1.1 at 260.
        mask->SetSizeDelta({size.x, growth.height * std::clamp(t, 0.0f, 1.0f)});
    }
}

std::shared_ptr<const Platform::Prefab> JourneyRewardItemView::MakeTemplate() {
    static const auto card = std::make_shared<const Platform::Prefab>(
        "JourneyRewardItem",
        [](Platform::GameObject& root) {
            TemplateParts::CardRoot(root, CardSize, {0.95f, 0.9f, 0.75f, 1});
            auto* view = root.AddComponent<JourneyRewardItemView>();
            // Starts at the full card size, so the height Initialize records from a fresh card is
            // 260.
            Platform::GameObject* mask = TemplateParts::AnchoredChild(root, "ActivationMask", {0.5f, 0}, CardSize);
            mask->AddComponent<Platform::UI::Image>()->SetColor({1, 0.8f, 0.3f, 0.6f});
            view->ActivationMask_ = TemplateParts::RectOf(*mask);
            Platform::GameObject* level = TemplateParts::AnchoredChild(root, "Level", {0, 0.5f}, {140, 120}, {80, 0});
            TemplateParts::Label(*level, "Text", "", 64);
            auto* text = level->AddComponent<Kivo::Core::Tools::CompositeRichText>();
            text->OnValidate();
            view->LevelText_ = text;
            Platform::GameObject* icons = TemplateParts::AnchoredChild(root, "Icons", {0.5f, 0.5f}, {0, 0}, {60, 20});
            auto* group = icons->AddComponent<JourneyRewardIconGroup>();
            group->SetSpacing(150);
            group->SetIconTemplate(Kivo::Core::Types::Template<JourneyRewardIcon>(JourneyRewardIcon::MakeTemplate()));
            view->IconGroup_ = group;
            // Replaces the default settings: both tweens are linear, and the scale (0.3) ends
            // before the mask (0.4).
            view->ActivationMaskTweenSettings_ = TweenSettings::Linear(0.4f);
            view->RewardItemActivationScaleSettings_ = TweenSettings::Linear(0.3f);
        },
        Platform::Prefab::Root::UI);
    return card;
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
