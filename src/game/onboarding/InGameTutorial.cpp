/*
 * Reads the tutorials' JSON fields and switches the session's input on and off for the tutorials
 * derived from it. The readers share one rule: a member that is absent or null leaves the field at
 * its default, while a bad value throws instead of being stored silently. The switches skip a
 * session that has no camera, input controller or item listener, so a tutorial need not test for
 * them first.
 */
#include "game/onboarding/InGameTutorial.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInputController.h"
#include "game/ingame/item/ItemInputListener.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/session/GameSession.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/PrefabLibrary.h"

namespace ZuvodoRazidav::Onboarding {

namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;

namespace {
// The member "_Name" (the C++ field Name_) unless it is absent or null.
const nlohmann::json* Present(const nlohmann::json& json, std::string_view member) {
    // Callers pass the serialized name, and the lookup uses the field's spelling: "_LevelIndex"
    // loses its first character and gains a trailing underscore, giving "LevelIndex_". The name
    // must not be empty, since substr(1) would throw.
    const nlohmann::json* value = RecordReader::FindMember(json, std::string(member.substr(1)) + "_");
    return value && !value->is_null() ? value : nullptr;
}
}  // namespace

void InGameTutorial::ReadBase(const nlohmann::json& json) {
    RecordReader::RequireObject(json);
    if (const nlohmann::json* value = Present(json, "_LevelIndex")) RecordReader::ReadValue(*value, LevelIndex_);
    ReadNumber(json, "_InitialDelay", InitialDelay_);
}

void InGameTutorial::ReadTemplate(const nlohmann::json& json, std::string_view member,
                                  std::shared_ptr<const Platform::Prefab>& field) {
    const nlohmann::json* value = Present(json, member);
    if (!value) return;
    // A value that is not a string makes get_ref throw the JSON library's own type error, not a
    // FormatException.
    const std::string& name = value->get_ref<const std::string&>();
    field = Platform::PrefabLibrary::Find(name);
    if (!field) throw Platform::FormatException(fmt::format("{0}: no template named '{1}' is registered.", member, name));
}

void InGameTutorial::ReadTween(const nlohmann::json& json, std::string_view member,
                               Kivo::Systems::TweenSystem::TweenSettings& field) {
    if (const nlohmann::json* value = Present(json, member))
        Kivo::Systems::TweenSystem::Helpers::TweenAssetJson::Read(*value, field);
    // Tested even when the member is absent, so a default set in code is held to the same rule as
    // a value that was read.
    if (!std::isfinite(field.Duration()) || !std::isfinite(field.Delay()))
        throw Platform::FormatException(fmt::format("{0}: its duration and delay must be finite.", member));
}

void InGameTutorial::ReadNumber(const nlohmann::json& json, std::string_view member, float& field) {
    if (const nlohmann::json* value = Present(json, member)) RecordReader::ReadValue(*value, field);
    // The field already holds the bad value when this throws, so an object whose reading failed
    // must be dropped.
    if (!std::isfinite(field)) throw Platform::FormatException(fmt::format("{0} is not a finite number.", member));
}

void InGameTutorial::ReadFlag(const nlohmann::json& json, std::string_view member, bool& field) {
    if (const nlohmann::json* value = Present(json, member)) RecordReader::ReadValue(*value, field);
}

void InGameTutorial::SetTapsAndPanActive(InGame::Session::GameSession& gameSession, bool active) {
    SetInputActive(gameSession, active);
    // Turns off panning only, unlike SetCameraActive, which switches the whole camera control.
    if (auto* camera = gameSession.CameraController()) camera->SetIsPanActive(active);
}

void InGameTutorial::SetListenersActive(InGame::Session::GameSession& session, bool active) {
    for (const InGame::Item::ItemInstance& item : session.Items())
        if (auto* listener = item.InputListener()) listener->SetIsActive(active);
}

void InGameTutorial::SetInputActive(InGame::Session::GameSession& session, bool active) {
    if (auto* input = session.InputController()) input->SetIsActive(active);
}

void InGameTutorial::SetCameraActive(InGame::Session::GameSession& session, bool active) {
    if (auto* camera = session.CameraController()) camera->SetIsActive(active);
}

}  // namespace ZuvodoRazidav::Onboarding
