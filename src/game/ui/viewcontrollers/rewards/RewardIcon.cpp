/*
 * Fills an icon from a reward or from a free picture and text, and shrinks its decoration away on
 * request. Both ways of filling share the same sprite and text helpers and differ in whether a
 * reward is kept. Parts are held by reference: the picture is required and its absence throws,
 * while the text and decorations are optional and skipped when missing. The template built here
 * sets up only some of those optional parts.
 */
#include "game/ui/viewcontrollers/rewards/RewardIcon.h"

#include <utility>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

namespace {

using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions;

// The particle's own scale shrinks from what it was when the strip began.
struct ParticleShrink {
    // A reference, because the tween's callback looks the particle up again on each update.
    Platform::Ref<Platform::Vendors::UIParticles::UIParticle> particle;
    // Captured once, so each update scales from the same base. Multiplying the current scale
    // instead would compound the shrink.
    Platform::Vector3 startScale;
};

// The side of the template's picture, as the reward grid counts it.
constexpr float ITEM_SIDE = 100;

}  // namespace

// The kept reward and the text are set before the library check, so they have already changed if
// this throws.
void RewardIcon::SetReward(const Meta::Reward& reward) {
    _reward = reward;
    WriteText(std::to_string(reward.Value));
    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    if (!config || !config->CommonSpriteLibrary())
        throw Platform::NullReferenceException("RewardIcon needs the game's sprite library.");
    ShowSprite(config->CommonSpriteLibrary()->GetSpriteForReward(reward, false));
}

void RewardIcon::SetVisuals(SpriteRef sprite, const std::string& text) {
    // Clears any earlier reward, so Reward() does not report one that the picture no longer shows.
    _reward.reset();
    ShowSprite(std::move(sprite));
    WriteText(text);
}

void RewardIcon::ShowSprite(SpriteRef sprite) {
    // Stored before the raw pointer is handed to the image, which does not own the sprite.
    _sprite = std::move(sprite);
    Platform::UI::Image* image = IconImage_.GetOrNull();
    if (!image) throw Platform::NullReferenceException("RewardIcon '" + GetGameObject()->Name() + "' has no image.");
    image->SetSprite(_sprite.get());
    // Reactivates the picture's object in case it was inactive.
    image->GetGameObject()->SetActive(true);
}

void RewardIcon::WriteText(const std::string& text) {
    if (Kivo::Core::Tools::CompositeRichText* composite = Text_.GetOrNull()) composite->SetText(text);
}

// A decoration that is unset or destroyed is skipped. The token ends the tween when the decoration
// is destroyed, so it does not go on with a dead transform.
void RewardIcon::HideDecoration(const Platform::Ref<Platform::Transform>& decoration) {
    Platform::Transform* transform = decoration.GetOrNull();
    if (!transform) return;
    ScaleTweenExtensions::TweenScale(transform, Platform::Vector3{0, 0, 0}, RibbonHideTweenSettings_)
        .AddCancellationToken(transform->GetCancellationTokenOnDestroy());
}

// Starts the tweens and returns without waiting for them. The decorations are left at scale zero,
// not destroyed or deactivated, and nothing here scales them back up.
void RewardIcon::Strip() {
    HideDecoration(RibbonTransform_);
    HideDecoration(RibbonBackTransform_);
    HideDecoration(FlareTransform_);
    Platform::Vendors::UIParticles::UIParticle* particle = Particle_.GetOrNull();
    if (!particle) return;
    const Platform::CancellationToken particleGone = particle->GetCancellationTokenOnDestroy();
    // The particle shrinks in two ways with the same settings: its transform here, and its own 3D
    // scale in the value tween below.
    ScaleTweenExtensions::TweenScale(particle->GetTransform(), Platform::Vector3{0, 0, 0}, RibbonHideTweenSettings_)
        .AddCancellationToken(particleGone);
    particle->Stop();
    // Progress runs from 0 to 1, so at 0.25 the particle has three quarters of its starting scale.
    Tween01ValueExtensions::Tween01Value(ParticleShrink{Particle_, particle->Scale3D()}, RibbonHideTweenSettings_,
                                         [](float progress, const ParticleShrink& shrink) {
                                             if (auto* live = shrink.particle.GetOrNull())
                                                 live->SetScale3D(shrink.startScale * (1 - progress));
                                         })
        .AddCancellationToken(particleGone);
}

void RewardIcon::Destroy() { Platform::Destroy(GetGameObject()); }

// The prefab is built once, on the first call, and shared by all callers. As a static member, this
// function lets its lambda write the icon's private references directly.
std::shared_ptr<const Platform::Prefab> RewardIcon::MakeTemplate() {
    static const auto icon = std::make_shared<const Platform::Prefab>(
        "RewardIcon",
        [](Platform::GameObject& root) {
            using Common::TemplateParts;
            TemplateParts::RectOf(root)->SetSizeDelta({ITEM_SIDE, ITEM_SIDE});
            auto* icon = root.AddComponent<RewardIcon>();
            // Added before the picture, since later siblings are drawn on top. At side 100 it is
            // 130 by 40 and sits 40 below the centre.
            Platform::GameObject* ribbon =
                TemplateParts::AnchoredChild(root, "Ribbon", {0.5f, 0.5f}, {ITEM_SIDE * 1.3f, ITEM_SIDE * 0.4f},
                                             {0, -ITEM_SIDE * 0.4f});
            ribbon->AddComponent<Platform::UI::Image>()->SetColor({0.85f, 0.25f, 0.3f, 1});
            icon->RibbonTransform_ = ribbon->GetTransform();
            Platform::GameObject* picture = TemplateParts::StretchedChild(root, "Icon");
            icon->IconImage_ = picture->AddComponent<Platform::UI::Image>();
            Platform::GameObject* value = TemplateParts::AnchoredChild(root, "Value", {0.5f, 0}, {ITEM_SIDE, 40}, {0, -24});
            // The label starts empty and is created before the composite text on its parent is
            // validated; SetReward or SetVisuals writes it later.
            TemplateParts::Label(*value, "Text", "", 32);
            auto* text = value->AddComponent<Kivo::Core::Tools::CompositeRichText>();
            text->OnValidate();
            icon->Text_ = text;
            // The template sets no back ribbon, flare or particle, so Strip shrinks only the front
            // ribbon on these icons.
            icon->RibbonHideTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.2f);
        },
        Platform::Prefab::Root::UI);
    return icon;
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
