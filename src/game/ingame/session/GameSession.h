#pragma once
// The level being played. GameSessionAdmin::Create builds one from a level the loader has resolved:
// the construction decides the mirroring and which collectibles item reduction leaves out, places
// the background and the items, lets the meta events alter items, restores an interrupted play
// from the stored level record (or starts a fresh record), starts the play clock, shows the
// gameplay screen, the music, the camera, the level-start event, the start-up popups and
// tutorials, the 5-second consistency check and the banner. From then on taps reach OnItemClick,
// each collect is stored, and the level ends once through CompleteLevel, or the session is
// destroyed when the player leaves (only GameSessionAdmin destroys it).
//
// Every log line of a session begins "[<level name>#<session number>] ". The session owns what it
// builds (item objects, input and camera controllers, clock, click recorder, particle pool,
// background) and lets go of it in Destroy. Its asynchronous work (popups, the consistency loop,
// collect flights, the success sequence) runs under CancellationToken, which ends at the success
// and at Destroy; each of those flows holds the session alive until it has ended. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/analytics/ClickRecorder.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInputController.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/data/SimpleGuid.h"
#include "game/ingame/session/LevelItemModification.h"
#include "game/ingame/session/LoadedLevelInfo.h"
#include "game/ingame/session/SessionElapsedTimeTracker.h"
#include "game/persistentdata/LevelSaveDataV2.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "kivo/core/tools/pool/ParticlePool.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/tools/queue/EventQueue.h"
#include "platform/object/Event.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"


namespace ZuvodoRazidav::InGame::ItemBar {
class ItemBar;
}

namespace ZuvodoRazidav::InGame::Session {

class GameSessionAdmin;

class GameSession : public std::enable_shared_from_this<GameSession> {
public:
    using StoredRecord = Kivo::Core::Tools::PersistentData::Persistent<std::shared_ptr<PersistentData::LevelSaveDataV2>>;
    using CollectionTimes = PersistentData::LevelSaveDataV2::CollectionTimes;

    static const Kivo::Core::Logging::DomainLogger& Logger();
    // Sessions built since the process started.
    static int SessionCounter() { return _sessionCounter; }

    // After each default collect's flight, with the number of collects of this session so far.
    Platform::Event<int> OnItemCollected;
    Platform::Event<> OnAnySkillUsed;

    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const std::string& SessionId() const { return _sessionId; }
    int RemainingCollectables() const { return _remainingCollectables; }
    int CollectableCount() const { return _collectableCount; }
    SessionElapsedTimeTracker* ElapsedTimeTracker() const { return _elapsedTimeTracker.get(); }
    // The play clock's time in seconds.
    float GetCurrentElapsedTime() const;
    Item::ItemInputController* InputController() const { return _inputController.get(); }
    // The gameplay screen's item bar; none without the screen.
    ItemBar::ItemBar* ItemBar() const;
    // Every placed item in level order, bonus coins appended (live, not a copy).
    std::vector<Item::ItemInstance>& Items() { return _items; }
    const std::vector<Item::ItemInstance>& Items() const { return _items; }
    // The mirroring rule asked again at each read.
    bool IsLevelFlipped() const;
    // The items whose objects still exist, in list order.
    std::vector<Item::ItemInstance> GetUncollectedItems() const;
    // The same into a pooled list, without copying an item: the pointers are good until the item
    // list changes (a bonus coin's spawn or removal).
    void GetUncollectedItems(const Kivo::Core::Tools::PooledList<const Item::ItemInstance*>& into) const;
    const std::shared_ptr<Data::LevelData>& LevelData() const { return _levelData; }
    const Session::LoadedLevelInfo& LoadedLevelInfo() const { return _loadedLevelInfo; }
    InGameCamera::CameraController* CameraController() const { return _cameraController.get(); }
    // The level picture's object; none once destroyed.
    Platform::GameObject* LevelBackground() const { return _levelBackground.GetOrNull(); }
    Kivo::Core::Tools::ParticlePool& ParticlePool() { return *_particlePool; }
    StoredRecord& PersistentLevelSaveData() const { return *_persistentLevelSaveData; }
    bool LevelSuccessCalled() const { return _levelSuccessCalled; }
    // None once the screen stack has been cleared.
    UI::ViewControllers::Gameplay::GameplayViewController* GameplayViewController() const {
        return _gameplayViewController.GetOrNull();
    }
    // The session's token: already cancelled once CancelCts has run.
    Platform::CancellationToken CancellationToken() const;

    // Raised by the skill runner after each skill run that completed normally.
    void NotifySkillUsed();

    // Only GameSessionAdmin::TryDestroyActiveGameSession calls it; it runs once.
    void Destroy();

    // Every item's tap: a custom collect goes to its behaviour, a default collect flies the item
    // into its card and counts it; past the initial levels the collect is stored.
    void OnItemClick(const Item::ItemInstance& itemInstance);
    // A default collect's flight has landed.
    void OnItemCollectComplete();
    // An empty tap, for the click recorder.
    void OnFailTap(Platform::Vector3 worldPosition);
    // The coin event's bonus coin at a world point: not a collectible of the level.
    void SpawnBonusCoin(Platform::Vector2 position);

    // Logs and starts CompleteLevel(false) without awaiting it.
    void LevelSuccess();
    // Completes the level once; the skip path then returns to the main menu.
    Platform::Task<> CompleteLevel(bool skip);
    // The consistency check: corrects the remaining count and starts a missed success.
    void ValidateLevelState();

    // Sends the click summary when more than 4 empty taps wait.
    void FlushClickData();
    // Stores the play clock's time in the record of this level (nothing for another level's).
    void PersistElapsedTime();
    void OnApplicationFocusChanged(bool hasFocus);
    void CancelCts();

    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;
    // "[<session id>] " in the kept log line, for a message appended or formatted after it.
    std::string& StartLogLine() const;
    // Developer panel: ends the active session's level with success.
    void Dev_EndCurrentLevelWithSuccess();

    // The collection times as a one-level JSON object of short ids and whole seconds; "{}" for an
    // absent or empty map.
    static std::string SerializeItemCollectionTimes(const std::optional<CollectionTimes>& itemCollectionTimes);
    // Whole seconds toward zero; the smallest 32-bit integer for a time that is not finite or does
    // not fit.
    static int WholeSeconds(float seconds);

    // Item reduction for a new play: the id texts of count collectible items (custom ones of that
    // type too) chosen at random from an unseeded generator, or none at all when count is 0 or
    // less or the rest would fall below the settings' MinItemsAfterReduction.
    static std::unordered_set<std::string> SelectItemsToRemove(const Data::LevelData& levelData, int count);

    // Tests: the counter back to 0.
    static void ResetCounterForTests() { _sessionCounter = 0; }

private:
    friend class GameSessionAdmin;

    GameSession() = default;
    // The construction steps, in order; the session is then registered, shown and running.
    void Construct(std::shared_ptr<Data::LevelData> levelData, std::string bundlePath, std::string bundleName,
                   std::string patchBundlePath, StoredRecord& persistentLevelSaveData,
                   Session::LoadedLevelInfo loadedLevelInfo);

    bool IsResumedPlay(const std::shared_ptr<PersistentData::LevelSaveDataV2>& record) const;
    int RequestedRemovalCount() const;
    std::unordered_set<std::string> BuildRemovedItemIds(const std::shared_ptr<PersistentData::LevelSaveDataV2>& record,
                                                        bool resumed, int requested) const;
    // Removed items that are counted collectibles (Collectible without a custom collect key).
    int CountRemovedCollectables() const;
    int HighestSortingOrder() const;
    void CollectModifications();
    // The two passes over the level items: objects, then instances.
    void PlaceItems(bool isLevelFlipped, int highestSortingOrder);
    Item::ItemInstance CreateItemInstance(Platform::GameObject* sceneObject, const Data::LevelItemData& levelItemData);
    // A resumed play's collected items marked again, missing ids mapped by their item data.
    void RestoreProgress(const std::shared_ptr<PersistentData::LevelSaveDataV2>& record);
    void StoreCollect(const Item::ItemInstance& itemInstance);
    void StartCustomCollect(const Item::ItemInstance& itemInstance);
    Platform::Task<> BonusCoinDestroyRoutine(Item::ItemInstance coin, Platform::CancellationToken destroyToken);
    void ShowGameplayScreen();
    void StartCamera();
    void QueueStartUpPopups();

    Platform::Task<> LevelSuccessAsync(bool isSkipped);
    Platform::Task<> ShowRateUsAndWait();
    Platform::Task<> ShowLevelSuccess(int earnedStars);
    Platform::Task<> StartLevelStateValidationLoop();
    void AdvanceProgress(float elapsedTime, int stars, bool isSkipped);

    static inline int _sessionCounter = 0;

    std::string _sessionId;
    // Reused for each line the session logs, so a tap's line allocates nothing.
    mutable std::string _logLine;
    std::string _bundlePath;
    std::string _patchBundlePath;
    std::unique_ptr<Kivo::Core::Tools::ParticlePool> _particlePool;
    Platform::Ref<Platform::GameObject> _levelBackground;
    std::vector<Item::ItemInstance> _items;
    Item::ItemInstance::ItemDictionary _itemDictionary;
    std::unique_ptr<InGameCamera::CameraController> _cameraController;
    std::unique_ptr<Item::ItemInputController> _inputController;
    Platform::Ref<UI::ViewControllers::Gameplay::GameplayViewController> _gameplayViewController;
    std::unique_ptr<SessionElapsedTimeTracker> _elapsedTimeTracker;
    StoredRecord* _persistentLevelSaveData = nullptr;
    int _collectableCount = 0;
    int _remainingCollectables = 0;
    int _collectedItemCount = 0;
    // Made on the first read of the token.
    mutable std::optional<Platform::CancellationTokenSource> _cancellationTokenSource;
    bool _levelSuccessCalled = false;
    bool _isCollecting = false;
    bool _isCancelled = false;
    std::unique_ptr<Analytics::ClickRecorder> _clickRecorder;
    std::shared_ptr<Data::LevelData> _levelData;
    Session::LoadedLevelInfo _loadedLevelInfo;

    // The start-up popups run one after another through it (the rating popup, then the tutorials).
    std::unique_ptr<Kivo::Core::Tools::Queue::EventQueue> _startUpQueue;
    std::unordered_set<std::string> _removedItemIds;
    // The meta events' changes of items for this session, the first event's for each id.
    std::unordered_map<Data::SimpleGuid, LevelItemModification> _modifications;
    std::optional<Platform::SubscriptionToken> _focusSubscription;
    bool _destroyed = false;
};

}  // namespace ZuvodoRazidav::InGame::Session
