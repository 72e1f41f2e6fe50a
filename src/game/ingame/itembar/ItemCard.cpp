/*
 * Builds the card template and runs a card's life in the bar: setup, counting down, reactions and
 * removal. Initialize caches the components and sets the count, so it comes before the other calls
 * on a card. Selection scales the root object while the collect and removal animations work on the
 * content below it, so a selected card can react without the two fighting over one scale.
 * Selection and collect animations run on unattended; the removal is a task the caller can await,
 * and it ends by destroying the object.
 */
#include "game/ingame/itembar/ItemCard.h"

#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/itembar/ItemBarConfig.h"
#include "game/main/Game.h"
#include "game/ui/common/SoftMaskable.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"
#include "kivo/systems/uisystem/components/RectRaycaster.h"
#include "platform/render/Font.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::InGame::ItemBar {

namespace {

using Kivo::Core::Utilities::AsyncUtilities;
using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;
using Kivo::Systems::TweenSystem::Tweens::AxisMask;
using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenExtensions;

// The background's tint while unselected; multiplying by white leaves the image's own colours.
constexpr Platform::Color White{1, 1, 1, 1};

// The cast is unchecked, so it is only for objects made as UI, whose transform is a RectTransform:
// those from CreateUI and the template's UI root.
Platform::RectTransform* RectOf(Platform::GameObject& object) {
    return static_cast<Platform::RectTransform*>(object.GetTransform());
}

// A child of that size, centred in its parent.
Platform::GameObject* Child(Platform::GameObject& parent, const char* name, Platform::Vector2 size) {
    Platform::GameObject* child = Platform::GameObject::CreateUI(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    RectOf(*child)->SetSizeDelta(size);
    return child;
}

// Anchored at the middle of the content's left edge, where the bar's layout measures from, and
// pivoted on its own left edge: a selected card grows to the right, into the room the layout
// makes, and scrolling centres it.
void BuildCard(Platform::GameObject& root) {
    RectOf(root)->SetAnchorMin({0, 0.5f});
    RectOf(root)->SetAnchorMax({0, 0.5f});
    RectOf(root)->SetPivot({0, 0.5f});
    RectOf(root)->SetSizeDelta({200, 200});
    root.AddComponent<Platform::UI::CanvasGroup>();
    root.AddComponent<Kivo::Core::EngineUIReplacements::SimpleButton>();
    root.AddComponent<Kivo::Systems::UISystem::Components::RectRaycaster>();
    auto* card = root.AddComponent<ItemCard>();
    card->Background_ = Child(root, "Background", {200, 200})->AddComponent<Platform::UI::Image>();
    Platform::GameObject* content = Child(root, "Content", {200, 200});
    // The public references are filled in here; the card's methods test them before use, so a
    // template without one of these parts still works.
    card->ContentTransform_ = content->GetTransform();
    card->ItemImage_ = Child(*content, "Image", {150, 150})->AddComponent<Platform::UI::Image>();
    Platform::GameObject* count = Child(*content, "Count", {80, 50});
    RectOf(*count)->SetAnchoredPosition({60, -70});
    auto* text = count->AddComponent<Platform::UI::Text>();
    text->SetFont(&Platform::Font::Default());
    text->SetFontSize(40);
    auto* composite = count->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    composite->OnValidate();
    card->ItemCountText_ = composite;
    Platform::GameObject* check = Child(*content, "Check", {60, 60});
    // Same centre as the count text: DestroyAnimated hides the count and the tick appears in its
    // place.
    RectOf(*check)->SetAnchoredPosition({60, -70});
    check->AddComponent<Platform::UI::Image>()->SetColor({0.3f, 0.8f, 0.3f, 1});
    check->SetActive(false);
    card->CheckIcon_ = check;
    // Faded by the strip's soft mask above them once the card is in the bar.
    std::vector<Platform::UI::Graphic*> graphics;
    // The graphics are gathered into a list first, so components are added only after the search
    // through the children has ended.
    root.GetComponentsInChildren<Platform::UI::Graphic>(true, graphics);
    for (Platform::UI::Graphic* graphic : graphics) graphic->GetGameObject()->AddComponent<ZuvodoRazidav::UI::Common::SoftMaskable>();
}

}  // namespace

void ItemCard::RegisterTemplate() {
    Platform::PrefabLibrary::Register(std::string(TemplateName), BuildCard, Platform::Prefab::Root::UI);
}

// Call it once per card: it adds a click listener and removes none.
void ItemCard::Initialize(const Platform::Sprite* icon, int count, std::shared_ptr<Data::ItemData> itemData) {
    Platform::GameObject* object = GetGameObject();
    _rectTransform = RectOf(*object);
    _canvasGroup = object->GetComponent<Platform::UI::CanvasGroup>();
    _simpleButton = object->GetComponent<Kivo::Core::EngineUIReplacements::SimpleButton>();
    _raycaster = object->GetComponent<Kivo::Systems::UISystem::Components::RectRaycaster>();
    _itemData = std::move(itemData);
    // Set before SetCountText, which reads it.
    _currentCount = count;
    if (ItemImage_) ItemImage_->SetSprite(icon);
    SetCountText();
    if (CheckIcon_) CheckIcon_->SetActive(false);
    ReArrangeTheScale();
    if (_simpleButton) _simpleButton->Clicked.Add(this, &ItemCard::OnButtonClicked);
    if (_raycaster) _raycaster->Refresh();
}

// Zero or below counts as finished. A count of 2 becomes 1 and returns false, the next call
// returns true. The caller does the removal; nothing here starts it.
bool ItemCard::DecrementCount() {
    --_currentCount;
    SetCountText();
    return _currentCount <= 0;
}

void ItemCard::SetCountText() {
    if (ItemCountText_) ItemCountText_->SetText(std::to_string(_currentCount));
}

// The longer side of the picture becomes the maximum, keeping its aspect.
void ItemCard::ReArrangeTheScale() {
    if (!ItemImage_) return;
    Platform::RectTransform* rect = ItemImage_->GetRectTransform();
    const Platform::Rect size = rect->GetRect();
    // An empty rectangle has no aspect to keep and would lead to a division by zero below.
    if (size.width <= 0 || size.height <= 0) return;
    // The proportions come from the image's rectangle, not from the sprite. With a maximum of 150,
    // 300 × 200 becomes 150 × 100 and 100 × 200 becomes 75 × 150; a square takes the second branch
    // and gets 150 on both sides.
    if (size.width > size.height)
        rect->SetSizeDelta({ImageSizeMaxValue_, size.height * ImageSizeMaxValue_ / size.width});
    else
        rect->SetSizeDelta({size.width * ImageSizeMaxValue_ / size.height, ImageSizeMaxValue_});
}

void ItemCard::CollectAnimation(const MultiPropertyTweenSettings& settings) {
    // Items landing in quick succession restart the reaction, so two runs never animate the
    // content at once.
    AsyncUtilities::CancelDisposeNew(_collectAnimationTokenSource);
    if (!ContentTransform_) return;
    MultiPropertyTweenExtensions::TweenMulti(ContentTransform_, _canvasGroup, settings)
        .AddCancellationToken(_collectAnimationTokenSource->Token())
        .Forget();
}

// The settings are taken by value because the coroutine outlives the call; a reference could
// dangle after the first wait.
Platform::Task<> ItemCard::DestroyAnimated(MultiPropertyTweenSettings settings) {
    AsyncUtilities::CancelDisposeNew(_destroyAnimationTokenSource);
    // This run keeps its own token, since a newer removal replaces the source in the member.
    const Platform::CancellationToken token = _destroyAnimationTokenSource->Token();
    if (ItemCountText_) ItemCountText_->GetGameObject()->SetActive(false);
    // The tick's appearance is awaited, so the sound and the leaving animation start only once it
    // is fully shown.
    if (CheckIcon_)
        co_await GenericTweenComponentParentExtensions::TryTweenSetActive(CheckIcon_.Get(), true)
            .AddCancellationToken(token);
    // Stops a cancelled run before it makes a sound, also when there was no tick to wait for.
    token.ThrowIfCancellationRequested();
    const auto& config = Main::Game::Config();
    // Without a config, an audio library or an audio session the removal goes on silently.
    if (config && config->AudioLibrary() && Main::Game::AudioSession())
        Kivo::Systems::AudioSystem::Extensions::TryPlayInSession(config->AudioLibrary()->ObjectiveComplete(),
                                                                 Main::Game::AudioSession());
    if (ContentTransform_)
        co_await MultiPropertyTweenExtensions::TweenMulti(ContentTransform_, _canvasGroup, settings)
            .AddCancellationToken(token);
    // The last point where cancelling still keeps the card; after it the object is destroyed, even
    // if there was no content to animate.
    token.ThrowIfCancellationRequested();
    Platform::Destroy(GetGameObject());
}

void ItemCard::Select() {
    const ItemBarConfig& config = ItemBarConfig::Current();
    ScaleTo(config.ItemCardMaxScale(), config.ItemCardSelectedColor());
}

// Scale 1 is the size the layout's widths assume, so an unselected card needs no extra room.
void ItemCard::Unselect() { ScaleTo(1, White); }

void ItemCard::ScaleTo(float scale, const Platform::Color& color) {
    // Select and Unselect share this source, so a quick change of selection ends the earlier
    // scaling before the opposite one starts.
    AsyncUtilities::CancelDisposeNew(_cancellationTokenSource);
    const ItemBarConfig::TweenSettings& settings = ItemBarConfig::Current().ItemCardScaleTweenSettings();
    // Only x and y are animated; the card's depth scale stays as it is.
    if (_rectTransform)
        ScaleTweenExtensions::TweenScale(Platform::Ref<Platform::Transform>(_rectTransform.Get()), {scale, scale, 1},
                                         settings, AxisMask::XY)
            .AddCancellationToken(_cancellationTokenSource->Token())
            .Forget();
    // The fade takes the duration from the scale settings but not their delay, so with a delay set
    // the colour starts changing before the size does. It is not bound to the token above.
    if (Background_) Background_->CrossFadeColor(color, settings.Duration(), false, true);
}

// Reads the content, not the root, so the result includes whatever offset a running animation
// gives it.
Platform::Vector3 ItemCard::GetWorldPosition() const {
    return ContentTransform_ ? ContentTransform_->Position() : Platform::Vector3{};
}

// Null without an image, so callers must check the result.
Platform::RectTransform* ItemCard::ItemImageRectTransform() const {
    return ItemImage_ ? ItemImage_->GetRectTransform() : nullptr;
}

// The unattended tweens have no awaiting caller to end them, so their sources are cancelled here.
// A removal that has reached its end arrives here through its own Destroy call.
void ItemCard::OnDestroy() {
    AsyncUtilities::CancelDisposeNull(_cancellationTokenSource);
    AsyncUtilities::CancelDisposeNull(_destroyAnimationTokenSource);
    AsyncUtilities::CancelDisposeNull(_collectAnimationTokenSource);
}

}  // namespace ZuvodoRazidav::InGame::ItemBar
