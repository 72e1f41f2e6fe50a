/*
 * Turns text typed in the developer panel into edits of the stored event record, or into clicks on
 * mushrooms of the running level. The setters parse through ParseAtLeast and show an error instead
 * of changing anything when it gives no value. The count and season setters share SetOnMainMenu,
 * which edits the record before it reloads the menu. Adding double minutes needs neither the main
 * menu nor a reload.
 */
#include "game/meta/mushroom/MushroomEventDevInputs.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "game/ingame/data/CustomCollectKeys.h"
#include "game/ingame/item/ItemInputListener.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/main/Game.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Exceptions.h"
#include "platform/lang/IntegerParse.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::Meta::Mushroom {

using Kivo::Core::DevPanel::DevPanelAdmin;

namespace {

// Text that is no number, a number too large for 32 bits and one below the minimum all end as
// nullopt, so callers have one failure to handle. With minimum 1, "5" gives 5 while "0" and "abc"
// give nullopt.
std::optional<int> ParseAtLeast(const std::string& input, int minimum) {
    try {
        const int value = Platform::IntegerParse::ParseInt32(input);
        if (value >= minimum) return value;
    } catch (const Platform::FormatException&) {
    } catch (const Platform::OverflowException&) {
    }
    return std::nullopt;
}

void Error(const std::string& message) { DevPanelAdmin::ShowMessage(message, true); }

// Throws rather than returning null, so callers can use the result unchecked. The getters throw
// too when they are read before the stored values exist.
PersistentData::PersistentDataHandler& Data() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::InvalidOperationException("The game's stored values are not made yet.");
    return *data;
}

// The two inputs that change the record on the main menu and reload it.
void SetOnMainMenu(const std::string& input, std::string_view invalid, std::string_view done,
                   void (*apply)(MushroomEventState&, int)) {
    // The visible home screen is the precondition for the reload below. This and the invalid-input
    // return leave the panel open, as Hide is reached only after a successful change.
    if (!Kivo::Systems::UISystem::UIAdmin::GetVisible<UI::ViewControllers::Home::HomeViewController>()) {
        Error("Not on main menu.");
        return;
    }
    const std::optional<int> value = ParseAtLeast(input, 0);
    if (!value) {
        Error(fmt::format("{0}'{1}'", invalid, input));
        return;
    }
    // The value is captured by copy, and apply is a plain function pointer, so the lambdas passed
    // in must not capture anything.
    Data().MushroomEventState.Edit([apply, v = *value](MushroomEventState& state) { apply(state, v); });
    // The text arrives as a parameter, so fmt cannot check it at compile time and needs runtime();
    // its placeholder must fit a single int.
    DevPanelAdmin::ShowMessage(fmt::format(fmt::runtime(done), *value), false);
    InGame::Session::LevelOperations::UnloadCurrentLevelAndShowTabView();
    DevPanelAdmin::Hide();
}

// Collects by simulating a click at the item's position, so the find takes the listener's input
// path. Items without data, with another key or without a listener are skipped and do not use up
// the count: asking for 5 with 3 clickable mushrooms returns 3.
int CollectMushrooms(InGame::Session::GameSession& session, int count) {
    int clicked = 0;
    for (const InGame::Item::ItemInstance& item : session.GetUncollectedItems()) {
        if (clicked >= count) break;
        const auto& data = item.ItemData();
        InGame::Item::ItemInputListener* listener = item.InputListener();
        if (!data || data->CustomCollectKey() != InGame::Data::CustomCollectKeys::Mushroom || !listener) continue;
        listener->SimulateClick(item.SceneObject()->GetTransform()->Position());
        ++clicked;
    }
    return clicked;
}

}  // namespace

void MushroomEventDevInputs::SetDev_CollectMushrooms(const std::string& input) {
    InGame::Session::GameSession* session = InGame::Session::GameSessionAdmin::ActiveGameSession();
    if (!session) {
        Error("No active game session.");
    } else if (const std::optional<int> count = ParseAtLeast(input, 1); !count) {
        // The later branches may dereference count because this one has already taken the empty
        // case.
        Error("Invalid count: '" + input + "'");
    } else if (const int clicked = CollectMushrooms(*session, *count); clicked > 0) {
        DevPanelAdmin::ShowMessage(fmt::format("Collected {0}/{1} mushroom(s).", clicked, *count), false);
    } else {
        Error("No uncollected mushrooms on this level.");
    }
    // Runs on every branch, so here the panel also closes after an error.
    DevPanelAdmin::Hide();
}

std::string MushroomEventDevInputs::Dev_SetCount() { return std::to_string(Data().MushroomEventState.Value().Count); }

void MushroomEventDevInputs::SetDev_SetCount(const std::string& input) {
    SetOnMainMenu(input, "Invalid count: ", "Count set to {0}; reloading main menu.",
                  [](MushroomEventState& state, int value) { state.Count = value; });
}

// Running double time is extended and expired time starts again from now. At clock 1000, 30
// minutes turn a stored end of 1600 into 3400, and a stored end of 400 into 2800.
void MushroomEventDevInputs::SetDev_AddDoubleMinutes(const std::string& input) {
    const std::optional<int> minutes = ParseAtLeast(input, 1);
    if (!minutes) {
        Error("Invalid minutes: '" + input + "'");
        return;
    }
    const std::int64_t now = Kivo::Core::Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc();
    std::int64_t expiry = 0;
    Data().MushroomEventState.Edit([&](MushroomEventState& state) {
        // The minutes are widened to 64 bits before the multiplication, since a large int times 60
        // would overflow. The new end is copied out for the message below.
        state.DoubleExpireUnixTimestamp =
            std::max(now, state.DoubleExpireUnixTimestamp) + static_cast<std::int64_t>(*minutes) * 60;
        expiry = state.DoubleExpireUnixTimestamp;
    });
    const std::chrono::sys_seconds at{std::chrono::seconds(expiry)};
    DevPanelAdmin::ShowMessage(fmt::format("Added {0}m to x2. Expires {1:%Y-%m-%d %H:%M} UTC.", *minutes, at), false);
}

std::string MushroomEventDevInputs::Dev_SetSeason() {
    return std::to_string(Data().MushroomEventState.Value().SeasonIndex);
}

void MushroomEventDevInputs::SetDev_SetSeason(const std::string& input) {
    SetOnMainMenu(input, "Invalid season: ", "Season set to {0}; reloading main menu.",
                  [](MushroomEventState& state, int value) { state.SeasonIndex = value; });
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
