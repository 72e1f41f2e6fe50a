#pragma once
// The frame's phases, in the order they run, and the engine's own steps inside them. Each phase's
// engine steps come first; entries appended by code follow in the order appended.
//
//   Initialization   UpdateInput, UpdateAudio, ScheduledContinuations
//   EarlyUpdate      ScheduledContinuations
//   FixedUpdate      ScheduledContinuations, ScriptRunBehaviourFixedUpdate (0..n times a frame)
//   PreUpdate        ScheduledContinuations
//   Update           ScriptRunBehaviourStart, ScriptRunBehaviourUpdate, ScheduledContinuations
//   PreLateUpdate    ScriptRunBehaviourLateUpdate, ScheduledContinuations
//   PostLateUpdate   ScheduledContinuations, RenderFrame, EndOfFrame, DestroyDeferredObjects
//
// ScheduledContinuations resumes the work queued for that phase (tasks waiting on the phase).
// UpdateInput publishes the frame's touches and mouse (input/Input.h); UpdateAudio advances the
// audio sources by the frame's unscaled delta (audio/AudioDevice.h). RenderFrame runs the
// immediate-mode passes (imgui/GuiSystem.h), then draws the frame when something needs it and
// serves screen captures (render/SceneRenderer.h).

namespace Platform::Loop {

enum class Phase {
    Initialization = 0,
    EarlyUpdate,
    FixedUpdate,
    PreUpdate,
    Update,
    PreLateUpdate,
    PostLateUpdate,
    // The end of the frame, after everything of PostLateUpdate but the deferred destruction.
    EndOfFrame,
};
inline constexpr int PhaseCount = 8;

struct ScheduledContinuations {};

struct Initialization {
    struct UpdateInput {};
    struct UpdateAudio {};
};
struct EarlyUpdate {};
struct FixedUpdate {
    struct ScriptRunBehaviourFixedUpdate {};
};
struct PreUpdate {};
struct Update {
    struct ScriptRunBehaviourStart {};
    struct ScriptRunBehaviourUpdate {};
};
struct PreLateUpdate {
    struct ScriptRunBehaviourLateUpdate {};
};
struct PostLateUpdate {
    struct RenderFrame {};
    struct EndOfFrame {};
    struct DestroyDeferredObjects {};
};

const char* PhaseName(Phase phase);

}  // namespace Platform::Loop
