/*
 * Fills and builds one reward icon, made of a picture, a value text and a check mark. MakeTemplate
 * creates the parts and stores references to them in the component, and Set later fills an
 * instance from a reward. Both Set and the public SetDone end in the private SetDone(bool), which
 * decides whether the value or the check is seen.
 */
#include "game/ui/viewcontrollers/journey/JourneyRewardIcon.h"

#include <string>

#include "game/config/CommonSpriteLibrary.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/ui/common/TemplateParts.h"
#include "platform/scene/RectTransform.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

namespace {

constexpr float Side = 110;

}  // namespace

void JourneyRewardIcon::Set(const Meta::Reward& reward, bool isDone) {
    const auto& config = Main::Game::Config();
    // Without a config or a sprite library the picture keeps the sprite it has, while the value
    // and the done state are still updated.
    if (Platform::UI::Image* image = IconImage_.GetOrNull(); image && config && config->CommonSpriteLibrary())
        image->SetSprite(config->CommonSpriteLibrary()->GetSpriteForReward(reward, false).get());
    if (Kivo::Core::Tools::CompositeRichText* text = Text_.GetOrNull()) text->SetText(std::to_string(reward.Value));
    SetDone(isDone);
}

// The two parts are exact opposites, so the value and the check never show together.
void JourneyRewardIcon::SetDone(bool isDone) {
    SetActive(CheckIcon_, isDone);
    SetActive(Text_, !isDone);
}

std::shared_ptr<const Platform::Prefab> JourneyRewardIcon::MakeTemplate() {
    // Built on the first call and shared by later callers.
    static const auto icon = std::make_shared<const Platform::Prefab>(
        "JourneyRewardIcon",
        [](Platform::GameObject& root) {
            using Common::TemplateParts;
            TemplateParts::RectOf(root)->SetSizeDelta({Side, Side});
            auto* icon = root.AddComponent<JourneyRewardIcon>();
            icon->IconImage_ = TemplateParts::StretchedChild(root, "Icon")->AddComponent<Platform::UI::Image>();
            Platform::GameObject* value = TemplateParts::AnchoredChild(root, "Value", {0.5f, 0}, {Side * 1.4f, 44}, {0, -30});
            // The empty label exists before the text component is added and validated; Set
            // supplies the real value.
            TemplateParts::Label(*value, "Text", "", 36);
            auto* text = value->AddComponent<Kivo::Core::Tools::CompositeRichText>();
            text->OnValidate();
            icon->Text_ = text;
            Platform::GameObject* check = TemplateParts::AnchoredChild(root, "Check", {1, 0}, {48, 48});
            check->AddComponent<Platform::UI::Image>()->SetColor({0.3f, 0.8f, 0.35f, 1});
            icon->CheckIcon_ = check;
        },
        Platform::Prefab::Root::UI);
    return icon;
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
