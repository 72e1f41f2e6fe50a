#pragma once
// The simulated social-network SDK (role "social"). Outcomes: "available" (the default:
// initialized in the next frame; a login gives the player's stable user id and logs in; the graph
// answers "me..." with a name, an id and a picture, and "/me/friends" with two friends),
// "init-failed" (the init's handler runs, not initialized), "login-cancelled" (a login answers
// cancelled, not logged in) and "graph-error" (every graph request answers an error). Every answer
// comes on the main thread in the next frame. The user id is stable per data folder
// ("DATA/vendors/social_user_id").
//
// Records: {"call":"init"}, {"call":"activate"}, {"call":"event","name":...,"value":number or
// null,"parameters":{...} or null}, {"call":"login","permissions":[...]}, {"call":"logout"},
// {"call":"graph","path":...} and each answer {"call":"answer","to":"init"|"login"|"graph", then
// "initialized", or "logged_in" with "user_id" or "cancelled", or "error" or "result"}.
//
// Thread-safe; handlers run on the main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/Texture2D.h"
#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class SocialVendor : public SimulatedVendor {
public:
    struct LoginResult {
        bool loggedIn = false;
        bool cancelled = false;
        std::string error;
        // The access token's user id, when logged in.
        std::string userId;
    };
    struct GraphResult {
        // Empty unless the request failed.
        std::string error;
        // The answer's object (ordered), its list (when the answer is an array) and its picture.
        nlohmann::ordered_json resultDictionary = nlohmann::ordered_json::object();
        nlohmann::ordered_json resultList = nlohmann::ordered_json::array();
        std::shared_ptr<Texture2D> texture;
    };
    // An app event's parameters, in order: a text key to a JSON value.
    using Parameters = std::vector<std::pair<std::string, nlohmann::ordered_json>>;

    static SocialVendor& Instance();

    bool IsInitialized() const;
    bool IsLoggedIn() const;
    // Both handlers run on the main thread: initComplete in the next frame; hideUnity never in a
    // headless run (no SDK screen covers the game), but its handler is kept (RaiseHideUnity).
    void Init(std::function<void()> initComplete, std::function<void(bool isGameShown)> hideUnity);
    void ActivateApp();
    void LogAppEvent(std::string_view name, std::optional<float> value, const std::optional<Parameters>& parameters);
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> handler);
    void LogOut();
    // A GET request of the graph.
    void API(std::string_view path, std::function<void(const GraphResult&)> handler);

    // The SDK covering the game (false) or giving it back (true), as its screens do; calls the
    // hide handler Init was given.
    void RaiseHideUnity(bool isGameShown);

    // This data folder's user id (made and kept on first use).
    static std::string UserId();

private:
    SocialVendor();
    void OnReset() override;
    GraphResult Graph(std::string_view path) const;

    bool _initialized = false;
    bool _loggedIn = false;
    std::function<void(bool)> _hideUnity;
};

}  // namespace Platform::Vendors
