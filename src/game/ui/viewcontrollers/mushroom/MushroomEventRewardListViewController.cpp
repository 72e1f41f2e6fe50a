/*
 * Builds a scrolling column with one cell per ladder step and, on show, takes one of three paths:
 * the intro scroll, a still view of the stored progress, or a replay of steps just claimed.
 * _prizeViews and _frameItems are filled together, so a ladder index addresses the cell and its
 * scroll position alike. The intro and the replay hold the screen's input while they run and
 * release it when done, or the hide does so earlier. During a replay the progress bar sets the
 * pace and calls back here for each completed step, which marks the cell and moves the column.
 * Initialize builds the column and must precede the show.
 */
#include "game/ui/viewcontrollers/mushroom/MushroomEventRewardListViewController.h"

#include <algorithm>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "game/main/Game.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/meta/mushroom/MushroomEventSeasonConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/cityrush/CityRushPopupTemplates.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventInfoViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventLooks.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/render/AnimationClip.h"
#include "platform/scene/GameObject.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

using Kivo::Core::Logging::KivoAssert;
using Kivo::Core::Utilities::AsyncUtilities;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Meta::Mushroom::MushroomEvent;
using Meta::Mushroom::MushroomEventConfig;
using Meta::Mushroom::MushroomEventRewardItem;
using Meta::Mushroom::MushroomEventSeasonConfig;
using Meta::Mushroom::MushroomRewardType;

namespace {

const Meta::Mushroom::MushroomEventState& StoredState() {
    return Main::Game::PersistentDataHandler()->MushroomEventState.Value();
}

// The dim the first intro's hint lifts the info button above.
std::shared_ptr<const Platform::Prefab> OverlayTemplate() {
    // Built on the first call and shared afterwards by the static pointer.
    static const auto overlay = std::make_shared<const Platform::Prefab>(
        "MushroomEventOverlay",
        [](Platform::GameObject& root) {
            using Common::TemplateParts;
            auto* view = root.AddComponent<Common::OverlayView>();
            // Anchors at opposite corners with a zero size delta stretch the overlay over its
            // whole parent.
            TemplateParts::RectOf(root)->SetAnchorMin({0, 0});
            TemplateParts::RectOf(root)->SetAnchorMax({1, 1});
            TemplateParts::RectOf(root)->SetSizeDelta({0, 0});
            Platform::GameObject* dim = TemplateParts::Panel(root, "Background", {0, 0, 0, 0.6f});
            dim->SetActive(false);
            view->SetBackground(dim);
        },
        Platform::Prefab::Root::UI);
    return overlay;
}

// The header's two clips: a pop-in, then a slow breathing.
std::shared_ptr<const Platform::AnimationClip> HeaderClip(std::vector<Platform::Keyframe> keys) {
    // One key list drives both axes, so the picture scales evenly.
    auto clip = std::make_shared<Platform::AnimationClip>();
    for (auto axis : {Platform::AnimationClip::Property::LocalScaleX, Platform::AnimationClip::Property::LocalScaleY})
        clip->SetCurve(axis, Platform::AnimationCurve(keys));
    return clip;
}

// The state of one scroll tween; the Ref lets a frame that is already gone be skipped.
struct ScrollState {
    Platform::Ref<Common::VerticalScrollFrame> frame;
    float from = 0;
    float to = 0;
};

}  // namespace

void MushroomEventRewardListViewController::Initialize() {
    if (auto* close = CloseButton_.GetOrNull()) close->Clicked.Add([this] { HideSelf(); });
    if (auto* info = InfoButton_.GetOrNull()) info->Clicked.Add([this] { OnInfoClicked(); });
    if (Platform::UI::CanvasGroup* group = OnboardingGroup_.GetOrNull()) {
        // The hint starts transparent and inactive; ShowOnboardingHint activates it and fades it
        // in.
        group->SetAlpha(0);
        group->GetGameObject()->SetActive(false);
    }
    BuildColumn();
    // Runs after BuildColumn because it takes its length from the first and last frame items.
    AddScrollBar();
    if (Common::VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull()) {
        frame->ForceUpdate();
        frame->SetEndMargin(EndMargin_);
        frame->SetIsInteractable(true);
    }
}

// Places the cells downwards by accumulating pos. With the template's margin and spacing of 40 and
// cells 200 high, they land at 40, 280 and 520. It appends to the lists without clearing them, so
// a second call would double the column. Without a season or a frame the column stays empty.
void MushroomEventRewardListViewController::BuildColumn() {
    const MushroomEventSeasonConfig* season = MushroomEvent::CurrentSeason();
    Common::VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull();
    if (!season || !frame) return;
    const std::vector<MushroomEventRewardItem>& ladder = season->RewardItems();
    float pos = StartMargin_;
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        MushroomEventPrizeView* cell = PrizeViewTemplate_.NewInstance(PrizeContainer_.GetOrNull());
        Platform::Transform* transform = cell->GetTransform();
        // Each new cell goes in front of the earlier siblings, so the cells end up in reverse
        // ladder order among the children.
        transform->SetAsFirstSibling();
        cell->GetGameObject()->SetActive(true);
        auto* rect = static_cast<Platform::RectTransform*>(transform);
        rect->SetAnchoredPosition({0, -pos});
        Common::VerticalScrollFrame::FrameItem item;
        item.RectTransform = rect;
        item.PosY = pos;
        _frameItems.push_back(item);
        frame->AddItem(item);
        // The last ladder step is the grand prize; in a ladder of five that is i = 4, where i + 1
        // equals the size.
        cell->Initialize(ladder[i], static_cast<int>(i), season->DoubleRewardSprite().get(), i + 1 == ladder.size());
        _prizeViews.emplace_back(cell);
        pos += rect->GetRect().height + Spacing_;
    }
}

// Stretches the line from the first cell to the last, both ends shifted by StartMargin_. For cells
// at 40, 280 and 520 with a margin of 40 it starts at 80, ends at 560 and is 480 long.
void MushroomEventRewardListViewController::AddScrollBar() {
    Platform::RectTransform* bar = VerticalScrollFrameBar_.GetOrNull();
    Common::VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull();
    if (!bar || !frame || _frameItems.empty()) return;
    const float top = _frameItems.front().PosY + StartMargin_;
    const float end = _frameItems.back().PosY + StartMargin_;
    bar->SetAnchoredPosition({bar->AnchoredPosition().x, -top});
    bar->SetSizeDelta({bar->SizeDelta().x, end - top});
    Common::VerticalScrollFrame::FrameItem item;
    item.RectTransform = bar;
    item.PosY = top;
    // Joins the frame so that it scrolls with the cells, but stays out of _frameItems, whose
    // indices must keep matching the ladder.
    frame->AddItem(item);
}

void MushroomEventRewardListViewController::OnShow() {
    const Data& data = ViewData();
    MushroomEvent::Logger().Info(fmt::format("Show: PlayIntro={0}, JustClaimedRange=({1}, {2}).",
                                             data.PlayIntro ? "True" : "False", data.JustClaimedRange.first,
                                             data.JustClaimedRange.second));
    if (Common::Clock* clock = Clock_.GetOrNull())
        clock->StartTimer(static_cast<float>(MushroomEvent::RemainingSeconds()), nullptr, Common::ClockMode::Countdown);
    const MushroomEventSeasonConfig* season = MushroomEvent::CurrentSeason();
    if (Platform::UI::Image* image = ProgressImage_.GetOrNull(); image && season) image->SetSprite(season->ProgressSprite().get());
    ShowGrandPrize();
    PlayHeaderAnimation();
    MushroomEventProgressBar* bar = MushroomEventProgressBar_.GetOrNull();
    // Comes before the three branches, since each of them may set the bar's fill.
    if (bar) bar->Initialize();
    if (data.PlayIntro) {
        SetStaticCellStates();
        if (bar) bar->UpdateView();
        PlayIntro().Forget();
    } else if (data.JustClaimedRange.first >= data.JustClaimedRange.second) {
        // The claimed count is also the index of the next step, so the column opens centred on it.
        // With the whole ladder claimed it equals the cell count, and the clamp brings it back to
        // the last cell.
        const int claimed = season ? MushroomEventConfig::CountClaimedRewards(*season, StoredState().Count) : 0;
        if (Common::VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull())
            frame->SetScroll(CenteredScrollPosition(ClampToCells(claimed)));
        SetStaticCellStates();
        if (bar) bar->UpdateView();
    } else {
        // Taken only for a range that isn't empty: (2, 4) replays, while (3, 3) shows the stored
        // state. The range's end serves just this choice; the replay itself runs up to the stored
        // count.
        PlayClaimReplay(data.JustClaimedRange).Forget();
    }
}

void MushroomEventRewardListViewController::ShowGrandPrize() {
    const MushroomEventSeasonConfig* season = MushroomEvent::CurrentSeason();
    if (!season || season->RewardItems().empty()) return;
    const MushroomEventRewardItem* grand = &season->RewardItems().back();
    if (KivoAssert::IsTrue(grand->RewardType == MushroomRewardType::Standard, "Grand prize must be Standard"))
        grand = &MushroomEventRewardItem::StandardFallback();
    // The member owns the sprite for as long as the image holds the plain pointer.
    _grandPrizeSprite = MushroomEventLooks::RewardSprite(grand->Reward(), true);
    if (Platform::UI::Image* image = GrandPrizeImage_.GetOrNull()) image->SetSprite(_grandPrizeSprite.get());
    if (auto* text = GrandPrizeText_.GetOrNull()) text->SetText(fmt::format("x{0}", grand->Reward().Value));
}

// Plays the first clip at once and queues the second for the moment the first one ends. Renewing
// _headerCts cancels a queue left from an earlier call, which could otherwise start its clip in
// the middle of this one.
void MushroomEventRewardListViewController::PlayHeaderAnimation() {
    Platform::Animation* animation = Animation_.GetOrNull();
    if (!animation) return;
    const std::vector<Platform::Animation::State>& clips = animation->States();
    if (KivoAssert::IsTrue(clips.size() >= 2, "Animation must have at least 2 clips")) return;
    animation->Play(clips[0].name);
    AsyncUtilities::CancelDisposeNew(_headerCts);
    QueueSecondClip(clips[1].name, clips[0].clip->Length(), _headerCts->Token()).Forget();
}

// The name is taken by value because the task outlives its caller. OnHide cancels the token, so
// the second clip doesn't start on a hidden screen, and the Ref covers an animation destroyed
// during the delay.
Platform::Task<> MushroomEventRewardListViewController::QueueSecondClip(std::string second, float after,
                                                                        Platform::CancellationToken token) {
    const Platform::Ref<Platform::Animation> animation = Animation_;
    co_await Platform::Delay(after, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
    if (Platform::Animation* alive = animation.GetOrNull()) alive->Play(second);
}

int MushroomEventRewardListViewController::ClampToCells(int index) const {
    // With no cells last is -1; raising the upper bound to 0 keeps it from falling below the lower
    // one, which std::clamp doesn't allow. The result is then 0, and CenteredScrollPosition
    // answers 0 for it too.
    const int last = static_cast<int>(_prizeViews.size()) - 1;
    return std::clamp(index, 0, std::max(last, 0));
}

void MushroomEventRewardListViewController::SetCellState(int index, bool isClaimed, bool isNext, bool isAnimated) {
    // An index outside the column is ignored.
    if (index < 0 || index >= static_cast<int>(_prizeViews.size())) return;
    if (MushroomEventPrizeView* cell = _prizeViews[static_cast<std::size_t>(index)].GetOrNull())
        cell->SetState(isClaimed, isNext, isAnimated);
}

// Derives the looks from the stored count without animation. With five steps and two claimed,
// cells 0 and 1 are claimed, cell 2 is next, and 3 and 4 are plain locked ones. With five claimed
// no cell is next. If the season is gone both numbers are 0, and cells that still exist are shown
// as claimed.
void MushroomEventRewardListViewController::SetStaticCellStates() {
    const MushroomEventSeasonConfig* season = MushroomEvent::CurrentSeason();
    const int n = season ? static_cast<int>(season->RewardItems().size()) : 0;
    const int claimed = season ? MushroomEventConfig::CountClaimedRewards(*season, StoredState().Count) : 0;
    for (int i = 0; i < static_cast<int>(_prizeViews.size()); ++i)
        SetCellState(i, claimed >= n || i < claimed, claimed < n && i == claimed, false);
}

// The scroll offset that puts a cell in the middle of the window. A cell 200 high at 900 in a
// window of 1000 gives 900 - 400 = 500; one at 40 would give -360 and is held at 0, the top of the
// column. An unknown index also gives 0.
float MushroomEventRewardListViewController::CenteredScrollPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(_frameItems.size())) return 0;
    const Common::VerticalScrollFrame::FrameItem& item = _frameItems[static_cast<std::size_t>(index)];
    const Common::VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull();
    const float viewport = frame ? frame->FrameHeight() : 0;
    return std::max(0.0f, item.PosY - (viewport - item.Height()) / 2);
}

void MushroomEventRewardListViewController::SetUserScrolling(bool isInteractable) {
    if (Common::VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull()) frame->SetIsInteractable(isInteractable);
}

// Adds no cancellation itself; the callers attach the token that fits them, the scroll's own
// source in ScrollTo and the screen's destruction in OnStepClaimed.
TweenHandle MushroomEventRewardListViewController::TweenScroll(float from, float to, const TweenSettings& settings) {
    return Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions::Tween01Value(
        ScrollState{VerticalScrollFrame_, from, to}, settings, [](float progress, const ScrollState& state) {
            if (Common::VerticalScrollFrame* frame = state.frame.GetOrNull())
                frame->SetScroll(state.from + (state.to - state.from) * std::clamp(progress, 0.0f, 1.0f));
        });
}

// Moves the column to a cell, centred or with the cell's own position as the offset. Starting a
// scroll cancels the one before it, even when the new index turns out to be out of range. A
// cancelled scroll leaves by exception, so the line that gives scrolling back to the player is
// reached only after a full run.
Platform::Task<> MushroomEventRewardListViewController::ScrollTo(int index, bool centered) {
    const Platform::Ref<MushroomEventRewardListViewController> self(this);
    AsyncUtilities::CancelDisposeNew(_scrollAnimationTokenSource);
    const Platform::CancellationToken token = _scrollAnimationTokenSource->Token();
    Common::VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull();
    if (!frame || index < 0 || index >= static_cast<int>(_frameItems.size())) co_return;
    // Starts from the current position, so a scroll that replaces another goes on without a jump.
    const float from = frame->PosY();
    const float to = centered ? CenteredScrollPosition(index) : _frameItems[static_cast<std::size_t>(index)].PosY;
    co_await TweenScroll(from, to, ScrollTweenSettings_).AddCancellationToken(token);
    if (self.IsAlive()) SetUserScrolling(true);
}

// Shows the ladder from its first step to the grand prize, then either frees the screen or hands
// over to the hint. The input hold stays on through the hint and ends with a tap on the info
// button or with the hide.
Platform::Task<> MushroomEventRewardListViewController::PlayIntro() {
    const Platform::Ref<MushroomEventRewardListViewController> self(this);
    const Platform::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    SetForceNonInteractable();
    if (Common::VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull()) frame->SetScroll(CenteredScrollPosition(0));
    SetUserScrolling(false);
    try {
        // Only destruction ends this delay, while a hide cancels a running scroll. A hide during
        // the delay is therefore noticed by the visibility check further down, not by the catch.
        co_await Platform::Delay(IntroScrollDelay_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, destroyed);
        co_await ScrollTo(static_cast<int>(_prizeViews.size()) - 1, true);
    } catch (const Platform::OperationCanceledException&) {
        // Hidden or gone before the column reached the grand prize: the hide released the hold.
        co_return;
    }
    if (!self.IsAlive() || !IsVisible()) co_return;
    // Read before ShowOnboardingHint, which sets the flag; a player who has seen the hint gets the
    // screen back straight away.
    if (StoredState().OnboardingComplete) {
        RevertForceNonInteractable();
        co_return;
    }
    ShowOnboardingHint();
}

void MushroomEventRewardListViewController::ShowOnboardingHint() {
    // Stored when the hint appears, not when it is answered, so closing the screen without a tap
    // doesn't bring it back next time.
    Main::Game::PersistentDataHandler()->MushroomEventState.Edit(
        [](Meta::Mushroom::MushroomEventState& state) { state.OnboardingComplete = true; });
    Common::OverlayView* overlay = OverlayViewTemplate_.NewInstance(GetTransform());
    // Kept because a live _overlayView is the sign, for OnInfoClicked and HideOnboardingHint, that
    // the hint is up.
    _overlayView = overlay;
    auto children = std::make_shared<std::vector<Common::OverlayView::Child>>();
    if (auto* info = InfoButton_.GetOrNull()) children->emplace_back(info->GetGameObject(), false, true, false);
    overlay->Show({children, true});
    if (Platform::UI::CanvasGroup* group = OnboardingGroup_.GetOrNull()) {
        group->GetGameObject()->SetActive(true);
        Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions::AlphaTween(OnboardingGroup_, 0.9f,
                                                                                            OnboardingSettings_)
            .AddCancellationToken(GetCancellationTokenOnDestroy());
    }
}

// Does nothing without a live overlay, so OnHide can call it whether or not the hint was shown.
// Clearing the Ref makes a repeated call harmless as well.
void MushroomEventRewardListViewController::HideOnboardingHint() {
    if (!_overlayView.IsAlive()) return;
    Common::OverlayView::HideAndDestroy(_overlayView);
    _overlayView = {};
    SetActive(OnboardingGroup_, false);
}

void MushroomEventRewardListViewController::OnInfoClicked() {
    Kivo::Systems::UISystem::UIAdmin::Show<MushroomEventInfoViewController>();
    // Tested before the hint is hidden, since hiding empties _overlayView. An ordinary tap on the
    // info button stops here and leaves the input hold alone.
    if (!_overlayView.IsAlive()) return;
    HideOnboardingHint();
    RevertForceNonInteractable();
}

// Puts the column back to how it looked before the claim, then lets the bar run through the new
// steps. For the range (2, 4) it starts with cells 0 and 1 claimed, centres cell 2 and marks none
// as next; OnStepClaimed changes the cells as the bar reports them.
Platform::Task<> MushroomEventRewardListViewController::PlayClaimReplay(std::pair<int, int> range) {
    const Platform::Ref<MushroomEventRewardListViewController> self(this);
    SetForceNonInteractable();
    SetUserScrolling(false);
    if (Common::VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull())
        frame->SetScroll(CenteredScrollPosition(ClampToCells(range.first)));
    for (int i = 0; i < static_cast<int>(_prizeViews.size()); ++i) SetCellState(i, i < range.first, false, false);
    const MushroomEventSeasonConfig* season = MushroomEvent::CurrentSeason();
    MushroomEventProgressBar* bar = MushroomEventProgressBar_.GetOrNull();
    if (season && bar) {
        try {
            // Begins at the mushrooms used up before the first replayed step, so the fill starts
            // at that step's beginning. It ends at the stored count, which can lie partway into a
            // later step.
            co_await bar->AnimateFromTo(MushroomEventConfig::GetMushroomsConsumedBeforeReward(*season, range.first),
                                        StoredState().Count, [this](int index) { return OnStepClaimed(index); });
        } catch (const Platform::OperationCanceledException&) {
            // The screen or the bar went away mid-replay.
        }
    }
    // Reached after cancellation too, so an interrupted replay doesn't leave the hold on. If the
    // final ladder step was completed, the bar returns without awaiting the callbacks, and the
    // hold may end while the last scroll still runs.
    if (self.IsAlive()) RevertForceNonInteractable();
}

// Called by the bar's chain, one step at a time, so two of these scrolls don't compete within a
// replay. The cell turns claimed first, the column then moves on, and only after that does the
// following cell become the next one.
Platform::Task<> MushroomEventRewardListViewController::OnStepClaimed(int index) {
    const Platform::Ref<MushroomEventRewardListViewController> self(this);
    Common::VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull();
    if (!frame) co_return;
    const int count = static_cast<int>(_prizeViews.size());
    const float from = frame->PosY();
    // With five cells, step 2 moves the column to cell 3, while step 4 has no successor and stays
    // on cell 4.
    const float to = CenteredScrollPosition(index + 1 < count ? index + 1 : count - 1);
    SetCellState(index, true, false, true);
    co_await TweenScroll(from, to, ClaimScrollTweenSettings_).AddCancellationToken(GetCancellationTokenOnDestroy());
    if (!self.IsAlive()) co_return;
    if (index + 1 < count) SetCellState(index + 1, false, true, false);
    SetUserScrolling(true);
}

void MushroomEventRewardListViewController::OnHide() {
    // Ends a hold left by an intro, hint or replay that hadn't finished.
    RevertForceNonInteractable();
    if (Common::Clock* clock = Clock_.GetOrNull()) clock->Stop();
    // Cancelled before the animation is reset; otherwise the queued breathing could start after
    // the Stop below.
    AsyncUtilities::CancelDisposeNull(_headerCts);
    if (Platform::Animation* animation = Animation_.GetOrNull(); animation && !animation->States().empty()) {
        // Back to the first clip's opening pose.
        animation->Play(animation->States().front().name);
        animation->Stop();
    }
    // Makes a running intro scroll throw, which ends PlayIntro in its catch before it can show the
    // hint.
    AsyncUtilities::CancelDisposeNull(_scrollAnimationTokenSource);
    HideOnboardingHint();
}

void MushroomEventRewardListViewController::RegisterTemplate() {
    using Common::TemplateParts;
    // The callback builds the widgets and stores references to them in the screen's and the bar's
    // fields. The methods above find their parts only through these fields, and most skip a part
    // whose reference is empty.
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<MushroomEventRewardListViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, MushroomEventRewardListViewController& screen) {
            TemplateParts::InteractiveScreenRoot(root);
            TemplateParts::Panel(root, "Background", {0.22f, 0.14f, 0.1f, 1});

            Platform::GameObject* header = TemplateParts::AnchoredChild(root, "Header", {0.5f, 1}, {1000, 420}, {0, -40});
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*header, "Title", {0.5f, 1}, {900, 110}, {0, 0}),
                                          "Label", "mushroom_event_title", 72);
            Platform::GameObject* grand = TemplateParts::AnchoredChild(*header, "GrandPrize", {0.5f, 0.5f}, {220, 220}, {0, -20});
            screen.GrandPrizeImage_ = grand->AddComponent<Platform::UI::Image>();
            auto* animation = grand->AddComponent<Platform::Animation>();
            // The scale goes from 0.6 to 1.1 at 0.3 s and settles at 1 at 0.45 s. The breathing
            // starts at 1 as well, so the change of clip shows no jump. PlayHeaderAnimation relies
            // on this order of adding: the pop comes first.
            animation->AddClip(HeaderClip({{0, 0.6f, 0, 0}, {0.3f, 1.1f, 0, 0}, {0.45f, 1, 0, 0}}), "pop");
            animation->AddClip(HeaderClip({{0, 1, 0, 0}, {1, 1.05f, 0, 0}, {2, 1, 0, 0}}), "breathe");
            screen.Animation_ = animation;
            screen.GrandPrizeText_ = CityRush::CityRushPopupTemplates::Text(
                *TemplateParts::AnchoredChild(*header, "GrandPrizeText", {0.5f, 0}, {300, 70}, {0, 10}), "Text", 56);
            screen.Clock_ = CityRush::CityRushPopupTemplates::Countdown(*header, -110);

            // The bar under the header: the mushroom icon, the fill with its count, the next reward.
            Platform::GameObject* barObject = TemplateParts::AnchoredChild(root, "ProgressBar", {0.5f, 1}, {900, 120}, {0, -480});
            auto* bar = barObject->AddComponent<MushroomEventProgressBar>();
            Platform::GameObject* icon = TemplateParts::AnchoredChild(*barObject, "Mushroom", {0, 0.5f}, {110, 110}, {-40, 0});
            screen.ProgressImage_ = icon->AddComponent<Platform::UI::Image>();
            Platform::GameObject* area = TemplateParts::AnchoredChild(*barObject, "Area", {0.5f, 0.5f}, {620, 60});
            area->AddComponent<Platform::UI::Image>()->SetColor({0.1f, 0.06f, 0.04f, 1});
            area->AddComponent<Platform::UI::RectMask2D>();
            Platform::GameObject* fill = TemplateParts::AnchoredChild(*area, "Fill", {0, 0.5f}, {0, 60});
            fill->AddComponent<Platform::UI::Image>()->SetColor({0.55f, 0.85f, 0.3f, 1});
            Platform::RectTransform* fillRect = TemplateParts::RectOf(*fill);
            // Anchored to the left edge over the full height with zero width; with the pivot on
            // the left as well, a growing width extends to the right.
            fillRect->SetAnchorMin({0, 0});
            fillRect->SetAnchorMax({0, 1});
            fillRect->SetPivot({0, 0.5f});
            fillRect->SetSizeDelta({0, 0});
            fill->SetActive(false);
            auto* masked = barObject->AddComponent<Common::MaskedProgressBar>();
            masked->SetAreaRectTransform(TemplateParts::RectOf(*area));
            masked->SetFiller(fillRect);
            masked->SetTweenSettings(TweenSettings::Linear(0.6f));
            bar->ProgressBar_ = masked;
            bar->CountText_ = CityRush::CityRushPopupTemplates::Text(*area, "Count", 40);
            Platform::GameObject* completed = TemplateParts::AnchoredChild(*barObject, "Completed", {0.5f, 0.5f}, {620, 60});
            TemplateParts::LocalizedLabel(*completed, "Label", "mushroom_event_completed", 44);
            // Hidden until SetCompleteState turns it on in place of the count.
            completed->SetActive(false);
            bar->CompletedText_ = completed;
            Platform::GameObject* reward = TemplateParts::AnchoredChild(*barObject, "Reward", {1, 0.5f}, {110, 110}, {40, 0});
            bar->RewardTransform_ = reward->GetTransform();
            bar->RewardImage_ = reward->AddComponent<Platform::UI::Image>();
            bar->RewardCountText_ = CityRush::CityRushPopupTemplates::Text(
                *TemplateParts::AnchoredChild(*reward, "Value", {0.5f, 0}, {160, 44}, {0, -30}), "Text", 34);
            // The claimed picture starts where the reward icon sits. The icon is a direct child of
            // the bar, as SpawnClaimImage needs for its local position.
            bar->ClaimImageSpawnPoint_ = reward->GetTransform();
            // Hide and show take 0.15 s each, so a whole icon swap lasts about 0.3 s.
            bar->RewardIconHideTween_ = MushroomEventProgressBar::MultiPropertyTweenSettings::Default().WithDuration(0.15f);
            bar->RewardIconShowTween_ = MushroomEventProgressBar::MultiPropertyTweenSettings::Default().WithDuration(0.15f);
            screen.MushroomEventProgressBar_ = bar;

            // The column: a scroll view whose window is below the bar; the frame places the cells.
            Platform::GameObject* view = TemplateParts::StretchedChild(root, "Column");
            Platform::RectTransform* viewRect = TemplateParts::RectOf(*view);
            // Keeps 180 units free at the bottom for the close button and 580 at the top for the
            // header and the bar.
            viewRect->SetOffsetMin({0, 180});
            viewRect->SetOffsetMax({0, -580});
            view->AddComponent<Platform::UI::RectMask2D>();
            Platform::GameObject* content = TemplateParts::AnchoredChild(*view, "Content", {0.5f, 1}, {700, 0});
            auto* scroll = view->AddComponent<Platform::UI::ScrollRect>();
            scroll->SetHorizontal(false);
            scroll->SetVertical(true);
            scroll->SetViewport(viewRect);
            scroll->SetContent(TemplateParts::RectOf(*content));
            Platform::GameObject* cells = TemplateParts::AnchoredChild(*view, "Cells", {0.5f, 1}, {700, 0});
            Platform::GameObject* line = TemplateParts::AnchoredChild(*cells, "Line", {0.5f, 1}, {16, 0});
            line->AddComponent<Platform::UI::Image>()->SetColor({0.5f, 0.35f, 0.2f, 1});
            line->GetTransform()->SetAsFirstSibling();
            screen.VerticalScrollFrameBar_ = TemplateParts::RectOf(*line);
            auto* frame = view->AddComponent<Common::VerticalScrollFrame>();
            frame->SetReverse(true);
            frame->SetScrollRect(scroll);
            screen.VerticalScrollFrame_ = frame;
            // BuildColumn creates the cells under this container, not under the scroll view's
            // content.
            screen.PrizeContainer_ = cells->GetTransform();
            screen.PrizeViewTemplate_ = Kivo::Core::Types::Template<MushroomEventPrizeView>(MushroomEventPrizeView::MakeTemplate());
            // BuildColumn and AddScrollBar compute positions from these distances, so a change
            // here moves the cells and the line together.
            screen.StartMargin_ = 40;
            screen.EndMargin_ = 150;
            screen.Spacing_ = 40;
            // The intro crosses the whole column in 0.8 s; a claimed step moves it by one cell and
            // takes half of that.
            screen.ScrollTweenSettings_ = TweenSettings::Linear(0.8f);
            screen.ClaimScrollTweenSettings_ = TweenSettings::Linear(0.4f);

            screen.CloseButton_ = TemplateParts::LocalizedButton(root, "MushroomCloseButton", {0.5f, 0}, {420, 120}, {0, 40},
                                                                 {0.75f, 0.3f, 0.25f, 1}, "common.close", 52);
            // The panel itself is opaque black; what shows is set by the group's alpha, which the
            // hint raises from 0 to 0.9.
            Platform::GameObject* dim = TemplateParts::Panel(root, "OnboardingGroup", {0, 0, 0, 1});
            auto* group = dim->AddComponent<Platform::UI::CanvasGroup>();
            // The panel covers the screen, so without this it would take the taps meant for the
            // info button.
            group->SetBlocksRaycasts(false);
            screen.OnboardingGroup_ = group;
            screen.OnboardingSettings_ = TweenSettings::Linear(0.3f);
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*dim, "Hint", {1, 1}, {700, 160}, {-40, -300}),
                                          "Label", "mushroom_event_info_hint", 44);
            auto* infoButton = TemplateParts::Button(root, "MushroomInfoButton", {1, 1}, {110, 110}, {-40, -60},
                                                     {0.3f, 0.5f, 0.85f, 1}, "i", 64);
            // Its own raycaster: lifted by the hint, it stays tappable while the screen's hold is on.
            infoButton->GetGameObject()->AddComponent<Platform::UI::Canvas>();
            infoButton->GetGameObject()->AddComponent<Platform::UI::GraphicRaycaster>();
            screen.InfoButton_ = infoButton;
            screen.OverlayViewTemplate_ = Kivo::Core::Types::Template<Common::OverlayView>(OverlayTemplate());
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
