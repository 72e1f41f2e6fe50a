/*
 * Creates the game's meta events, keeps them alive and passes session starts and ends on to them.
 * Initialize fills two parallel lists, one of owners and one of raw pointers for walking, and the
 * dispatch methods then pick out the events that implement the interface concerned. Initialize
 * must run before any dispatch can reach an event, and only once unless ResetForTests comes
 * between.
 */
#include "game/meta/MetaEventAdmin.h"

#include <algorithm>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
#include "game/meta/cityrush/CityRushEvent.h"
#include "game/meta/coin/CoinEvent.h"
#include "game/meta/dailytask/DailyTaskEvent.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"
#include "game/meta/journey/JourneyEvent.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/playbutton/PlayButtonIncrement.h"
#include "game/meta/removeadsoffer/RemoveAdsOfferEvent.h"
#include "game/meta/welcomeback/WelcomeBackEvent.h"
#include "kivo/systems/uisystem/IViewControllerModifier.h"
#include "kivo/systems/uisystem/ViewControllerAdmin.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::Meta {

using Kivo::Systems::UISystem::IViewControllerModifier;
using Kivo::Systems::UISystem::ViewControllerAdmin;

void MetaEventAdmin::Initialize() {
    if (!_ownedEvents.empty()) throw Platform::InvalidOperationException("MetaEventAdmin is already initialized.");
    _eliteRoundsEvent = std::make_shared<EliteRounds::EliteRoundsEvent>();
    _playButtonIncrement = std::make_shared<PlayButton::PlayButtonIncrement>();
    _coinEvent = std::make_shared<Coin::CoinEvent>();
    _mushroomEvent = std::make_shared<Mushroom::MushroomEvent>();
    _cityRushEvent = std::make_shared<CityRush::CityRushEvent>();
    _journeyEvent = std::make_shared<Journey::JourneyEvent>();

    _metaEvents.clear();
    // The order of these calls is the order in which events are initialized and later called, so
    // moving a line changes which event reacts first.
    Append(_eliteRoundsEvent);
    // Events without a member of their own are held here by _ownedEvents alone.
    Append(std::make_shared<RemoveAdsOffer::RemoveAdsOfferEvent>());
    Append(_coinEvent);
    Append(_playButtonIncrement);
    Append(_mushroomEvent);
    Append(std::make_shared<DailyTask::DailyTaskEvent>());
    Append(std::make_shared<WelcomeBack::WelcomeBackEvent>());
    Append(_cityRushEvent);
    Append(_journeyEvent);

    // Starts only when the lists are complete, so an event's Initialize can already find the
    // others.
    for (Interfaces::IMetaEvent* metaEvent : _metaEvents) metaEvent->Initialize();
    // Modifiers are registered after all events are initialized. The registry receives plain
    // pointers, which is why ResetForTests removes them before it lets the events go.
    ForEach<IViewControllerModifier>([](IViewControllerModifier& modifier) { ViewControllerAdmin::RegisterModifier(&modifier); });
}

void MetaEventAdmin::Append(std::shared_ptr<Interfaces::IMetaEvent> metaEvent) {
    // The raw pointer is taken first: after the move below, metaEvent is empty and get() would
    // return null.
    _metaEvents.push_back(metaEvent.get());
    _ownedEvents.push_back(std::move(metaEvent));
}

void MetaEventAdmin::DispatchSessionStarted(InGame::Session::GameSession* session) {
    // All cycle owners move on before the first start callback, so no callback meets an event
    // still in its old cycle.
    ForEach<Interfaces::IMetaEventCycleOwner>([](auto& owner) { owner.Admin_NewCycle(); });
    ForEach<Interfaces::IMetaEventGameSessionCallbacks>([session](auto& callbacks) { callbacks.OnSessionStarted(session); });
}

void MetaEventAdmin::DispatchSessionEnded(InGame::Session::GameSession* session) {
    if (!session) throw Platform::ArgumentNullException("session");
    // Decided once, before the callbacks: they may change the state this rule reads, and they
    // should all receive the same answer.
    const bool returnToMainMenu = ShouldReturnToMenuAfterSession(session->LoadedLevelInfo());
    ForEach<Interfaces::IMetaEventGameSessionCallbacks>(
        [session, returnToMainMenu](auto& callbacks) { callbacks.OnSessionEnded(session, returnToMainMenu); });
}

bool MetaEventAdmin::ShouldReturnToMenuAfterSession(const InGame::Session::LoadedLevelInfo& levelInfo) {
    // The first rule that holds decides. The configuration is asked last, so it can send the
    // player to the menu but cannot cancel a return that an event requires; without an economy
    // configuration the answer is false.
    if (EliteRounds::EliteRoundsEvent::IsActiveAndLeaderboardActive()) return true;
    if (EliteRounds::EliteRoundsEvent::NotActiveShouldStart()) return true;
    if (Mushroom::MushroomEvent::RequiresOnboarding(levelInfo)) return true;
    if (CityRush::CityRushEvent::RequiresOnboarding(levelInfo)) return true;
    const auto& config = Main::Game::Config();
    return config && config->EconomyConfig() && config->EconomyConfig()->IsReturnToMenuEnabled(levelInfo);
}

void MetaEventAdmin::ResetForTests() {
    const auto& registered = ViewControllerAdmin::ViewControllerModifiers();
    for (const auto& metaEvent : _ownedEvents) {
        auto* modifier = dynamic_cast<IViewControllerModifier*>(metaEvent.get());
        // An event may implement the interface without being registered, for example when
        // Initialize stopped before its last step, so only registered modifiers are removed.
        if (modifier && std::ranges::find(registered, modifier) != registered.end())
            ViewControllerAdmin::RemoveModifier(modifier);
    }
    // The raw pointers go before their owners, so the list does not hold pointers to destroyed
    // events.
    _metaEvents.clear();
    _ownedEvents.clear();
    // These members share ownership with _ownedEvents, so clearing that list alone would leave
    // their events alive.
    _eliteRoundsEvent.reset();
    _coinEvent.reset();
    _playButtonIncrement.reset();
    _mushroomEvent.reset();
    DailyTask::DailyTaskEvent::ResetForTests();
    _cityRushEvent.reset();
    _journeyEvent.reset();
}

}  // namespace ZuvodoRazidav::Meta
