/*
 * Plays a social network's login, graph and app events without any network. Init, login and graph
 * calls record themselves at once and pass Answer a closure, which reads the outcome only when it
 * runs, updates the state, records the answer and then calls the caller's handler. Activation,
 * events and logout are just recorded and get no answer. The two state flags and the hide handler
 * are shared under the lock, which is released before a handler is called.
 */
#include "platform/vendors/social/SocialVendor.h"

#include <filesystem>
#include <random>

#include "platform/app/Application.h"
#include "platform/io/KeptValue.h"
#include "platform/render/Color.h"

namespace Platform::Vendors {

using nlohmann::ordered_json;

namespace {
// The id is text of 16 digits: the fixed "10" and 14 random ones.
std::string MakeUserId() {
    std::random_device random;
    std::string id = "10";
    for (int i = 0; i < 14; ++i) id += static_cast<char>('0' + random() % 10);
    return id;
}

// The player's picture: a small square of one colour.
std::shared_ptr<Texture2D> Picture() {
    constexpr int Side = 8;
    auto texture = std::make_shared<Texture2D>(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) texture->SetPixel(x, y, Color(0.26f, 0.4f, 0.7f, 1));
    texture->Apply();
    return texture;
}

ordered_json Friend(std::string_view id, std::string_view name) {
    return ordered_json{{"Id", id}, {"Name", name}, {"PictureUrl", "https://graph.example/" + std::string(id) + "/picture"}};
}

// Absent parameters become null, while an empty list becomes {}. A key given twice keeps its first
// place but takes the last value.
ordered_json ToJson(const std::optional<SocialVendor::Parameters>& parameters) {
    if (!parameters) return nullptr;
    ordered_json json = ordered_json::object();
    for (const auto& [key, value] : *parameters) json[key] = value;
    return json;
}
}  // namespace

SocialVendor::SocialVendor() : SimulatedVendor("social") {}

SocialVendor& SocialVendor::Instance() {
    static SocialVendor vendor;
    return vendor;
}

void SocialVendor::OnReset() {
    _initialized = false;
    _loggedIn = false;
    // Dropped so that RaiseHideUnity can't call a handler from before the reset.
    _hideUnity = nullptr;
}

std::string SocialVendor::UserId() {
    const std::string data = Application::PersistentDataPath();
    // Without a data folder there is nowhere to keep an id, so each call makes a new one.
    if (data.empty()) return MakeUserId();
    return IO::KeptValue::Get(std::filesystem::path(data) / "vendors" / "social_user_id", &MakeUserId,
                              "The social user id");
}

bool SocialVendor::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

bool SocialVendor::IsLoggedIn() const {
    std::lock_guard lock(_mutex);
    return _loggedIn;
}

void SocialVendor::Init(std::function<void()> initComplete, std::function<void(bool)> hideUnity) {
    Record("init");
    {
        std::lock_guard lock(_mutex);
        _hideUnity = std::move(hideUnity);
    }
    Answer([this, initComplete = std::move(initComplete)] {
        const bool initialized = Outcome() != "init-failed";
        {
            std::lock_guard lock(_mutex);
            // Set before initComplete runs, so the handler can ask IsInitialized whether the init
            // worked; it is called after a failure too.
            _initialized = initialized;
        }
        Record("answer", ordered_json{{"to", "init"}, {"initialized", initialized}});
        if (initComplete) initComplete();
    });
}

void SocialVendor::RaiseHideUnity(bool isGameShown) {
    std::function<void(bool)> handler;
    {
        std::lock_guard lock(_mutex);
        // Copied under the lock and called outside it, so the handler may itself use methods that
        // take the lock.
        handler = _hideUnity;
    }
    if (handler) handler(isGameShown);
}

void SocialVendor::ActivateApp() { Record("activate"); }

void SocialVendor::LogAppEvent(std::string_view name, std::optional<float> value,
                               const std::optional<Parameters>& parameters) {
    // A missing value is written as null, which keeps it apart from a real 0.
    Record("event", ordered_json{{"name", name},
                                 {"value", value ? ordered_json(*value) : ordered_json()},
                                 {"parameters", ToJson(parameters)}});
}

void SocialVendor::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                            std::function<void(const LoginResult&)> handler) {
    Record("login", ordered_json{{"permissions", permissions}});
    Answer([this, handler = std::move(handler)] {
        LoginResult result;
        if (Outcome() == "login-cancelled") {
            result.cancelled = true;
        } else {
            result.loggedIn = true;
            result.userId = UserId();
        }
        {
            std::lock_guard lock(_mutex);
            // A cancelled login also ends an earlier one, since the flag takes this result either
            // way.
            _loggedIn = result.loggedIn;
        }
        ordered_json answer{{"to", "login"}, {"logged_in", result.loggedIn}};
        if (result.loggedIn)
            answer["user_id"] = result.userId;
        else
            answer["cancelled"] = true;
        Record("answer", answer);
        if (handler) handler(result);
    });
}

void SocialVendor::LogOut() {
    {
        std::lock_guard lock(_mutex);
        // Takes effect at once; a login still waiting for its answer will set the flag again when
        // that answer runs.
        _loggedIn = false;
    }
    Record("logout");
}

SocialVendor::GraphResult SocialVendor::Graph(std::string_view path) const {
    GraphResult result;
    if (Outcome() == "graph-error") {
        result.error = "(#190) The access token could not be decrypted";
        return result;
    }
    // Matches the word anywhere in the path, so "me/friends?limit=5" gets the list too. Any other
    // path gets the player's profile, and only that answer carries a texture.
    if (path.find("friends") != std::string_view::npos) {
        result.resultDictionary["data"] = ordered_json::array({Friend("1001", "Ada Finder"), Friend("1002", "Ben Seeker")});
        return result;
    }
    const std::string id = UserId();
    result.resultDictionary = ordered_json{
        {"name", "Sam Spyglass"},
        {"picture", {{"data", {{"url", "https://graph.example/" + id + "/picture?type=large"}}}}},
        {"id", id}};
    result.texture = Picture();
    return result;
}

void SocialVendor::API(std::string_view path, std::function<void(const GraphResult&)> handler) {
    Record("graph", ordered_json{{"path", path}});
    // The path is copied into a string because the caller's view may no longer be valid when the
    // answer runs.
    Answer([this, path = std::string(path), handler = std::move(handler)] {
        const GraphResult result = Graph(path);
        ordered_json answer{{"to", "graph"}, {"path", path}};
        if (!result.error.empty())
            answer["error"] = result.error;
        else
            answer["result"] = result.resultDictionary;
        Record("answer", answer);
        if (handler) handler(result);
    });
}

}  // namespace Platform::Vendors
