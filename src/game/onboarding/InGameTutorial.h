#pragma once
// The base of the in-level tutorials: a designer-set settings asset that belongs to one level
// (its zero-based index) and whose Run teaches something there. OnboardingAdmin decides when a
// tutorial runs: an immediate one before the player gets the level, a deferred one once an item
// collect makes it ready. Each Run starts with its own pause of InitialDelay seconds.
//
// JSON of every tutorial: "_LevelIndex" and "_InitialDelay" (default 0.5) beside its own fields.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/scene/Prefab.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::Onboarding {

class OnboardingBackground;

class InGameTutorial {
public:
    virtual ~InGameTutorial() = default;

    int LevelIndex() const { return LevelIndex_; }
    float InitialDelay() const { return InitialDelay_; }

    virtual std::string AnalyticsName() const = 0;
    virtual bool IsDeferred() const { return false; }
    virtual bool ShouldRun(int levelIndex) const { return levelIndex == LevelIndex_; }
    virtual bool IsReady(int /*levelIndex*/, int /*collectedItemCount*/) const { return false; }
    // The tutorial's body; complete when it is over, cancelled with the session. The background
    // may be none (the tutorial then runs without its dim).
    virtual Platform::Task<> Run(std::shared_ptr<InGame::Session::GameSession> gameSession,
                                 OnboardingBackground* background) = 0;

    int LevelIndex_ = 0;
    float InitialDelay_ = 0.5f;

protected:
    // The two base fields; a delay that is not a finite number throws FormatException.
    void ReadBase(const nlohmann::json& json);
    // A registered template named by the member; absent or null leaves the field as it is, an
    // unknown name throws FormatException.
    static void ReadTemplate(const nlohmann::json& json, std::string_view member,
                             std::shared_ptr<const Platform::Prefab>& field);
    static void ReadTween(const nlohmann::json& json, std::string_view member,
                          Kivo::Systems::TweenSystem::TweenSettings& field);
    // A finite number; absent leaves the field as it is.
    static void ReadNumber(const nlohmann::json& json, std::string_view member, float& field);
    static void ReadFlag(const nlohmann::json& json, std::string_view member, bool& field);

    // The session's item taps and the camera's one-finger panning together; pinching stays.
    static void SetTapsAndPanActive(InGame::Session::GameSession& gameSession, bool active);
    // Every item's tap listener of the session on or off (items without one are skipped).
    static void SetListenersActive(InGame::Session::GameSession& session, bool active);
    // The session's item taps (its input controller) on or off, when it has them.
    static void SetInputActive(InGame::Session::GameSession& session, bool active);
    // The session's camera control on or off, when it has a camera.
    static void SetCameraActive(InGame::Session::GameSession& session, bool active);
};

}  // namespace ZuvodoRazidav::Onboarding
