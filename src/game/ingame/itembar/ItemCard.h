#pragma once
// One card of the item bar: an item kind's picture, how many of it are still to find, a tick for
// a finished kind and a background tinted while the card is selected. Clicking its button raises
// OnClicked; the bar decides what selection means.
//
// The card's own animations each keep a cancellation source and a new run cancels the previous
// one: selection scaling (with the background fade), the collect reaction and the removal. All
// three are cancelled when the card's object is destroyed. Timings come from the game's
// ItemBarConfig. Main thread.

#include <memory>
#include <optional>
#include <string_view>

#include "game/ingame/data/ItemData.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "kivo/systems/uisystem/components/RectRaycaster.h"
#include "platform/math/Vector3.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::InGame::ItemBar {

class ItemCard : public Platform::Component {
public:
    using MultiPropertyTweenSettings = Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings;

    // The template the game registers: a 200 × 200 card with its button, raycaster, canvas group,
    // background, content, image, count text and tick.
    static constexpr std::string_view TemplateName = "InGame/ItemCard";
    static void RegisterTemplate();

    Platform::Ref<Platform::UI::Image> ItemImage_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> ItemCountText_;
    Platform::Ref<Platform::GameObject> CheckIcon_;
    Platform::Ref<Platform::UI::Image> Background_;
    Platform::Ref<Platform::Transform> ContentTransform_;
    float ImageSizeMaxValue_ = 150;

    // Raised with the card when its button is clicked.
    Platform::Event<ItemCard*> OnClicked;

    void Initialize(const Platform::Sprite* icon, int count, std::shared_ptr<Data::ItemData> itemData);
    // One fewer to find; true once none is left.
    bool DecrementCount();
    void CollectAnimation(const MultiPropertyTweenSettings& settings);
    // Hides the count, shows the tick, plays the objective sound, animates the card away and
    // destroys its object. Ends cancelled when a newer removal or the card's destruction cancels it.
    Platform::Task<> DestroyAnimated(MultiPropertyTweenSettings settings);
    void Select();
    void Unselect();
    // The world position of the animated content; zero without one.
    Platform::Vector3 GetWorldPosition() const;

    Platform::RectTransform* RectTransform() const { return _rectTransform.GetOrNull(); }
    Platform::RectTransform* ItemImageRectTransform() const;
    const std::shared_ptr<Data::ItemData>& ItemData() const { return _itemData; }
    int CurrentCount() const { return _currentCount; }

protected:
    void OnDestroy() override;

private:
    void SetCountText();
    void ReArrangeTheScale();
    void ScaleTo(float scale, const Platform::Color& color);
    void OnButtonClicked() { OnClicked.Invoke(this); }

    Platform::Ref<Platform::RectTransform> _rectTransform;
    Platform::Ref<Platform::UI::CanvasGroup> _canvasGroup;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> _simpleButton;
    Platform::Ref<Kivo::Systems::UISystem::Components::RectRaycaster> _raycaster;
    int _currentCount = 0;
    std::shared_ptr<Data::ItemData> _itemData;
    std::optional<Platform::CancellationTokenSource> _cancellationTokenSource;
    std::optional<Platform::CancellationTokenSource> _destroyAnimationTokenSource;
    std::optional<Platform::CancellationTokenSource> _collectAnimationTokenSource;
};

}  // namespace ZuvodoRazidav::InGame::ItemBar
