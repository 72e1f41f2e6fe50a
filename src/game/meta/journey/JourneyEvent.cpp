/*
 * Decides which journey milestone is due after a level, grants it and plays its celebration on the
 * main menu. Progress is kept in the stored JourneyState as two marks, the last rewarded and the
 * last celebrated item level; a gap between them means a celebration is still owed.
 * MainMenuRoutine_Late starts either the celebration or the one-time information screen, and both
 * wait on the current cycle's token, so a new session can cut them short. Rewards are stored
 * before the first wait, and the celebrated mark only after the last, so an interruption costs the
 * player the show but not the reward.
 */
#include "game/meta/journey/JourneyEvent.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/main/postlevel/UpdateContext.h"
#include "game/meta/journey/JourneyEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/journey/JourneyInfoViewController.h"
#include "game/ui/viewcontrollers/journey/JourneyThemeUnlockViewController.h"
#include "game/ui/viewcontrollers/journey/JourneyViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Exceptions.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/WaitUntilAwaiter.h"

namespace ZuvodoRazidav::Meta::Journey {

using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::Home::HomeViewController;
using UI::ViewControllers::Journey::JourneyInfoViewController;
using UI::ViewControllers::Journey::JourneyThemeConfig;
using UI::ViewControllers::Journey::JourneyThemeUnlockViewController;
using UI::ViewControllers::Journey::JourneyThemeUnlockViewData;
using UI::ViewControllers::Journey::JourneyViewController;
using UI::ViewControllers::MainMenu::MainMenuViewController;
using UI::ViewControllers::Rewards::RewardDisplayViewController;

namespace {

PersistentData::PersistentDataHandler& Data() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    // Callers use the reference unchecked, so missing stored values end in an exception here.
    if (!data) throw Platform::InvalidOperationException("JourneyEvent needs the stored values");
    return *data;
}

const std::vector<JourneyThemeItem>& Themes() {
    // A returned list has at least one theme, which is what lets callers fall back to index 0.
    if (!JourneyEvent::HasThemeItems()) throw Platform::InvalidOperationException("The journey has no theme items.");
    return JourneyEvent::Config()->ThemeItems();
}

Platform::DelayAwaiter Wait(float seconds, const Platform::CancellationToken& token) {
    return Platform::Delay(seconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
}

// Awaits the task, or fails at the next frame after the token is cancelled.
Platform::Task<> WithToken(Platform::Task<> task, Platform::CancellationToken token) {
    // For tasks that take no token of their own. Cancelling ends this wait by an exception,
    // whatever state the task is in. The predicate may refer to task because the parameter lives
    // in this coroutine's frame.
    co_await Platform::WaitUntil([&task] { return task.IsCompleted(); }, Platform::Loop::Phase::Update, token);
    // The task is complete by now; awaiting it passes on an exception it ended with.
    co_await task;
}

// The first index in items whose level index is level; -1 when none.
template <typename Item>
int FirstAtLevel(const std::vector<Item>& items, int level) {
    const auto found = std::find_if(items.begin(), items.end(), [level](const Item& item) { return item.LevelIndex == level; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Lowers best to each item's level index in C < level <= R strictly below it, in array order.
template <typename Item>
int LowestPending(const std::vector<Item>& items, int celebrated, int rewarded, int& best) {
    // With celebrated 10, rewarded 20 and items at 10, 15 and 20, best drops from INT_MAX to 15
    // and index 1 is returned. A second call for another list shares best, so it returns an index
    // only if it has something lower, such as 12.
    int index = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int level = items[i].LevelIndex;
        if (celebrated < level && level <= rewarded && level < best) {
            best = level;
            index = static_cast<int>(i);
        }
    }
    return index;
}

}  // namespace

const Kivo::Core::Logging::DomainLogger& JourneyEvent::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("JourneyEvent", JourneyLoggerColor);
    return logger;
}

JourneyEvent::JourneyEvent() : _cycle(std::make_shared<JourneyCycleState>()) {}

JourneyEventConfig* JourneyEvent::Config() {
    const auto& config = Main::Game::Config();
    // The pointer is borrowed from the game's config; null means no config is loaded or it has no
    // journey part.
    return config ? config->JourneyEventConfig().get() : nullptr;
}

bool JourneyEvent::IsDisabled() {
    JourneyEventConfig* config = Config();
    return !config || config->IsDisabled();
}

bool JourneyEvent::HasThemeItems() {
    const JourneyEventConfig* config = Config();
    return config && !config->ThemeItems().empty();
}

const JourneyState& JourneyEvent::State() { return Data().JourneyState.Value(); }

// --- The meta event's hooks ---

void JourneyEvent::Initialize() {
    Logger().Method();
    if (!HasThemeItems())
        Logger().Error("JourneyEventConfig.ThemeItems is empty \u2014 callers must gate Journey access via HasThemeItems.");
}

void JourneyEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) {
    // Migration belongs to the launch, before any post-level run compares the marks with the
    // player's level.
    if (context.IsAppLaunch() && IsOnAndThemed()) TryMigrate();
}

Platform::Task<> JourneyEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                     int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> JourneyEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context,
                                                    int /*executionIndex*/) {
    // Checked again here, as the routine is called for the event whether or not the journey is on.
    if (!IsOnAndThemed()) co_return;
    if (context.IsPostGameSession())
        co_await RunPostLevel();
    else
        co_await TryShowInfoView();
}

bool JourneyEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) {
    if (!context.IsPostGameSession() || !IsOnAndThemed()) return false;
    int themeIndex = -1, rewardIndex = -1, itemLevel = -1;
    bool alreadyRewarded = false;
    // Asks the same question as RunPostLevel and changes nothing, so the menu is blocked just when
    // a celebration is due.
    return TryGetNextCelebrationTarget(themeIndex, rewardIndex, itemLevel, alreadyRewarded);
}

const MetaEventSortingHandle* JourneyEvent::GetSortingHandle() {
    const JourneyEventConfig* config = Config();
    return config ? config->SortingHandle().get() : nullptr;
}

void JourneyEvent::Admin_NewCycle() { RenewCycle(_cycle); }

// --- Themes ---

int JourneyEvent::FindLastThemeAtOrBefore(int level) {
    const JourneyEventConfig* config = Config();
    if (!config) return -1;
    const auto& themes = config->ThemeItems();
    // Scans from the end and stops at the first match, which is the nearest theme only if the list
    // ascends by level. With themes at 0, 20 and 50, level 35 gives index 1; with the first theme
    // at 20, level 10 gives -1.
    for (int i = static_cast<int>(themes.size()) - 1; i >= 0; --i)
        if (themes[static_cast<std::size_t>(i)].LevelIndex <= level) return i;
    return -1;
}

const JourneyThemeItem& JourneyEvent::ActiveThemeItem() {
    const std::vector<JourneyThemeItem>& themes = Themes();
    const int level = Data().CurrentLevelIndex();
    int index = FindLastThemeAtOrBefore(level);
    if (index < 0) {
        Logger().Error(fmt::format("No active theme item found for level {0} \u2014 falling back to first theme.", level));
        index = 0;
    }
    return themes[static_cast<std::size_t>(index)];
}

const JourneyThemeConfig* JourneyEvent::ActiveThemeConfig() { return ActiveThemeItem().Theme.get(); }

const JourneyThemeItem& JourneyEvent::SelectedThemeItem() {
    const std::vector<JourneyThemeItem>& themes = Themes();
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    const int selected = data ? data->JourneyState.Value().SelectedThemeLevelIndex : 0;
    // The stored value is a level index, not a position in the list. If no theme starts at that
    // level any more, the nearest earlier one is taken, or else the first.
    const int index = FindLastThemeAtOrBefore(selected);
    return themes[static_cast<std::size_t>(index < 0 ? 0 : index)];
}

const JourneyThemeConfig* JourneyEvent::SelectedThemeConfig() { return SelectedThemeItem().Theme.get(); }

void JourneyEvent::SelectTheme(int themeLevelIndex) {
    // Must precede the menu update, since SelectedThemeConfig reads the choice back from the
    // stored state.
    Data().JourneyState.Edit([themeLevelIndex](JourneyState& state) { state.SelectedThemeLevelIndex = themeLevelIndex; });
    // A menu that is not visible is left alone; only the stored choice changes then.
    if (MainMenuViewController* menu = UIAdmin::GetVisible<MainMenuViewController>()) {
        const JourneyThemeConfig* theme = HasThemeItems() ? SelectedThemeConfig() : nullptr;
        menu->ApplyJourneyTheme(theme ? theme->ThemeTemplate() : nullptr);
    }
}

// --- Milestones ---

void JourneyEvent::TryMigrate() {
    if (State().Migrated) return;
    const int level = Data().CurrentLevelIndex();
    const int index = FindLastThemeAtOrBefore(level);
    // Config() needs no null check here: an index of 0 or more is found only when a config exists.
    const int themeLevel = index >= 0 ? Config()->ThemeItems()[static_cast<std::size_t>(index)].LevelIndex : 0;
    Data().JourneyState.Edit([level, themeLevel](JourneyState& state) {
        state.LastViewedLevelIndex = JourneyState::LastViewedSentinelUnseen;
        state.LastRewardedItemLevel = level;
        // Both marks start at the current level, so milestones the player passed before the
        // journey existed are neither granted nor celebrated. At level 40 the pending range is 40
        // < level <= 40, which is empty.
        state.LastCelebratedItemLevel = level;
        state.SelectedThemeLevelIndex = themeLevel;
        state.Migrated = true;
    });
    Logger().Info(fmt::format("Journey state migrated: currentLevel={0}, ", level) +
                  fmt::format("selectedTheme={0}, latched={1}", themeLevel, level));
}

bool JourneyEvent::TryGetNextCelebrationTarget(int& themeIndex, int& rewardIndex, int& itemLevel,
                                               bool& alreadyRewarded) {
    themeIndex = rewardIndex = itemLevel = -1;
    alreadyRewarded = false;
    const JourneyEventConfig* config = Config();
    if (!config) return false;
    const JourneyState& state = State();
    const int rewarded = state.LastRewardedItemLevel;
    const int celebrated = state.LastCelebratedItemLevel;

    // First pass: items already granted whose celebration did not finish. The lowest goes first,
    // so that several owed ones play in level order, one per run.
    int best = INT_MAX;
    themeIndex = LowestPending(config->ThemeItems(), celebrated, rewarded, best);
    if (const int reward = LowestPending(config->RewardItems(), celebrated, rewarded, best); reward >= 0) {
        rewardIndex = reward;
        // The reward lies strictly below the theme found before, so the theme is dropped and waits
        // for a later run. At most one of the two indices is ever set.
        themeIndex = -1;
    }
    if (themeIndex >= 0 || rewardIndex >= 0) {
        itemLevel = best;
        alreadyRewarded = true;
        return true;
    }

    // Second pass: nothing is owed, so only an item placed exactly at the current level can be
    // due. With both marks at 20 and a reward at 25, level 25 yields that reward with
    // alreadyRewarded false.
    const int level = Data().CurrentLevelIndex();
    themeIndex = FirstAtLevel(config->ThemeItems(), level);
    if (themeIndex < 0) rewardIndex = FirstAtLevel(config->RewardItems(), level);
    if (themeIndex < 0 && rewardIndex < 0) return false;
    itemLevel = level;
    alreadyRewarded = rewarded >= itemLevel;
    // The out values are already filled in when this returns false, so they mean something only on
    // a true result.
    return rewarded < itemLevel || celebrated < itemLevel;
}

// --- The post-level celebration ---

void JourneyEvent::Grant(int rewardIndex, int itemLevel, bool alreadyRewarded) {
    // Stops a repeated celebration from paying out twice.
    if (alreadyRewarded) return;
    if (rewardIndex >= 0) {
        const std::vector<Reward>& rewards = Config()->RewardItems()[static_cast<std::size_t>(rewardIndex)].Rewards;
        if (!rewards.empty()) Data().AddRewards(rewards, ClaimReason, true, nullptr);
    }
    // Raised for themes and for empty reward lists as well, since the mark records that the level
    // was handled, not that something was paid.
    Data().JourneyState.Edit([itemLevel](JourneyState& state) { state.LastRewardedItemLevel = itemLevel; });
}

Platform::Task<> JourneyEvent::RunPostLevel() {
    // The menu routine can come round again while a celebration is still waiting on a popup.
    if (_isRunningPostLevelFlow) {
        Logger().Info("RunPostLevel re-entry blocked \u2014 flow already in progress.");
        co_return;
    }
    int themeIndex = -1, rewardIndex = -1, itemLevel = -1;
    bool alreadyRewarded = false;
    if (!TryGetNextCelebrationTarget(themeIndex, rewardIndex, itemLevel, alreadyRewarded)) co_return;
    // Comes before the first wait, so a cancelled celebration cannot lose the reward. If
    // celebrated is 20 and this raises rewarded to 25, a run cut short leaves 25 owed, and the
    // next one finds it with alreadyRewarded true.
    Grant(rewardIndex, itemLevel, alreadyRewarded);

    // No co_await lies between the check above and this line, so no second run can slip in on the
    // main thread. Every way out below has to clear the flag, or later celebrations would be
    // blocked.
    _isRunningPostLevelFlow = true;
    // Admin_NewCycle may replace _cycle during the waits; the local copy keeps this run's cycle
    // alive until it ends.
    const std::shared_ptr<JourneyCycleState> cycle = _cycle;
    const Platform::CancellationToken token = cycle->Token();
    bool cancelled = false;
    try {
        co_await CelebrateAsync(themeIndex, rewardIndex, itemLevel, token);
    } catch (const Platform::OperationCanceledException&) {
        // Cancellation is an expected ending and shares the normal cleanup below. Other exceptions
        // do the same cleanup and then go on to the caller.
        cancelled = true;
    } catch (...) {
        if (UIAdmin::IsVisible<JourneyThemeUnlockViewController>()) UIAdmin::Hide<JourneyThemeUnlockViewController>();
        _isRunningPostLevelFlow = false;
        throw;
    }
    if (cancelled) Logger().Info("RunPostLevel cancelled (new session started before flow completed).");
    if (UIAdmin::IsVisible<JourneyThemeUnlockViewController>()) UIAdmin::Hide<JourneyThemeUnlockViewController>();
    _isRunningPostLevelFlow = false;
}

Platform::Task<> JourneyEvent::CelebrateAsync(int themeIndex, int rewardIndex, int itemLevel,
                                              Platform::CancellationToken token) {
    const JourneyEventConfig& config = *Config();
    if (!UIAdmin::IsVisible<JourneyViewController>()) UIAdmin::Show<JourneyViewController>();
    // The tab's show runs in the transition chain: the track is built when it is visible.
    co_await Platform::WaitUntil([] { return UIAdmin::IsVisible<JourneyViewController>(); }, Platform::Loop::Phase::Update,
                                 token);
    const int lastViewed = State().LastViewedLevelIndex;
    // A track never viewed has no starting point, so the animation begins one level before the
    // item: item 12 animates from 11 to 12, and item 0 stays at 0.
    const int from = lastViewed == JourneyState::LastViewedSentinelUnseen ? std::max(itemLevel - 1, 0) : lastViewed;
    co_await WithToken(UIAdmin::GetVisible<JourneyViewController>()->Animate(from, itemLevel), token);
    co_await Wait(config.InitialDelay(), token);
    // The popups that follow open over the home screen, not over the track.
    UIAdmin::Show<HomeViewController>();
    if (themeIndex >= 0) {
        co_await Wait(config.ThemeUnlockShowDelay(), token);
        co_await ShowThemeUnlockAsync(themeIndex, token);
    } else if (rewardIndex >= 0 && !config.RewardItems()[static_cast<std::size_t>(rewardIndex)].Rewards.empty()) {
        co_await Wait(config.RewardsPopupShowDelay(), token);
        // Display only: Grant has already added these rewards to the stored values.
        UIAdmin::Show<RewardDisplayViewController>(config.RewardItems()[static_cast<std::size_t>(rewardIndex)].Rewards);
        co_await UIAdmin::WaitForHidden<RewardDisplayViewController>(token);
    }
    // Reached only when every wait above has finished. A cancelled or failed run skips it, so the
    // item stays pending; a reward item with an empty list shows no popup but is still marked.
    Data().JourneyState.Edit([itemLevel](JourneyState& state) { state.LastCelebratedItemLevel = itemLevel; });
}

Platform::Task<> JourneyEvent::ShowThemeUnlockAsync(int themeIndex, Platform::CancellationToken token) {
    const std::vector<JourneyThemeItem>& themes = Config()->ThemeItems();
    const JourneyThemeItem& item = themes[static_cast<std::size_t>(themeIndex)];
    JourneyThemeUnlockViewData data;
    data.Theme = item.Theme;
    data.ThemeLevelIndex = item.LevelIndex;
    // Level indices count from zero and the shown range from one. With themes at 20 and 50, the
    // first covers indices 20 to 49, shown as levels 21 to 50, so the next theme's index serves
    // unchanged as the inclusive end. The last theme leaves ToLevelInclusive at its default.
    data.FromLevel = item.LevelIndex + 1;
    if (static_cast<std::size_t>(themeIndex) + 1 < themes.size())
        data.ToLevelInclusive = themes[static_cast<std::size_t>(themeIndex) + 1].LevelIndex;
    JourneyThemeUnlockViewController* popup = UIAdmin::Show<JourneyThemeUnlockViewController>(data);
    const Platform::Ref<JourneyThemeUnlockViewController> held(popup);
    // A named predicate, not a temporary of the co_await: g++ 12 at -O2 released the temporary's
    // capture once too often, freeing the popup's liveness while the popup lived.
    const auto shown = [held] { return !held.IsAlive() || held->IsVisible(); };
    // The wait also ends if the popup is destroyed before it appears; otherwise it would go on
    // until the token is cancelled.
    co_await Platform::WaitUntil(shown, Platform::Loop::Phase::Update, token);
    // Null stands for both a dead popup and one without a completion source. Either way the method
    // returns normally, and the caller goes on to mark the item celebrated.
    Platform::TaskCompletionSource<>* completion = held.IsAlive() ? held->CompletionSource() : nullptr;
    if (!completion) {
        Logger().Error("JourneyThemeUnlockViewController.CompletionSource is null.");
        co_return;
    }
    co_await WithToken(completion->Task(), token);
}

// --- The information screen ---

Platform::Task<> JourneyEvent::TryShowInfoView() {
    if (State().InfoViewShown) co_return;
    // At level index 0 the introduction is recorded as shown without appearing, so a new player
    // does not meet it after the first levels either.
    if (Data().CurrentLevelIndex() == 0) {
        Data().JourneyState.Edit([](JourneyState& state) { state.InfoViewShown = true; });
        co_return;
    }
    const std::shared_ptr<JourneyCycleState> cycle = _cycle;
    UIAdmin::Show<JourneyInfoViewController>();
    try {
        co_await UIAdmin::WaitForHidden<JourneyInfoViewController>(cycle->Token());
    } catch (const Platform::OperationCanceledException&) {
        // A new session closes the screen without recording it, so it comes up again at a later
        // menu visit.
        if (UIAdmin::IsVisible<JourneyInfoViewController>()) UIAdmin::Hide<JourneyInfoViewController>();
        co_return;
    }
    Data().JourneyState.Edit([](JourneyState& state) { state.InfoViewShown = true; });
}

// --- Developer panel ---

void JourneyEvent::Dev_ShowJourneyView() { UIAdmin::Show<JourneyViewController>(); }

void JourneyEvent::Dev_ResetJourneyState() {
    // Replaces the whole stored state at once, both marks and the selected theme included; a menu
    // already on screen is not restyled.
    Data().JourneyState.SetValue(JourneyState::Default());
    Logger().Info("Journey state reset to default \u2014 migration will re-run on next MainMenu visit.");
}

}  // namespace ZuvodoRazidav::Meta::Journey
