/*
 * Runs a skill from start to finish around the OnRun body that the concrete skill supplies, and
 * reads the settings shared by skills from JSON. CanRun combines the concurrency rule with the
 * skill's own CanRunSkill; Run does not check it, so callers ask first. Success, failure and
 * cancellation all pass through FinishRun, but only success reports the skill as used.
 */
#include "game/ingame/skill/SkillEffect.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <exception>

#include "game/ingame/session/GameSession.h"
#include "kivo/core/logging/CallerLocation.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "kivo/systems/audiosystem/session/SessionSfxDataJson.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::InGame::Skill {

using Kivo::Core::Logging::KivoLogger;

Platform::Task<> SkillEffect::Run(Session::GameSession* session) {
    // The session may be destroyed (and let go by its registry) while the body runs.
    const std::shared_ptr<Session::GameSession> keep = session ? session->shared_from_this() : nullptr;
    KivoLogger::Info("Running skill: " + Name());
    Sfx_.PlayInSession();
    OnRunStarted.Invoke();
    _isAnyRunning = true;
    std::exception_ptr cancellation;
    try {
        co_await OnRun(session);
        OnSkillUsed.Invoke();
        if (session) session->NotifySkillUsed();
    } catch (const Platform::OperationCanceledException&) {
        KivoLogger::Info("Skill " + Name() + " was cancelled.");
        // Kept rather than rethrown here, so that FinishRun resets the state before the caller
        // sees the cancellation.
        cancellation = std::current_exception();
    } catch (const std::exception& exception) {
        // Other failures end here: the caller sees a normal completion, without the skill-used
        // notifications if OnRun threw.
        KivoLogger::Exception(exception, this, std::nullopt, Kivo::Core::Logging::CallerLocation{"Run", std::nullopt, 0});
    }
    FinishRun();
    if (cancellation) std::rethrow_exception(cancellation);
}

void SkillEffect::ReadBase(const nlohmann::json& json) {
    namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;
    RecordReader::RequireObject(json);
    RecordReader::ReadMember(json, "DisableInteraction_", DisableInteraction_);
    RecordReader::ReadMember(json, "DisableCameraControl_", DisableCameraControl_);
    RecordReader::ReadMember(json, "CanRunConcurrent_", CanRunConcurrent_);
    RecordReader::ReadMember(json, "Sfx_", Sfx_);
}

void SkillEffect::ReadTemplate(const nlohmann::json& json, std::string_view member,
                               std::shared_ptr<const Platform::Prefab>& field) {
    const nlohmann::json* value = Kivo::Core::Tools::PersistentData::RecordReader::FindMember(json, member);
    // A missing or null member keeps the template the field already holds.
    if (!value || value->is_null()) return;
    // A value that is not a string makes get_ref throw.
    const std::string& name = value->get_ref<const std::string&>();
    field = Platform::PrefabLibrary::Find(name);
    if (!field)
        throw Platform::FormatException(fmt::format("_{0}: no template named '{1}' is registered.",
                                                    member.substr(0, member.size() - 1), name));
}

void SkillEffect::FinishRun() {
    // The flags are cleared before the event, so a listener that calls CanRun is not refused
    // because of this run.
    _isAnyRunning = false;
    _isPaused = false;
    OnRunFinished.Invoke();
}

bool SkillEffect::CanRun(Session::GameSession* session) {
    // While a run blocks a non-concurrent skill, CanRunSkill is not called at all.
    const bool canRun = (CanRunConcurrent_ || !_isAnyRunning) && CanRunSkill(session);
    KivoLogger::Info(std::string("Can run skill: ") + (canRun ? "True" : "False"));
    return canRun;
}

}  // namespace ZuvodoRazidav::InGame::Skill
