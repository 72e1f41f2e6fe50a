/*
 * Shows one theme card on the journey track, with its lock state and use button, and plays the
 * unlock. Initialize copies the state and the callback into the card and fills its texts and
 * pictures; later changes come through SetSelected and ActivateAndShowUnlockView. These paths all
 * end in RefreshUseButton, which works out the button's visibility from the stored flags. A click
 * on the button goes back to the owner through the callback, with the level index given to
 * Initialize.
 */
#include "game/ui/viewcontrollers/journey/JourneyThemeItemView.h"

#include <utility>

#include "game/config/AudioLibrary.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/AnimationClip.h"
#include "platform/task/DelayAwaiter.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

using Common::TemplateParts;
using Kivo::Systems::Localization::LocalizationAdmin;

namespace {

constexpr Platform::Vector2 CardSize{640, 560};
// Used both to add the clip in MakeTemplate and to play it, so the two must stay the same.
constexpr const char* UnlockAnimationName = "JourneyThemeUnlock";

std::shared_ptr<const Platform::AnimationClip> UnlockClip() {
    static const auto clip = [] {
        auto made = std::make_shared<Platform::AnimationClip>();
        // Grows the card to 112% at 0.15 and returns it to 100% at 0.3. Ending on the starting
        // value means the scale needs no reset afterwards.
        const Platform::AnimationCurve pulse({{0, 1, 0, 0}, {0.15f, 1.12f, 0, 0}, {0.3f, 1, 0, 0}});
        made->SetCurve(Platform::AnimationClip::Property::LocalScaleX, pulse);
        made->SetCurve(Platform::AnimationClip::Property::LocalScaleY, pulse);
        return std::shared_ptr<const Platform::AnimationClip>(made);
    }();
    return clip;
}

}  // namespace

// The unlock popup uses this too, so card and popup word the range alike. From 1 to 20 picks the
// range text; from 21 with no upper level picks the open-ended one.
std::string JourneyThemeItemView::LevelsRangeText(int fromLevel, std::optional<int> toLevelInclusive) {
    if (toLevelInclusive) return LocalizationAdmin::Get("theme_levels_range", {{"from", fromLevel}, {"to", *toLevelInclusive}});
    return LocalizationAdmin::Get("theme_levels_open", {{"from", fromLevel}});
}

void JourneyThemeItemView::Initialize(const JourneyThemeConfig* theme, bool isUnlocked, bool isSelected, int levelIndex,
                                      int fromLevel, std::optional<int> toLevelInclusive, UseClicked onUseClicked) {
    if (Kivo::Core::Logging::KivoAssert::IsTrue(theme != nullptr, "Theme cannot be null")) return;
    _levelIndex = levelIndex;
    _isUnlocked = isUnlocked;
    _isSelected = isSelected;
    // Stored before the button is subscribed, so a click already finds the new callback.
    _onUseClicked = std::move(onUseClicked);
    SubscribeUseButton();
    // Name() is a localization key, not the text to show.
    if (Platform::UI::Text* name = ThemeNameText_.GetOrNull()) name->SetText(LocalizationAdmin::Get(theme->Name()));
    if (Platform::UI::Text* levels = ThemeLevelsText_.GetOrNull())
        levels->SetText(LevelsRangeText(fromLevel, toLevelInclusive));
    if (Platform::UI::Image* image = ThemeImage_.GetOrNull()) image->SetSprite(theme->JourneyPageImage());
    // The dark overlay and the check are opposites here: a locked card has the overlay, an
    // unlocked one the check.
    if (Platform::UI::CanvasGroup* overlay = ThemeImageOverlayCanvasGroup_.GetOrNull())
        overlay->GetGameObject()->SetActive(!isUnlocked);
    SetActive(CheckIcon_, isUnlocked);
    RefreshUseButton();
}

// Only the button depends on the selection, so the rest of the card is left alone.
void JourneyThemeItemView::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    RefreshUseButton();
}

void JourneyThemeItemView::RefreshUseButton() {
    Kivo::Core::EngineUIReplacements::SimpleButton* button = UseButton_.GetOrNull();
    if (!button) return;
    // The event state is read only at this moment. If elite rounds start or end later, the button
    // stays as it is until the next Initialize, SetSelected or unlock.
    button->GetGameObject()->SetActive(_isUnlocked && !_isSelected && !Meta::EliteRounds::EliteRoundsEvent::IsActive());
    // Looked up on the first refresh and kept, because the button is wired up after the component
    // has been created.
    if (!_useButtonRaycaster.IsSet())
        _useButtonRaycaster = button->GetGameObject()->GetComponent<Kivo::Systems::UISystem::Components::RectRaycaster>();
    // Comes after SetActive, so the raycaster refreshes against the button's new state.
    if (auto* raycaster = _useButtonRaycaster.GetOrNull()) raycaster->Refresh();
}

void JourneyThemeItemView::OnEnable() { SubscribeUseButton(); }

// Also from Initialize: the card's parts are set after the component was enabled.
void JourneyThemeItemView::SubscribeUseButton() {
    if (auto* button = UseButton_.GetOrNull()) {
        // Removing first keeps exactly one subscription although both OnEnable and Initialize come
        // through here. Without it, a click could call the owner twice.
        button->Clicked.Remove(this, &JourneyThemeItemView::OnUseButtonClicked);
        button->Clicked.Add(this, &JourneyThemeItemView::OnUseButtonClicked);
    }
}

// A disabled card does not react to its button; OnEnable subscribes again.
void JourneyThemeItemView::OnDisable() {
    if (auto* button = UseButton_.GetOrNull()) button->Clicked.Remove(this, &JourneyThemeItemView::OnUseButtonClicked);
}

void JourneyThemeItemView::OnUseButtonClicked() {
    // An empty callback is allowed, and the click is then ignored.
    if (_onUseClicked) _onUseClicked(_levelIndex);
}

// All visible and stored changes happen before the wait. Cancelling the token therefore only cuts
// the final pause short, and the card stays unlocked.
Platform::Task<> JourneyThemeItemView::ActivateAndShowUnlockView(Platform::CancellationToken token) {
    Config::AudioLibrary::PlayInSession(&Config::AudioLibrary::JourneyThemeItemActivation);
    SetActive(ThemeImageOverlayCanvasGroup_, true);
    if (Platform::Animation* animation = UnlockAnimation_.GetOrNull()) animation->Play(UnlockAnimationName);
    SetActive(CheckIcon_, true);
    // Must be set before the refresh, which would otherwise still treat the card as locked and
    // keep the button hidden.
    _isUnlocked = true;
    RefreshUseButton();
    // With the default of 1 this holds the caller for one second of game time, so the pulse, over
    // after 0.3, is seen in full.
    co_await Platform::Delay(DelayBeforePageChange_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
}

std::shared_ptr<const Platform::Prefab> JourneyThemeItemView::MakeTemplate() {
    static const auto card = std::make_shared<const Platform::Prefab>(
        "JourneyThemeItem",
        [](Platform::GameObject& root) {
            TemplateParts::CardRoot(root, CardSize, {0.2f, 0.25f, 0.4f, 1});
            auto* view = root.AddComponent<JourneyThemeItemView>();
            Platform::GameObject* picture = TemplateParts::AnchoredChild(root, "Image", {0.5f, 1}, {600, 380}, {0, -20});
            view->ThemeImage_ = picture->AddComponent<Platform::UI::Image>();
            // A child of the picture, so it darkens only the picture and leaves the name and level
            // texts clear.
            Platform::GameObject* overlay = TemplateParts::Panel(*picture, "Overlay", {0, 0, 0, 0.55f});
            view->ThemeImageOverlayCanvasGroup_ = overlay->AddComponent<Platform::UI::CanvasGroup>();
            Platform::GameObject* name = TemplateParts::AnchoredChild(root, "Name", {0.5f, 0}, {600, 70}, {0, 90});
            view->ThemeNameText_ = TemplateParts::Label(*name, "Text", "", 52)->GetComponent<Platform::UI::Text>();
            Platform::GameObject* levels = TemplateParts::AnchoredChild(root, "Levels", {0.5f, 0}, {600, 60}, {0, 30});
            view->ThemeLevelsText_ = TemplateParts::Label(*levels, "Text", "", 40)->GetComponent<Platform::UI::Text>();
            Platform::GameObject* check = TemplateParts::AnchoredChild(root, "Check", {1, 1}, {80, 80}, {-20, -20});
            view->CheckIcon_ = check->AddComponent<Platform::UI::Image>();
            view->CheckIcon_->SetColor({0.3f, 0.8f, 0.35f, 1});
            // Sits on the root, so the pulse scales the whole card with all its parts.
            auto* animation = root.AddComponent<Platform::Animation>();
            animation->AddClip(UnlockClip(), UnlockAnimationName);
            view->UnlockAnimation_ = animation;
            auto* use = TemplateParts::LocalizedButton(*picture, "UseButton", {0.5f, 0}, {260, 100}, {0, 30},
                                                       {0.25f, 0.6f, 0.3f, 1}, "theme_use", 44);
            // Added to the button's own object, which is where RefreshUseButton looks for it.
            use->GetGameObject()->AddComponent<Kivo::Systems::UISystem::Components::RectRaycaster>()->SetRectTransform(
                TemplateParts::RectOf(*use->GetGameObject()));
            view->UseButton_ = use;
        },
        Platform::Prefab::Root::UI);
    return card;
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
