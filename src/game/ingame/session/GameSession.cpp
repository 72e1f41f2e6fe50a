#include "game/ingame/session/GameSession.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/analytics/Tracker.h"
#include "game/config/AudioLibrary.h"
#include "game/config/GameConfig.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/main/Ads.h"
#include "game/main/Game.h"
#include "game/main/postlevel/PostLevelOrchestrator.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/interfaces/IGameSessionModifier.h"
#include "game/onboarding/OnboardingAdmin.h"
#include "game/persistentdata/LevelRecording.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/RateUsViewController.h"
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessViewController.h"
#include "game/utilities/CloudSyncAdmin.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/core/logging/KivoLogger.h"
#include "platform/lang/AsciiText.h"
#include "platform/lang/PseudoRandom.h"
#include "platform/object/Exceptions.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::InGame::Session {

namespace {
using Kivo::Core::Logging::KivoAssert;
using Kivo::Systems::UISystem::UIAdmin;
using PersistentData::LevelSaveDataV2;
// The member GameplayViewController() hides the type's own name inside the session.
using GameplayScreen = UI::ViewControllers::Gameplay::GameplayViewController;

constexpr double ValidationIntervalSeconds = 5;

PersistentData::PersistentDataHandler& Data() { return *Main::Game::PersistentDataHandler(); }
const Config::GameConfig& Config() { return *Main::Game::Config(); }

// A token whose source has been cancelled: work started after the session's end stops at once.
Platform::CancellationToken CancelledToken() {
    static Platform::CancellationTokenSource* source = [] {
        auto* made = new Platform::CancellationTokenSource();
        made->Cancel();
        return made;
    }();
    return source->Token();
}

// The head of an id text: the part before its first "-", or the whole text when it has none or
// begins with one.
std::string_view ShortId(std::string_view id) {
    const std::size_t dash = id.find('-');
    return dash == std::string_view::npos || dash == 0 ? id : id.substr(0, dash);
}
}  // namespace

const Kivo::Core::Logging::DomainLogger& GameSession::Logger() { return GameSessionAdmin::Logger(); }

GameSession::~GameSession() {
    if (_focusSubscription) Kivo::Core::Tools::ApplicationFocusChangeHandler::ApplicationFocusChanged.Remove(*_focusSubscription);
}

// ---- construction

void GameSession::Construct(std::shared_ptr<Data::LevelData> levelData, std::string bundlePath, std::string bundleName,
                            std::string patchBundlePath, StoredRecord& persistentLevelSaveData,
                            Session::LoadedLevelInfo loadedLevelInfo) {
    // 1
    _bundlePath = std::move(bundlePath);
    _patchBundlePath = std::move(patchBundlePath);
    ++_sessionCounter;
    _sessionId = fmt::format("{0}#{1}", levelData->Name(), _sessionCounter);
    // 2
    _loadedLevelInfo = std::move(loadedLevelInfo);
    Log("Starting game session. Bundle: " + _bundlePath);
    _persistentLevelSaveData = &persistentLevelSaveData;
    // 4
    _levelData = std::move(levelData);
    _particlePool = std::make_unique<Kivo::Core::Tools::ParticlePool>();
    _startUpQueue = std::make_unique<Kivo::Core::Tools::Queue::EventQueue>();
    _focusSubscription =
        Kivo::Core::Tools::ApplicationFocusChangeHandler::ApplicationFocusChanged.Add(this, &GameSession::OnApplicationFocusChanged);
    // 5
    _remainingCollectables = 0;
    for (const auto& [itemData, count] : _levelData->GetItemDataCounts()) _remainingCollectables += count;
    // 6 to 9
    const std::shared_ptr<LevelSaveDataV2> record = _persistentLevelSaveData->Value();
    const bool resumed = IsResumedPlay(record);
    _removedItemIds = BuildRemovedItemIds(record, resumed, resumed ? 0 : RequestedRemovalCount());
    _collectableCount = _remainingCollectables - CountRemovedCollectables(_removedItemIds);
    _remainingCollectables = _collectableCount;
    // 12
    GameSessionAdmin::Register(this);
    Meta::MetaEventAdmin::DispatchSessionStarted(this);
    // 13, 14
    const int highestSortingOrder = HighestSortingOrder();
    (void)highestSortingOrder;
    CollectModifications();
    // 17
    float elapsedTime = 0;
    if (!resumed) {
        auto fresh = std::make_shared<LevelSaveDataV2>(_levelData->Id(), std::move(bundleName));
        fresh->RemovedItemIds = _removedItemIds;
        _persistentLevelSaveData->SetValue(fresh);
    } else {
        elapsedTime = record->ElapsedTime;
    }
    // 19 to 23
    ShowGameplayScreen();
    if (const auto& library = Config().AudioLibrary())
        Main::Game::AudioSession()->NewMusic(library->LevelBackgroundMusic(), true);
    StartCamera();
    Analytics::Tracker::LevelStart(Analytics::Tracker::GetLevelOrRoundNumber(), _levelData.get());
    QueueStartUpPopups();
    StartLevelStateValidationLoop().Forget();
    Main::Ads::ShowBanner();
    // 24
    Log(fmt::format("Session started. Items: {0}, Collectables: {1}, ", 0, _collectableCount) +
        fmt::format("Resumed: {0}, Elapsed: {1:.1f}s", resumed ? "True" : "False", elapsedTime));
}

bool GameSession::IsResumedPlay(const std::shared_ptr<LevelSaveDataV2>& record) const {
    return record && Platform::AsciiText::EqualsIgnoringCase(record->LevelId(), _levelData->Id());
}

int GameSession::RequestedRemovalCount() const {
    if (Data().IsInitialLevelState()) return 0;
    if (Meta::EliteRounds::EliteRoundsEvent::IsActive() && !Config().IsEliteRoundsItemReductionEnabled().Resolve())
        return 0;
    return Config().LevelItemReductionCount().Resolve();
}

std::vector<std::string> GameSession::BuildRemovedItemIds(const std::shared_ptr<LevelSaveDataV2>& record, bool resumed,
                                                          int requested) const {
    if (resumed) {
        std::vector<std::string> stored = record->RemovedItemIds;
        Log(fmt::format("[ItemReduction] Resuming level - using saved RemovedItemIds: {0}", stored.size()));
        return stored;
    }
    Log(fmt::format("[ItemReduction] No items to remove (requested: {0})", requested));
    return {};
}

int GameSession::CountRemovedCollectables(const std::vector<std::string>& removedItemIds) const {
    int count = 0;
    for (const Data::LevelItemData& item : _levelData->Items()) {
        const auto& itemData = item.GetItemData();
        if (!itemData || !itemData->IsCollectible() || itemData->HasCustomCollectBehaviour()) continue;
        if (std::find(removedItemIds.begin(), removedItemIds.end(), item.Id().ToString()) != removedItemIds.end())
            ++count;
    }
    return count;
}

int GameSession::HighestSortingOrder() const {
    const auto& items = _levelData->Items();
    if (items.empty()) return 0;
    return std::max_element(items.begin(), items.end(), [](const auto& a, const auto& b) {
               return a.SortingOrder() < b.SortingOrder();
           })->SortingOrder();
}

void GameSession::CollectModifications() {
    for (Meta::Interfaces::IMetaEvent* metaEvent : Meta::MetaEventAdmin::MetaEvents()) {
        auto* modifier = dynamic_cast<Meta::Interfaces::IGameSessionModifier*>(metaEvent);
        if (!modifier) continue;
        const std::shared_ptr<const Meta::Interfaces::IGameSessionModifier::Modifications> modifications =
            modifier->GetGameSessionModifier(this);
        if (!modifications) continue;
        for (const auto& [id, modification] : *modifications)
            if (!_modifications.emplace(id, modification).second)
                LogError(fmt::format("Item {0} already modified by another meta event. Skipping modification.",
                                     id.ToString()));
    }
}

void GameSession::ShowGameplayScreen() {
    _gameplayViewController = UIAdmin::Show<GameplayScreen>(GameplayScreen::InGameViewData{this});
}

void GameSession::StartCamera() {
    const auto& background = _levelData->BackgroundSprite();
    GameplayScreen* screen = GameplayViewController();
    _cameraController = std::make_unique<InGameCamera::CameraController>(
        Main::Game::Camera(), background ? background->GetBounds() : Platform::Bounds(), Config().CameraControllerConfig(),
        screen ? screen->BottomMargin() : nullptr);
}

void GameSession::QueueStartUpPopups() {
    using Kivo::Core::Tools::Queue::EventQueue;
    std::shared_ptr<GameSession> self = shared_from_this();
    if (Data().ShouldShowRateUsPopup())
        _startUpQueue->Add([self] { return self->ShowRateUsAndWait(); }, EventQueue::ExecutionType::Sequential);
    _startUpQueue->Add(
        [self] { return Onboarding::OnboardingAdmin::Trigger(self.get(), self->GameplayViewController()); },
        EventQueue::ExecutionType::Sequential);
}

// ---- members

Platform::CancellationToken GameSession::CancellationToken() {
    if (_isCancelled) return CancelledToken();
    if (!_cancellationTokenSource) _cancellationTokenSource.emplace();
    return _cancellationTokenSource->Token();
}

void GameSession::NotifySkillUsed() {
    if (OnAnySkillUsed.Count() > 0) OnAnySkillUsed.Invoke();
}

void GameSession::FlushClickData() {}

void GameSession::PersistElapsedTime() {}

void GameSession::OnApplicationFocusChanged(bool hasFocus) {
    if (hasFocus) return;
    FlushClickData();
    PersistElapsedTime();
}

void GameSession::CancelCts() {
    Log("Cancelling session token");
    _isCancelled = true;
    Kivo::Core::Utilities::AsyncUtilities::CancelDisposeNull(_cancellationTokenSource);
}

void GameSession::Log(std::string_view message) const {
    Logger().Info("[" + _sessionId + "] " + std::string(message));
}

void GameSession::LogError(std::string_view message) const {
    Logger().Error("[" + _sessionId + "] " + std::string(message));
}

void GameSession::Dev_EndCurrentLevelWithSuccess() {
    Logger().Method();
    GameSession* active = GameSessionAdmin::ActiveGameSession();
    if (KivoAssert::IsTrue(active != nullptr, "No active game session to end")) return;
    active->LevelSuccess();
}

// ---- teardown

void GameSession::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    // 1
    if (_focusSubscription) {
        Kivo::Core::Tools::ApplicationFocusChangeHandler::ApplicationFocusChanged.Remove(*_focusSubscription);
        _focusSubscription.reset();
    }
    // 2, 3
    FlushClickData();
    Log(fmt::format("Session destroying. Collected: {0}/{1}, ", _collectableCount - _remainingCollectables,
                    _collectableCount) +
        fmt::format("Elapsed: {0:.1f}s, Paused: {1:.1f}s, ", 0.0f, 0.0f) +
        fmt::format("Success: {0}", _levelSuccessCalled ? "True" : "False"));
    // 4, 5
    Main::Ads::HideBanner();
    PersistElapsedTime();
    // 10
    if (const auto& audio = Main::Game::AudioSession()) audio->StopMusic();
    // 12
    _particlePool->Dispose();
    if (_cameraController) _cameraController->Dispose();
    // 13, 14
    CancelCts();
    Meta::MetaEventAdmin::DispatchSessionEnded(this);
}

// ---- success

void GameSession::LevelSuccess() {
    Log("LevelSuccess called");
    CompleteLevel(false).Forget();
}

Platform::Task<> GameSession::CompleteLevel(bool skip) {
    std::shared_ptr<GameSession> self = shared_from_this();
    Log("CompleteLevel called");
    if (_levelSuccessCalled) {
        LogError("LevelSuccess already called, skipping duplicate call");
        co_return;
    }
    _levelSuccessCalled = true;
    co_await LevelSuccessAsync(skip);
    if (skip) LevelOperations::UnloadCurrentLevelAndShowTabView();
}

Platform::Task<> GameSession::LevelSuccessAsync(bool isSkipped) {
    // 1
    if (GameplayScreen* screen = GameplayViewController()) screen->SetInteractable_Temp(false);
    if (_cameraController) _cameraController->Dispose();
    // 3
    Main::Ads::HideBanner();
    // 4
    const float elapsedTime = 0;
    const std::shared_ptr<LevelSaveDataV2>& record = _persistentLevelSaveData->Value();
    const std::string collectionTimes =
        SerializeItemCollectionTimes(record ? record->ItemCollectionTimes : std::optional<CollectionTimes>());
    // 5
    const int stars = !isSkipped && Meta::EliteRounds::EliteRoundsEvent::IsActive()
                          ? Meta::EliteRounds::EliteRoundsEvent::CalculateStarsIfLeaderboardActive(
                                elapsedTime, _levelData->Name(), _collectableCount)
                          : 0;
    // 6, 7
    Log(fmt::format("Level complete. Collected: {0}/{1}, ", _collectableCount - _remainingCollectables, _collectableCount) +
        fmt::format("Elapsed: {0:.1f}s, Stars: {1}, Skipped: {2}", elapsedTime, stars, isSkipped ? "True" : "False"));
    Analytics::Tracker::LevelCompleted(Analytics::Tracker::GetLevelOrRoundNumber(), _levelData.get(),
                                       WholeSeconds(elapsedTime), collectionTimes, stars, isSkipped);
    // 8, 9
    AdvanceProgress(elapsedTime, stars, isSkipped);
    if (!isSkipped) {
        PersistentData::LevelRecording::AddCompletionTimestamp();
        ShowLevelSuccess(stars).Forget();
    }
    // 10 to 13
    CancelCts();
    Main::PostLevel::PostLevelOrchestrator::Trigger_GameSessionEvent(Main::GameSessionEvent::Success());
    _persistentLevelSaveData->SetValue(nullptr);
    Utilities::CloudSyncAdmin::Sync();
    co_return;
}

void GameSession::AdvanceProgress(float elapsedTime, int stars, bool isSkipped) {
    if (Meta::EliteRounds::EliteRoundsEvent::IsActive()) {
        Meta::EliteRounds::EliteRoundsEvent::IncrementEliteLevel(stars);
        return;
    }
    Data().IncrementLevel();
    if (isSkipped) return;
    PersistentData::LevelRecording::TryAddItemCount(_levelData->Name(), _collectableCount);
    PersistentData::LevelRecording::TryAddDuration(_levelData->Name(), elapsedTime);
}

Platform::Task<> GameSession::ShowLevelSuccess(int earnedStars) {
    std::shared_ptr<GameSession> self = shared_from_this();
    // Not bound to the session: the token has been cancelled by the time the screen shows.
    co_await Platform::Delay(Config().LevelSuccessDelay());
    if (GameplayScreen* screen = GameplayViewController()) screen->SetInteractable_Temp(false);
    Main::Ads::HideBanner();
    if (const auto& audio = Main::Game::AudioSession()) audio->StopMusic();
    UI::ViewControllers::LevelSuccess::LevelSuccessViewController::Data data;
    data.LevelEndSprite = _levelData->LevelEndImage();
    data.ElapsedTime = 0;
    data.LevelInfo = _loadedLevelInfo;
    data.LevelName = _levelData->Name();
    data.EarnedStars = earnedStars;
    UIAdmin::Show<UI::ViewControllers::LevelSuccess::LevelSuccessViewController>(data);
}

Platform::Task<> GameSession::ShowRateUsAndWait() {
    std::shared_ptr<GameSession> self = shared_from_this();
    co_await UIAdmin::Show_Async<UI::ViewControllers::RateUsViewController>();
    co_await UIAdmin::WaitForHidden<UI::ViewControllers::RateUsViewController>(CancellationToken());
}

// ---- consistency check

void GameSession::ValidateLevelState() {
    if (_levelSuccessCalled) return;
    const int actual = 0;
    if (actual != _remainingCollectables) {
        LogError(fmt::format("Level state mismatch detected! Tracked remaining: {0}, ", _remainingCollectables) +
                 fmt::format("Actual uncollected: {0}. ", actual) + "Correcting tracked value.");
        _remainingCollectables = actual;
    }
    if (actual <= 0 && !_levelSuccessCalled && !_isCollecting) {
        LogError("All items collected but LevelSuccess not called. Triggering success now.");
        if (GameplayScreen* screen = GameplayViewController()) screen->SetInteractable_Temp(false);
        LevelSuccess();
    }
}

Platform::Task<> GameSession::StartLevelStateValidationLoop() {
    std::shared_ptr<GameSession> self = shared_from_this();
    while (!CancellationToken().IsCancellationRequested()) {
        try {
            co_await Platform::Delay(ValidationIntervalSeconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                                     CancellationToken());
        } catch (const Platform::OperationCanceledException&) {
            Log("Level state validation loop cancelled");
            co_return;
        }
        ValidateLevelState();
    }
}

// ---- static helpers

std::unordered_set<std::string> GameSession::SelectItemsToRemove(const Data::LevelData& levelData, int count) {
    if (count <= 0) return {};
    struct Candidate {
        const Data::LevelItemData* item;
        int key;
    };
    std::vector<Candidate> candidates;
    for (const Data::LevelItemData& item : levelData.Items())
        if (item.GetItemData() && item.GetItemData()->IsCollectible()) candidates.push_back({&item, 0});

    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    if (!config) throw Platform::InvalidOperationException("Item reduction needs the game's settings.");
    const int candidateCount = static_cast<int>(candidates.size());
    const int minimum = config->MinItemsAfterReduction();
    if (candidateCount - count < minimum) {
        Kivo::Core::Logging::KivoLogger::Info(
            fmt::format("[ItemReduction] Skipping: {0} - {1} = {2} ", candidateCount, count, candidateCount - count) +
            fmt::format("would be below minimum {0}", minimum));
        return {};
    }

    Platform::PseudoRandom random;
    for (Candidate& candidate : candidates) candidate.key = random.Next();
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
    std::unordered_set<std::string> removed;
    // A designer minimum below 0 must not reach past the candidates.
    const int take = std::min(count, candidateCount);
    for (int i = 0; i < take; ++i) removed.insert(candidates[static_cast<std::size_t>(i)].item->Id().ToString());
    return removed;
}


std::string GameSession::SerializeItemCollectionTimes(const std::optional<CollectionTimes>& itemCollectionTimes) {
    if (!itemCollectionTimes || itemCollectionTimes->Count() == 0) return "{}";
    std::string text = "{";
    bool first = true;
    for (const auto& [id, seconds] : *itemCollectionTimes) {
        if (!first) text += ',';
        first = false;
        text += '"';
        text += ShortId(id);
        text += "\":";
        text += std::to_string(seconds);
    }
    return text + "}";
}

int GameSession::WholeSeconds(float seconds) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    const double truncated = std::trunc(static_cast<double>(seconds));
    if (!std::isfinite(truncated) || truncated < lowest || truncated > highest) return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

}  // namespace ZuvodoRazidav::InGame::Session
