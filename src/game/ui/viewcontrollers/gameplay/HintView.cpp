/*
 * Darkens the screen around a hinted item by driving two numbered holes and a background alpha in
 * a circle-mask shader. Show measures the item in screen pixels, fills the circle states and
 * starts up to three tasks: the item circle's pulse, the card circle's tracking and the dim's fade
 * in. Hide cancels the first two and runs the closing tweens. The tasks share the two optional
 * circle states, so a state has to be filled before its task starts, and an emptied state makes
 * its task stop. Three cancellation sources decide which tasks may still write to the mask.
 */
#include "game/ui/viewcontrollers/gameplay/HintView.h"

#include <algorithm>

#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/itembar/ItemCard.h"
#include "game/main/Game.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "platform/render/CircleMaskShader.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/YieldAwaiter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

namespace {

using Kivo::Core::Utilities::AsyncUtilities;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions;
using Kivo::Systems::UISystem::UIAdmin;

constexpr int SortingOrderAboveScreens = 100;

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// Without a camera the world x and y pass through unchanged as if they were pixels, so callers
// always get a point and need no failure case.
Platform::Vector2 LevelScreenPoint(const Platform::Vector3& world) {
    const Platform::Camera* camera = Main::Game::Camera();
    if (!camera) return {world.x, world.y};
    const Platform::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// A UI element's place in screen pixels, through the main canvas's camera (none: overlay).
Platform::Vector2 UiScreenPoint(const Platform::RectTransform& rect) {
    const Platform::UI::Canvas* canvas = UIAdmin::Canvas();
    return Platform::UI::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, rect.Position());
}

// Anchors at 0 and 1 with a zero size delta stretch the root over its whole parent, whatever the
// resolution. The view component is added before the mask controller, and its reference is filled
// in last.
void BuildView(Platform::GameObject& root) {
    auto* rect = static_cast<Platform::RectTransform*>(root.GetTransform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    // Its own canvas above the screens of the stack: the dim covers the item bar too.
    auto* canvas = root.AddComponent<Platform::UI::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerID(UIAdmin::DefaultSortingLayer());
    canvas->SetSortingOrder(SortingOrderAboveScreens);
    auto* view = root.AddComponent<HintView>();
    auto* dim = root.AddComponent<Platform::UI::Image>();
    // The dim covers the whole screen, so as a raycast target it would catch the presses meant for
    // what lies beneath it.
    dim->SetRaycastTarget(false);
    Platform::Material material{std::string(Platform::CircleMaskShader::Name)};
    material.SetColor(Platform::CircleMaskShader::BackgroundColor, {0, 0, 0, 0.7f});
    dim->SetMaterial(material);
    view->CircleMaskController_ = root.AddComponent<Common::ScreenSpaceCircleMaskController>();
}

}  // namespace

void HintView::RegisterTemplate() {
    Platform::PrefabLibrary::Register(std::string(TemplateName), BuildView, Platform::Prefab::Root::UI);
}

// ---- the mask

void HintView::SetCircle(int index, Platform::Vector2 position, float radius) {
    // With the controller gone the call is dropped, so a running tween needs no check of its own
    // before it draws.
    if (Common::ScreenSpaceCircleMaskController* mask = CircleMaskController_.GetOrNull()) mask->SetCircle(index, position, radius);
}

void HintView::DisableCircle(int index) {
    if (Common::ScreenSpaceCircleMaskController* mask = CircleMaskController_.GetOrNull()) mask->DisableCircle(index);
}

void HintView::SetBackgroundAlpha(float alpha) {
    if (Common::ScreenSpaceCircleMaskController* mask = CircleMaskController_.GetOrNull()) mask->SetBackgroundAlpha(alpha);
}

float HintView::GetBackgroundAlpha() const {
    const Common::ScreenSpaceCircleMaskController* mask = CircleMaskController_.GetOrNull();
    return mask ? mask->GetBackgroundAlpha() : 0;
}

// ---- show and hide

HintView::ItemRadii HintView::CalculateItemMaskRadii(const InGame::Item::ItemInstance& itemInstance) const {
    // The larger projected side sets the size, and only the base radius is clamped; the other
    // three are multiples of it. With the default settings a sprite seen as 120 by 80 pixels gives
    // base 20 + 60 = 80, show 160, max 96 and hide 160. Without a scene object or renderer the
    // size is 0, and the base of 20 is raised to the minimum of 50. The values are returned in the
    // field order of ItemRadii.
    const Platform::GameObject* object = itemInstance.SceneObject();
    const Platform::SpriteRenderer* renderer = object ? object->GetComponentInChildren<Platform::SpriteRenderer>(true) : nullptr;
    float size = 0;
    if (renderer) {
        const Platform::Bounds bounds = renderer->GetBounds();
        const Platform::Vector2 min = LevelScreenPoint(bounds.Min());
        const Platform::Vector2 max = LevelScreenPoint(bounds.Max());
        size = std::max(std::abs(max.x - min.x), std::abs(max.y - min.y));
    }
    const float base = std::clamp(ItemRadiusPadding_ + 0.5f * size, ItemMinRadius_, ItemMaxRadius_);
    return {ItemShowMultiplier_ * base, ItemMaxMultiplier_ * base, base, ItemHideMultiplier_ * base};
}

void HintView::Show(const InGame::Item::ItemInstance& itemInstance, Platform::Vector3 /*itemCardPosition*/) {
    // A second Show, even for another item, changes nothing until Hide has run.
    if (_isVisible) return;
    // 1 to 4
    _isVisible = true;
    // Renewing the animation source also ends a Hide that is still playing. Its tasks then leave
    // without clearing the item circle, so they cannot wipe the state filled below.
    AsyncUtilities::CancelDisposeNew(_animationCts);
    AsyncUtilities::CancelDisposeNew(_itemCircleCts);
    AsyncUtilities::CancelDisposeNew(_itemBarCircleCts);
    const Platform::GameObject* object = itemInstance.SceneObject();
    const Platform::Vector2 itemPoint = object ? LevelScreenPoint(object->GetTransform()->Position()) : Platform::Vector2{0, 0};
    SetBackgroundAlpha(0);
    const ItemRadii radii = CalculateItemMaskRadii(itemInstance);
    // Filled before the animation starts, because AnimateCircleShow leaves at once on an empty
    // state. The position is taken once here; the pulse changes only the radius.
    _itemCircleState = CircleState{itemPoint, radii.show, radii.show, radii.hide, true};
    // 5
    AnimateCircleShow(ITEM_CIRCLE_INDEX, radii.max, radii.base, AsyncUtilities::SafeToken(_itemCircleCts)).Forget();
    // 6
    const GameplayViewController* gameplay = UIAdmin::GetVisible<GameplayViewController>();
    // The second circle needs a visible gameplay screen, a bar that is not hidden and a card for
    // the item. If one of these is lacking, the hint shows the item circle alone.
    const InGame::ItemBar::ItemBar* bar = gameplay ? gameplay->ItemBar() : nullptr;
    const InGame::ItemBar::ItemCard* card = bar && !bar->IsHidden() ? bar->GetCardForItem(itemInstance.ItemData()) : nullptr;
    if (Platform::RectTransform* image = card ? card->ItemImageRectTransform() : nullptr) {
        _itemBarCircleState = CircleState{UiScreenPoint(*image), ItemBarRadius_, 0, 0, true};
        UpdateItemBarCirclePosition(image, AsyncUtilities::SafeToken(_itemBarCircleCts)).Forget();
    }
    // 7
    AnimateVisibility(1, true, AsyncUtilities::SafeToken(_animationCts)).Forget();
}

void HintView::Hide() {
    if (!_isVisible) return;
    _isVisible = false;
    // This source is renewed rather than dropped because the closing tweens need a live token. The
    // pulse's source is cancelled before the closing tween starts; otherwise both would write the
    // item circle's radius.
    AsyncUtilities::CancelDisposeNew(_animationCts);
    AsyncUtilities::CancelDisposeNull(_itemCircleCts);
    AsyncUtilities::CancelDisposeNull(_itemBarCircleCts);
    // The card circle goes at once, while the item circle stays until its closing tween ends. With
    // the default multipliers that tween widens the hole, for a base of 80 up to 160, as the dim
    // fades.
    DisableCircle(ITEM_BAR_CIRCLE_INDEX);
    _itemBarCircleState.reset();
    const Platform::CancellationToken token = AsyncUtilities::SafeToken(_animationCts);
    AnimateVisibility(0, false, token).Forget();
    AnimateItemCircleHide(token).Forget();
}

void HintView::OnDestroy() {
    // The tween callbacks hold a plain pointer to this view, so their tokens have to be cancelled
    // before it goes.
    AsyncUtilities::CancelDisposeNull(_animationCts);
    AsyncUtilities::CancelDisposeNull(_itemCircleCts);
    AsyncUtilities::CancelDisposeNull(_itemBarCircleCts);
}

// ---- animations

Kivo::Systems::TweenSystem::Main::TweenHandle HintView::TweenItemRadius(float from, float to, const TweenSettings& settings,
                                                                  const Platform::CancellationToken& token) {
    // The tween runs a plain 0 to 1 value and the callback maps it to the radius: from 160 to 80,
    // a value of 0.25 gives 140. Clamping keeps an overshooting curve within the two ends. The
    // radius is stored in the state so that Hide can go on from where the pulse stood.
    return Tween01ValueExtensions::Tween01Value(0, settings, [this, from, to](float t, const int&) {
               if (!_itemCircleState) return;
               _itemCircleState->CurrentRadius = from + (to - from) * Clamp01(t);
               SetCircle(ITEM_CIRCLE_INDEX, _itemCircleState->Position, _itemCircleState->CurrentRadius);
           }).AddCancellationToken(token);
}

// A cancelled tween ends the animation where it stands.
Platform::Task<> HintView::AnimateCircleShow(int index, float maxRadius, float baseRadius, Platform::CancellationToken token) {
    if (!_itemCircleState) co_return;
    SetCircle(index, _itemCircleState->Position, _itemCircleState->ShowRadius);
    try {
        // Closes in from the show radius to the base, then swings between base and max until the
        // token is cancelled. For a base of 80 that is 160 to 80, then 80 to 96 and back.
        co_await TweenItemRadius(_itemCircleState->ShowRadius, baseRadius, ShowRadiusTweenSettings_, token);
        while (!token.IsCancellationRequested()) {
            co_await TweenItemRadius(baseRadius, maxRadius, LoopTweenSettings_, token);
            co_await TweenItemRadius(maxRadius, baseRadius, LoopTweenSettings_, token);
        }
    } catch (const Platform::OperationCanceledException&) {
    }
}

Platform::Task<> HintView::UpdateItemBarCirclePosition(Platform::Ref<Platform::RectTransform> cardImage,
                                                       Platform::CancellationToken token) {
    if (!_itemBarCircleState) co_return;
    SetCircle(ITEM_BAR_CIRCLE_INDEX, _itemBarCircleState->Position, _itemBarCircleState->CurrentRadius);
    try {
        while (!token.IsCancellationRequested() && _itemBarCircleState && _itemBarCircleState->Active) {
            co_await Platform::NextFrame(token);
            // Both are looked up again after the wait: the card may have been destroyed during the
            // frame, and Hide may have emptied the state.
            const Platform::RectTransform* image = cardImage.GetOrNull();
            if (!image || !_itemBarCircleState) co_return;
            _itemBarCircleState->Position = UiScreenPoint(*image);
            SetCircle(ITEM_BAR_CIRCLE_INDEX, _itemBarCircleState->Position, _itemBarCircleState->CurrentRadius);
        }
    } catch (const Platform::OperationCanceledException&) {
    }
}

Platform::Task<> HintView::AnimateVisibility(float targetAlpha, bool resetAlpha, Platform::CancellationToken token) {
    // Hide passes resetAlpha as false and so starts from the alpha reached so far. Interrupted at
    // 0.4, the fade runs from 0.4 to 0 without a jump to full darkness.
    const float start = resetAlpha ? (targetAlpha > 0 ? 0.0f : 1.0f) : GetBackgroundAlpha();
    const TweenSettings& settings = targetAlpha > 0 ? ShowTweenSettings_ : HideTweenSettings_;
    try {
        co_await Tween01ValueExtensions::Tween01Value(0, settings, [this, start, targetAlpha](float t, const int&) {
            SetBackgroundAlpha(start + Clamp01(t) * (targetAlpha - start));
        }).AddCancellationToken(token);
    } catch (const Platform::OperationCanceledException&) {
    }
}

Platform::Task<> HintView::AnimateItemCircleHide(Platform::CancellationToken token) {
    if (_itemCircleState && _itemCircleState->Active) {
        try {
            co_await TweenItemRadius(_itemCircleState->CurrentRadius, _itemCircleState->HideRadius, HideRadiusTweenSettings_,
                                     token);
        } catch (const Platform::OperationCanceledException&) {
            // A cancelled closing must not fall through to the clean-up below: by then a new Show
            // may own the circle and its state.
            co_return;
        }
    }
    DisableCircle(ITEM_CIRCLE_INDEX);
    _itemCircleState.reset();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
