#pragma once
// The picture of a running hint: the screen darkens but for a pulsing transparent circle on the
// hinted item and, while the item bar shows a card for it, a second circle over the card that
// follows the card as the bar scrolls. Drawn through the screen-space circle mask (hole 0 on the
// item, hole 1 on the card; the darkening as the mask's background alpha). Show and Hide return at
// once and are ignored while the view already is in that state; their animations run as tasks
// bound to the view's cancellation sources, which its destruction cancels. Main thread.

#include <optional>
#include <string_view>

#include "game/ui/common/ScreenSpaceCircleMaskController.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/Task.h"


namespace ZuvodoRazidav::InGame::Item {
class ItemInstance;
}

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

class HintView : public Platform::Component {
public:
    static constexpr std::string_view TemplateName = "HintView";
    static constexpr int ITEM_CIRCLE_INDEX = 0;
    static constexpr int ITEM_BAR_CIRCLE_INDEX = 1;

    using CircleState = UI::Common::ScreenSpaceCircleMaskController::CircleState;
    // show, max, base and hide radii of the item circle, in pixels.
    struct ItemRadii {
        float show = 0;
        float max = 0;
        float base = 0;
        float hide = 0;
    };

    // The shipped view: a full-screen dim at 70 % black drawn with the circle-mask material.
    static void RegisterTemplate();

    Platform::Ref<Common::ScreenSpaceCircleMaskController> CircleMaskController_;
    Kivo::Systems::TweenSystem::TweenSettings ShowTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.3f);
    Kivo::Systems::TweenSystem::TweenSettings ShowRadiusTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.4f);
    Kivo::Systems::TweenSystem::TweenSettings LoopTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.6f);
    Kivo::Systems::TweenSystem::TweenSettings HideTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.25f);
    Kivo::Systems::TweenSystem::TweenSettings HideRadiusTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.25f);
    float ItemRadiusPadding_ = 20;
    float ItemShowMultiplier_ = 2;
    float ItemHideMultiplier_ = 2;
    float ItemMaxMultiplier_ = 1.2f;
    float ItemMinRadius_ = 50;
    float ItemMaxRadius_ = 300;
    float ItemBarRadius_ = 100;

    // The card position is not used: the card is found from the visible gameplay screen.
    void Show(const InGame::Item::ItemInstance& itemInstance, Platform::Vector3 itemCardPosition);
    void Hide();
    bool IsVisible() const { return _isVisible; }

    // From the item's sprite bounds as the level camera sees them.
    ItemRadii CalculateItemMaskRadii(const InGame::Item::ItemInstance& itemInstance) const;
    const std::optional<CircleState>& ItemCircleState() const { return _itemCircleState; }
    const std::optional<CircleState>& ItemBarCircleState() const { return _itemBarCircleState; }

protected:
    void OnDestroy() override;

private:
    Platform::Task<> AnimateCircleShow(int index, float maxRadius, float baseRadius, Platform::CancellationToken token);
    Platform::Task<> UpdateItemBarCirclePosition(Platform::Ref<Platform::RectTransform> cardImage,
                                                 Platform::CancellationToken token);
    Platform::Task<> AnimateVisibility(float targetAlpha, bool resetAlpha, Platform::CancellationToken token);
    Platform::Task<> AnimateItemCircleHide(Platform::CancellationToken token);
    // A radius tween of the item circle, bound to the token.
    Kivo::Systems::TweenSystem::Main::TweenHandle TweenItemRadius(float from, float to,
                                                                  const Kivo::Systems::TweenSystem::TweenSettings& settings,
                                                                  const Platform::CancellationToken& token);

    // The mask's calls, in one place.
    void SetCircle(int index, Platform::Vector2 position, float radius);
    void DisableCircle(int index);
    void SetBackgroundAlpha(float alpha);
    float GetBackgroundAlpha() const;

    std::optional<Platform::CancellationTokenSource> _animationCts;
    std::optional<Platform::CancellationTokenSource> _itemCircleCts;
    std::optional<Platform::CancellationTokenSource> _itemBarCircleCts;
    std::optional<CircleState> _itemCircleState;
    std::optional<CircleState> _itemBarCircleState;
    bool _isVisible = false;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
