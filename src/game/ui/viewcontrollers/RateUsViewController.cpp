/*
 * Asks for a star rating and requests the in-app rating only for the top one. Build creates the
 * stars, makes them transparent and finds their buttons; Initialize then wires each button to its
 * index and makes one tween handle per star. Touching a star goes to Set, which stores the rating
 * and runs a show or hide tween on each star, and Confirm acts on the stored rating. The star,
 * button and handle lists share one index, so they must keep the same length and order.
 */
#include "game/ui/viewcontrollers/RateUsViewController.h"

#include <string>

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/ostrel/OstrelMisc.h"
#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers {

namespace {

using Common::TemplateParts;

// Confirm compares the rating with a literal 5, so a change here has to be made there too.
constexpr int StarCount = 5;
constexpr std::string_view StarSpriteName = "UI/RateUs/Star";
const Platform::Color PanelColor{0.16f, 0.2f, 0.34f, 1};
const Platform::Color StarSlotColor{0.08f, 0.1f, 0.18f, 1};
const Platform::Color StarColor{1, 0.8f, 0.15f, 1};

// Each star's button with its empty slot, the star's image over it, left to right.
void BuildStars(Platform::GameObject& panel, RateUsViewController& popup) {
    // Kept by the popup: images hold their sprite by pointer.
    popup.StarSprite_ = Platform::Resources::Load<Platform::Sprite>(StarSpriteName);
    const Platform::Sprite* star = popup.StarSprite_.get();
    constexpr float size = 150, spacing = 170;
    for (int i = 0; i < StarCount; ++i) {
        // Centres the row on the anchor: the middle index is 2, so star 0 sits at -340, star 2 at
        // 0 and star 4 at 340. Stars 150 wide at a spacing of 170 leave gaps of 20.
        const float x = (static_cast<float>(i) - (StarCount - 1) / 2.0f) * spacing;
        Platform::GameObject* slot =
            TemplateParts::AnchoredChild(panel, "StarButton" + std::to_string(i + 1), {0.5f, 0.55f}, {size, size}, {x, 0});
        auto* slotImage = slot->AddComponent<Platform::UI::Image>();
        slotImage->SetSprite(star);
        slotImage->SetColor(StarSlotColor);
        slot->AddComponent<RateUsViewController::SimpleButton>()->SetTargetGraphic(slotImage);
        Platform::GameObject* shown = TemplateParts::StretchedChild(*slot, "Star");
        auto* image = shown->AddComponent<Platform::UI::Image>();
        image->SetSprite(star);
        image->SetColor(StarColor);
        // The star covers its whole slot; as a raycast target it would take the touches meant for
        // the slot's button below.
        image->SetRaycastTarget(false);
        // Added left to right, so the position in this list plus one is the rating.
        popup.RateUsStars_.emplace_back(image);
    }
}

void Build(Platform::GameObject& root, RateUsViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {960, 820});
    panel->AddComponent<Platform::UI::Image>()->SetColor(PanelColor);
    // The question sits left of the close button in the top right corner.
    Platform::GameObject* question = TemplateParts::AnchoredChild(*panel, "Question", {0.5f, 1}, {800, 160}, {-60, -60});
    TemplateParts::Label(*question, "Label", "Do you enjoy Spyglade?", 64);
    BuildStars(*panel, popup);
    popup.ConfirmButton_ = TemplateParts::Button(*panel, "ConfirmButton", {0.5f, 0}, {420, 140}, {0, 80},
                                                 Platform::Color{0.2f, 0.65f, 0.3f, 1}, "Rate", 56);
    popup.CloseButton_ = TemplateParts::CloseButton(*panel);
    popup.StarShowTween_ = Platform::SettingsAssets::Load<RateUsViewController::TweenDescription>(
        RateUsViewController::StarShowTweenName);
    popup.StarHideTween_ = Platform::SettingsAssets::Load<RateUsViewController::TweenDescription>(
        RateUsViewController::StarHideTweenName);
    // Both calls read RateUsStars_, so they come after BuildStars; earlier they would find an
    // empty list, leaving the stars visible and no buttons to wire.
    popup.ValidateFields();
    popup.RefreshButtons();
}

}  // namespace

void RateUsViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<RateUsViewController>(std::string(TemplateName), &Build);
}

void RateUsViewController::Dev_ShowRateUs() { Kivo::Systems::UISystem::UIAdmin::Show<RateUsViewController>(); }

void RateUsViewController::Initialize() {
    if (SimpleButton* confirm = ConfirmButton_.GetOrNull()) confirm->Clicked.Add(this, &RateUsViewController::Confirm);
    if (SimpleButton* close = CloseButton_.GetOrNull()) close->Clicked.Add(this, &RateUsViewController::Close);
    // The index is captured by value, one per handler. An empty entry is skipped but still counts,
    // so later buttons keep their own star's number.
    for (std::size_t i = 0; i < RateUsStarButtons_.size(); ++i)
        if (SimpleButton* button = RateUsStarButtons_[i].GetOrNull())
            button->Clicked.Add([this, index = static_cast<int>(i)] { Set(index); });
    // Set indexes this list without a check, so it must be as long as the star list before a touch
    // can arrive.
    _tweenHandles.assign(RateUsStars_.size(), {});
    // Confirming without touching a star therefore counts as a rating of 1.
    _selectedRating = 1;
}

bool RateUsViewController::OnBackKey() {
    Close();
    return true;
}

// Index 2 stores a rating of 3, runs the show tween on stars 0 to 2 and the hide tween on stars 3
// and 4. Stars already in the right state get their tween again as well.
void RateUsViewController::Set(int index) {
    _selectedRating = index + 1;
    for (std::size_t i = 0; i < RateUsStars_.size(); ++i) {
        // The star's earlier tween has to stop first, or a quick second touch would leave two
        // tweens working on the same image.
        _tweenHandles[i].Cancel();
        const std::shared_ptr<TweenDescription>& description =
            static_cast<int>(i) <= index ? StarShowTween_ : StarHideTween_;
        Platform::UI::Image* star = RateUsStars_[i].GetOrNull();
        // With no description loaded or no image, the star gets no new tween, but the rating
        // stored above still counts.
        if (!description || !star) continue;
        _tweenHandles[i] = Kivo::Systems::TweenSystem::TweenExtensions::RunTyped(description->CreateTween(star));
    }
}

void RateUsViewController::Confirm() {
    // A rating of 1 to 4 only closes the popup and records the answer.
    if (_selectedRating == 5) Kivo::Systems::Ostrel::OstrelMisc::InAppRatingRequest();
    HideSelf();
    // Set for whatever rating was confirmed; leaving through Close or the back key does not touch
    // it.
    if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler()) data->Rated.SetValue(true);
}

void RateUsViewController::Close() { HideSelf(); }

// Changes only the alpha, so each star keeps its own colour while it starts out invisible over its
// slot.
void RateUsViewController::ValidateFields() {
    for (const Platform::Ref<Platform::UI::Image>& star : RateUsStars_) {
        if (Platform::UI::Image* image = star.GetOrNull()) {
            Platform::Color color = image->GetColor();
            color.a = 0;
            image->SetColor(color);
        }
    }
}

void RateUsViewController::RefreshButtons() {
    // Clearing first makes a repeated call rebuild the list instead of appending to it.
    RateUsStarButtons_.clear();
    for (const Platform::Ref<Platform::UI::Image>& star : RateUsStars_) {
        Platform::UI::Image* image = star.GetOrNull();
        Platform::Transform* parent = image ? image->GetTransform()->Parent() : nullptr;
        // A star without an image, parent or button still adds an empty entry, which keeps button
        // i matched with star i.
        RateUsStarButtons_.emplace_back(parent ? parent->GetGameObject()->GetComponent<SimpleButton>() : nullptr);
    }
}

void RateUsViewController::OnDestroy() {
    // The tweens were created on the star images, so they are stopped before the base class tears
    // the popup down.
    for (Kivo::Systems::TweenSystem::Main::TweenHandle& handle : _tweenHandles) handle.Cancel();
    ViewController<>::OnDestroy();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers
