/*
 * Fills a scrolling strip with one card for each item kind that still has something to find, and
 * keeps the found-of-total counter beside it. Initialize derives both from the active session's
 * level and the save record; afterwards OnItemCollected moves the counter and the card's count
 * together, and removes a card that has run out. Scrolling, sliding the bar and rearranging cards
 * are tweens that write positions over time, so each start first deals with the one before it.
 * Dispose ends a play and clears the cards, and it has to come before another Initialize, which
 * resets the counters but does not remove old cards.
 */
#include "game/ingame/itembar/ItemBar.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ingame/itembar/ItemBarConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ui/common/EdgeFadeSprite.h"
#include "game/ui/common/SoftMask.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/YieldAwaiter.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::InGame::ItemBar {

namespace {

using Kivo::Core::Logging::KivoAssert;
using Kivo::Core::Utilities::AsyncUtilities;
using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Tweens::Tween01;

// The unchecked cast relies on the object having been created as a UI object, as the template root
// and the results of Child are.
Platform::RectTransform* RectOf(Platform::GameObject& object) {
    return static_cast<Platform::RectTransform*>(object.GetTransform());
}

// Passing false keeps the child's local values instead of its world placement, so Place starts
// from a layout relative to the parent.
Platform::GameObject* Child(Platform::GameObject& parent, const char* name) {
    Platform::GameObject* child = Platform::GameObject::CreateUI(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return child;
}

// Position and size are read relative to the anchors and pivot, so those are set first. On an axis
// where the anchors differ, the size is added to the parent's extent instead of being absolute.
void Place(Platform::RectTransform& rect, Platform::Vector2 anchorMin, Platform::Vector2 anchorMax,
           Platform::Vector2 pivot, Platform::Vector2 position, Platform::Vector2 size) {
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

void BuildBar(Platform::GameObject& root) {
    // Anchors from 0 to 1 in x with size 0 span the parent's full width; the equal y anchors make
    // 220 the real height, standing on the bottom edge.
    Place(*RectOf(root), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 220});
    auto* bar = root.AddComponent<ItemBar>();
    bar->ItemSpacing_ = 20;
    bar->PaddingLeft_ = 30;
    bar->PaddingRight_ = 30;
    bar->ItemCardTemplate_ = Platform::PrefabLibrary::Find(ItemCard::TemplateName);
    Platform::GameObject* viewport = Child(root, "Viewport");
    Place(*RectOf(*viewport), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The mask's image only shapes the fade: it draws nothing itself and catches no pointer.
    auto* stripMask = viewport->AddComponent<Platform::UI::Image>();
    stripMask->SetSprite(ZuvodoRazidav::UI::Common::EdgeFadeSprite::Horizontal());
    stripMask->SetColor({1, 1, 1, 0});
    stripMask->SetRaycastTarget(false);
    viewport->AddComponent<ZuvodoRazidav::UI::Common::SoftMask>();
    Platform::GameObject* content = Child(*viewport, "Content");
    // Anchor and pivot lie on the viewport's left edge, so the strip extends to the right as its
    // width grows from 0. CalculateNormalizedPositionForCard counts on card positions running from
    // that edge.
    Place(*RectOf(*content), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 200});
    bar->Content_ = RectOf(*content);
    auto* scroll = root.AddComponent<Platform::UI::ScrollRect>();
    scroll->SetViewport(RectOf(*viewport));
    scroll->SetContent(RectOf(*content));
    bar->ScrollRect_ = scroll;
    // The found-of-total counter, dark on a light plate: readable over any level's picture.
    Platform::GameObject* plate = Child(root, "CounterPlate");
    // The top anchor with a bottom pivot puts the plate above the bar, 8 units clear of its upper
    // edge.
    Place(*RectOf(*plate), {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 8}, {180, 64});
    auto* plateImage = plate->AddComponent<Platform::UI::Image>();
    plateImage->SetColor({1, 1, 1, 0.88f});
    plateImage->SetRaycastTarget(false);
    // Created after the plate, and as its sibling, so the text is drawn on top of it.
    Platform::GameObject* counter = Child(root, "Counter");
    Place(*RectOf(*counter), {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 10}, {300, 60});
    auto* text = counter->AddComponent<Platform::UI::Text>();
    text->SetFont(&Platform::Font::Default());
    text->SetFontSize(44);
    text->SetFontStyle(Platform::FontStyle::Bold);
    text->SetAlignment(Platform::TextAnchor::MiddleCenter);
    text->SetColor({0.1f, 0.14f, 0.28f, 1});
    text->SetRaycastTarget(false);
    auto* composite = counter->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    composite->OnValidate();
    bar->CollectableCountText_ = composite;
    Platform::GameObject* icon = Child(root, "ToggleIcon");
    Place(*RectOf(*icon), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-60, 40}, {60, 60});
    icon->AddComponent<Platform::UI::Image>();
    bar->ItemBarToggleIconTransform_ = icon->GetTransform();
}

// How many of the kind's placements have their id among the texts.
int CountOfKind(const Data::LevelData& level, const std::shared_ptr<Data::ItemData>& kind,
                const std::vector<std::string>& ids) {
    // Without ids there is nothing to match, which spares a fresh save the walk over the level.
    if (ids.empty()) return 0;
    int count = 0;
    // Walks the level's placements and not the id list. An id listed twice therefore counts once,
    // and an id that the level does not contain counts nothing.
    for (const Data::LevelItemData& item : level.Items())
        if (item.GetItemData() == kind && std::find(ids.begin(), ids.end(), item.Id().ToString()) != ids.end()) ++count;
    return count;
}

}  // namespace

// The card template is registered first because BuildBar looks it up by name.
void ItemBar::RegisterTemplate() {
    ItemCard::RegisterTemplate();
    Platform::PrefabLibrary::Register(std::string(TemplateName), BuildBar, Platform::Prefab::Root::UI);
}

// Null when the bar's transform is not a rectangle; callers check for that.
Platform::RectTransform* ItemBar::OwnRect() const { return dynamic_cast<Platform::RectTransform*>(GetTransform()); }

// The bar has to stand at its open position when this is called, because that position is recorded
// as the visible one.
void ItemBar::Initialize(LevelSaveRecord& record) {
    // Ends waits left over from an earlier play, which hold the old token.
    AsyncUtilities::CancelDisposeNew(_lifetimeTokenSource);
    _totalCollectables = 0;
    _collectedCount = 0;
    const std::shared_ptr<PersistentData::LevelSaveDataV2> saved = record.Value();
    const Session::GameSession* session = Session::GameSessionAdmin::ActiveGameSession();
    const std::shared_ptr<Data::LevelData> level = session ? session->LevelData() : nullptr;
    if (level)
        for (const auto& [kind, count] : level->GetItemDataCounts()) {
            const KindCounts counts = CountsOf(kind, saved.get());
            // Removed placements leave the total, found ones stay in it. With 5 placed, 1 removed
            // and 2 found, the total grows by 4, the found count by 2, and the card shows 2.
            const int remaining = count - counts.removed;
            // A kind that fails the check is left out altogether: it adds neither to the counter
            // nor a card.
            if (KivoAssert::IsTrue(
                    remaining >= 0,
                    fmt::format("Adjusted count for item '{0}' is negative. Original count: {1}, Removed count: {2}",
                                kind->Name(), count, counts.removed))
                    .IsFailed())
                continue;
            _totalCollectables += remaining;
            _collectedCount += counts.found;
            // A kind that is completely found still counts in both numbers but gets no card.
            if (remaining - counts.found >= 1) AddCard(kind, remaining - counts.found);
        }
    _layoutController =
        std::make_unique<ItemBarLayoutController>(Content_.GetOrNull(), ItemSpacing_, PaddingLeft_, PaddingRight_);
    // Comes after the cards are created, since it lays out the content's children, and before the
    // scroll position is set, since that position is relative to the arranged width.
    _layoutController->ArrangeContent();
    UpdateCollectableCountText();
    if (ScrollRect_) ScrollRect_->SetHorizontalNormalizedPosition(0);
    _particlePool = Kivo::Core::Tools::ParticlePool();
    // ToggleVisibility slides between this height and the configured closed one.
    if (Platform::RectTransform* rect = OwnRect()) _visibleYPosition = rect->AnchoredPosition().y;
    _hiddenYPosition = ItemBarConfig::Current().ItemBarClosedYPosition();
    _isHidden = false;
}

// Without a save record nothing counts as removed or found, so each kind starts with its full
// count.
ItemBar::KindCounts ItemBar::CountsOf(const std::shared_ptr<Data::ItemData>& kind,
                                      const PersistentData::LevelSaveDataV2* record) const {
    const Session::GameSession* session = Session::GameSessionAdmin::ActiveGameSession();
    if (!record || !session || !session->LevelData()) return {};
    const Data::LevelData& level = *session->LevelData();
    return {CountOfKind(level, kind, record->RemovedItemIds), CountOfKind(level, kind, record->CollectedLevelItemIds)};
}

// Expects a kind that has no card yet: the map holds one card per kind, and a second would replace
// the first there while both stayed in the strip.
void ItemBar::AddCard(const std::shared_ptr<Data::ItemData>& kind, int count) {
    ItemCard* card = Platform::InstantiateComponent<ItemCard>(ItemCardTemplate_.get(), Content_.GetOrNull());
    card->Initialize(kind->Sprite().get(), count, kind);
    card->OnClicked.Add(this, &ItemBar::OnCardClicked);
    _itemCards[kind] = card;
}

void ItemBar::UpdateCollectableCountText() {
    // The pattern is checked when it runs, not at compile time. It may use two arguments, found
    // and total in that order; asking for a third throws.
    if (CollectableCountText_)
        CollectableCountText_->SetText(fmt::format(fmt::runtime(CountTextFormat), _collectedCount, _totalCollectables));
}

// Null both for a kind without an entry and for a card whose object is gone. A kind whose last
// item was collected has no entry any more.
ItemCard* ItemBar::GetCardForItem(const std::shared_ptr<Data::ItemData>& itemData) const {
    const auto found = _itemCards.find(itemData);
    return found == _itemCards.end() ? nullptr : found->second.GetOrNull();
}

// Scroll position from 0 to 1 that brings the card's centre to the middle of the viewport. With
// content 1000, viewport 400 and a card 100 wide at x 500, the centre is 550 and the result (550 -
// 200) / 600, about 0.58. A card at x 30 would give a negative value and is clamped to 0, so the
// strip never scrolls past its ends.
float ItemBar::CalculateNormalizedPositionForCard(const ItemCard& card) const {
    const Platform::RectTransform* content = Content_.GetOrNull();
    const Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull();
    const Platform::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    const Platform::RectTransform* rect = card.RectTransform();
    if (!content || !viewport || !rect) return 0;
    const float contentWidth = content->GetRect().width;
    const float viewportWidth = viewport->GetRect().width;
    // Content that fits needs no scrolling, and returning here also keeps the divisor below
    // positive.
    if (contentWidth <= viewportWidth) return 0;
    const float centre = rect->AnchoredPosition().x + rect->GetRect().width / 2;
    return std::clamp((centre - viewportWidth / 2) / (contentWidth - viewportWidth), 0.0f, 1.0f);
}

void ItemBar::ScrollToItem(const std::shared_ptr<Data::ItemData>& itemData) {
    ItemCard* card = GetCardForItem(itemData);
    if (KivoAssert::IsTrue(card != nullptr,
                           "No ItemCard found for ItemData: " + (itemData ? itemData->Name() : std::string("null")))
            .IsFailed())
        return;
    // Cancels the previous scroll, as two running tweens would both write the same position.
    AsyncUtilities::CancelDisposeNew(_scrollAnimationTokenSource);
    Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull();
    if (!scroll) return;
    const float from = scroll->HorizontalNormalizedPosition();
    // The destination is worked out once; cards that are rearranged during the scroll do not
    // change it.
    const float to = CalculateNormalizedPositionForCard(*card);
    // Captures the scroll view's Ref and plain numbers, not the bar, so a step that comes after
    // the view is gone does nothing. The clamp keeps an overshooting curve between the two ends.
    Tween01 tween(ItemBarConfig::Current().ItemBarScrollTweenSettings(), [scrollRef = ScrollRect_, from, to](float t) {
        if (Platform::UI::ScrollRect* target = scrollRef.GetOrNull())
            target->SetHorizontalNormalizedPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    });
    TweenAdmin::AddTween(tween).AddCancellationToken(_scrollAnimationTokenSource->Token()).Forget();
}

void ItemBar::OnItemCollected(const std::shared_ptr<Data::ItemData>& itemData) { CollectItem(itemData).Forget(); }

// The kind is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first suspension.
Platform::Task<> ItemBar::CollectItem(std::shared_ptr<Data::ItemData> itemData) {
    ItemCard* card = GetCardForItem(itemData);
    // Without a card the counter stays as it is too, so a repeated report for a finished kind
    // changes nothing.
    if (!card) co_return;
    // Copied before the first suspension, because Dispose, OnDestroy and Initialize replace the
    // source. The wait further down thus still belongs to the play in which the item was
    // collected.
    const Platform::CancellationToken lifetime = AsyncUtilities::SafeToken(_lifetimeTokenSource);
    // Counted before the animations, so the number is right at once even if they are cut short.
    ++_collectedCount;
    UpdateCollectableCountText();
    const ItemBarConfig& config = ItemBarConfig::Current();
    // A false result means that the kind has items left: the card stays and just reacts.
    if (!card->DecrementCount()) {
        card->CollectAnimation(config.ItemCardCollectTweenSettings());
        PlayCollectParticle(*card);
        co_return;
    }
    // Selection and map entry are dropped before the removal animation is awaited. Otherwise a
    // lookup during it would still return the leaving card, and the strip could be arranged around
    // it.
    if (_selectedCard.GetOrNull() == card) _selectedCard = nullptr;
    _itemCards.erase(itemData);
    co_await card->DestroyAnimated(config.ItemCardRemovalTweenSettings());
    // The removed card's object goes at the end of this frame; the gap closes after that.
    co_await Platform::NextFrame(lifetime);
    // The selection is read again here because the player may have tapped another card during the
    // waits.
    if (_layoutController)
        co_await _layoutController->ArrangeContentAnimated(config.ItemCardRearrangeTweenSettings(),
                                                           _selectedCard.GetOrNull(), false);
}

void ItemBar::PlayCollectParticle(const ItemCard& card) {
    const auto& particle = ItemBarConfig::Current().ItemCardCollectParticle();
    if (!particle) return;
    const Kivo::Core::Tools::ParticlePool::ParticleInstance instance = _particlePool.Get(particle);
    Platform::GameObject* root = instance.Root();
    if (!root) return;
    // Moved under the canvas with its world placement kept, then set on the card's image. Without
    // a canvas it stays under its current parent.
    if (Platform::UI::Canvas* canvas = Kivo::Systems::UISystem::UIAdmin::Canvas())
        root->GetTransform()->SetParent(canvas->GetTransform(), true);
    if (const Platform::RectTransform* image = card.ItemImageRectTransform())
        root->GetTransform()->SetPosition(image->Position());
    // Activated last, so the effect does not show at the place where the pooled object was before.
    root->SetActive(true);
}

// Keeps at most one card selected. A tap on the selected card clears the selection, and a tap on
// another card first unselects the old one.
void ItemBar::OnCardClicked(ItemCard* card) {
    const auto& settings = ItemBarConfig::Current().ItemCardRearrangeTweenSettings();
    if (!_layoutController) return;
    if (_selectedCard.GetOrNull() == card) {
        card->Unselect();
        _selectedCard = nullptr;
        _layoutController->ArrangeContentAnimated(settings, nullptr, false).Forget();
        return;
    }
    if (ItemCard* previous = _selectedCard.GetOrNull()) previous->Unselect();
    _selectedCard = card;
    card->Select();
    _layoutController->ArrangeContentAnimated(settings, card, true).Forget();
}

void ItemBar::ToggleVisibility(std::function<void()> completion) {
    // A call during a slide is dropped together with its completion, which is then never called.
    if (_isToggling) return;
    _toggleTweenHandle.Cancel();
    _isToggling = true;
    const bool hide = !_isHidden;
    // The icon flips as the slide starts: y scale -1 for hiding, 1 for showing. The other two axes
    // keep their scale.
    if (Platform::Transform* icon = ItemBarToggleIconTransform_.GetOrNull()) {
        const Platform::Vector3 scale = icon->LocalScale();
        icon->SetLocalScale({scale.x, hide ? -1.0f : 1.0f, scale.z});
    }
    Platform::RectTransform* rect = OwnRect();
    // Starts from the bar's current height, so a slide that follows an interrupted one continues
    // without a jump.
    const float from = rect ? rect->AnchoredPosition().y : 0;
    const float to = hide ? _hiddenYPosition : _visibleYPosition;
    Tween01 tween(ItemBarConfig::Current().ItemBarToggleTweenSettings(), [rectRef =
                                                                              Platform::Ref<Platform::RectTransform>(
                                                                                  rect),
                                                                          from, to](float t) {
        if (Platform::RectTransform* target = rectRef.GetOrNull())
            target->SetAnchoredPosition({target->AnchoredPosition().x, from + (to - from) * std::clamp(t, 0.0f, 1.0f)});
    });
    _toggleTweenHandle = TweenAdmin::AddTween(tween);
    // Both flags are updated before the completion is called, so the completion may itself call
    // ToggleVisibility.
    _toggleTweenHandle.AddOnComplete([this, hide, completion = std::move(completion)] {
        _isToggling = false;
        _isHidden = hide;
        if (completion) completion();
    });
}

// The absolute value makes the result independent of which position is higher: 0 and -260 give
// 260. Both are set by Initialize.
float ItemBar::GetToggleHeightDelta() const { return std::abs(_visibleYPosition - _hiddenYPosition); }

// Covers the raycasters that exist below the bar at this moment, inactive objects included; one
// added later keeps its own state.
void ItemBar::SetInteractable(bool interactable) {
    std::vector<Platform::UI::BaseRaycaster*> raycasters;
    GetGameObject()->GetComponentsInChildren(true, raycasters);
    for (Platform::UI::BaseRaycaster* raycaster : raycasters) raycaster->SetEnabled(interactable);
}

void ItemBar::Dispose() {
    AsyncUtilities::CancelDisposeNull(_scrollAnimationTokenSource);
    _toggleTweenHandle.Cancel();
    // Reset by hand because the cancelled slide's completion, which normally does it, is not
    // relied on. Left true, it would make ToggleVisibility ignore all further calls.
    _isToggling = false;
    AsyncUtilities::CancelDisposeNull(_lifetimeTokenSource);
    // Going from the last child to the first keeps the remaining indices valid, whether a child
    // leaves the list at once or at the end of the frame.
    if (Platform::RectTransform* content = Content_.GetOrNull())
        for (int i = content->ChildCount() - 1; i >= 0; --i) Platform::Destroy(content->GetChild(i)->GetGameObject());
    // Cleared along with the objects, since Initialize adds to this map without emptying it.
    _itemCards.clear();
    _selectedCard = nullptr;
    _particlePool.Dispose();
    if (_layoutController) _layoutController->Dispose();
}

void ItemBar::OnDestroy() {
    // The slide's completion reaches into the bar.
    _toggleTweenHandle.Cancel();
    // Stops the scroll and the wait inside CollectItem, so that neither carries on for a bar that
    // is gone.
    AsyncUtilities::CancelDisposeNull(_scrollAnimationTokenSource);
    AsyncUtilities::CancelDisposeNull(_lifetimeTokenSource);
    if (_layoutController) _layoutController->Dispose();
}

}  // namespace ZuvodoRazidav::InGame::ItemBar
