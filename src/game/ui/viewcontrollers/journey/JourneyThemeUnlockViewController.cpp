/*
 * Runs the popup that presents a newly unlocked theme, from opening to the tap that accepts it.
 * OnShow fills it from the view data and starts Open, which scales the mask up and then allows
 * input. The first tap after that starts Expand, which removes the texts, grows the mask to the
 * picture's size, selects the theme and hides the popup. The flags _opened and _expanding keep
 * these stages in order, and _tcs is completed once, by the end of Expand or by OnHide, whichever
 * comes first.
 */
#include "game/ui/viewcontrollers/journey/JourneyThemeUnlockViewController.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "game/config/AudioLibrary.h"
#include "game/main/Game.h"
#include "game/meta/journey/JourneyEvent.h"
#include "game/meta/journey/JourneyEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/journey/JourneyThemeItemView.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/loop/Time.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/YieldAwaiter.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

using Common::TemplateParts;
using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;
using Kivo::Systems::UISystem::UIAdmin;
using Meta::Journey::JourneyEvent;

namespace {

// Keeps Progress from dividing by zero when a duration is set to 0.
constexpr float MinimumDuration = 0.0001f;

// Runs from 0 to 1 with flat ends, so movement starts and stops gently.
Platform::AnimationCurve EaseInOut() { return Platform::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

float Progress(float elapsed, float duration) { return std::clamp(elapsed / duration, 0.0f, 1.0f); }

// Frames of scaled time until duration has passed, each handing the clamped progress to step.
// Callers pass a named step that outlives the wait: g++ 12 at -O2 released the capture of a lambda
// temporary in the co_await once too often, freeing the screen's liveness while the screen lived.
template <typename Step>
Platform::Task<> OverFrames(float duration, Platform::CancellationToken token, const Step& step) {
    // A zero or negative duration becomes this tiny length, so step still runs once, with progress
    // 0, before the wait ends.
    const float length = std::max(duration, MinimumDuration);
    float elapsed = 0;
    while (elapsed < length) {
        // Called before each wait, so progress 1 is normally never handed out: with length 1 and
        // frames of 0.4, step sees 0, 0.4 and 0.8, and then the loop ends. Callers therefore set
        // the final value themselves.
        step(Progress(elapsed, length));
        co_await Platform::NextFrame(token);
        elapsed += static_cast<float>(Platform::Time::DeltaTime());
    }
}

}  // namespace

void JourneyThemeUnlockViewController::OnShow() {
    ViewController::OnShow();
    const JourneyThemeUnlockViewData& data = ViewData();
    const JourneyThemeConfig* theme = data.Theme.get();
    // A null theme is tolerated: the name becomes empty and the picture is cleared.
    if (auto* name = ThemeName_.GetOrNull())
        name->SetText(theme ? Kivo::Systems::Localization::LocalizationAdmin::Get(theme->Name()) : std::string());
    if (auto* level = LevelText_.GetOrNull())
        level->SetText(JourneyThemeItemView::LevelsRangeText(data.FromLevel, data.ToLevelInclusive));
    if (auto* image = ThemeImage_.GetOrNull()) image->SetSprite(theme ? theme->JourneyThemeImage() : nullptr);
    // A fresh completion source for each show, because Complete throws the used one away.
    _tcs.emplace();
    _opened = false;
    _expanding = false;
    // Expand switches both texts off, so they have to be switched on again for the next show.
    SetActive(Title_, true);
    SetActive(TopToContinueText_, true);
    // Hidden by scale until Open's first step, so the popup does not flash at full size.
    if (auto* mask = Mask_.GetOrNull()) mask->SetLocalScale({0, 0, 0});
    SetInteractable(false);
    Open(VisibilityCancellationToken()).Forget();
}

Platform::Task<> JourneyThemeUnlockViewController::Open(Platform::CancellationToken token) {
    // The screen can be destroyed while this coroutine is waiting. The reference is checked after
    // each wait before any member is touched, and the step checks it on each frame.
    const Platform::Ref<JourneyThemeUnlockViewController> self(this);
    try {
        const auto step = [self](float t) {
            if (auto* mask = self.IsAlive() ? self->Mask_.GetOrNull() : nullptr) {
                const float scale = self->OpenCurve_.Evaluate(t);
                mask->SetLocalScale({scale, scale, scale});
            }
        };
        co_await OverFrames(OpenDuration_, token, step);
    } catch (const Platform::OperationCanceledException&) {
        // The screen went away during the opening; _opened stays false, so no tap is accepted.
        co_return;
    }
    if (!self.IsAlive()) co_return;
    // Sets the exact end value, since the last step falls short of progress 1.
    if (auto* mask = Mask_.GetOrNull()) mask->SetLocalScale({1, 1, 1});
    // Set only after the opening has finished; this is what lets OnPointerClick through.
    _opened = true;
    SetInteractable(true);
}

void JourneyThemeUnlockViewController::OnPointerClick(Platform::UI::PointerEventData& /*eventData*/) {
    // The stack makes the top screen interactable as it shows: taps wait for the opening.
    if (!_opened || _expanding || !IsVisible()) return;
    // Set before any other work, so a second tap cannot start another Expand.
    _expanding = true;
    Config::AudioLibrary::PlayInSession(&Config::AudioLibrary::JourneyThemeUnlock);
    SetInteractable(false);
    Expand(VisibilityCancellationToken()).Forget();
}

Platform::Task<> JourneyThemeUnlockViewController::Expand(Platform::CancellationToken token) {
    const Platform::Ref<JourneyThemeUnlockViewController> self(this);
    try {
        // Only started, not awaited, so the title and the tap hint disappear together while the
        // code waits for the hint alone.
        GenericTweenComponentParentExtensions::TryTweenSetActive(Title_.GetOrNull(), false).AddCancellationToken(token);
        co_await GenericTweenComponentParentExtensions::TryTweenSetActive(TopToContinueText_.GetOrNull(), false)
            .AddCancellationToken(token);
        if (!self.IsAlive()) co_return;
        const Platform::UI::Image* image = ThemeImage_.GetOrNull();
        const Platform::Sprite* sprite = image ? image->GetSprite() : nullptr;
        // Without a sprite there is no size to grow to, so the popup closes right away and OnHide
        // completes the wait.
        if (!sprite) {
            UIAdmin::Hide(this);
            co_return;
        }
        if (Tween01Delay_ > 0) {
            // Cuts the delay to whole milliseconds: 0.2505 becomes 250 and is waited as 0.25
            // seconds.
            const auto milliseconds = static_cast<long long>(Tween01Delay_ * 1000);
            co_await Platform::Delay(static_cast<double>(milliseconds) / 1000.0, Platform::DelayType::DeltaTime,
                                     Platform::Loop::Phase::Update, token);
        }
        // Canvas units per sprite pixel: the sprite's pixels per unit over the canvas's reference.
        const float pixelsPerUnit = sprite->pixelsPerUnit / 100.0f;
        // A sprite of 2000 by 1000 pixels at 200 pixels per unit gives a divisor of 2 and a target
        // of 1000 by 500. A value of zero or less falls back to 1, which uses the pixel size
        // unchanged.
        const float divisor = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
        const Platform::Vector2 target{sprite->rect.width / divisor, sprite->rect.height / divisor};
        Platform::RectTransform* mask = Mask_.GetOrNull();
        // With no mask, start equals target and nothing moves, but the duration still passes.
        const Platform::Vector2 start = mask ? mask->SizeDelta() : target;
        // Each axis follows its own curve from start to target. Going from 420 to 1000, a curve
        // value of 0.5 gives 710.
        const auto step = [self, start, target](float t) {
            auto* alive = self.IsAlive() ? self->Mask_.GetOrNull() : nullptr;
            if (!alive) return;
            alive->SetSizeDelta({start.x + self->Tween01CurveX_.Evaluate(t) * (target.x - start.x),
                                 start.y + self->Tween01CurveY_.Evaluate(t) * (target.y - start.y)});
        };
        co_await OverFrames(Tween01Duration_, token, step);
        if (!self.IsAlive()) co_return;
        // Lands exactly on the target, for the same reason as at the end of Open.
        if (auto* alive = Mask_.GetOrNull()) alive->SetSizeDelta(target);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // The theme is selected while the popup still covers the screen, and before anyone waiting is
    // told that it has finished. A cancelled Expand returns earlier and selects nothing.
    JourneyEvent::SelectTheme(ViewData().ThemeLevelIndex);
    UIAdmin::Hide(this);
    // Has no effect if hiding has already completed the source through OnHide.
    Complete();
}

// Can be called any number of times per show; only the first call finds a source. The source is
// copied out and the member cleared before the result is set, so code that resumes on the result
// and comes back here, or shows the popup again, does not meet the old one.
void JourneyThemeUnlockViewController::Complete() {
    if (!_tcs) return;
    Platform::TaskCompletionSource<> completion = *_tcs;
    _tcs.reset();
    completion.TrySetResult();
}

// Covers each way of closing, also without a tap, so that nobody is left waiting on the source.
void JourneyThemeUnlockViewController::OnHide() {
    ViewController::OnHide();
    Complete();
}

void JourneyThemeUnlockViewController::Dev_ThemeUnlock() {
    if (!UIAdmin::IsVisible<MainMenu::MainMenuViewController>()) {
        Kivo::Core::DevPanel::DevPanelAdmin::ShowMessage("You must be in the Main Menu to test this feature.", false);
        return;
    }
    // The lookups below rely on this check: index 0 must exist in the list.
    if (!JourneyEvent::HasThemeItems()) return;
    const auto& themes = JourneyEvent::Config()->ThemeItems();
    const int level = Main::Game::PersistentDataHandler() ? Main::Game::PersistentDataHandler()->CurrentLevelIndex() : 0;
    const int found = JourneyEvent::FindLastThemeAtOrBefore(level);
    // No theme at or before the current level gives a negative result, and the first theme is used
    // instead.
    const std::size_t index = found < 0 ? 0 : static_cast<std::size_t>(found);
    JourneyThemeUnlockViewData data;
    data.Theme = JourneyEvent::ActiveThemeItem().Theme;
    data.ThemeLevelIndex = themes[index].LevelIndex;
    // Turns zero-based indices into shown levels. With themes at indices 0 and 20, the first
    // covers levels 1 to 20: the next theme starts at shown level 21, so its index is already the
    // last level before it. The last theme gets no upper level.
    data.FromLevel = themes[index].LevelIndex + 1;
    if (index + 1 < themes.size()) data.ToLevelInclusive = themes[index + 1].LevelIndex;
    UIAdmin::Show<JourneyThemeUnlockViewController>(data);
}

void JourneyThemeUnlockViewController::Build(Platform::GameObject& root, JourneyThemeUnlockViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    // Clear, but hit: a tap anywhere continues.
    TemplateParts::Panel(root, "TapArea", {0, 0, 0, 0});
    Platform::GameObject* title = TemplateParts::AnchoredChild(root, "Title", {0.5f, 0.5f}, {900, 120}, {0, 620});
    TemplateParts::LocalizedLabel(*title, "Text", "theme_unlocked", 80);
    popup.Title_ = title;
    // The name and level texts are placed inside the mask, so they scale up with it during the
    // opening.
    Platform::GameObject* mask = TemplateParts::AnchoredChild(root, "Mask", {0.5f, 0.5f}, {420, 420});
    mask->AddComponent<Platform::UI::Image>()->SetColor({1, 1, 1, 1});
    popup.Mask_ = TemplateParts::RectOf(*mask);
    // Stretched over the mask, so the picture grows as Expand enlarges the mask.
    popup.ThemeImage_ = TemplateParts::StretchedChild(*mask, "Image")->AddComponent<Platform::UI::Image>();
    Platform::GameObject* name = TemplateParts::AnchoredChild(*mask, "Name", {0.5f, 0}, {700, 90}, {0, 100});
    // The label is made before the text component that is validated below; OnShow fills in the
    // real name.
    TemplateParts::Label(*name, "Text", "", 64);
    popup.ThemeName_ = name->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    popup.ThemeName_->OnValidate();
    Platform::GameObject* level = TemplateParts::AnchoredChild(*mask, "Levels", {0.5f, 0}, {700, 70}, {0, 30});
    TemplateParts::Label(*level, "Text", "", 44);
    popup.LevelText_ = level->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    popup.LevelText_->OnValidate();
    Platform::GameObject* tap = TemplateParts::AnchoredChild(root, "TapToContinue", {0.5f, 0.5f}, {900, 90}, {0, -620});
    TemplateParts::LocalizedLabel(*tap, "Text", "tap_to_continue", 52);
    popup.TopToContinueText_ = tap;
    // Open and Expand evaluate these curves, so they must be set before the popup is first shown.
    popup.OpenCurve_ = EaseInOut();
    popup.Tween01CurveX_ = EaseInOut();
    popup.Tween01CurveY_ = EaseInOut();
}

void JourneyThemeUnlockViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<JourneyThemeUnlockViewController>(std::string(TemplateName),
                                                                                              &Build);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
