/*
 * Runs one play of a level: it chooses items to leave out, places the rest, restores a saved play,
 * counts taps down and ends the level when no counted collectible is left. A tap goes from
 * OnItemClick through the gameplay screen's callback to OnItemCollectComplete, which starts
 * LevelSuccess once _remainingCollectables is below 1. A timed check recounts _items and corrects
 * that number. The item list, the dictionary, the saved record and one cancellation token are
 * shared by nearly all steps. Construct has to run first, on a session owned by a shared pointer
 * because the coroutines call shared_from_this; Destroy ends the session.
 */
#include "game/ingame/session/GameSession.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/analytics/Tracker.h"
#include "game/assetbundles/BundleLoader.h"
#include "game/config/AudioLibrary.h"
#include "game/config/GameConfig.h"
#include "game/haptic/HapticPatternConfigExtensions.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/GameplayScreenshotCapture.h"
#include "game/ingame/session/ItemOperations.h"
#include "game/ingame/session/LevelFlipHelper.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/main/Ads.h"
#include "game/main/Game.h"
#include "game/main/LevelPreLoader.h"
#include "game/main/postlevel/PostLevelOrchestrator.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/coin/CoinEvent.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/interfaces/IGameSessionModifier.h"
#include "game/onboarding/OnboardingAdmin.h"
#include "game/persistentdata/KivoSaveDataExtensions.h"
#include "game/persistentdata/LevelRecording.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/RateUsViewController.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessViewController.h"
#include "game/utilities/CloudSyncAdmin.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/lang/AsciiText.h"
#include "platform/lang/GuidLayout.h"
#include "platform/lang/PseudoRandom.h"
#include "platform/object/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::InGame::Session {

namespace {
using Kivo::Core::Logging::KivoAssert;
using Kivo::Systems::UISystem::UIAdmin;
using PersistentData::LevelSaveDataV2;
// The member GameplayViewController() hides the type's own name inside the session.
using GameplayScreen = UI::ViewControllers::Gameplay::GameplayViewController;

// Pause between two runs of ValidateLevelState, so a wrong count of remaining items can stand for
// about this long before it is corrected.
constexpr double ValidationIntervalSeconds = 5;

// Both accessors dereference at once, so the save data handler and the settings have to exist
// before a session is constructed.
PersistentData::PersistentDataHandler& Data() { return *Main::Game::PersistentDataHandler(); }
const Config::GameConfig& Config() { return *Main::Game::Config(); }

// A token whose source has been cancelled: work started after the session's end stops at once.
Platform::CancellationToken CancelledToken() {
    // Made on the first call and never deleted, so tokens taken from it keep a living source even
    // while other statics are being destroyed at exit.
    static Platform::CancellationTokenSource* source = [] {
        auto* made = new Platform::CancellationTokenSource();
        made->Cancel();
        return made;
    }();
    return source->Token();
}

// An empty text counts as blank too, since the search then finds nothing and returns npos.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The head of an id text: the part before its first "-", or the whole text when it has none or
// begins with one.
std::string_view ShortId(std::string_view id) {
    // An id "12ab-34cd" gives "12ab", while "-34cd" and "12ab" come back whole. The result is a
    // view into the caller's text and must not outlive it.
    const std::size_t dash = id.find('-');
    return dash == std::string_view::npos || dash == 0 ? id : id.substr(0, dash);
}
}  // namespace

const Kivo::Core::Logging::DomainLogger& GameSession::Logger() { return GameSessionAdmin::Logger(); }

// Covers a session that goes away without Destroy. The subscription holds a bare this, so leaving
// it in place would let a focus change call into freed memory; Destroy resets the optional, which
// keeps the removal from happening twice.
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
    // Raised before the id is built: a level named "Lake" with the counter now at 3 gives
    // "Lake#3". The id has to be set before the first Log call, because StartLogLine puts it in
    // front of the message.
    ++_sessionCounter;
    _sessionId = fmt::format("{0}#{1}", levelData->Name(), _sessionCounter);
    // Room for a typical line in the buffer that StartLogLine reuses, so that logging a tap seldom
    // has to allocate.
    _logLine.reserve(256);
    // 2
    _loadedLevelInfo = std::move(loadedLevelInfo);
    Log("Starting game session. Bundle: " + _bundlePath);
    // The session keeps a bare pointer to the caller's stored record, which therefore has to
    // outlive it: Destroy still reads the record to save the elapsed time.
    _persistentLevelSaveData = &persistentLevelSaveData;
    // 3
    const bool isLevelFlipped = LevelFlipHelper::ShouldFlipLevel(*levelData);
    Log(fmt::format("Level flip state: {0}", isLevelFlipped ? "True" : "False"));
    // 4
    _levelData = std::move(levelData);
    // The parameter is empty after this move, so the steps above that read it must stay above, and
    // the helpers below depend on _levelData being set.
    _items.reserve(_levelData->Items().size());
    _itemDictionary.reserve(_levelData->Items().size());
    // Made before the input controller and the items, because both are given its bare pointer.
    _particlePool = std::make_unique<Kivo::Core::Tools::ParticlePool>();
    _startUpQueue = std::make_unique<Kivo::Core::Tools::Queue::EventQueue>();
    _clickRecorder = std::make_unique<Analytics::ClickRecorder>();
    _focusSubscription =
        Kivo::Core::Tools::ApplicationFocusChangeHandler::ApplicationFocusChanged.Add(this, &GameSession::OnApplicationFocusChanged);
    // 5
    _remainingCollectables = 0;
    // Sums the counts per item data: three of one kind and two of another give 5.
    for (const auto& [itemData, count] : _levelData->GetItemDataCounts()) _remainingCollectables += count;
    // 6 to 9
    const std::shared_ptr<LevelSaveDataV2> record = _persistentLevelSaveData->Value();
    // A record that belongs to another level counts as no record, and a fresh one takes its place
    // further down.
    const bool resumed = IsResumedPlay(record);
    // The ids have to be known before the count is lowered and before the items are placed. For a
    // resumed play the requested number is passed as 0 and goes unread, since the saved ids are
    // used instead.
    _removedItemIds = BuildRemovedItemIds(record, resumed, resumed ? 0 : RequestedRemovalCount());
    // With 20 counted and 3 of them removed, both numbers become 17. From then on
    // _collectableCount stays as the total, while _remainingCollectables falls with restored and
    // newly collected items; the logs show the difference as collected.
    _collectableCount = _remainingCollectables - CountRemovedCollectables();
    _remainingCollectables = _collectableCount;
    // 10, 11
    _levelBackground = ItemOperations::CreateLevelBackground(_levelData->BackgroundSprite(), isLevelFlipped);
    _inputController = std::make_unique<Item::ItemInputController>(
        _particlePool.get(), [this](Platform::Vector3 worldPosition) { OnFailTap(worldPosition); });
    // 12
    GameSessionAdmin::Register(this);
    // Meta events hear of the session while _items is still empty, and before CollectModifications
    // asks them for their changes.
    Meta::MetaEventAdmin::DispatchSessionStarted(this);
    // 13 to 16
    const int highestSortingOrder = HighestSortingOrder();
    // Has to come before PlaceItems, which looks up the collected changes for the items it
    // creates.
    CollectModifications();
    PlaceItems(isLevelFlipped, highestSortingOrder);
    // 17, 18
    float elapsedTime = 0;
    if (resumed) {
        // Needs the dictionary that PlaceItems has just filled, because saved ids are matched
        // against the placed items.
        RestoreProgress(record);
        elapsedTime = record->ElapsedTime;
    } else {
        // The chosen ids go into the new record because the choice is random: a resumed play could
        // not otherwise leave out the same items again.
        auto fresh = std::make_shared<LevelSaveDataV2>(_levelData->Id(), std::move(bundleName));
        fresh->RemovedItemIds.assign(_removedItemIds.begin(), _removedItemIds.end());
        _persistentLevelSaveData->SetValue(fresh);
    }
    // Starts from the saved time, so a play left at 42.5 seconds goes on from there and a new one
    // starts at 0.
    _elapsedTimeTracker = std::make_unique<SessionElapsedTimeTracker>(elapsedTime);
    // 19 to 23
    ShowGameplayScreen();
    if (const auto& library = Config().AudioLibrary(); library && Main::Game::AudioSession())
        Main::Game::AudioSession()->NewMusic(library->LevelBackgroundMusic(), true);
    // Comes after the gameplay screen has been shown, because the camera controller takes its
    // bottom margin from that screen.
    StartCamera();
    Analytics::Tracker::LevelStart(Analytics::Tracker::GetLevelOrRoundNumber(), _levelData.get());
    QueueStartUpPopups();
    StartLevelStateValidationLoop().Forget();
    Main::Ads::ShowBanner();
    // 24
    Log(fmt::format("Session started. Items: {0}, Collectables: {1}, ", _items.size(), _collectableCount) +
        fmt::format("Resumed: {0}, Elapsed: {1:.1f}s", resumed ? "True" : "False", elapsedTime));
}

// Ids are compared without regard to ASCII letter case, and a null record means a new play.
bool GameSession::IsResumedPlay(const std::shared_ptr<LevelSaveDataV2>& record) const {
    return record && Platform::AsciiText::EqualsIgnoringCase(record->LevelId(), _levelData->Id());
}

// Zero turns the reduction off for this play: in the initial level state, and during active elite
// rounds unless their own setting allows it. Otherwise the configured count is passed on as it
// stands, and BuildRemovedItemIds treats a value below 1 as nothing to remove.
int GameSession::RequestedRemovalCount() const {
    if (Data().IsInitialLevelState()) return 0;
    if (Meta::EliteRounds::EliteRoundsEvent::IsActive() && !Config().IsEliteRoundsItemReductionEnabled().Resolve())
        return 0;
    return Config().LevelItemReductionCount().Resolve();
}

std::unordered_set<std::string> GameSession::BuildRemovedItemIds(const std::shared_ptr<LevelSaveDataV2>& record,
                                                                 bool resumed, int requested) const {
    // A started level keeps its layout even if the configured count has changed since, because the
    // saved ids win over a new selection. Building a set also folds repeated ids into one.
    if (resumed) {
        std::unordered_set<std::string> stored(record->RemovedItemIds.begin(), record->RemovedItemIds.end());
        Log(fmt::format("[ItemReduction] Resuming level - using saved RemovedItemIds: {0}", stored.size()));
        return stored;
    }
    if (requested < 1) {
        Log(fmt::format("[ItemReduction] No items to remove (requested: {0})", requested));
        return {};
    }
    std::unordered_set<std::string> selected = SelectItemsToRemove(*_levelData, requested);
    Log(fmt::format("[ItemReduction] New level - selected {0} items to remove (requested: {1})", selected.size(), requested));
    return selected;
}

// Only what the count of step 5 counted may come off it: a removed collectible with a custom
// collect key was never counted.
int GameSession::CountRemovedCollectables() const {
    int count = 0;
    for (const Data::LevelItemData& item : _levelData->Items()) {
        const auto& itemData = item.GetItemData();
        if (!itemData || !itemData->IsCollectible() || itemData->HasCustomCollectBehaviour()) continue;
        if (_removedItemIds.contains(item.Id().ToString())) ++count;
    }
    return count;
}

// Looks at the level's full item list, removed and disabled items included, so the highest order
// does not depend on which items were left out. An empty level gives 0, which also keeps
// max_element from returning an end iterator that would be dereferenced.
int GameSession::HighestSortingOrder() const {
    const auto& items = _levelData->Items();
    if (items.empty()) return 0;
    return std::max_element(items.begin(), items.end(), [](const auto& a, const auto& b) {
               return a.SortingOrder() < b.SortingOrder();
           })->SortingOrder();
}

void GameSession::CollectModifications() {
    for (Meta::Interfaces::IMetaEvent* metaEvent : Meta::MetaEventAdmin::MetaEvents()) {
        // Meta events that do not implement the modifier interface yield null here and are passed
        // over, as are modifiers that return no changes for this session.
        auto* modifier = dynamic_cast<Meta::Interfaces::IGameSessionModifier*>(metaEvent);
        if (!modifier) continue;
        const std::shared_ptr<const Meta::Interfaces::IGameSessionModifier::Modifications> modifications =
            modifier->GetGameSessionModifier(this);
        if (!modifications) continue;
        // The first meta event to claim an item wins: emplace leaves an existing entry alone and
        // reports false, and the later change is logged and dropped. The order of MetaEvents()
        // therefore decides conflicts.
        for (const auto& [id, modification] : *modifications)
            if (!_modifications.emplace(id, modification).second)
                LogError(fmt::format("Item {0} already modified by another meta event. Skipping modification.",
                                     id.ToString()));
    }
}

void GameSession::PlaceItems(bool isLevelFlipped, int highestSortingOrder) {
    // Filled by the first pass, which creates the scene objects; the second pass wraps them in
    // instances. Removed and disabled items get no entry here, and that is how the second pass
    // knows to leave a disabled item out.
    std::unordered_map<Data::SimpleGuid, Platform::GameObject*> objects;
    objects.reserve(_levelData->Items().size());
    for (const Data::LevelItemData& item : _levelData->Items()) {
        // Counting the collectibles has logged an item without item data already.
        if (!item.GetItemData() || _removedItemIds.contains(item.Id().ToString())) continue;
        const auto modification = _modifications.find(item.Id());
        // Stands for "no change" when the item has no modification. It is declared in the loop
        // body so that the reference below stays valid for the whole iteration.
        const LevelItemModification none;
        const LevelItemModification& change = modification == _modifications.end() ? none : modification->second;
        if (change.IsDisabled()) continue;
        const Data::LevelItemData data = isLevelFlipped ? LevelFlipHelper::CreateFlippedItemData(item) : item;
        // Keyed by the id of the unflipped item, the same id the second pass looks up.
        objects.emplace(item.Id(), ItemOperations::CreateLevelItem(data, true, highestSortingOrder,
                                                                   change.ReplacementTemplate(), change.ReplacementSprite()));
    }
    for (const Data::LevelItemData& item : _levelData->Items()) {
        if (_removedItemIds.contains(item.Id().ToString())) continue;
        const auto object = objects.find(item.Id());
        if (object == objects.end() || !object->second) continue;
        // Flipped again in the same way as in the first pass, so the data held by the instance
        // agrees with the position its object was created with.
        const Data::LevelItemData data = isLevelFlipped ? LevelFlipHelper::CreateFlippedItemData(item) : item;
        Item::ItemInstance instance = CreateItemInstance(object->second, data);
        // List and dictionary receive separate copies of the instance. RestoreProgress marks an
        // item through the dictionary and then searches the list for uncollected ones, so the
        // copies have to share their collected state.
        _items.push_back(instance);
        _itemDictionary.insert_or_assign(item.Id(), instance);
    }
}

Item::ItemInstance GameSession::CreateItemInstance(Platform::GameObject* sceneObject,
                                                   const Data::LevelItemData& levelItemData) {
    // The instance receives addresses of the session's dictionary and particle pool and a callback
    // with a bare this, so it must not be used after the session is gone. The dictionary may still
    // be filling at this point; its address stays the same.
    return Item::ItemInstance(
        sceneObject, levelItemData, &_itemDictionary,
        [this](const Item::ItemInstance& item, Platform::Vector3) { OnItemClick(item); }, nullptr, _particlePool.get());
}

void GameSession::RestoreProgress(const std::shared_ptr<LevelSaveDataV2>& record) {
    std::vector<std::string> missingNames;
    // Runs backwards because RemoveAt drops the entry at i. With four entries, removing index 2
    // moves index 3 down to 2, which has been handled already, and index 1 is still in its place.
    for (int i = static_cast<int>(record->CollectedLevelItemIds.size()) - 1; i >= 0; --i) {
        const std::string id = record->CollectedLevelItemIds[static_cast<std::size_t>(i)];
        const std::optional<Platform::Guid> guid = Platform::GuidLayout::TryParse(id);
        // Only a damaged record holds such a text: the entry goes, the rest is restored.
        if (!guid) {
            LogError("Could not read collected item ID '" + id + "' when restoring save data; the entry is dropped.");
            record->RemoveAt(i);
            continue;
        }
        // The normal case: the saved id belongs to a placed item. Items with a custom collect key
        // were not part of the count, so marking them must not lower it.
        if (const auto found = _itemDictionary.find(Data::SimpleGuid(*guid)); found != _itemDictionary.end()) {
            found->second.SetCollected();
            if (!found->second.ItemData()->HasCustomCollectBehaviour()) --_remainingCollectables;
            continue;
        }
        // Names and ids run parallel by index. The name list may be shorter, in which case the
        // name is taken as empty.
        const auto& names = record->CollectedItemDataNames;
        const std::string name = static_cast<std::size_t>(i) < names.size() ? names[static_cast<std::size_t>(i)] : std::string();
        // Without a name there is nothing to search a substitute by, so the entry stays in the
        // record unmatched.
        if (IsBlank(name)) {
            Log("Could not find item data name for collected item ID '" + id + "' when restoring save data.");
            continue;
        }
        Log("Could not find item instance for collected item ID '" + id + "' (item data name: '" + name +
            "') when restoring save data.");
        missingNames.push_back(name);
        // The entry leaves the record here and comes back under the substitute's id in the next
        // loop, if one is found.
        record->RemoveAt(i);
    }
    // Starts after the first loop has marked every item matched by id. Done in one pass, a
    // substitute could be an item whose own saved entry was still to come, and one item would then
    // stand for two entries.
    for (const std::string& name : missingNames) {
        // Takes the first uncollected item with the same data name. If the name "Shell" is missing
        // twice, the first round marks one shell, so the second round finds another.
        const auto stand_in = std::find_if(_items.begin(), _items.end(), [&name](const Item::ItemInstance& item) {
            return !item.IsCollected() && item.ItemData()->Name() == name;
        });
        // No item of that name is left: the entry remains dropped, and the remaining count is not
        // lowered for it.
        if (stand_in == _items.end()) {
            LogError("Could not find uncollected item instance with data name '" + name +
                     "' to map missing collected item when restoring save data.");
            continue;
        }
        stand_in->SetCollected();
        record->Add(stand_in->LevelItemData());
        if (!stand_in->ItemData()->HasCustomCollectBehaviour()) --_remainingCollectables;
        Log("Mapped missing collected item data name '" + name + "' to uncollected item instance with ID " +
            fmt::format("'{0}'.", stand_in->LevelItemData().Id().ToString()));
    }
    _persistentLevelSaveData->SetValue(record);
    // An absent table becomes an empty one, because the log line below dereferences it.
    if (!record->ItemCollectionTimes) record->ItemCollectionTimes = CollectionTimes();
    Log(fmt::format("Restored {0} collected items, ", record->CollectedLevelItemIds.size()) +
        fmt::format("{0} collection times, and ", record->ItemCollectionTimes->Count()) +
        fmt::format("{0:.1f}s elapsed time from save data", record->ElapsedTime));
}

void GameSession::ShowGameplayScreen() {
    _gameplayViewController = UIAdmin::Show<GameplayScreen>(GameplayScreen::InGameViewData{this});
}

void GameSession::StartCamera() {
    // A level without a background gets default bounds, and a missing screen gives a null margin.
    const auto& background = _levelData->BackgroundSprite();
    GameplayScreen* screen = GameplayViewController();
    _cameraController = std::make_unique<InGameCamera::CameraController>(
        Main::Game::Camera(), background ? background->GetBounds() : Platform::Bounds(), Config().CameraControllerConfig(),
        screen ? screen->BottomMargin() : nullptr);
}

void GameSession::QueueStartUpPopups() {
    using Kivo::Core::Tools::Queue::EventQueue;
    std::shared_ptr<GameSession> self = shared_from_this();
    // Queued ahead of onboarding and run in sequence: the task of ShowRateUsAndWait ends when the
    // popup has been hidden, so onboarding does not start beneath it.
    if (Data().ShouldShowRateUsPopup())
        _startUpQueue->Add([self] { return self->ShowRateUsAndWait(); }, EventQueue::ExecutionType::Sequential);
    _startUpQueue->Add(
        [self] { return Onboarding::OnboardingAdmin::Trigger(self.get(), self->GameplayViewController()); },
        EventQueue::ExecutionType::Sequential);
}

// ---- members

Platform::CancellationToken GameSession::CancellationToken() const {
    // Has to be tested before the source: CancelCts empties the optional, and without this line a
    // later call would make a new source that is not cancelled, letting late work run on after the
    // session's end.
    if (_isCancelled) return CancelledToken();
    // The source is made on first demand, so until then there is nothing to cancel.
    if (!_cancellationTokenSource) _cancellationTokenSource.emplace();
    return _cancellationTokenSource->Token();
}

void GameSession::NotifySkillUsed() {
    if (OnAnySkillUsed.Count() > 0) OnAnySkillUsed.Invoke();
}

// Gives 0 until Construct has made the tracker, which lets the focus handler and the logs call it
// early.
float GameSession::GetCurrentElapsedTime() const { return _elapsedTimeTracker ? _elapsedTimeTracker->ElapsedTime() : 0; }

ItemBar::ItemBar* GameSession::ItemBar() const {
    GameplayScreen* screen = GameplayViewController();
    return screen ? screen->ItemBar() : nullptr;
}

// Worked out anew on each call instead of being stored by Construct, so callers depend on
// ShouldFlipLevel still giving the answer the items were placed by.
bool GameSession::IsLevelFlipped() const { return LevelFlipHelper::ShouldFlipLevel(*_levelData); }

std::vector<Item::ItemInstance> GameSession::GetUncollectedItems() const {
    std::vector<Item::ItemInstance> uncollected;
    for (const Item::ItemInstance& item : _items)
        if (!item.IsCollected()) uncollected.push_back(item);
    return uncollected;
}

// Appends pointers into _items instead of copies. They hold only until the list changes:
// SpawnBonusCoin may make it reallocate, and the removal of an idle coin shifts the elements
// behind it.
void GameSession::GetUncollectedItems(const Kivo::Core::Tools::PooledList<const Item::ItemInstance*>& into) const {
    // The list itself: the pooled list's own Add checks its lease on every call.
    std::vector<const Item::ItemInstance*>* list = into.InnerList();
    if (!list) throw Platform::NullReferenceException("The pooled list holds no list.");
    for (const Item::ItemInstance& item : _items)
        if (!item.IsCollected()) list->push_back(&item);
}

void GameSession::FlushClickData() {
    // Runs on loss of focus and again in Destroy; ShouldFlush decides whether there is a summary
    // to send.
    if (!_clickRecorder || !_clickRecorder->ShouldFlush() || !_levelData) return;
    Analytics::ClickRecorder::Summary summary = _clickRecorder->Flush();
    // Outside elite rounds the round number is sent as 0.
    const bool isArena = Meta::EliteRounds::EliteRoundsEvent::IsActive();
    Analytics::Tracker::LevelClickSummaryEvent(_levelData->Id(), Analytics::Tracker::GetLevelOrRoundNumber(), isArena,
                                               isArena ? Meta::EliteRounds::EliteRoundsEvent::RoundNumber() : 0,
                                               summary.failCount, summary.positions, &summary.clicksPerItem);
}

void GameSession::PersistElapsedTime() {
    const std::shared_ptr<LevelSaveDataV2>& record = _persistentLevelSaveData->Value();
    // After a completed level the stored record is null, and it may also belong to another level.
    // Writing then would put this session's time into a record that is not its own.
    if (!record || !Platform::AsciiText::EqualsIgnoringCase(record->LevelId(), _levelData->Id())) return;
    PersistentData::KivoSaveDataExtensions::SetElapsedPersistent(*_persistentLevelSaveData, GetCurrentElapsedTime());
}

void GameSession::OnApplicationFocusChanged(bool hasFocus) {
    // Only the loss of focus matters: click data and time are stored then, since the app may not
    // come back to the foreground.
    if (hasFocus) return;
    FlushClickData();
    PersistElapsedTime();
}

void GameSession::CancelCts() {
    Log("Cancelling session token");
    // Set before the source is cancelled, so code that wakes during the cancellation and asks for
    // a token already gets a cancelled one. After a success this method runs a second time from
    // Destroy, when the optional is empty.
    _isCancelled = true;
    Kivo::Core::Utilities::AsyncUtilities::CancelDisposeNull(_cancellationTokenSource);
}

// Starts a line in the one shared buffer and returns that buffer. The next Log call overwrites it,
// so the text has to be passed on before anything else logs.
std::string& GameSession::StartLogLine() const {
    _logLine.assign("[").append(_sessionId).append("] ");
    return _logLine;
}

void GameSession::Log(std::string_view message) const {
    // The message must not be a view of _logLine itself, because StartLogLine overwrites the
    // buffer before the message is appended.
    Logger().Info(std::string_view(StartLogLine().append(message)));
}

void GameSession::LogError(std::string_view message) const {
    Logger().Error("[" + _sessionId + "] " + std::string(message));
}

void GameSession::Dev_EndCurrentLevelWithSuccess() {
    Logger().Method();
    GameSession* active = GameSessionAdmin::ActiveGameSession();
    // The result of IsTrue is read as "the check failed" throughout this class, so this branch is
    // the one without a session.
    if (KivoAssert::IsTrue(active != nullptr, "No active game session to end")) return;
    active->LevelSuccess();
}

// ---- teardown

void GameSession::Destroy() {
    // A repeated call returns here, before bundles could be unloaded or the end of the session
    // dispatched twice.
    if (_destroyed) return;
    _destroyed = true;
    // 1
    if (_focusSubscription) {
        // Goes first so that a focus change cannot call into a session that is half taken down.
        Kivo::Core::Tools::ApplicationFocusChangeHandler::ApplicationFocusChanged.Remove(*_focusSubscription);
        _focusSubscription.reset();
    }
    // 2, 3
    FlushClickData();
    Log(fmt::format("Session destroying. Collected: {0}/{1}, ", _collectableCount - _remainingCollectables,
                    _collectableCount) +
        fmt::format("Elapsed: {0:.1f}s, Paused: {1:.1f}s, ", GetCurrentElapsedTime(),
                    _elapsedTimeTracker ? _elapsedTimeTracker->TotalPausedDuration() : 0.0f) +
        fmt::format("Success: {0}", _levelSuccessCalled ? "True" : "False"));
    // 4 to 6
    Main::Ads::HideBanner();
    // Has to come before the tracker is disposed, since the time to save is read from it. After a
    // completed level the record is null and nothing is written.
    PersistElapsedTime();
    if (_elapsedTimeTracker) _elapsedTimeTracker->Dispose();
    // 7 to 9
    if (Platform::GameObject* background = _levelBackground.GetOrNull()) Platform::Destroy(background);
    // The items go before the particle pool is disposed further down, because they hold its
    // pointer.
    for (const Item::ItemInstance& item : _items) item.Destroy();
    if (ItemBar::ItemBar* bar = ItemBar()) bar->Dispose();
    // 10
    if (const auto& audio = Main::Game::AudioSession()) audio->StopMusic();
    // 11
    if (!IsBlank(_bundlePath)) {
        Log("Unloading bundle for this session: " + _bundlePath);
        AssetBundles::BundleLoader::UnloadBundle(_bundlePath);
    }
    // A blank path is read as nothing to unload, as for the main bundle above. Both come after the
    // background and the items have been destroyed.
    if (!IsBlank(_patchBundlePath)) {
        Logger().Info("Unloading patch bundle for this session: " + _patchBundlePath);
        AssetBundles::BundleLoader::UnloadBundle(_patchBundlePath);
    }
    // 12
    if (_inputController) _inputController->Dispose();
    _particlePool->Dispose();
    // LevelSuccessAsync disposes the camera and input controllers as well, so after a completed
    // level both get a second Dispose here and must bear it.
    if (_cameraController) _cameraController->Dispose();
    // 13, 14
    CancelCts();
    // Sent last, when the token is already cancelled and the items have been destroyed; handlers
    // must not expect a playable session.
    Meta::MetaEventAdmin::DispatchSessionEnded(this);
}

// ---- collecting

void GameSession::OnItemClick(const Item::ItemInstance& itemInstance) {
    const std::shared_ptr<Data::ItemData>& itemData = itemInstance.ItemData();
    // Formats straight into the shared log buffer, sparing a temporary string on each tap. It has
    // to be logged on the next line, before another Log call reuses the buffer.
    fmt::format_to(std::back_inserter(StartLogLine()), "Item clicked: {0}, RemainingBefore: {1}", itemData->Name(),
                   _remainingCollectables);
    Logger().Info(std::string_view(_logLine));
    // Items with a custom key leave _remainingCollectables alone, because they were not counted in
    // Construct, and what happens to the object is left to their behaviour. They are still
    // recorded by StoreCollect at the end.
    if (itemData->HasCustomCollectBehaviour()) {
        const auto& store = Config().CustomCollectBehaviourStore();
        Data::ItemCustomCollectBehaviour* behaviour = store ? store->Resolve(itemData->CustomCollectKey()) : nullptr;
        // Returns before StoreCollect, so an item whose behaviour cannot be resolved is not saved
        // as collected.
        if (!behaviour) {
            Kivo::Core::Logging::KivoLogger::Error("No CustomCollectBehaviour for key '" + itemData->CustomCollectKey() +
                                                   "' on item '" + itemData->Name() + "'",
                                                   itemData.get());
            return;
        }
        Log("Custom collect behaviour triggered: " + Platform::RuntimeTypeName(typeid(*behaviour)));
        // Not awaited: the behaviour's flow is bound to the session's token through its own waits.
        behaviour->Collect(this, itemInstance.SceneObject()).Forget();
    } else {
        // With one left, this tap finishes the level, so the screen stops taking input while the
        // item is still on its way.
        if (_remainingCollectables == 1)
            if (GameplayScreen* screen = GameplayViewController()) screen->SetInteractable_Temp(false);
        if (const auto& library = Config().AudioLibrary(); library && Main::Game::AudioSession())
            Kivo::Systems::AudioSystem::Extensions::TryPlayInSession(library->Collect(), Main::Game::AudioSession());
        if (const auto& haptic = Config().Haptic()) Haptic::HapticPatternConfigExtensions::TryPlay(haptic->ItemCollect());
        // Stays set until OnItemCollectComplete. In between, the count may already be 0 while the
        // screen is still showing the collect, and the flag keeps ValidateLevelState from starting
        // the success early.
        _isCollecting = true;
        // Counted before the screen hears of it: without a card for the item, the screen calls
        // back at once, and that call must see the last collectible gone.
        --_remainingCollectables;
        PersistentData::LevelRecording::IncrementItemsCollected();
        // The callback holds a shared pointer, so the session lives until the screen has finished
        // with the item. Without a screen the completion runs directly, since nothing else would
        // trigger it.
        if (GameplayScreen* screen = GameplayViewController())
            screen->OnItemCollect(itemInstance, [self = shared_from_this()] { self->OnItemCollectComplete(); });
        else
            OnItemCollectComplete();
        itemInstance.Collect();
    }
    StoreCollect(itemInstance);
}

void GameSession::StoreCollect(const Item::ItemInstance& itemInstance) {
    // In the initial level state a collect is not recorded at all: no saved id, no collection time
    // and no entry in the click recorder.
    if (Data().IsInitialLevelState()) return;
    const std::shared_ptr<LevelSaveDataV2>& record = _persistentLevelSaveData->Value();
    if (KivoAssert::IsTrue(record != nullptr, "Level save data should not be null when collecting an item")) {
        LogError("Save data is null during item collection");
        return;
    }
    const std::string id = itemInstance.LevelItemData().Id().ToString();
    const auto& collected = record->CollectedLevelItemIds;
    // An id may stand in the record once. The check precedes the time entry below, so a repeated
    // collect cannot overwrite the time of the first.
    if (KivoAssert::IsTrue(std::find(collected.begin(), collected.end(), id) == collected.end(),
                           "Item ID already collected in save data")) {
        LogError("Duplicate item collection attempted: " + id);
        return;
    }
    if (!record->ItemCollectionTimes) record->ItemCollectionTimes = CollectionTimes();
    // Stored in whole seconds: an item collected at 12.9 seconds is entered with 12.
    record->ItemCollectionTimes->Set(id, WholeSeconds(GetCurrentElapsedTime()));
    _clickRecorder->OnItem(id);
    PersistentData::KivoSaveDataExtensions::CollectItemPersistent(*_persistentLevelSaveData, itemInstance.LevelItemData());
}

void GameSession::OnItemCollectComplete() {
    _isCollecting = false;
    // RestoreProgress does not touch this number, so listeners are told of collects made in this
    // session, without those restored from the save.
    ++_collectedItemCount;
    OnItemCollected.Invoke(_collectedItemCount);
    // Two quick taps on the last two items bring the count to 0 before the first callback arrives.
    // That callback then starts the success, and the second one is turned away by the guard in
    // CompleteLevel.
    if (_remainingCollectables < 1) {
        if (GameplayScreen* screen = GameplayViewController()) screen->SetInteractable_Temp(false);
        LevelSuccess();
    }
}

void GameSession::OnFailTap(Platform::Vector3 worldPosition) {
    if (_clickRecorder) _clickRecorder->OnFail(worldPosition);
}

// ---- bonus coin

void GameSession::SpawnBonusCoin(Platform::Vector2 position) {
    Log(fmt::format("Bonus coin spawned at {0}", position.ToString()));
    const auto& config = Config().CoinEventConfig();
    // Without item data there is nothing to build a coin from, so no object is created and the
    // lists stay as they are.
    if (!config || !config->ItemData()) {
        LogError("No coin item data to spawn a bonus coin");
        return;
    }
    // A new id is made for the coin, so its dictionary entry does not replace that of a level item
    // or of an earlier coin.
    const Data::LevelItemData coinData(config->ItemData(), position, 0, false, Data::SimpleGuid::New(), Data::SimpleGuid(),
                                       false, 0, Platform::Vector2{0, 0}, nullptr);
    Platform::GameObject* coinObject = ItemOperations::CreateLevelItem(coinData, false, -1);
    Item::ItemInstance coin = CreateItemInstance(coinObject, coinData);
    // The coin joins the item list without raising _remainingCollectables. Its data therefore has
    // to be non-collectible or carry a custom collect key, or ValidateLevelState would count it
    // and correct the remaining number upwards.
    _items.push_back(coin);
    _itemDictionary.insert_or_assign(coinData.Id(), coin);
    // Cancelled when the coin's object is destroyed, which ends both the spawn tween and the wait
    // for its removal.
    const Platform::CancellationToken destroyToken = coinObject->GetTransform()->GetCancellationTokenOnDestroy();
    Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenExtensions::TweenMulti(coinObject->GetTransform(), nullptr,
                                                                                         config->CoinSpawnTween())
        .AddCancellationToken(destroyToken);
    BonusCoinDestroyRoutine(coin, destroyToken).Forget();
}

// Takes the coin by value because the caller's local is gone while this routine still waits.
Platform::Task<> GameSession::BonusCoinDestroyRoutine(Item::ItemInstance coin, Platform::CancellationToken destroyToken) {
    std::shared_ptr<GameSession> self = shared_from_this();
    const float duration = Meta::Coin::CoinEvent::CollectableCoinDisplayDuration();
    // The wait ends with the session's token or with the coin's object, whichever comes first.
    Platform::CancellationTokenSource linked =
        Platform::CancellationTokenSource::CreateLinkedTokenSource(CancellationToken(), destroyToken);
    try {
        co_await Platform::Delay(duration, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, linked.Token());
    } catch (const Platform::OperationCanceledException&) {
        // Nothing is cleaned up here: either the object is gone already, or the session has ended
        // and Destroy takes care of the items still in the list.
        co_return;
    }
    if (KivoAssert::IsTrue(!coin.IsCollected(), "Item instance was destroyed before destroy routine started")) {
        LogError("Bonus coin already destroyed before routine completed");
        co_return;
    }
    // Taken out of the list and the dictionary before the object is destroyed, so that lookups in
    // between do not return a coin without a scene object.
    std::erase(_items, coin);
    _itemDictionary.erase(coin.LevelItemData().Id());
    if (const auto& config = Config().CoinEventConfig(); config && config->IdleDestroyParticle()) {
        const auto effect = _particlePool->Get(config->IdleDestroyParticle());
        if (Platform::GameObject* root = effect.Root())
            root->GetTransform()->SetPosition(coin.SceneObject()->GetTransform()->Position());
    }
    // Follows the particle effect, which reads its position from the coin's scene object.
    coin.Destroy();
    Log("Bonus coin destroyed");
}

// ---- success

void GameSession::LevelSuccess() {
    Log("LevelSuccess called");
    CompleteLevel(false).Forget();
}

Platform::Task<> GameSession::CompleteLevel(bool skip) {
    // A member coroutine stores just the bare this, so the local shared pointer is what keeps the
    // session alive across the awaits.
    std::shared_ptr<GameSession> self = shared_from_this();
    Log("CompleteLevel called");
    if (_levelSuccessCalled) {
        LogError("LevelSuccess already called, skipping duplicate call");
        co_return;
    }
    // Set before the first await. The screenshot may take a while, and a second call arriving
    // meanwhile must find the flag set, or the level would be advanced twice.
    _levelSuccessCalled = true;
    co_await LevelSuccessAsync(skip);
    // A skipped level shows no success screen, so the way out of the level is taken here.
    if (skip) LevelOperations::UnloadCurrentLevelAndShowTabView();
}

Platform::Task<> GameSession::LevelSuccessAsync(bool isSkipped) {
    // 1
    if (GameplayScreen* screen = GameplayViewController()) screen->SetInteractable_Temp(false);
    // The controllers stop before the first await, so taps and camera moves cannot change the
    // level while it is being captured and reported.
    if (_cameraController) _cameraController->Dispose();
    if (_inputController) _inputController->Dispose();
    // 2, 3
    co_await GameplayScreenshotCapture::Capture(_levelData->Name());
    Main::Ads::HideBanner();
    // 4
    const float elapsedTime = GetCurrentElapsedTime();
    // The record is read and turned into text here because SetValue(nullptr) further down empties
    // the store.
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
    // Sent before AdvanceProgress, which raises the level or round number; afterwards the event
    // would carry the number of the next level.
    Analytics::Tracker::LevelCompleted(Analytics::Tracker::GetLevelOrRoundNumber(), _levelData.get(),
                                       WholeSeconds(elapsedTime), collectionTimes, stars, isSkipped);
    // 8, 9
    AdvanceProgress(elapsedTime, stars, isSkipped);
    if (!isSkipped) {
        PersistentData::LevelRecording::AddCompletionTimestamp();
        // Runs after AdvanceProgress, when the progress already points to what comes next.
        Main::LevelPreLoader::CheckAndPreloadLevelsAsync().Forget();
        ShowLevelSuccess(stars).Forget();
    }
    // 10 to 13
    CancelCts();
    Main::PostLevel::PostLevelOrchestrator::Trigger_GameSessionEvent(Main::GameSessionEvent::Success());
    // With a null record the next session starts as a new play instead of resuming a finished
    // level, and PersistElapsedTime in Destroy has nothing to write to. The cloud sync follows, so
    // it runs with the progress advanced and the record cleared.
    _persistentLevelSaveData->SetValue(nullptr);
    Utilities::CloudSyncAdmin::Sync();
    co_return;
}

void GameSession::AdvanceProgress(float elapsedTime, int stars, bool isSkipped) {
    // Elite rounds move their own counter and return, so the ordinary level number and the
    // recordings stay untouched. A skipped round arrives here with 0 stars.
    if (Meta::EliteRounds::EliteRoundsEvent::IsActive()) {
        Meta::EliteRounds::EliteRoundsEvent::IncrementEliteLevel(stars);
        return;
    }
    Data().IncrementLevel();
    // A skipped level still moves the player on, but its item count and duration are not recorded,
    // since it was not played to the end.
    if (isSkipped) return;
    PersistentData::LevelRecording::TryAddItemCount(_levelData->Name(), _collectableCount);
    PersistentData::LevelRecording::TryAddDuration(_levelData->Name(), elapsedTime);
}

Platform::Task<> GameSession::ShowLevelSuccess(int earnedStars) {
    // Destroy may run during the delay below; the shared pointer keeps the level data and the
    // loaded level info readable for the screen.
    std::shared_ptr<GameSession> self = shared_from_this();
    // Not bound to the session: the token has been cancelled by the time the screen shows.
    co_await Platform::Delay(Config().LevelSuccessDelay());
    if (GameplayScreen* screen = GameplayViewController()) screen->SetInteractable_Temp(false);
    Main::Ads::HideBanner();
    if (const auto& audio = Main::Game::AudioSession()) audio->StopMusic();
    UI::ViewControllers::LevelSuccess::LevelSuccessViewController::Data data;
    data.LevelEndSprite = _levelData->LevelEndImage();
    data.ElapsedTime = GetCurrentElapsedTime();
    data.LevelInfo = _loadedLevelInfo;
    data.LevelName = _levelData->Name();
    data.EarnedStars = earnedStars;
    UIAdmin::Show<UI::ViewControllers::LevelSuccess::LevelSuccessViewController>(data);
}

Platform::Task<> GameSession::ShowRateUsAndWait() {
    std::shared_ptr<GameSession> self = shared_from_this();
    co_await UIAdmin::Show_Async<UI::ViewControllers::RateUsViewController>();
    // Waits a second time, now for the popup to be hidden, so that the start-up queue goes on only
    // afterwards. The session's token ends the wait if the level goes first.
    co_await UIAdmin::WaitForHidden<UI::ViewControllers::RateUsViewController>(CancellationToken());
}

// ---- consistency check

void GameSession::ValidateLevelState() {
    if (_levelSuccessCalled) return;
    // Recounts by the rule used for the tracked number: collectible, not yet collected, no custom
    // collect key. If the tracked number says 3 and the list holds 2, the list wins and the number
    // becomes 2.
    const int actual = static_cast<int>(std::count_if(_items.begin(), _items.end(), [](const Item::ItemInstance& item) {
        const auto& itemData = item.ItemData();
        return itemData->IsCollectible() && !item.IsCollected() && !itemData->HasCustomCollectBehaviour();
    }));
    if (actual != _remainingCollectables) {
        LogError(fmt::format("Level state mismatch detected! Tracked remaining: {0}, ", _remainingCollectables) +
                 fmt::format("Actual uncollected: {0}. ", actual) + "Correcting tracked value.");
        _remainingCollectables = actual;
    }
    // A way out for a level whose last completion did not reach LevelSuccess. While _isCollecting
    // is set, that completion is still expected, so the check waits for a later round.
    if (actual <= 0 && !_levelSuccessCalled && !_isCollecting) {
        LogError("All items collected but LevelSuccess not called. Triggering success now.");
        if (GameplayScreen* screen = GameplayViewController()) screen->SetInteractable_Temp(false);
        LevelSuccess();
    }
}

Platform::Task<> GameSession::StartLevelStateValidationLoop() {
    std::shared_ptr<GameSession> self = shared_from_this();
    // The token is asked for anew each round; once CancelCts has run, it comes back cancelled and
    // the loop ends. That happens on success or in Destroy, and until then the shared pointer
    // above keeps the session alive.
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
    // The reduction is all or nothing: either the full count is taken, as far as there are
    // candidates, or the set is empty.
    if (count <= 0) return {};
    struct Candidate {
        const Data::LevelItemData* item;
        int key;
    };
    std::vector<Candidate> candidates;
    // Collectibles with a custom collect key can be chosen too; CountRemovedCollectables leaves
    // them out when it lowers the count.
    for (const Data::LevelItemData& item : levelData.Items())
        if (item.GetItemData() && item.GetItemData()->IsCollectible()) candidates.push_back({&item, 0});

    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    if (!config) throw Platform::InvalidOperationException("Item reduction needs the game's settings.");
    const int candidateCount = static_cast<int>(candidates.size());
    const int minimum = config->MinItemsAfterReduction();
    // With 10 candidates, a count of 3 and a minimum of 8, 7 would remain and nothing is removed;
    // a minimum of 7 lets all 3 go.
    if (candidateCount - count < minimum) {
        Kivo::Core::Logging::KivoLogger::Info(
            fmt::format("[ItemReduction] Skipping: {0} - {1} = {2} ", candidateCount, count, candidateCount - count) +
            fmt::format("would be below minimum {0}", minimum));
        return {};
    }

    Platform::PseudoRandom random;
    // Shuffles by giving each candidate one random key and sorting by it. Keys drawn inside the
    // comparison would change between calls and break the consistent order that sorting requires;
    // candidates with equal keys keep their order in the level.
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
    // No table and an empty table give the same text, an empty JSON object.
    if (!itemCollectionTimes || itemCollectionTimes->Count() == 0) return "{}";
    std::string text = "{";
    bool first = true;
    for (const auto& [id, seconds] : *itemCollectionTimes) {
        // The comma goes before each entry but the first, so none trails at the end. Ids starting
        // "a1b2-" and "c3d4-" with 12 and 30 seconds give {"a1b2":12,"c3d4":30}, in the table's
        // order.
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
    // The limits are held as doubles because a float cannot represent the largest int exactly, and
    // the comparison would be off at the upper end.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    const double truncated = std::trunc(static_cast<double>(seconds));
    // Converting a value outside the range of int is undefined in C++, so NaN, infinities and
    // values too large or too small give the lowest int instead. Within range the fraction is cut
    // towards zero: 12.9 gives 12 and -0.5 gives 0.
    if (!std::isfinite(truncated) || truncated < lowest || truncated > highest) return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

}  // namespace ZuvodoRazidav::InGame::Session
