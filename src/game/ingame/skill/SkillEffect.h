#pragma once
// The settings asset of one skill, base of the hint and the compass. One asset serves every level
// session, so its run state outlives a session and each run resets it. Run wraps the skill's body:
// the start sound in the default audio session, OnRunStarted, the body, then OnSkillUsed and the
// session's OnAnySkillUsed after a normal end. A cancellation is logged and goes on to the caller;
// any other failure is logged and swallowed; every run ends with the running flag cleared,
// IsPaused false and OnRunFinished. The in-level skill buttons run it and apply the locks read
// here. Main thread.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "kivo/systems/audiosystem/session/SessionSfxData.h"
#include "platform/object/Event.h"
#include "platform/object/Object.h"
#include "platform/scene/Prefab.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::InGame::Skill {

class SkillEffect : public Platform::Object {
public:
    bool DisableInteraction_ = false;
    bool DisableCameraControl_ = false;
    bool CanRunConcurrent_ = false;
    Kivo::Systems::AudioSystem::Session::SessionSfxData Sfx_;

    Platform::Event<> OnSkillUsed;
    Platform::Event<> OnRunStarted;
    Platform::Event<> OnRunFinished;

    using Object::Object;

    bool DisableInteraction() const { return DisableInteraction_; }
    bool DisableCameraControl() const { return DisableCameraControl_; }
    bool CanRunConcurrent() const { return CanRunConcurrent_; }
    // Seconds of the skill button's countdown; 0: none.
    virtual float Duration() const { return 0; }

    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool paused) { _isPaused = paused; }
    bool IsAnyRunning() const { return _isAnyRunning; }

    // Completes when the run is over; ends cancelled when the body was cancelled. The session stays
    // alive until then.
    Platform::Task<> Run(Session::GameSession* session);
    // Logs "Can run skill: {True|False}".
    bool CanRun(Session::GameSession* session);

protected:
    // The designer's flags and start sound as a skill's settings asset writes them:
    // {"_DisableInteraction", "_DisableCameraControl", "_CanRunConcurrent", "_Sfx": {"Sfx", "Delay"}};
    // an absent member keeps its default. Throws for a member of the wrong kind.
    void ReadBase(const nlohmann::json& json);
    // The template the member ("HintView_" for "_HintView") names, which is registered by then
    // (else FormatException); an absent or null member keeps the field.
    static void ReadTemplate(const nlohmann::json& json, std::string_view member,
                             std::shared_ptr<const Platform::Prefab>& field);

    // The skill itself; spending the use is its business.
    virtual Platform::Task<> OnRun(Session::GameSession* session) = 0;
    virtual bool CanRunSkill(Session::GameSession* session) = 0;

private:
    void FinishRun();

    bool _isPaused = false;
    bool _isAnyRunning = false;
};

}  // namespace ZuvodoRazidav::InGame::Skill
