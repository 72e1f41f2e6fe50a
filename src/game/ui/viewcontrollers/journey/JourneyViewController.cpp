/*
 * Builds the journey track, a vertical list of reward and theme cards with a progress bar and a
 * level cap, and moves the cap from the last viewed level to the current one. Cards, their frame
 * items and their views sit in three parallel vectors, so one index from ReferenceItem serves them
 * all. GetScrollFillerPos turns a level into a scroll and a bar position, which both the still
 * layout and the tweens use. OnShow lays the track out once, repositions it on later shows and
 * starts Animate when the stored level is behind. Animate's task ends with the run or when its
 * visibility token is cancelled, whichever comes first.
 */
#include "game/ui/viewcontrollers/journey/JourneyViewController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/analytics/Tracker.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/journey/JourneyEvent.h"
#include "game/meta/journey/JourneyEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

using Common::TemplateParts;
using Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions;
using Meta::Journey::IJourneyItem;
using Meta::Journey::JourneyEvent;
using Meta::Journey::JourneyRewardItem;
using Meta::Journey::JourneyState;
using Meta::Journey::JourneyThemeItem;

namespace {

// Throws when the stored values are absent, so callers use the returned reference without a check.
PersistentData::PersistentDataHandler& Data() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::InvalidOperationException("JourneyViewController needs the stored values");
    return *data;
}

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// Halves go to the even neighbour (the default rounding mode).
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// The cast yields null for an item of the other kind and for a null item, so callers can test the
// result to tell the kinds apart.
const JourneyRewardItem* AsReward(const IJourneyItem* item) { return dynamic_cast<const JourneyRewardItem*>(item); }
const JourneyThemeItem* AsTheme(const IJourneyItem* item) { return dynamic_cast<const JourneyThemeItem*>(item); }

// Without theme items there is no selection to ask for, so -1 stands for no selected theme.
int SelectedThemeLevel() { return JourneyEvent::HasThemeItems() ? JourneyEvent::SelectedThemeItem().LevelIndex : -1; }

}  // namespace

// The values of one scroll tween, handed to OnScrollStep on every step. The Ref lets a step that
// arrives after the screen is destroyed do nothing.
struct JourneyViewController::ScrollStep {
    Platform::Ref<JourneyViewController> screen;
    float from = 0;
    float to = 0;
};

// The values of one cap tween: bar positions and level indices run from start to end on the same
// progress, so the number on the cap keeps pace with its movement.
struct JourneyViewController::CapStep {
    Platform::Ref<JourneyViewController> screen;
    float fromFiller = 0;
    float toFiller = 0;
    int fromLevel = 0;
    int toLevel = 0;
    // The card the animation ends on, or -1.
    int targetIndex = -1;
};

// The logger is a local static: it is built on the first call and shared by later ones.
const Kivo::Core::Logging::DomainLogger& JourneyViewController::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("JourneyViewController", JourneyEvent::JourneyLoggerColor);
    return logger;
}

// Strictly less, as the sort requires. Equal levels compare as equivalent, so the stable sort
// keeps their insertion order.
bool JourneyViewController::ItemLevelLessThan(const IJourneyItem* a, const IJourneyItem* b) {
    return a->GetLevelIndex() < b->GetLevelIndex();
}

// --- Layout ---

void JourneyViewController::InitializeView(int levelIndex) {
    // Without a config or a scroll frame nothing is built, and the item list stays as it was.
    const Meta::Journey::JourneyEventConfig* config = JourneyEvent::Config();
    VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull();
    if (!config || !frame) return;
    // The list holds pointers to the config's own items, so these must stay in place while the
    // screen uses them. The frame items and views are not cleared here: the method counts on
    // running once, which OnShow's flag ensures.
    _allItems.clear();
    for (const JourneyRewardItem& item : config->RewardItems()) _allItems.push_back(&item);
    for (const JourneyThemeItem& item : config->ThemeItems()) _allItems.push_back(&item);
    // ReferenceItem needs ascending levels. Rewards were pushed first, so a reward and a theme of
    // the same level end up in that order.
    std::stable_sort(_allItems.begin(), _allItems.end(), &ItemLevelLessThan);
    const auto& themes = config->ThemeItems();
    // Pairs each theme with the level index of the one after it in config order, and the last with
    // none. Themes at 0, 10 and 25 give (0, 10), (10, 25) and (25, none), so the config has to
    // list them in ascending order.
    _nextThemeLevels.clear();
    for (std::size_t i = 0; i < themes.size(); ++i)
        _nextThemeLevels.emplace_back(themes[i].LevelIndex,
                                      i + 1 < themes.size() ? std::optional<int>(themes[i + 1].LevelIndex) : std::nullopt);

    // AddCard places a card at y and then moves y on to the place of the next one. The calls after
    // the loop depend on this: the starting position reads the stored frame items, and PlaceCap
    // needs the cap index that AddStaticItems stores.
    float y = StartMargin_;
    for (const IJourneyItem* item : _allItems) AddCard(*item, levelIndex, y);
    frame->SetEndMargin(EndMargin_);
    AddStaticItems();
    InitializeScrollAndFiller(levelIndex);
    SpawnIslands();
    frame->ForceUpdate();
}

// Creates one card with its view and adds it to the frame. It appends to the frame items and the
// views together, once per item, which keeps their indices equal to those of the sorted list.
void JourneyViewController::AddCard(const IJourneyItem& item, int levelIndex, float& y) {
    VerticalScrollFrame& frame = *VerticalScrollFrame_;
    const int itemLevel = item.GetLevelIndex();
    Card card;
    Platform::RectTransform* rect = nullptr;
    if (const JourneyRewardItem* reward = AsReward(&item)) {
        // Separators go to the frame but not into the card vectors, since an extra entry there
        // would shift the indices. Without a template the track simply has none.
        if (VerticalBarSeparatorTemplate_) {
            Platform::GameObject* separator = Platform::Instantiate(VerticalBarSeparatorTemplate_.get(), SeparatorContainer_.GetOrNull());
            VerticalScrollFrame::FrameItem separatorItem;
            separatorItem.RectTransform = TemplateParts::RectOf(*separator);
            separatorItem.PosY = y + SeparatorOffset_;
            frame.AddItem(separatorItem);
        }
        JourneyRewardItemView* view = RewardItemTemplate_.NewInstance(RewardItemViewContainer_.GetOrNull());
        // A card counts as reached when the starting level is at or past its own. On an animated
        // show that is the last viewed level, so the target card begins unreached and is activated
        // during the run.
        view->Initialize(*reward, levelIndex >= itemLevel);
        card.reward = view;
        rect = TemplateParts::RectOf(*view->GetGameObject());
    } else if (const JourneyThemeItem* theme = AsTheme(&item)) {
        JourneyThemeItemView* view = ThemeItemTemplate_.NewInstance(ThemeItemViewContainer_.GetOrNull());
        // Stays empty for the last theme, which has no upper end.
        std::optional<int> next;
        for (const auto& [level, following] : _nextThemeLevels)
            if (level == itemLevel) next = following;
        // Level indices start at zero and shown numbers at one. A theme at index 10 followed by
        // one at 25 covers numbers 11 to 25: the next theme's index already equals the last number
        // before it. The callback captures this screen, so the card must not call it after the
        // screen is gone.
        view->Initialize(theme->Theme.get(), levelIndex >= itemLevel, itemLevel == SelectedThemeLevel(), itemLevel,
                         itemLevel + 1, next, [this](int themeLevelIndex) { OnThemeUseClicked(themeLevelIndex); });
        card.theme = view;
        rect = TemplateParts::RectOf(*view->GetGameObject());
    }
    VerticalScrollFrame::FrameItem frameItem;
    frameItem.RectTransform = rect;
    frameItem.PosY = y;
    frame.AddItem(frameItem);
    _frameItems.push_back(frameItem);
    _allItemViews.push_back(card);
    // A theme card leaves an extra gap, the same one GetScrollFillerPos adds above it. With y at
    // 100, a height of 200, a spacing of 20 and a theme offset of 30, the next card starts at 350,
    // or at 320 after a reward.
    y += frameItem.Height() + Spacing_ + (card.theme.IsSet() ? FillerThemeOffset_ : 0.0f);
}

// Adds the parts that exist once: the bar, the cap and the upper bound. The bar and the upper
// bound are optional, the cap is not.
void JourneyViewController::AddStaticItems() {
    VerticalScrollFrame& frame = *VerticalScrollFrame_;
    if (Platform::RectTransform* filler = Filler_.GetOrNull()) {
        VerticalScrollFrame::FrameItem item;
        item.RectTransform = filler;
        // The bar starts this far below zero and PlaceCap adds the same offset to its height, so
        // its upper end meets the cap's position. With an offset of 100 and a position of 500 it
        // starts at -100 and is 600 high.
        item.PosY = -FillerOffset_;
        item.DisableCulling = true;
        item.IsFluid = true;
        frame.AddItem(item);
    }
    VerticalScrollFrame::FrameItem cap;
    cap.RectTransform = FillerCap_;
    cap.DisableCulling = true;
    cap.IsFluid = true;
    // This index belongs to the frame, which also counts separators and the bar. It must not be
    // mixed up with the card indices.
    _capFrameItemIndex = frame.AddItem(cap);
    if (Platform::RectTransform* upper = UpperBoundObject_.GetOrNull()) {
        VerticalScrollFrame::FrameItem item;
        item.RectTransform = upper;
        item.IsStatic = true;
        item.AllowCustomPivot = true;
        item.IsFluid = true;
        // The range is worked out once from the scroll limit at this moment, so the cards have to
        // be in the frame already. It has no upper end, so the object stays in range when the
        // scroll goes past the limit.
        item.VisibilityRange = Kivo::Core::Types::Range(frame.MaxScroll() - UpperBoundObjectVisibilityDistance_,
                                                        std::numeric_limits<float>::max());
        frame.AddItem(item);
    }
}

// Fills the background with rows of islands, one per side. The number of rows comes from the full
// track height and is divided by the parallax factor, so a factor below one gives more rows.
// Spacing and factor must not be zero.
void JourneyViewController::SpawnIslands() {
    VerticalScrollFrame& frame = *VerticalScrollFrame_;
    const float rows = std::floor((frame.MaxScroll() + frame.FrameHeight()) / IslandSpacing_);
    // For a scroll limit of 9000, a frame height of 1800 and a spacing of 1000, rows is 10; a
    // factor of 0.5 makes that 20. A result below one spawns nothing.
    const int count = static_cast<int>(std::ceil(rows / BackgroundParallaxFactor_));
    _islandCount = count < 1 ? 0 : count;
    for (int i = 0; i < _islandCount; ++i) {
        const float posY = BotSpacing_ + IslandSpacing_ * static_cast<float>(i);
        const std::pair<const std::shared_ptr<const Platform::Prefab>*, float> sides[] = {{&LeftIslandTemplate_, LeftOffset_},
                                                                                          {&RightIslandTemplate_, RightOffset_}};
        for (const auto& [islandTemplate, offset] : sides) {
            // A side without a template is left out, while the other still gets its island.
            if (!*islandTemplate) continue;
            Platform::GameObject* island = Platform::Instantiate(islandTemplate->get(), BackgroundTransform_.GetOrNull());
            Platform::RectTransform* rect = TemplateParts::RectOf(*island);
            // Just the sideways offset is set here; the height on the track is given to the frame
            // as PosY.
            rect->SetAnchoredPosition({offset, 0});
            VerticalScrollFrame::FrameItem item;
            item.RectTransform = rect;
            item.PosY = posY;
            item.ParallaxFactor = BackgroundParallaxFactor_;
            item.IsFluid = true;
            frame.AddItem(item);
        }
    }
}

// --- Positions ---

int JourneyViewController::ReferenceItem(int level) const {
    // The first item above the level, less one, is the last item at or below it. For items at 0,
    // 5, 5 and 12, level 5 gives index 2, the later of the two equals, and level 20 gives 3. A
    // level before the first item, or an empty list, gives -1.
    const auto above = std::find_if(_allItems.begin(), _allItems.end(),
                                    [level](const IJourneyItem* item) { return item->GetLevelIndex() > level; });
    return static_cast<int>(above - _allItems.begin()) - 1;
}

// Works out where the bar ends and what the view should scroll to for a level, given its reference
// item. An index outside the list, such as the -1 from ReferenceItem, returns a default Position.
JourneyViewController::Position JourneyViewController::GetScrollFillerPos(int refItemIndex, int level) const {
    if (refItemIndex < 0 || refItemIndex >= static_cast<int>(_allItems.size())) return {};
    const auto index = static_cast<std::size_t>(refItemIndex);
    const IJourneyItem& item = *_allItems[index];
    const VerticalScrollFrame::FrameItem& frameItem = _frameItems[index];
    // The last item acts as its own successor. The span is then zero and t stays 0, so levels
    // beyond it leave the bar at the end of the last card.
    const bool last = index + 1 >= _allItems.size();
    const IJourneyItem& next = last ? item : *_allItems[index + 1];
    const float nextPosY = last ? frameItem.PosY : _frameItems[index + 1].PosY;
    Position position;
    position.filler = frameItem.End() + (AsTheme(&item) ? FillerThemeOffset_ : 0.0f);
    // Exactly on an item, the view aims at the middle of the card while the bar already reaches
    // past its end. Between items both use the same point.
    if (level == item.GetLevelIndex()) {
        position.scroll = frameItem.Mid();
    } else {
        // The bar moves evenly through the gap between two cards. If the card at level 5 ends at
        // 1000 and the one at level 10 starts at 1500, level 7 gives t = 0.4 and a position of
        // 1200. The zero test avoids a division by zero.
        const int span = next.GetLevelIndex() - item.GetLevelIndex();
        float t = span == 0 ? 0.0f : static_cast<float>(level - item.GetLevelIndex()) / static_cast<float>(span);
        t = std::min(std::max(t, 0.0f), 1.0f);
        position.filler += (nextPosY - position.filler) * t;
        position.scroll = position.filler;
    }
    position.scroll = std::min(position.scroll, VerticalScrollFrame_->MaxScroll() + EndMargin_);
    return position;
}

// Puts scroll, bar and number at a level in one go, without animation. It runs on the first layout
// and again on each later show.
void JourneyViewController::InitializeScrollAndFiller(int levelIndex) {
    VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull();
    if (!frame) return;
    const Position position = GetScrollFillerPos(ReferenceItem(levelIndex), levelIndex);
    // Subtracting a share of the frame height leaves the target that far above the lower edge: at
    // a height of 1800 and a share of 0.5, it sits 900 up.
    frame->SetScroll(position.scroll - frame->FrameHeight() * InitialScroll_);
    PlaceCap(position.filler);
    ShowLevel(levelIndex + 1);
}

// Moves the cap and resizes the bar together. Both the still layout and the cap tween go through
// here, which keeps the bar's end and the cap at one position.
void JourneyViewController::PlaceCap(float position) {
    VerticalScrollFrame& frame = *VerticalScrollFrame_;
    frame.SetItemPos(_capFrameItemIndex, position);
    // The bar grows from its fixed place below the first card.
    if (Platform::RectTransform* filler = Filler_.GetOrNull())
        filler->SetSizeDelta({filler->SizeDelta().x, position + FillerOffset_});
}

void JourneyViewController::ShowLevel(int levelNumber) {
    // Written only when the number changes: an animation frame between two numbers writes nothing.
    if (levelNumber == _shownLevelNumber) return;
    // The number is remembered even when there is no text object to write to.
    _shownLevelNumber = levelNumber;
    if (Kivo::Core::Tools::CompositeRichText* text = ProgressLevelText_.GetOrNull()) text->SetText(std::to_string(levelNumber));
}

// --- Showing ---

void JourneyViewController::OnShow() {
    ViewController::OnShow();
    const int current = Data().CurrentLevelIndex();
    // The sentinel means the journey was not viewed before. The current level then serves as the
    // start too, so the first visit has nothing to animate.
    const int last = Data().JourneyState.Value().LastViewedLevelIndex;
    const int level = last == JourneyState::LastViewedSentinelUnseen ? current : last;
    if (!_isViewInitialized) {
        _isViewInitialized = true;
        InitializeView(level);
        if (last == JourneyState::LastViewedSentinelUnseen)
            Data().JourneyState.Edit([current](JourneyState& state) { state.LastViewedLevelIndex = current; });
    } else {
        // The cards are already built, so a later show goes back to the stored level and catches
        // up with a theme selected in the meantime.
        InitializeScrollAndFiller(level);
        RefreshThemeSelection();
    }
    const JourneyEvent* journey = Meta::MetaEventAdmin::JourneyEvent();
    // While the post-level flow runs, this method neither starts the animation nor changes whether
    // the frame reacts to input.
    if (journey && journey->IsRunningPostLevelFlow()) return;
    // The task is not awaited here. While the levels differ the frame is locked, so that a drag
    // does not compete with the scroll tween; RunAnimation unlocks it once the cap arrives.
    if (current != level) Animate(level, current).Forget();
    if (VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull()) frame->SetIsInteractable(current == level);
}

// Reads the selection afresh and compares it with every theme card, so the old card loses its mark
// in the same pass in which the new one gains it. Reward cards have no theme reference and are
// skipped.
void JourneyViewController::RefreshThemeSelection() {
    const int selected = SelectedThemeLevel();
    for (const Card& card : _allItemViews)
        if (JourneyThemeItemView* theme = card.theme.GetOrNull()) theme->SetSelected(theme->GetLevelIndex() == selected);
}

void JourneyViewController::OnThemeUseClicked(int themeLevelIndex) {
    // A tap on the theme already in use sends no event. Otherwise the selection has to change
    // before the refresh, which reads it back.
    if (themeLevelIndex == SelectedThemeLevel()) return;
    JourneyEvent::SelectTheme(themeLevelIndex);
    Analytics::Tracker::JourneyThemeSelectEvent(themeLevelIndex, Data().CurrentLevelIndex());
    RefreshThemeSelection();
}

// --- Animation ---

Platform::Task<> JourneyViewController::Animate(int fromLevel, int toLevel) {
    // One run at a time. A caller that awaits a blocked call gets a finished task and goes on at
    // once, without waiting for the run in flight.
    if (_isAnimating) {
        Logger().Info(fmt::format("Animate({0}->{1}) re-entry blocked \u2014 previous tween still in flight.", fromLevel,
                                  toLevel));
        return Platform::Task<>::CompletedTask();
    }
    _isAnimating = true;
    Platform::TaskCompletionSource<> completion;
    const Platform::CancellationToken token = VisibilityCancellationToken();
    const Platform::Ref<JourneyViewController> self(this);
    // Registered before the run starts, because a run with nothing to animate may finish at once
    // and must find the registration to dispose of it. Cancellation ends the task as an ordinary
    // result, so whoever awaits it gets no exception.
    _animationRegistration = token.Register([self, completion]() mutable {
        if (JourneyViewController* screen = self.GetOrNull()) screen->_isAnimating = false;
        completion.TrySetResult();
    });
    RunAnimation(fromLevel, toLevel, token, completion).Forget();
    return completion.Task();
}

Platform::Task<> JourneyViewController::RunAnimation(int fromLevel, int toLevel, Platform::CancellationToken token,
                                                     Platform::TaskCompletionSource<> completion) {
    // The coroutine can resume after the screen is destroyed, so it checks this reference after
    // each wait before touching members.
    const Platform::Ref<JourneyViewController> self(this);
    VerticalScrollFrame* frame = VerticalScrollFrame_.GetOrNull();
    if (!frame || _allItems.empty()) {
        CompleteAnimation(completion);
        co_return;
    }
    const int fromRef = ReferenceItem(fromLevel);
    const int toRef = ReferenceItem(toLevel);
    // A card is activated when the run ends exactly on its level. With cards at 5 and 12, a run to
    // 12 activates the second, while a run to 9 activates none.
    const bool toIsOnItem = toRef >= 0 && _allItems[static_cast<std::size_t>(toRef)]->GetLevelIndex() == toLevel;
    const Position from = GetScrollFillerPos(fromRef, fromLevel);
    const Position to = GetScrollFillerPos(toRef, toLevel);
    const float h = frame->FrameHeight() * InitialScroll_;
    // Cleared before the cap tween exists, since its steps read the flag.
    _targetActivated = false;

    const float scrollFrom = from.scroll - h, scrollTo = to.scroll - h;
    // The scroll tween runs alongside and is not awaited; the cap tween alone decides when the run
    // goes on. Both carry the token, so a hide stops them together.
    _scrollTween = Tween01ValueExtensions::Tween01Value(ScrollStep{self, scrollFrom, scrollTo},
                                                        ScrollTweenSettings_.Resolve(scrollFrom, scrollTo, MinAnimDuration_),
                                                        &JourneyViewController::OnScrollStep)
                       .AddCancellationToken(token);
    _capTween = Tween01ValueExtensions::Tween01Value(CapStep{self, from.filler, to.filler, fromLevel, toLevel,
                                                             toIsOnItem ? toRef : -1},
                                                     CapMovementTweenSettings_.Resolve(from.filler, to.filler,
                                                                                       MinAnimDuration_),
                                                     &JourneyViewController::OnCapStep)
                    .AddCancellationToken(token);
    try {
        co_await _capTween;
        if (!self.IsAlive()) co_return;
        frame->SetIsInteractable(true);
        // Stored after the cap has arrived. If the screen hides earlier, the old level remains and
        // the next show plays the move again from there.
        Data().JourneyState.Edit([toLevel](JourneyState& state) { state.LastViewedLevelIndex = toLevel; });
        // A theme card is activated here rather than during the tween, because its unlock view has
        // to be awaited; the run's task stays open until that is done. Rewards are activated in
        // OnCapStep.
        if (toIsOnItem)
            if (JourneyThemeItemView* theme = _allItemViews[static_cast<std::size_t>(toRef)].theme.GetOrNull())
                co_await theme->ActivateAndShowUnlockView(token);
    } catch (const Platform::OperationCanceledException&) {
        // The screen hid: its token's registration has completed the animation.
        co_return;
    }
    if (self.IsAlive()) CompleteAnimation(completion);
}

// The regular end of a run. TrySetResult does nothing if the cancel callback has already completed
// the task, and disposing of the registration drops that callback, which has nothing left to end.
void JourneyViewController::CompleteAnimation(Platform::TaskCompletionSource<>& completion) {
    completion.TrySetResult();
    _animationRegistration.Dispose();
    _isAnimating = false;
}

// Clamping the progress keeps the view between the two ends: from 200 to 1000, a t of 0.25 gives
// 400 and a t of 1.1 still gives 1000.
void JourneyViewController::OnScrollStep(float t, const ScrollStep& step) {
    if (JourneyViewController* screen = step.screen.GetOrNull())
        if (VerticalScrollFrame* frame = screen->VerticalScrollFrame_.GetOrNull())
            frame->SetScroll(step.from + (step.to - step.from) * Clamp01(t));
}

void JourneyViewController::OnCapStep(float t, const CapStep& step) {
    JourneyViewController* screen = step.screen.GetOrNull();
    if (!screen) return;
    // One clamped progress drives the position and the number, so both end exactly on their
    // targets.
    const float progress = Clamp01(t);
    const float position = step.fromFiller + progress * (step.toFiller - step.fromFiller);
    screen->PlaceCap(position);
    // The added one turns an index into a shown number. From level index 3 to 6 the cap starts at
    // 4 and ends at 7; at progress 0.25 the value is 4.75 and shows 5, at 0.5 it is 5.5 and shows
    // 6.
    screen->ShowLevel(
        RoundHalfToEven(progress * static_cast<float>(step.toLevel - step.fromLevel) + static_cast<float>(step.fromLevel) + 1));
    // Later steps of the same run stop here once the target was reached, so a reward is activated
    // a single time.
    if (step.targetIndex < 0 || screen->_targetActivated) return;
    const auto index = static_cast<std::size_t>(step.targetIndex);
    // The reward reacts when the cap passes the card's lower edge, before the tween ends, as the
    // cap still has the card's height to travel.
    if (position <= screen->_frameItems[index].PosY) return;
    screen->_targetActivated = true;
    // For a theme target this reference is empty and nothing happens; RunAnimation deals with it
    // after the tween.
    if (JourneyRewardItemView* reward = screen->_allItemViews[index].reward.GetOrNull()) reward->Activate();
}

// --- Template ---

namespace {

// A bottom-centred box of that size and colour: the frame places it by its lower edge.
Platform::GameObject* TrackBox(Platform::GameObject& parent, std::string_view name, Platform::Vector2 size,
                               Platform::Color color) {
    Platform::GameObject* box = TemplateParts::AnchoredChild(parent, name, {0.5f, 0}, size);
    box->AddComponent<Platform::UI::Image>()->SetColor(color);
    return box;
}

// Size and colour are captured by value because the prefab keeps the function after this call has
// returned.
std::shared_ptr<const Platform::Prefab> BoxTemplate(std::string name, Platform::Vector2 size, Platform::Color color) {
    return std::make_shared<const Platform::Prefab>(
        std::move(name),
        [size, color](Platform::GameObject& root) { TemplateParts::CardRoot(root, size, color); },
        Platform::Prefab::Root::UI);
}

}  // namespace

// Creates the screen's objects and fills the references and settings that the layout reads, so it
// has to run before the first OnShow.
void JourneyViewController::Build(Platform::GameObject& root, JourneyViewController& screen) {
    TemplateParts::InteractiveScreenRoot(root);
    TemplateParts::Panel(root, "Sky", {0.45f, 0.7f, 0.9f, 1});
    Platform::GameObject* background = TemplateParts::StretchedChild(root, "Background");
    screen.BackgroundTransform_ = background->GetTransform();

    Platform::GameObject* scroll = TemplateParts::StretchedChild(root, "Scroll");
    scroll->AddComponent<Platform::UI::Image>()->SetColor({0, 0, 0, 0});
    auto* scrollRect = scroll->AddComponent<Platform::UI::ScrollRect>();
    scrollRect->SetHorizontal(false);
    scrollRect->SetVertical(true);
    scrollRect->SetViewport(TemplateParts::RectOf(*scroll));
    Platform::GameObject* content = TemplateParts::AnchoredChild(*scroll, "Content", {0.5f, 0}, {1080, 0});
    scrollRect->SetContent(TemplateParts::RectOf(*content));

    // The track's parts lie in the viewport, beside the content: the frame places them, and a drag
    // on a card reaches the scroll view.
    Platform::GameObject* filler = TrackBox(*scroll, "Filler", {36, 0}, {1, 0.75f, 0.2f, 1});
    // The bar was created with no height; PlaceCap gives it one while keeping its width.
    screen.Filler_ = TemplateParts::RectOf(*filler);
    screen.SeparatorContainer_ = TemplateParts::StretchedChild(*scroll, "Separators")->GetTransform();
    screen.RewardItemViewContainer_ = TemplateParts::StretchedChild(*scroll, "RewardItems")->GetTransform();
    screen.ThemeItemViewContainer_ = TemplateParts::StretchedChild(*scroll, "ThemeItems")->GetTransform();

    Platform::GameObject* cap = TrackBox(*scroll, "FillerCap", {150, 150}, {1, 0.55f, 0.1f, 1});
    TemplateParts::RectOf(*cap)->SetPivot({0.5f, 0.5f});
    screen.FillerCap_ = TemplateParts::RectOf(*cap);
    // The label starts empty and gets its first number from ShowLevel during the first layout.
    TemplateParts::Label(*cap, "Level", "", 64);
    screen.ProgressLevelText_ = cap->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    screen.ProgressLevelText_->OnValidate();

    // Hangs from the top of the root instead of lying in the scroll area; AddStaticItems sets the
    // scroll range in which it is visible.
    Platform::GameObject* upper = TemplateParts::AnchoredChild(root, "UpperBound", {0.5f, 1}, {900, 160}, {0, -260});
    TemplateParts::LocalizedLabel(*upper, "Text", "journey_more_soon", 52);
    screen.UpperBoundObject_ = TemplateParts::RectOf(*upper);

    auto* frame = scroll->AddComponent<VerticalScrollFrame>();
    frame->SetScrollRect(scrollRect);
    screen.VerticalScrollFrame_ = frame;
    screen.RewardItemTemplate_ = Kivo::Core::Types::Template<JourneyRewardItemView>(JourneyRewardItemView::MakeTemplate());
    screen.ThemeItemTemplate_ = Kivo::Core::Types::Template<JourneyThemeItemView>(JourneyThemeItemView::MakeTemplate());
    screen.VerticalBarSeparatorTemplate_ = BoxTemplate("JourneySeparator", {24, 160}, {1, 1, 1, 0.7f});
    // Minus the separator's own height, so its upper end touches the card's lower edge: for a card
    // at 500 it spans 340 to 500.
    screen.SeparatorOffset_ = -160;
    screen.LeftIslandTemplate_ = BoxTemplate("JourneyLeftIsland", {360, 260}, {0.35f, 0.65f, 0.35f, 1});
    screen.RightIslandTemplate_ = BoxTemplate("JourneyRightIsland", {320, 240}, {0.4f, 0.7f, 0.4f, 1});
    screen.BotSpacing_ = 150;
    // Scroll and cap share speed and easing but not distance, since on a card one aims at the
    // middle and the other past the end. The two tweens can therefore finish at different times.
    screen.ScrollTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettingsSpeed(1500, Kivo::Core::Vendor::Ease::InOutSine);
    screen.CapMovementTweenSettings_ =
        Kivo::Systems::TweenSystem::TweenSettingsSpeed(1500, Kivo::Core::Vendor::Ease::InOutSine);
}

Kivo::Systems::UISystem::ViewControllerTemplate JourneyViewController::MakeTemplate() {
    return Kivo::Systems::UISystem::ViewControllerTemplate::Make<JourneyViewController>("JourneyTab", &Build);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
