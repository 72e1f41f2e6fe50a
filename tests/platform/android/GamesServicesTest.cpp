#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AppSet.h"
#include "platform/android/JavaThread.h"
#include "platform/android/PlayGamesManager.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/DeviceScript.h"
#include "platform/net/PeerEndpoints.h"
#include "support/JavaError.h"
#include "support/PeerServer.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Platform::AndroidJavaClass;
using Platform::AndroidJavaObject;
using Platform::AndroidJavaProxy;
using Platform::AppSet;
using Platform::JavaArguments;
using Platform::JavaValue;
using Platform::PlayGamesManager;
using Testing::JavaError;

// A proxy that notes each call: the method, its arguments as text and whether it ran on the
// Java thread.
class Noting : public AndroidJavaProxy {
public:
    explicit Noting(std::string_view javaInterface) : AndroidJavaProxy(std::string(javaInterface)) {}

    JavaValue Invoke(std::string_view method, const JavaArguments& args) override {
        std::string call(method);
        for (std::size_t i = 0; i < args.Count(); ++i) {
            const JavaValue& value = args.At(i);
            if (const auto* number = std::get_if<std::int32_t>(&value)) call += " " + std::to_string(*number);
            if (const auto* text = std::get_if<std::string>(&value)) call += " '" + *text + "'";
            if (const auto* object = std::get_if<std::shared_ptr<Platform::JavaInstance>>(&value)) {
                AndroidJavaObject held(*object);
                call += " " + held.ClassName();
                if (held.ClassName() == AppSet::InfoClassName)
                    call += " '" + held.Call<std::string>("getId") + "' " + std::to_string(held.Call<int>("getScope"));
                else
                    call += " '" + held.Call<std::string>("getMessage") + "'";
            }
        }
        std::lock_guard lock(_mutex);
        _calls.push_back(call);
        _onJavaThread = _onJavaThread && Platform::JavaThread::IsCurrent();
        return Platform::JavaNull{};
    }
    std::vector<std::string> Calls() {
        EXPECT_TRUE(Platform::JavaThread::WaitIdle());
        std::lock_guard lock(_mutex);
        return _calls;
    }
    bool OnJavaThread() {
        std::lock_guard lock(_mutex);
        return _onJavaThread;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _calls;
    bool _onJavaThread = true;
};

class GamesServicesTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.device = device;
        return options;
    }
    static AndroidJavaObject Activity() {
        return AndroidJavaClass(Platform::PlayerActivity::ClassName).GetStatic<AndroidJavaObject>("currentActivity");
    }
    static AndroidJavaObject Manager() { return AndroidJavaObject(PlayGamesManager::ClassName, Activity()); }
    std::vector<json> GameCalls() const {
        EXPECT_TRUE(Platform::JavaThread::WaitIdle());
        std::vector<json> lines;
        std::ifstream in(DataDir() / "android" / "games.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }
    void SetUp() override {
        PlatformTest::SetUp();
        Platform::PeerEndpoints::SetBaseUrl(peer.BaseUrl());
    }
    void Play(const std::string& line) {
        Platform::DeviceScript script = Platform::DeviceScript::Parse("at 0 " + line + "\n", "s");
        script.ApplyDue(Engine(), 0);
    }

    Platform::DeviceProfile device;
    Spyglade::Tools::PeerServer peer;
};

TEST_F(GamesServicesTest, TheGamesManagerAnswersThroughItsProxiesOnTheJavaThread) {
    const AndroidJavaObject manager = Manager();
    auto signIn = std::make_shared<Noting>(PlayGamesManager::AuthenticationCallback);
    auto saved = std::make_shared<Noting>(PlayGamesManager::CloudSaveCallback);
    auto loaded = std::make_shared<Noting>(PlayGamesManager::CloudLoadCallback);
    manager.Call("authenticate", signIn);
    manager.Call("isAuthenticated", signIn);
    manager.Call("loadStringFromCloud", "OST.VelmoID", loaded);
    ASSERT_TRUE(SettleRequests());
    manager.Call("saveStringToCloud", "OST.VelmoID", "0c0d", saved);
    ASSERT_TRUE(SettleRequests());
    manager.Call("loadStringFromCloud", "OST.VelmoID", loaded);
    ASSERT_TRUE(SettleRequests());
    EXPECT_EQ(signIn->Calls(), (std::vector<std::string>{"onAuthenticationComplete 0", "onAuthenticationComplete 0"}));
    EXPECT_EQ(saved->Calls(), (std::vector<std::string>{"onCloudSaveComplete 1"}));
    EXPECT_EQ(loaded->Calls(), (std::vector<std::string>{"onCloudLoadComplete '' 1", "onCloudLoadComplete '0c0d' 1"}));
    EXPECT_TRUE(signIn->OnJavaThread() && saved->OnJavaThread() && loaded->OnJavaThread());
    std::vector<std::string> asked;
    for (const auto& request : peer.Http().Requests()) asked.push_back(request.method + " " + request.path);
    EXPECT_EQ(asked, (std::vector<std::string>{"GET /games-cloud/player-1/OST.VelmoID", "PUT /games-cloud/player-1/OST.VelmoID",
                                               "GET /games-cloud/player-1/OST.VelmoID"}))
        << "the strings live in the games-cloud peer, under the device's games account";
    const std::vector<json> calls = GameCalls();
    ASSERT_EQ(calls.size(), 10u) << "each call and each answer";
    EXPECT_EQ(calls[0], json::parse(R"({"call":"authenticate"})"));
    for (const char* line : {R"({"call":"save","key":"OST.VelmoID","value":"0c0d"})",
                             R"({"call":"answer","to":"load","key":"OST.VelmoID","status":1,"data":"0c0d"})"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), json::parse(line)), calls.end()) << line;
}

TEST_F(GamesServicesTest, TheAccountStateComesFromItsFileAndTheScriptLine) {
    const AndroidJavaObject manager = Manager();
    auto signIn = std::make_shared<Noting>(PlayGamesManager::AuthenticationCallback);
    auto saved = std::make_shared<Noting>(PlayGamesManager::CloudSaveCallback);
    auto loaded = std::make_shared<Noting>(PlayGamesManager::CloudLoadCallback);
    struct Case {
        const char* line;
        std::vector<std::string> signIn, save, load;
    };
    const Case cases[] = {
        {"games signed-out",
         {"onAuthenticationComplete 4"},
         {"onCloudSaveComplete -10"},
         {"onCloudLoadComplete '' -10"}},
        {"games cloud-error",
         {"onAuthenticationComplete 0"},
         {"onCloudSaveComplete -21"},
         {"onCloudLoadComplete '' -21"}},
        {"games signed-in", {"onAuthenticationComplete 0"}, {"onCloudSaveComplete 1"}, {"onCloudLoadComplete 'x' 1"}},
    };
    std::size_t seen = 0;
    for (const Case& c : cases) {
        Play(c.line);
        manager.Call("authenticate", signIn);
        manager.Call("saveStringToCloud", "k", "x", saved);
        ASSERT_TRUE(SettleRequests());
        manager.Call("loadStringFromCloud", "k", loaded);
        ASSERT_TRUE(SettleRequests());
        const auto slice = [seen](std::vector<std::string> all) {
            return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
        };
        EXPECT_EQ(slice(signIn->Calls()), c.signIn) << c.line;
        EXPECT_EQ(slice(saved->Calls()), c.save) << c.line;
        EXPECT_EQ(slice(loaded->Calls()), c.load) << c.line;
        ++seen;
    }
    std::ifstream account(DataDir() / "android" / "games.json");
    EXPECT_EQ(json::parse(account), json::parse(R"({"state":"signed-in"})"));
    EXPECT_THROW(Platform::DeviceScript::Parse("at 0 games away\n", "s"), Platform::DeviceScriptError);
    EXPECT_THROW(Platform::DeviceScript::Parse("at 0 games\n", "s"), Platform::DeviceScriptError);
}

// Frames of a second for the silent peer: its stalled answer reaches the games manager's
// time-out in a few.
TEST_F(GamesServicesTest, ThePeersAnswersBecomeTheCloudsStatusCodes) {
    const AndroidJavaObject manager = Manager();
    manager.Call("saveStringToCloud", "k", "stored", std::make_shared<Noting>(PlayGamesManager::CloudSaveCallback));
    ASSERT_TRUE(SettleRequests());
    using Kind = Testing::LoopbackHttpServer::FaultKind;
    struct Case {
        const char* name;
        std::optional<Kind> fault;
        std::string load;
        std::string save;
    };
    const std::vector<Case> cases{
        {"a stored text", std::nullopt, "'stored' 1", "1"},
        {"nothing stored", Kind::Missing, "'' 1", "-1"},
        {"a server error", Kind::Error, "'' -20", "-20"},
        {"an empty body", Kind::Empty, "'' -43", "1"},
        {"a cut body", Kind::Truncated, "'' -43", "1"},
        {"no answer in time", Kind::Stall, "'' -21", "-21"},
    };
    for (const Case& c : cases) {
        auto saved = std::make_shared<Noting>(PlayGamesManager::CloudSaveCallback);
        auto loaded = std::make_shared<Noting>(PlayGamesManager::CloudLoadCallback);
        for (const char* method : {"GET", "PUT"}) {
            if (c.fault) peer.Http().PlayFault("/games-cloud/*/k", {*c.fault, 0, method}, 1);
            if (std::string(method) == "GET")
                manager.Call("loadStringFromCloud", "k", loaded);
            else
                manager.Call("saveStringToCloud", "k", "stored", saved);
            // Only the silent peer is outwaited; the others answer at the wall clock's pace.
            const bool silent = c.fault == Kind::Stall;
            ASSERT_TRUE(silent ? SettleRequests(1.0, 15.0, false) : SettleRequests()) << c.name;
            peer.Http().ClearFaults("/games-cloud/*/k");
        }
        EXPECT_EQ(loaded->Calls(), (std::vector<std::string>{"onCloudLoadComplete " + c.load})) << c.name;
        EXPECT_EQ(saved->Calls(), (std::vector<std::string>{"onCloudSaveComplete " + c.save})) << c.name;
    }
    peer.Http().Stop();
    auto loaded = std::make_shared<Noting>(PlayGamesManager::CloudLoadCallback);
    manager.Call("loadStringFromCloud", "k", loaded);
    ASSERT_TRUE(SettleRequests());
    EXPECT_EQ(loaded->Calls(), (std::vector<std::string>{"onCloudLoadComplete '' -21"})) << "no connection";
}

TEST_F(GamesServicesTest, ACallWithoutItsProxyIsAJavaError) {
    const AndroidJavaObject manager = Manager();
    EXPECT_EQ(JavaError([&] { manager.Call("authenticate", nullptr); }),
              "java.lang.NullPointerException: " + std::string(PlayGamesManager::AuthenticationCallback));
    auto wrong = std::make_shared<Noting>(PlayGamesManager::CloudSaveCallback);
    EXPECT_EQ(JavaError([&] { manager.Call("authenticate", wrong); }).rfind("java.lang.ClassCastException", 0), 0u);
    EXPECT_EQ(JavaError([&] {
                  AndroidJavaObject(PlayGamesManager::ClassName, "not an activity");
              }).rfind("java.lang.IllegalArgumentException", 0),
              0u);
    auto silent = std::make_shared<AndroidJavaProxy>(std::string(PlayGamesManager::AuthenticationCallback));
    EXPECT_EQ(JavaError([&] { silent->Invoke("onAuthenticationComplete", JavaArguments("m", {})); }),
              "java.lang.NoSuchMethodError: " + std::string(PlayGamesManager::AuthenticationCallback) +
                  ".onAuthenticationComplete");
}

TEST_F(GamesServicesTest, TheAppSetIdIsKeptPerDataFolderOrFailsAsTheProfileSays) {
    const AndroidJavaObject client =
        AndroidJavaClass(AppSet::ClassName).CallStatic<AndroidJavaObject>("getClient", Activity());
    auto succeeded = std::make_shared<Noting>(AppSet::SuccessListener);
    auto failed = std::make_shared<Noting>(AppSet::FailureListener);
    AndroidJavaObject task = client.Call<AndroidJavaObject>("getAppSetIdInfo");
    task.Call<AndroidJavaObject>("addOnSuccessListener", succeeded)
        .Call<AndroidJavaObject>("addOnFailureListener", failed);
    const std::vector<std::string> first = succeeded->Calls();
    ASSERT_EQ(first.size(), 1u);
    const std::string id = AppSet::DeviceAppSetId();
    EXPECT_EQ(first[0], "onSuccess " + std::string(AppSet::InfoClassName) + " '" + id + "' 1");
    EXPECT_EQ(id.size(), 36u);
    task.Call<AndroidJavaObject>("addOnSuccessListener", succeeded);
    EXPECT_EQ(succeeded->Calls().size(), 2u) << "a listener added after the answer hears it too";
    EXPECT_TRUE(failed->Calls().empty());
    RestartEngine();
    EXPECT_EQ(AppSet::DeviceAppSetId(), id) << "kept in the data folder";

    device.appSetId = "given";
    RestartEngine();
    EXPECT_EQ(AppSet::DeviceAppSetId(), "given");
    device.appSetIdFailure = "Google Play services are missing";
    RestartEngine();
    AndroidJavaClass(AppSet::ClassName)
        .CallStatic<AndroidJavaObject>("getClient", Activity())
        .Call<AndroidJavaObject>("getAppSetIdInfo")
        .Call<AndroidJavaObject>("addOnFailureListener", failed);
    EXPECT_EQ(failed->Calls(),
              (std::vector<std::string>{"onFailure java.lang.Exception 'Google Play services are missing'"}));
}

}  // namespace
