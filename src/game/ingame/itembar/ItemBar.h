#pragma once
// The item bar of the gameplay screen: one card per collectible item kind still to find, in the
// order each kind first occurs in the level, with a counter of found over total items. It
// scrolls to a kind's card, counts a landed item into its card (animating it, or removing it
// when the kind is complete and closing the gap one frame later), lets the player select one
// card (it grows, the cards after it make room) and slides out of view or back.
//
// Initialize builds it for the active session from the level's collectible counts less what item
// reduction removed and what the stored record says was found; Dispose tears it down (the
// component stays on the screen for the next session). Animations end with Dispose or the
// component's destruction. Timings come from the game's ItemBarConfig. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "game/ingame/itembar/ItemBarLayoutController.h"
#include "game/ingame/itembar/ItemCard.h"
#include "game/persistentdata/LevelSaveDataV2.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "kivo/core/tools/pool/ParticlePool.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/ScrollRect.h"

namespace ZuvodoRazidav::InGame::ItemBar {

class ItemBar : public Platform::Component {
public:
    using LevelSaveRecord =
        Kivo::Core::Tools::PersistentData::Persistent<std::shared_ptr<PersistentData::LevelSaveDataV2>>;

    // The counter: found, then the tinted total.
    static constexpr std::string_view CountTextFormat = "{0}<color=#495788B4>/{1}</color>";
    // The template the game registers: a 1080 × 220 bar anchored at the bottom with its viewport,
    // content, counter and toggle icon, the card template registered beside it.
    static constexpr std::string_view TemplateName = "InGame/ItemBar";
    static void RegisterTemplate();

    Platform::Ref<Platform::RectTransform> Content_;
    float ItemSpacing_ = 0;
    float PaddingLeft_ = 0;
    float PaddingRight_ = 0;
    std::shared_ptr<const Platform::Prefab> ItemCardTemplate_;
    Platform::Ref<Platform::UI::ScrollRect> ScrollRect_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> CollectableCountText_;
    Platform::Ref<Platform::Transform> ItemBarToggleIconTransform_;

    // Builds the cards for the active session's level; a record without lists counts nothing.
    void Initialize(LevelSaveRecord& record);
    // The live card of the kind; none for a kind without one (never shown, or complete).
    ItemCard* GetCardForItem(const std::shared_ptr<Data::ItemData>& itemData) const;
    void ScrollToItem(const std::shared_ptr<Data::ItemData>& itemData);
    // Counts a landed item: started here, runs on by itself. A kind without a card changes nothing.
    void OnItemCollected(const std::shared_ptr<Data::ItemData>& itemData);
    // Ignored, without calling the completion, while a slide runs.
    void ToggleVisibility(std::function<void()> completion = {});
    float GetToggleHeightDelta() const;
    // Every UI raycaster below the bar.
    void SetInteractable(bool interactable);
    void Dispose();

    ItemCard* SelectedCard() const { return _selectedCard.GetOrNull(); }
    bool IsHidden() const { return _isHidden; }
    int TotalCollectables() const { return _totalCollectables; }
    int CollectedCount() const { return _collectedCount; }

protected:
    void OnDestroy() override;

private:
    struct KindCounts {
        int removed = 0;
        int found = 0;
    };

    KindCounts CountsOf(const std::shared_ptr<Data::ItemData>& kind,
                        const PersistentData::LevelSaveDataV2* record) const;
    void AddCard(const std::shared_ptr<Data::ItemData>& kind, int count);
    void UpdateCollectableCountText();
    float CalculateNormalizedPositionForCard(const ItemCard& card) const;
    Platform::Task<> CollectItem(std::shared_ptr<Data::ItemData> itemData);
    void PlayCollectParticle(const ItemCard& card);
    void OnCardClicked(ItemCard* card);
    Platform::RectTransform* OwnRect() const;

    std::unordered_map<std::shared_ptr<Data::ItemData>, Platform::Ref<ItemCard>> _itemCards;
    std::unique_ptr<ItemBarLayoutController> _layoutController;
    int _totalCollectables = 0;
    int _collectedCount = 0;
    Platform::Ref<ItemCard> _selectedCard;
    Kivo::Core::Tools::ParticlePool _particlePool;
    std::optional<Platform::CancellationTokenSource> _scrollAnimationTokenSource;
    Kivo::Systems::TweenSystem::Main::TweenHandle _toggleTweenHandle;
    bool _isHidden = false;
    bool _isToggling = false;
    float _visibleYPosition = 0;
    float _hiddenYPosition = 0;
    // Ends the collect runs still waiting when the bar is disposed or destroyed.
    std::optional<Platform::CancellationTokenSource> _lifetimeTokenSource;
};

}  // namespace ZuvodoRazidav::InGame::ItemBar
