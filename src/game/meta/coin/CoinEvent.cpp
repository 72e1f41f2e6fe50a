/*
 * Spawns a bonus coin in the running level when the collected item count hits a configured
 * milestone, and later plays the pending coins on the home screen. It follows one session at a
 * time through a weak pointer and a subscription to its item signal. The cycle state lets each
 * milestone fire once until Admin_NewCycle replaces it; starting a session does not clear the
 * marks.
 */
#include "game/meta/coin/CoinEvent.h"

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/math/Random.h"
#include "platform/object/Exceptions.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/task/DelayAwaiter.h"

namespace ZuvodoRazidav::Meta::Coin {

using InGame::Session::GameSession;
using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::Home::HomeViewController;

namespace {
// The economy's switches: the coin system off, or collectable coins not shown (yet).
bool IsCoinFeatureDisabled() {
    const auto& gameConfig = Main::Game::Config();
    const Config::EconomyConfig* economy = gameConfig ? gameConfig->EconomyConfig().get() : nullptr;
    // Without an economy config the feature counts as off.
    if (!economy) return true;
    // A true CoinFeatureConfig value means off, despite the name.
    return economy->CoinFeatureConfig().Resolve() || !economy->ShowCollectableCoin();
}
}  // namespace

// The cycle state exists from the start, so the item handler and Admin_NewCycle use it without a
// null check.
CoinEvent::CoinEvent() : _cycleState(std::make_unique<CoinCycleState>()) {}

// The subscription was made with this object's address, so it must not outlive the event.
CoinEvent::~CoinEvent() { ReleaseSession(); }

const CoinEventConfig* CoinEvent::Config() {
    const auto& config = Main::Game::Config();
    return config ? config->CoinEventConfig().get() : nullptr;
}

GameSession* CoinEvent::Session() const { return _session.lock().get(); }

// Can be called repeatedly. If the session is already gone, its signal went with it and only the
// local handles need clearing.
void CoinEvent::ReleaseSession() {
    if (const std::shared_ptr<GameSession> session = _session.lock())
        session->OnItemCollected.Remove(_foundItemSubscription);
    _session.reset();
    _foundItemSubscription = {};
}

void CoinEvent::OnSessionStarted(GameSession* session) {
    if (!session) throw Platform::ArgumentNullException("session");
    std::weak_ptr<GameSession> followed = session->weak_from_this();
    // Checked before the old session is released, so a throw here leaves the earlier subscription
    // working.
    if (followed.expired())
        throw Platform::InvalidOperationException("The coin event follows only sessions owned by a shared pointer");
    // Also covers the same session starting twice: the old handler goes first, so items are not
    // counted double.
    ReleaseSession();
    _session = std::move(followed);
    _foundItemSubscription = session->OnItemCollected.Add(this, &CoinEvent::OnItemFound);
}

void CoinEvent::OnSessionEnded(GameSession* session, bool /*returnToMainMenu*/) {
    if (!session) return;
    const std::shared_ptr<GameSession> followed = _session.lock();
    if (followed.get() == session) {
        ReleaseSession();
        return;
    }
    // Another session than the followed one: it may still carry this event's handler.
    session->OnItemCollected.Remove(this, &CoinEvent::OnItemFound);
    // If the followed session has expired, its leftover handle is dropped; if it is alive, it
    // stays followed, since a different one ended.
    if (!followed) ReleaseSession();
}

void CoinEvent::OnItemFound(int count) {
    if (IsCoinFeatureDisabled()) return;
    const CoinEventConfig* config = Config();
    if (!config) return;
    for (const int milestone : config->MilestoneItemCounts().Resolve()) {
        // Only an exact match counts, and the mark is tried only after a match. With milestones 10
        // and 25, a count of 10 spawns a coin, a second 10 does not, and a jump from 9 to 11
        // spawns none.
        if (milestone != count || !_cycleState->TryMarkMilestoneTriggered(count)) continue;
        // The milestone is already marked here, so it stays used up even when no coin is spawned.
        if (const std::shared_ptr<GameSession> session = _session.lock())
            session->SpawnBonusCoin(GetRandomSpawnPosition());
        return;
    }
}

Platform::Vector2 CoinEvent::GetRandomSpawnPosition() const {
    const std::shared_ptr<GameSession> session = _session.lock();
    Platform::GameObject* background = session ? session->LevelBackground() : nullptr;
    const auto* renderer = background ? background->GetComponent<Platform::SpriteRenderer>() : nullptr;
    if (!renderer) throw Platform::InvalidOperationException("No level background to place a bonus coin in");
    const Platform::Bounds bounds = renderer->GetBounds();
    const CoinEventConfig* config = Config();
    const float offset = config ? config->SpawnEdgeOffset() : 0;
    // The offset narrows the range on both sides: centre 0, extent 5 and offset 1 give x between
    // -4 and 4.
    const float x = Platform::Random::Range(bounds.center.x - bounds.extents.x + offset,
                                            bounds.center.x + bounds.extents.x - offset);
    const float y = Platform::Random::Range(bounds.center.y - bounds.extents.y + offset,
                                            bounds.center.y + bounds.extents.y - offset);
    return {x, y};
}

void CoinEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& /*context*/) {}

Platform::Task<> CoinEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                  int /*executionIndex*/) {
    HomeViewController* home = UIAdmin::GetVisible<HomeViewController>();
    if (!home) co_return;
    auto [flyIn, hadPendingCoins] = home->PlayPendingCoinAnimation();
    // With no coins to play, the menu goes on without the pause.
    if (!hadPendingCoins) co_return;
    const Platform::CancellationToken homeLifetime = home->GetCancellationTokenOnDestroy();
    // Ties the fly-in to the home screen's lifetime. It is not awaited; the routine waits only for
    // the delay below, which the same token cancels.
    flyIn.AddCancellationToken(homeLifetime);
    const CoinEventConfig* config = Config();
    const float delay = config ? config->PostCoinProceedDelay() : 0.5f;
    co_await Platform::Delay(delay, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, homeLifetime);
}

Platform::Task<> CoinEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& /*context*/,
                                                 int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

bool CoinEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) { return false; }

const MetaEventSortingHandle* CoinEvent::GetSortingHandle() {
    const CoinEventConfig* config = Config();
    return config ? config->SortingHandle() : nullptr;
}

// Forgets the fired milestones by replacing the whole state. The new list gets room for as many
// entries as there are milestones now, or 8 without a config.
void CoinEvent::Admin_NewCycle() {
    _cycleState->Dispose();
    const CoinEventConfig* config = Config();
    _cycleState = std::make_unique<CoinCycleState>(config ? config->MilestoneItemCounts().Resolve().size() : 8);
}

float CoinEvent::CollectableCoinDisplayDuration() {
    const CoinEventConfig* config = Config();
    // Without a config the duration is 0.
    return config ? config->CollectableCoinDisplayDuration() : 0;
}

}  // namespace ZuvodoRazidav::Meta::Coin
