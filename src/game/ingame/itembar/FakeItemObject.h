#pragma once
// The flying copy of a collected item: a flat UI image placed exactly over the item on the
// screen (through the level camera), which pops to the zoom-dependent size of
// ItemBarConfig::GetScale and then flies on an arc into its target, shrinking to the target's
// size and turning upright on the way. The target is read again on every update, so the copy
// follows a card that is still moving; a target that is gone counts as the world origin.
//
// The copy belongs to its flight: it destroys itself on landing, after calling the completion,
// and at once when the active game session is cancelled; then the flight ends without calling
// the completion. Any number of copies fly at once, each on its own. Main thread.

#include <functional>
#include <string_view>

#include "kivo/core/types/StaticOrDynamic.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTweenSettings.h"
#include "platform/math/Rect.h"
#include "platform/object/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/CancellationTokenRegistration.h"
#include "platform/task/Task.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::InGame::ItemBar {

class ItemCard;

class FakeItemObject : public Platform::Component {
public:
    using ArcTweenSettings = Kivo::Systems::TweenSystem::Tweens::Custom::ArcTweenSettings;
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;
    template <typename T>
    using Optional = Kivo::Core::Types::Optional::OptionalValue<T>;

    // What a flight may set in place of the ItemBarConfig values.
    struct Overrides {
        Optional<ArcTweenSettings> arcTweenSettings;
        Optional<float> arcTweenSpeed;
        Optional<float> arcTweenMinDuration;
        Optional<TweenSettings> scaleTweenSettings;
    };

    // The template the game registers: a root rectangle with the image stretched below it.
    static constexpr std::string_view TemplateName = "InGame/FakeItemObject";
    static void RegisterTemplate();

    Platform::Ref<Platform::UI::Image> Image_;

    // A collected item into its card: the item's sprite, its root object (its sprite renderer
    // gives the screen box), the kind's card, its placement rotation in degrees and mirroring.
    void Initialize(const Platform::Sprite* itemSprite, Platform::GameObject* itemObject, ItemCard* targetCard,
                    float rotation, bool mirrored, std::function<void()> completion, Overrides overrides = {});
    // The sprite the item object's renderer shows into any UI rectangle, without placement rotation.
    void SetCustomSprite(Platform::GameObject* itemObject, Platform::RectTransform* target, bool mirrored,
                         std::function<void()> completion, Overrides overrides = {});

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Target = Kivo::Core::Types::StaticOrDynamic<Platform::Vector3>;

    // Places the root over the item's screen box; the scale at which it fits fitSize.
    float SetupRect(const Platform::SpriteRenderer& renderer, Platform::Vector2 fitSize);
    static Platform::Rect GetSpriteScreenRect(const Platform::SpriteRenderer& renderer);
    void Begin(const Platform::SpriteRenderer* renderer, Platform::Vector2 fitSize, Platform::Transform* target,
               float rotation, std::function<void()> completion, const Overrides& overrides);
    Platform::Task<> PlayCollectAnimation(Target target, float targetScale, float rotation,
                                          std::function<void()> completion, Overrides overrides);
    void DestroyItem();

    Platform::Ref<Platform::RectTransform> _rectTransform;
    Platform::CancellationTokenRegistration _sessionCancelled;
    Kivo::Systems::TweenSystem::Main::TweenHandle _runningTween;
};

}  // namespace ZuvodoRazidav::InGame::ItemBar
